/*
 * Checks the engine's global object table and what each registered Bloc does with it: which
 * entries insertion reuses, how removal compacts, refusal when the table is full, the collision
 * look-ahead, volume falloff with distance, objective counts and the impact sound on damage. Every
 * test builds its blocks through the fixture's ajouter and then reads the static Mapping state
 * directly, so each test leaves that state as it found it.
 */
#include <memory>
#include <vector>

#include "Monde.h"
#include "engine/Constantes.h"
#include "engine/Fonctions.h"
#include "engine/Mapping.h"

TEST_F(Monde, EmptyEntriesAreReusedFromTheTopDownAndEntryZeroNever) {
  for (int i = 0; i < 5; ++i) ajouter(0, 0, 4, 4, NUL);
  EXPECT_EQ(Mapping::dernier_objet, 5);
  objets_[1]->image[0] = nullptr;  // an object without picture counts as empty
  objets_[3].reset();              // a destroyed object empties its entry
  EXPECT_EQ(Mapping::Objets[3], nullptr);
  // The scan runs from the top down, so entry 3 is found before entry 1.
  EXPECT_EQ(ajouter(0, 0, 4, 4, NUL)->element_actuel, 3u);
  EXPECT_EQ(ajouter(0, 0, 4, 4, NUL)->element_actuel, 1u);
  // No empty entry is left below dernier_objet, so the table grows and dernier_objet becomes 6.
  EXPECT_EQ(ajouter(0, 0, 4, 4, NUL)->element_actuel, 5u);

  objets_[0].reset();
  EXPECT_EQ(ajouter(0, 0, 4, 4, NUL)->element_actuel, 6u);  // entry 0 is never examined
}

TEST_F(Monde, RemovalCompactsAndRenumbers) {
  for (int i = 0; i < 4; ++i) ajouter(0, 0, 4, 4, NUL);
  // The entries above 1 move down one place and dernier_objet drops from 4 to 3.
  Mapping::Retirer(1);
  EXPECT_EQ(Mapping::dernier_objet, 3);
  EXPECT_EQ(Mapping::Objets[1], objets_[2].get());
  // Each moved object's element_actuel follows it to its new entry.
  EXPECT_EQ(objets_[2]->element_actuel, 1u);
  EXPECT_EQ(objets_[3]->element_actuel, 2u);
  EXPECT_FALSE(objets_[1]->enregistre());
  // The pointer is kept to show that destroying the removed object leaves entry 1, now holding
  // objets_[2], untouched.
  Mapping* ancien = objets_[1].get();
  objets_[1].reset();  // no longer registered: its destructor leaves the table alone
  EXPECT_NE(Mapping::Objets[1], ancien);
  EXPECT_EQ(Mapping::Objets[1], objets_[2].get());
}

TEST_F(Monde, FullTableRefusesInsteadOfWritingPastIt) {
  // Marks the table as full while every entry holds null.
  Mapping::dernier_objet = Mapping::NB_OBJETS;
  for (int32_t i = 0; i < Mapping::NB_OBJETS; ++i) Mapping::Objets[i] = nullptr;
  // Entries hold nulls: they are empty and get reused, from the top.
  Bloc* a = ajouter(0, 0, 4, 4, NUL);
  EXPECT_EQ(a->element_actuel, static_cast<uint32_t>(Mapping::NB_OBJETS - 1));
  for (int32_t i = 0; i < Mapping::NB_OBJETS; ++i)
    if (!Mapping::Objets[i]) Mapping::Objets[i] = a;  // every entry taken
  Bloc* refuse = ajouter(0, 0, 4, 4, NUL);
  EXPECT_EQ(refuse->element_actuel, Mapping::NON_ENREGISTRE);
  EXPECT_FALSE(refuse->enregistre());
  // A refused insertion leaves dernier_objet unchanged.
  EXPECT_EQ(Mapping::dernier_objet, Mapping::NB_OBJETS);
  objets_.pop_back();  // destroying a refused object touches nothing
  // Clears the aliases of a, so only a's own entry stays taken.
  for (int32_t i = 0; i < Mapping::NB_OBJETS; ++i) Mapping::Objets[i] = nullptr;
  Mapping::Objets[a->element_actuel] = a;
}

TEST_F(Monde, ProbeIgnoresOwnCampTargetsEmptyVehiclesAndUnsolidObjects) {
  // t is 20 px wide and looks 5 px to the right, so its probe reaches x 25 and overlaps every
  // block placed at x 22.
  Bloc* t = ajouter(0, 0, 20, 40, ALLIE);
  t->direction = DROITE;
  t->vitesse = 5;
  Bloc* ami = ajouter(22, 0, 20, 40, ALLIE);
  Bloc* cible = ajouter(22, 0, 20, 40, ENNEMI);
  cible->type_objet = OBJET_DESTRUCTIBLE;
  Bloc* vide = ajouter(22, 0, 20, 40, NUL);
  vide->type_objet = VEHICULE;
  Bloc* fantome = ajouter(22, 0, 20, 40, ENNEMI, false);
  (void)ami;
  (void)fantome;
  // None of the same-side block, the enemy destructible, the empty side-NUL vehicle or the block
  // added with false stops the probe.
  EXPECT_EQ(t->p_collision(true, 0), PAS_COLLISION);
  // colliser is -1 when nothing is hit.
  EXPECT_EQ(t->colliser, -1);

  Bloc* mur = ajouter(22, 0, 20, 40, NUL);
  EXPECT_EQ(t->p_collision(true, 0), P_COLLISION);
  // colliser holds the table index of the block that was hit.
  EXPECT_EQ(t->colliser, static_cast<int32_t>(mur->element_actuel));
  // Starting the scan at dernier_objet leaves no entry to check, so even the wall is missed.
  EXPECT_EQ(t->p_collision(true, Mapping::dernier_objet), PAS_COLLISION);
}

TEST_F(Monde, ProbeCountsSoldiersAndVehiclesOnlyWhenAsked) {
  Bloc* t = ajouter(0, 0, 20, 40, ALLIE);
  t->vitesse = 5;
  Bloc* soldat = ajouter(22, 0, 20, 40, ENNEMI);
  soldat->type_objet = TRAMER;
  // An enemy of type TRAMER or VEHICULE blocks only when the first argument is true.
  EXPECT_EQ(t->p_collision(false, 0), PAS_COLLISION);
  EXPECT_EQ(t->p_collision(true, 0), P_COLLISION);
  soldat->type_objet = VEHICULE;
  EXPECT_EQ(t->p_collision(false, 0), PAS_COLLISION);
  EXPECT_EQ(t->p_collision(true, 0), P_COLLISION);
}

TEST_F(Monde, ProbeLooksAheadBySpeedSidewaysAndEightPixelsDown) {
  Bloc* t = ajouter(0, 0, 20, 40, ALLIE);
  ajouter(30, 0, 20, 40, NUL);
  t->vitesse = 10;
  EXPECT_EQ(t->p_collision(false, 0), PAS_COLLISION);  // 20 + 10 is not past 30
  t->vitesse = 11;
  // 20 + 11 = 31 passes the wall's edge at 30.
  EXPECT_EQ(t->p_collision(false, 0), P_COLLISION);
  t->direction = GAUCHE;
  t->position.x = 60;
  t->vitesse = 10;
  // Facing left from x 60 with speed 10, the probe reaches x 50, the wall's right edge, without
  // passing it; speed 11 reaches 49.
  EXPECT_EQ(t->p_collision(false, 0), PAS_COLLISION);
  t->vitesse = 11;
  EXPECT_EQ(t->p_collision(false, 0), P_COLLISION);

  Bloc* chute = ajouter(200, 0, 20, 40, ALLIE);
  ajouter(200, 47, 20, 10, NUL);  // 7 px below its feet
  chute->direction = BAS;
  // With direction BAS the probe covers 8 px below the feet at y 40, which reaches the block at y
  // 47.
  EXPECT_EQ(chute->p_collision(false, 0), P_COLLISION);
  chute->position.y = -2;  // 9 px: beyond the fixed look-ahead
  EXPECT_EQ(chute->p_collision(false, 0), PAS_COLLISION);
}

TEST_F(Monde, VolumeFadesLinearlyToSilenceAt3600Pixels) {
  Bloc* source = ajouter(0, 0, 10, 10, NUL);
  Bloc* oreille = ajouter(0, 0, 10, 10, NUL);
  auto a = [&](int d) {
    oreille->position.x = static_cast<Sint16>(d);
    return source->calculer_volume(oreille);
  };
  // The results fit 255 × (3600 − d) / 3600 rounded up: 14 px gives 254.01 → 255, 15 px gives
  // 253.9 → 254, 1800 px gives 127.5 → 128.
  EXPECT_EQ(a(0), 255);
  EXPECT_EQ(a(14), 255);
  EXPECT_EQ(a(15), 254);
  EXPECT_EQ(a(1800), 128);
  EXPECT_EQ(a(3599), 1);
  EXPECT_EQ(a(3600), 0);
  EXPECT_EQ(a(30000), 0);
  // With no listener the volume is 0.
  EXPECT_EQ(source->calculer_volume(nullptr), 0);
}

TEST_F(Monde, ObjectiveQueriesCountLivingTargetsBySide) {
  Bloc* a = ajouter(0, 0, 4, 4, ENNEMI);
  a->type_objet = OBJET_DESTRUCTIBLE;
  a->vie = 100;
  Bloc* b = ajouter(0, 0, 4, 4, ENNEMI);
  b->type_objet = OBJET_DESTRUCTIBLE;
  b->vie = 0;
  // One living enemy destructible is something to destroy. The one at vie 0 is not counted, and no
  // allied destructible means nothing to defend.
  EXPECT_TRUE(ReleverObjetsaDetruire());
  EXPECT_FALSE(ReleverObjetsaDefendre());
  EXPECT_EQ(Relever_nb_Objets_Destructibles(ENNEMI), 1);
  a->image[0] = nullptr;  // an empty entry is skipped by every scan
  EXPECT_EQ(Relever_nb_Objets_Destructibles(ENNEMI), 0);
}

TEST_F(Monde, DamageOfOneOrMorePlaysTheImpactAtTheCameraDistance) {
  // A silent WAV file stands in for the impact sound, so the test can record calls without any
  // audible output.
  ecrire_fichier("Armes/Impact.wav", wav_muet());
  general::Impact = Son::charger("Armes/Impact.wav");
  Bloc* cible = ajouter(0, 0, 10, 10, NUL);
  Bloc* camera = ajouter(1800, 0, 10, 10, NUL);
  // The camera is 1800 px away, which makes the expected volume 128.
  Mapping::centre_scrolling = camera;
  Son::effacer_appels();
  // Zero damage plays no sound.
  cible->recevoirdegats(0, nullptr, 0, 0.0, 0);
  EXPECT_TRUE(Son::appels().empty());
  cible->recevoirdegats(3, nullptr, 0, 0.0, 0);
  ASSERT_FALSE(Son::appels().empty());
  EXPECT_EQ(Son::appels().back().valeur, 128);
  // Destroying the camera object resets centre_scrolling.
  objets_.clear();
  EXPECT_EQ(Mapping::centre_scrolling, nullptr);  // the camera never points at a dead object
  // Frees the sound and nulls the global, so later tests never reach a freed sound.
  Son::liberer(general::Impact);
  general::Impact = nullptr;
}
