// Whole battles on the demo maps, driven from the frame hook: the outcome,
// what is saved, the cut-scenes, the game-over screen and the maps that
// cannot be played.
#include <filesystem>

#include "Bataille.h"
#include "CarteEssai.h"
#include "Script.h"
#include "battle/JouerMap.h"
#include "battle/Sauvegarde.h"
#include "engine/Afficher_munitions.h"
#include "engine/Barre.h"
#include "engine/Interface.h"
#include "engine/OuvrirImage.h"
#include "weapons/Armes.h"

namespace fs = std::filesystem;

namespace {

// Both are 0 and are passed as JouerMap's two arguments in every battle test below.
constexpr int MISSION = 0, PLAINE = 0;

// The fixture zeroes the three campaign counters after the base setup, so a win shows as a count
// of 1. sauve checks whether slot 1's file exists in the test folder. game_over holds only while a
// hero exists and statut_jeu is 2.
class Battle : public Bataille {
 protected:
  void SetUp() override {
    Bataille::SetUp();
    general::nb_mission_accompli = 0;
    general::nb_map_accompli_mission = 0;
    general::nb_map_accompli = 0;
  }
  bool sauve() const { return fs::exists(dossier_ / nom_slot(1)); }
  static bool game_over() { return Tramer::Hero && general::statut_jeu == 2; }
};

// Every frame before the battle that has no hero is counted as the start cut-scene and skipped
// with Escape. Once the battle starts, the map's 30 enemy reinforcements are checked and set to 0,
// which wins the map.
TEST_F(Battle, WonMapAdvancesTheCampaignSavesAndPlaysTheEndCutScene) {
  garder_cinematiques();
  int images_debut = 0, apres = 0, ciel = 0;
  quand([&] {
    if (en_bataille()) return true;
    if (!Tramer::Hero) ++images_debut, pousser_touche(SDLK_ESCAPE);  // the start cut-scene
    return false;
  }, [&] {
    EXPECT_EQ(general::effectifs_map[1], 30);
    general::effectifs_map[1] = 0;
  });
  // The predicate never returns true, so its action never runs; it only samples frames. While
  // statut_jeu is 0 it keeps the brightest blue seen at (480, 200), and it presses Escape on every
  // 100th such frame, so each picture gets 100 frames before it is skipped.
  quand([&] {
    if (general::statut_jeu != 0) return false;
    ciel = std::max<int>(ciel, pixel(480, 200).b);
    // Time for a picture to fade in, then skip the rest.
    if (++apres % 100 == 0) pousser_touche(SDLK_ESCAPE);
    return false;
  }, [] {});
  accrocher();
  // The results used across these tests: 0 for a win, 1 for a loss left from game over or for a
  // map that cannot be played, and 3 when the window is closed.
  EXPECT_EQ(JouerMap(MISSION, PLAINE), 0);
  // A single battle start means the win did not lead to a replay.
  EXPECT_EQ(departs(), 1);
  EXPECT_GT(images_debut, 0) << "the start cut-scene was shown";
  EXPECT_GT(apres, 0) << "the end cut-scene was shown";
  EXPECT_GT(ciel, 150) << "its sky, not the battle's grey";
  EXPECT_TRUE(sauve());
  EXPECT_EQ(general::nb_map_accompli_mission, 1);
  EXPECT_EQ(general::nb_map_accompli, 1);
  // The HUD went with the battle.
  EXPECT_EQ(Interface::derniere_interface, 0);
}

// Zeroing the allied reinforcements loses the map. On the game-over screen both lines must sit at
// x 300, with the second one a font height below "Retry ?". Down, Up, Return then picks Retry, and
// the replay's battle is won, which gives two starts and a save.
TEST_F(Battle, LostMapOpensGameOverWhoseRetryPlaysTheMapAgain) {
  bool textes = false;
  quand(en_bataille, [] { general::effectifs_map[0] = 0; });
  quand(game_over, [&] {
    int h = 0;
    // The width pointer is null because only the line height is needed to place the second line.
    TTF_SizeText(general::Police, "Retry ?", nullptr, &h);
    textes = texte_a("Retry ?", 300, 320) && texte_a("Return to main screen", 300, 320 + h);
    pousser_touche(SDLK_DOWN);
  });
  puis([] { pousser_touche(SDLK_UP); });
  puis([] { pousser_touche(SDLK_RETURN); });
  // This hook is meant for the replay's battle; winning it is what makes JouerMap return 0.
  quand(en_bataille, [] { general::effectifs_map[1] = 0; });
  accrocher();
  EXPECT_EQ(JouerMap(MISSION, PLAINE), 0) << "the replay's win is the result";
  EXPECT_TRUE(textes);
  EXPECT_EQ(departs(), 2);
  EXPECT_TRUE(sauve());
}

// Down then Return picks the second line, the main screen. The result is 1, there is one start,
// and slot 1 stays empty.
TEST_F(Battle, LostMapLeftFromGameOverGivesOneAndSavesNothing) {
  quand(en_bataille, [] { general::effectifs_map[0] = 0; });
  quand(game_over, [] { pousser_touche(SDLK_DOWN); });
  puis([] { pousser_touche(SDLK_RETURN); });
  accrocher();
  EXPECT_EQ(JouerMap(MISSION, PLAINE), 1);
  EXPECT_EQ(departs(), 1);
  EXPECT_FALSE(sauve());
}

// The line of a notice, as it stands in the middle of the screen.
bool avis_a_l_ecran(const std::string& t) {
  int w = 0, h = 0;
  TTF_SizeText(general::Police, t.c_str(), &w, &h);
  return texte_a(t, (960 - w) / 2, (544 - h) / 2);
}

TEST_F(Battle, MissingOrDamagedMapPlaysNothingSavesNothingAndTellsThePlayer) {
  // The map is hidden under another name and put back further down, before the case of the crowded
  // world.
  fs::rename(dossier_ / "Plaine.map", dossier_ / "Plaine.garde");
  int vus = 0;
  Uint32 debut = Horloge::ticks();
  accrocher();
  // Every frame that shows the centred notice adds one to vus.
  Horloge::crochet_image([&] { vus += avis_a_l_ecran("Map not found: Plaine.map"); });
  testing::internal::CaptureStderr();
  EXPECT_EQ(JouerMap(MISSION, PLAINE), 1);
  std::string erreurs = testing::internal::GetCapturedStderr();
  EXPECT_NE(erreurs.find("Plaine.map"), std::string::npos) << erreurs;
  EXPECT_GT(vus, 0);
  // The notice stays up for 3000 ms, allowing 200 ms either way.
  EXPECT_NEAR(static_cast<double>(Horloge::ticks() - debut), 3000.0, 200.0) << "about three seconds";
  EXPECT_FALSE(sauve());
  EXPECT_EQ(general::nb_map_accompli, 0);

  // Records cut short: no battle either.
  vus = 0;
  // The map is now a file too short for its records, so the notice changes from not found to
  // damaged.
  ecrire_fichier("Plaine.map", std::string("\x05\x00\x00\x00\x07\x01\x00", 7));
  Horloge::crochet_image([&] { vus += avis_a_l_ecran("Map damaged: Plaine.map"); });
  EXPECT_EQ(JouerMap(MISSION, PLAINE), 1);
  EXPECT_GT(vus, 0);
  EXPECT_FALSE(sauve());

  // A world so full that the hero finds no place in it: no battle either.
  fs::rename(dossier_ / "Plaine.garde", dossier_ / "Plaine.map");
  plaine_sans_place_pour_le_hero([] { return avis_a_l_ecran("Map without a hero: Plaine.map") && !Tramer::Hero; });
  EXPECT_FALSE(sauve());

  mission_sans_carte();
  EXPECT_FALSE(sauve());
}

TEST_F(Battle, AWonMapWhoseSlotCannotBeWrittenStandsAndTellsThePlayer) {
  // A directory under the slot's name makes the save fail, while the directory itself must
  // survive.
  fs::create_directory(dossier_ / nom_slot(1));  // nothing can be renamed over it
  int vus = 0;
  quand(en_bataille, [] { general::effectifs_map[1] = 0; });
  // The predicate never fires its action; it only counts the frames that show the save-failure
  // notice. More than 30 such frames are required.
  quand([&] {
    vus += avis_a_l_ecran("Could not save Systeme1.sav");
    return false;
  }, [] {});
  accrocher();
  EXPECT_EQ(JouerMap(MISSION, PLAINE), 0);
  EXPECT_GT(vus, 30) << "shown for a while";
  EXPECT_EQ(general::nb_map_accompli_mission, 1) << "the win stands";
  EXPECT_TRUE(fs::is_directory(dossier_ / nom_slot(1)));
}

// With the life and aura pictures removed, the battle must still start. Closing the window returns
// 3 and clears continuer.
TEST_F(Battle, ClosingTheWindowEndsTheBattleWithoutSavingEvenWithoutHudPictures) {
  fs::remove(dossier_ / "HUD" / "vie.png");
  fs::remove(dossier_ / "HUD" / "aura.png");
  quand(en_bataille, [] { fermer(); });
  accrocher();
  EXPECT_EQ(JouerMap(MISSION, PLAINE), 3);
  EXPECT_FALSE(general::continuer);
  EXPECT_FALSE(sauve());
  // A battle started with the window already closed plays nothing.
  EXPECT_EQ(JouerMap(MISSION, PLAINE), 3);
  EXPECT_EQ(departs(), 1);
}

TEST_F(Battle, HudAndReinforcementsStartFromWhatStandsOnTheMap) {
  bool vu = false;
  // Inside the battle the map's 30 allied reinforcements are checked. The hero must be an allied
  // HERO under player control, named Korvan, and the scroll must be centred on him.
  quand(en_bataille, [&] {
    vu = true;
    EXPECT_EQ(general::effectifs_map[0], 30);
    Tramer* h = Tramer::Hero;
    EXPECT_EQ(h->camp, ALLIE);
    EXPECT_EQ(h->classe, HERO);
    EXPECT_EQ(h->comportement_actuel, JOUEUR);
    EXPECT_EQ(Mapping::centre_scrolling, h);
    EXPECT_EQ(general::nom_perso.retournertexte(), std::string("Korvan"));
    // The life gauge: 278 points in cells of the cell picture's width.
    SDL_Surface* cellule = AllouerImage("HUD/vie.png", 0, false);
    ASSERT_NE(cellule, nullptr);
    ASSERT_GT(cellule->w, 0);
    bool jauge = false;
    // Every interface is scanned. A Barre bound to the hero's remaining life must have 278 / cell
    // width cells in whole numbers: a 10 px cell gives 27.
    for (int32_t i = 0; i < Interface::derniere_interface; ++i)
      if (auto* b = dynamic_cast<Barre*>(Interface::Interfaces[i]); b && b->valeur_suivie == &h->stats.pv_restants)
        jauge = b->nb_gellule == 278 / cellule->w;
    EXPECT_TRUE(jauge);
    fermer();
  });
  accrocher();
  EXPECT_EQ(JouerMap(MISSION, PLAINE), 3);
  EXPECT_TRUE(vu);
}

// The reinforcement counts are raised to at least the number of soldiers standing on the map.
// Allies become 3, because the hero and two placed allies outnumber the file's 1. Enemies keep the
// file's 50, because only one enemy is placed.
TEST_F(Battle, ReinforcementsAreNeverFewerThanTheSoldiersOnTheMap) {
  // Two allies and an enemy; the file gives 1 allied and 50 enemy reinforcements.
  ecrire_fichier("Plaine.map", carte({{DIVERS, 1, 240, 272}, {ALLIES, 0, 300, 230}, {ALLIES, 0, 340, 230},
                                      {ENNEMIS, 0, 600, 230}, {DIVERS, 5, 700, 230}, {DIVERS, 3, 200, 230}},
                                     true, 1, 50));
  int32_t allies = 0, ennemis = 0;
  quand(en_bataille, [&] {
    allies = general::effectifs_map[0];
    ennemis = general::effectifs_map[1];
    fermer();
  });
  accrocher();
  EXPECT_EQ(JouerMap(MISSION, PLAINE), 3);
  EXPECT_EQ(allies, 3) << "the hero counts";
  EXPECT_EQ(ennemis, 50);
}

TEST_F(Battle, AMapFillingTheSoldierAndWorldTablesKeepsRoomForBothHeroesAndItsBattleEnds) {
  // Both "table is full" messages must appear in the errors, while two heroes still get a place
  // and the battle still ends.
  const Foule f = plaine_comble();
  EXPECT_EQ(f.fin, 0);
  EXPECT_EQ(f.heros, 2) << "the player chose his hero: both come";
  EXPECT_NE(f.erreurs.find("the soldier table is full"), std::string::npos) << f.erreurs;
  EXPECT_NE(f.erreurs.find("the world table is full"), std::string::npos) << f.erreurs;
}

TEST_F(Battle, PointerAimsDirectlyOrByOffsetThroughTheScopeAndTheWheelLastsOneFrame) {
  // The lambda pushes a mouse-motion event. Its coordinates are cast to Uint16 for the event's
  // motion fields.
  auto bouger = [](int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<Uint16>(x);
    e.motion.y = static_cast<Uint16>(y);
    SDL_PushEvent(&e);
  };
  SDL_Rect direct{}, decale{}, abord{}, bords[2]{};
  bool roue = false, roue_apres = true;
  // With the hero not aiming, the pointer at (100, 200) becomes his target as it stands.
  quand(en_bataille, [&] { bouger(100, 200); });
  puis([&] {
    direct = Tramer::Hero->cible;
    // In the VISER stance the aim moves by the pointer's own motion. From (100, 200) to (130, 190)
    // is +30, -10, so the target (500, 100) becomes (530, 90).
    Tramer::Hero->action = VISER;
    Tramer::Hero->cible = {500, 100, 0, 0};
    bouger(130, 190);
  });
  puis([&] {
    decale = Tramer::Hero->cible;
    Tramer::Hero->affichage = false;  // aboard, still in his scope stance
    bouger(300, 250);
  });
  // Through the scope at the world's right and top edges, then at its left
  // one, the pointer moves the view on only to the edge.
  puis([&] {
    abord = Tramer::Hero->cible;
    Tramer::Hero->affichage = true;
    // The target starts near the 16-bit limits. The pointer moves +40, -40 from (300, 250), giving
    // 32780 and -32800, which stop at INT16_MAX and INT16_MIN.
    Tramer::Hero->cible = {32740, -32760, 0, 0};
    bouger(340, 210);
  });
  puis([&] {
    bords[0] = Tramer::Hero->cible;
    Tramer::Hero->cible = {-32760, 0, 0, 0};
    bouger(440, 272);
  });
  puis([&] {
    bords[1] = Tramer::Hero->cible;
    Tramer::Hero->action = COURIR;
    // This clicks wheel button 4. Souris[4] must read true on the next frame and false on the
    // frame after.
    clic(10, 10, 4);
  });
  puis([&] { roue = Souris[4]; }, 1);
  puis([&] {
    roue_apres = Souris[4];
    fermer();
  }, 1);
  accrocher();
  EXPECT_EQ(JouerMap(MISSION, PLAINE), 3);
  EXPECT_EQ(direct.x, 100);
  EXPECT_EQ(direct.y, 200);
  EXPECT_EQ(decale.x, 530) << "through the scope the pointer moves the aim by its offset";
  EXPECT_EQ(decale.y, 90);
  EXPECT_EQ(abord.x, 300) << "aboard, the pointer aims directly";
  EXPECT_EQ(abord.y, 250);
  EXPECT_EQ(bords[0].x, INT16_MAX);
  EXPECT_EQ(bords[0].y, INT16_MIN);
  EXPECT_EQ(bords[1].x, INT16_MIN);
  EXPECT_TRUE(roue);
  EXPECT_FALSE(roue_apres);
}

TEST_F(Battle, AButtonHeldAsTheLastMapEndedFiresNothingInTheNext) {
  // The left button is marked as held before the battle starts. The battle must clear it, and the
  // main weapon's charge must still equal its full reload later on.
  Souris[SDL_BUTTON_LEFT] = true;  // still down when the last map was won
  bool tenu = true;
  int plein = -1, charge = -1;
  quand(en_bataille, [&] {
    tenu = Souris[SDL_BUTTON_LEFT];
    plein = Tramer::Hero->ArmePrincipale->get_recharge();
  });
  puis([&] {
    charge = Tramer::Hero->ArmePrincipale->get_charge_actuelle();
    fermer();
  }, 100);
  accrocher();
  EXPECT_EQ(JouerMap(MISSION, PLAINE), 3);
  EXPECT_FALSE(tenu);
  EXPECT_EQ(charge, plein) << "the hero has not fired by himself";
}

TEST_F(Battle, TheHerosGunFiresAfterTwentyFiveDaysOfPlayAsItDidAtStartUp) {
  // The tick count given is 2^31 ms plus one minute, about 24.9 days. This is past the point where
  // a signed 32-bit millisecond count turns negative. The hero's gun must still fire at least 3
  // bursts.
  EXPECT_GE(rafales_du_hero(0x80000000u + 60000), 3);
}

TEST_F(Battle, WithThePoolSpentTheHudShowsTheAllyWhoTakesOverFromThatFrame) {
  Tramer* premier = nullptr;
  bool vu = false;
  // The first hero dies, and the allied reinforcements are set to the allies still living, so
  // nobody comes back. The clock is moved 5001 ms on. When another ally becomes hero, the HUD must
  // show his values on that same frame.
  quand(en_bataille, [&] {
    premier = Tramer::Hero;
    for (int i = 0; i < Tramer::nb_persos; ++i)
      if (Tramer* t = Tramer::Persos[i]; t != premier && t->camp == ALLIE && t->ArmePrincipale) {
        // The other allies get 7 and 11 rounds, so the ammunition text cannot match the dead
        // hero's.
        t->ArmePrincipale->charge_actuelle = 7;
        t->ArmePrincipale->nb_munition = 11;
      }
    premier->vivant = false;
    premier->stats.pv_restants = 0;
    general::effectifs_map[ALLIE] = relever_nb_persos(ALLIE);  // nobody left to come back
    Horloge::avancer(5001);
  });
  // Inked pixels of a white line (the ammunition's white is 255, the life's 254).
  auto ligne_a = [](const std::string& texte, int x, int y) {
    // A solid render gives an 8-bit surface whose non-zero index marks ink. Each inked pixel must
    // show red of at least 254 on screen, so both the ammunition white and the life white pass.
    SDL_Surface* s = TTF_RenderText_Solid(general::Police, texte.c_str(), SDL_Color{255, 255, 255, 0});
    bool ok = s != nullptr;
    for (int j = 0; ok && j < s->h; ++j)
      for (int i = 0; ok && i < s->w; ++i)
        if (static_cast<Uint8*>(s->pixels)[j * s->pitch + i]) ok = pixel(x + i, y + j).r >= 254;
    SDL_FreeSurface(s);
    return ok;
  };
  quand([&] { return Tramer::Hero != premier; }, [&] {
    vu = true;
    Tramer* h = Tramer::Hero;
    ASSERT_GT(h->stats.pv_restants, 0);
    EXPECT_TRUE(ligne_a(std::to_string(h->stats.pv_restants), 10, 64)) << "his life, not the dead hero's 0";
    EXPECT_TRUE(ligne_a(texte_munitions(h->ArmePrincipale->charge_actuelle, h->ArmePrincipale->nb_munition), 8, 515));
    int jauges = 0, icones = 0;
    for (int32_t i = 0; i < Interface::derniere_interface; ++i) {
      if (auto* b = dynamic_cast<Barre*>(Interface::Interfaces[i]))
        jauges += b->valeur_suivie == &h->stats.pv_restants || b->valeur_suivie == &h->aura;
      if (auto* o = dynamic_cast<Afficher_OmbreArme*>(Interface::Interfaces[i]))
        icones += o->pointeur2 == &h->ArmePrincipale || o->pointeur2 == &h->ArmeSecondaire;
    }
    // Exactly two gauges, for life and aura, and two weapon icons must be bound to the new hero's
    // own fields.
    EXPECT_EQ(jauges, 2);
    EXPECT_EQ(icones, 2);
    fermer();
  }, 0);
  accrocher();
  EXPECT_EQ(JouerMap(MISSION, PLAINE), 3);
  EXPECT_TRUE(vu);
}

TEST(HeroChoice, MapSettingAndPlayersChoiceNameTheHeroFile) {
  // The first argument is the map's setting and the second the player's choice. A setting of 0
  // gives Korvan, and 2 or 200 give Vesk, whatever the choice. A setting of 1 defers to the low
  // byte of the choice: 2 or 258 give Vesk, while 0, 1 and 7 give Korvan.
  EXPECT_EQ(nom_fichier_hero(0, 2), "Korvan");
  EXPECT_EQ(nom_fichier_hero(2, 0), "Vesk");
  EXPECT_EQ(nom_fichier_hero(static_cast<char>(200), 0), "Vesk");
  EXPECT_EQ(nom_fichier_hero(1, 0), "Korvan");
  EXPECT_EQ(nom_fichier_hero(1, 2), "Vesk");
  EXPECT_EQ(nom_fichier_hero(1, 2 + 256), "Vesk") << "the low byte counts";
  // A choice naming no hero leads with the first one, not a missing file.
  EXPECT_EQ(nom_fichier_hero(1, 1), "Korvan");
  EXPECT_EQ(nom_fichier_hero(1, 7), "Korvan");
}

}  // namespace
