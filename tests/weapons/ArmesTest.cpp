/*
 * Checks the base weapon's firing cycle against a fake clock: the period between shots, the
 * magazine and reserve counts, timed and keyed reloading, unlimited ammunition, aimed and hit-scan
 * shots, muzzle placement at the world's 16-bit edges, picture fallbacks, and copying through
 * Reproduire_Arme. Each test builds weapons with fusil or a subclass constructor, calls Tirer with
 * a muzzle rectangle, and moves Horloge forward between calls. It then reads the weapon's
 * counters, or the shots, flashes and targets that trouver and cible report in the world.
 */
#include <cstdlib>
#include <filesystem>

#include <vector>

#include "Armurerie.h"
#include "engine/BoucleMonde.h"
#include "weapons/Armes.h"
#include "weapons/Flamme.h"
#include "weapons/FlammeV.h"
#include "weapons/FusilaPompe.h"
#include "weapons/Katana.h"
#include "weapons/LanceRoquette.h"
#include "weapons/Tir.h"
#include "weapons/TirV.h"

namespace {
// Builds a QD-AR rifle whose magazine and reserve sizes can vary. The tests rely on 20 damage per
// hit, speed 80, a period of 333 ms between shots and a 1000 ms reload. The caller owns the
// result.
Armes* fusil(short recharge = 6, short reserve = 24) {
  return new Armes("QD-AR", FUSILS, 20, 80, 333, recharge, reserve, 1000, false, 0, 0);
}
// Zero width and height, so only its x and y act as the muzzle point.
const SDL_Rect BOUCHE = {100, 200, 0, 0};
}  // namespace

using Arme = Armurerie;

// The first call fires at once and takes one round, 6 to 5. At 300 ms the 333 ms period has not
// passed, so no round is spent and no bullet is added, though Tirer still returns 1. At 340 ms the
// next call fires, 5 to 4.
TEST_F(Arme, FirstShotLeavesAtOnceAndASecondWithinThePeriodIsRefused) {
  std::unique_ptr<Armes> a(fusil());
  EXPECT_EQ(a->Tirer(BOUCHE, false, false, 0, false, false), 1);
  EXPECT_EQ(a->get_charge_actuelle(), 5);
  EXPECT_EQ(trouver<Tir>().size(), 1u);
  EXPECT_EQ(trouver<Flamme>().size(), 1u);

  Horloge::avancer(300);
  EXPECT_EQ(a->Tirer(BOUCHE, false, false, 0, false, false), 1);  // fired or not, the carrier fires
  EXPECT_EQ(a->get_charge_actuelle(), 5);
  EXPECT_EQ(trouver<Tir>().size(), 1u);
  Horloge::avancer(40);
  a->Tirer(BOUCHE, false, false, 0, false, false);
  EXPECT_EQ(a->get_charge_actuelle(), 4);
}

// Six shots 334 ms apart, just past the period, empty the magazine of 6. The refill comes only on
// a call made more than 1000 ms after the reload began: at exactly 1000 the count is still 0. At
// 1001 it becomes 6 and the reserve drops from 24 to 18.
TEST_F(Arme, EmptyMagazineRefillsFromReserveAfterTheReloadTime) {
  std::unique_ptr<Armes> a(fusil());
  a->sethero(true);
  for (int i = 0; i < 6; ++i) {
    if (i > 0) Horloge::avancer(334);
    a->Tirer(BOUCHE, false, false, 0, false, false);
  }
  EXPECT_EQ(a->get_charge_actuelle(), 0);
  EXPECT_TRUE(a->etat_de_recharge);  // the call that fired the last round starts reloading

  Horloge::avancer(1000);
  // Clears the recorded sound calls so that the search below sees only sounds from the completing
  // reload.
  Son::effacer_appels();
  a->Tirer(BOUCHE, false, false, 0, false, false);
  EXPECT_EQ(a->get_charge_actuelle(), 0);  // not yet
  Horloge::avancer(1);
  a->Tirer(BOUCHE, false, false, 0, false, false);
  EXPECT_EQ(a->get_charge_actuelle(), 6);
  EXPECT_EQ(a->get_nb_munition(), 18);
  EXPECT_FALSE(a->etat_de_recharge);
  bool son = false;
  for (const auto& c : Son::appels())
    if (c.operation == "play" && c.nom.find("recharger.wav") != std::string::npos) son = true;
  EXPECT_TRUE(son);  // the hero hears it
}

// Four shots leave 2 of 6. The second argument set to true refills at once and draws only the 4
// spent rounds, so the reserve goes from 24 to 20 and the 2 remaining rounds are kept.
TEST_F(Arme, ReloadKeyRefillsAtOnceReturningTheRoundsLeft) {
  std::unique_ptr<Armes> a(fusil());
  for (int i = 0; i < 4; ++i) {
    a->Tirer(BOUCHE, false, false, 0, false, false);
    Horloge::avancer(334);
  }
  ASSERT_EQ(a->get_charge_actuelle(), 2);
  a->Tirer(BOUCHE, true, false, 0, false, false);
  EXPECT_EQ(a->get_charge_actuelle(), 6);
  EXPECT_EQ(a->get_nb_munition(), 20);
  // An empty reserve leaves the weapon reloading, not firing.
  std::unique_ptr<Armes> vide(fusil(6, 0));
  // Calls spaced 1001 ms apart, past both the period and the reload time, fire the 6 rounds. The
  // last two calls find an empty reserve, so the magazine stays at 0.
  for (int i = 0; i < 8; ++i) {
    vide->Tirer(BOUCHE, false, false, 0, false, false);
    Horloge::avancer(1001);
  }
  EXPECT_EQ(vide->get_charge_actuelle(), 0);
  EXPECT_EQ(vide->get_nb_munition(), 0);
}

TEST_F(Arme, UnlimitedAmmunitionPutsEachRoundBack) {
  std::unique_ptr<Armes> a(fusil());
  for (int i = 0; i < 20; ++i) {
    // Every other call aims at 30 degrees, and the last argument asks for unlimited ammunition.
    // After each call, magazine plus reserve must still equal the starting 6 + 24 = 30.
    a->Tirer(BOUCHE, false, i % 2 == 0, 30, false, true);
    EXPECT_EQ(a->get_charge_actuelle() + a->get_nb_munition(), 30);
    Horloge::avancer(400);
  }
}

// An aimed shot is a TirV that splits the weapon's speed of 80 between vitesse and p_y. At 0
// degrees vitesse takes all 80 and p_y gets 0. At 90 degrees p_y takes all 80 and vitesse gets 0.
// The hero flag on the weapon passes to the shot, and the flash is a FlammeV.
TEST_F(Arme, AimedShotSplitsTheSpeedAlongTheAngle) {
  std::unique_ptr<Armes> a(fusil());
  a->sethero(true);
  a->Tirer(BOUCHE, false, true, 0, false, false);
  ASSERT_EQ(trouver<TirV>().size(), 1u);
  TirV* b = trouver<TirV>()[0];
  EXPECT_EQ(b->vitesse, 80);
  EXPECT_DOUBLE_EQ(b->p_y, 0.0);
  EXPECT_TRUE(b->gethero());
  EXPECT_TRUE(b->limite);
  EXPECT_EQ(trouver<FlammeV>().size(), 1u);
  // Deleting the shot removes it from the world, so index 0 below is the next one fired.
  delete b;

  Horloge::avancer(400);
  a->Tirer(BOUCHE, false, true, 90, false, false);
  b = trouver<TirV>()[0];
  EXPECT_EQ(b->vitesse, 0);
  EXPECT_NEAR(b->p_y, 80.0, 1e-6);
  EXPECT_EQ(b->get_vecteur_y(), 80);
  delete b;

  // Facing left and aiming left is a level shot along the facing.
  Horloge::avancer(400);
  a->set_direction(GAUCHE);
  // Aimed at 180 degrees while facing left, vitesse stays a positive 80 and the direction GAUCHE
  // carries the side.
  a->Tirer(BOUCHE, false, true, 180, false, false);
  b = trouver<TirV>()[0];
  EXPECT_EQ(b->direction, GAUCHE);
  EXPECT_EQ(b->vitesse, 80);
  EXPECT_NEAR(b->p_y, 0.0, 1e-6);
}

// Facing left, the flash's right edge lies on the muzzle x and the bullet's right edge on the
// flash's left edge. The flash is centred on the muzzle's y. For example, with a muzzle at x 100
// the flash starts at 100 minus its width.
TEST_F(Arme, StraightShotFacingLeftStartsLeftOfTheMuzzle) {
  std::unique_ptr<Armes> a(fusil());
  a->set_direction(GAUCHE);
  a->Tirer(BOUCHE, false, false, 0, false, false);
  Flamme* f = trouver<Flamme>().at(0);
  Tir* t = trouver<Tir>().at(0);
  EXPECT_EQ(f->position.x + f->TramePrincipale.w, BOUCHE.x);
  EXPECT_EQ(t->position.x + t->TramePrincipale.w, f->position.x);
  EXPECT_EQ(f->position.y, BOUCHE.y - f->TramePrincipale.h / 2);
  EXPECT_EQ(t->direction, GAUCHE);
  // From the world's top left corner the flash, the bullet and a rocket
  // start there, not at the far edges.
  Horloge::avancer(334);
  // Eight pixels inside INT16_MIN on each axis. The flash, the bullet and the rocket, laid out
  // leftward and upward from here, must stop at INT16_MIN.
  const SDL_Rect coin = {-32760, -32760, 0, 0};
  a->Tirer(coin, false, false, 0, false, false);
  // Waiting 334 ms above let the rifle fire again; the new launcher fires on its first call.
  std::unique_ptr<Armes> l(new LanceRoquette("N-Dead-Launcher", FUSILS, 90, 80, 500, 20, 80, 5000, false, 0));
  l->set_direction(GAUCHE);
  l->Tirer(coin, false, false, 0, false, false);
  const std::vector<Tir*> tirs = trouver<Tir>();  // the bullets, then the rocket
  ASSERT_EQ(tirs.size(), 3u);
  EXPECT_EQ(tirs[1]->position.x, INT16_MIN);
  EXPECT_EQ(tirs[2]->position.x, INT16_MIN);
  EXPECT_EQ(trouver<Flamme>().back()->position.x, INT16_MIN);
  EXPECT_EQ(trouver<Flamme>().back()->position.y, INT16_MIN);
}

// Hit scan, the fifth argument, places the bullet in steps of its speed 80 toward the target's
// left edge at 600. It must end where one more step keeps the bullet's right edge at or before 600
// and two steps pass it. The shot plays at volume 255.
TEST_F(Arme, HitScanPlacesTheBulletJustShortOfTheTarget) {
  Cible* c = cible(600, 150, 40, 120, ENNEMI);
  std::unique_ptr<Armes> a(fusil());
  a->Tirer(BOUCHE, false, true, 0, true, false);
  TirV* b = trouver<TirV>().at(0);
  // Placed a step short of where its next step would reach the target.
  EXPECT_LE(b->position.x + 80 + b->TramePrincipale.w, 600);
  EXPECT_GT(b->position.x + 160 + b->TramePrincipale.w, 600);
  EXPECT_EQ(b->parcours, 0);
  bool plein = false;
  for (const auto& x : Son::appels())
    if (x.operation == "volume" && x.valeur == 255) plein = true;
  EXPECT_TRUE(plein);
  // The first step only brings the bullet up to the target, so there is no hit. The second
  // overlaps it, deals the rifle's 20 once, and kills the bullet.
  b->comportement();
  EXPECT_EQ(c->coups, 0);
  b->comportement();
  EXPECT_EQ(c->coups, 1);
  EXPECT_EQ(c->total, 20);
  EXPECT_FALSE(b->vivant);

  // A speed too small for a whole step ends the stepping at once.
  std::unique_ptr<Armes> lent(new Armes("QD-AR", FUSILS, 20, 1, 333, 6, 24, 1000, false, 0, 0));
  // At speed 1 and 45 degrees, the call must still return and spend one round, 6 to 5.
  lent->Tirer(BOUCHE, false, true, 45, true, false);
  EXPECT_EQ(lent->get_charge_actuelle(), 5);
}

TEST_F(Arme, MissingBulletPictureMakesNoBullet) {
  // Deleted from disk and dropped from the loaded images, so the bullet cannot be built. The round
  // is still counted as spent.
  std::filesystem::remove("Armes/tir.png");
  oublier_image("Armes/tir.png");
  std::unique_ptr<Armes> a(fusil());
  a->Tirer(BOUCHE, false, false, 0, false, false);
  EXPECT_TRUE(trouver<Tir>().empty());
  EXPECT_EQ(a->get_charge_actuelle(), 5);
}

// Pictures come from the weapon's folder. donnerImage(1, 1) is image[3], half as wide as image[0]
// rounded up, so a width of 33 gives 17. QD-AR has no sight and gets the shared viseur.png, while
// Enfield gets its own. An unknown name gets no picture, and its tir is general::tirer.
TEST_F(Arme, ResourcesComeFromTheWeaponFolderWithSharedFallbacks) {
  std::unique_ptr<Armes> a(fusil());
  ASSERT_NE(a->image[0], nullptr);
  EXPECT_EQ(a->donnerImage(1, 1), a->image[3]);
  EXPECT_EQ(a->donnerImage(1, 1)->w, (a->image[0]->w + 1) / 2);
  EXPECT_NE(a->donnerOmbre(), nullptr);
  EXPECT_EQ(a->donnerViseur(), AllouerImage("viseur.png", 0, false));  // no sight of its own
  std::unique_ptr<Armes> e(new Armes("Enfield", FUSILS, 40, 80, 4000, 30, 120, 1500, true, 0, 1));
  EXPECT_NE(e->donnerViseur(), AllouerImage("viseur.png", 0, false));
  std::unique_ptr<Armes> inconnue(new Armes("Inconnue", FUSILS, 1, 80, 100, 6, 24, 100, false, 0, 0));
  EXPECT_EQ(inconnue->donnerImage(0, 0), nullptr);
  EXPECT_EQ(inconnue->tir, general::tirer);
}

// Reproduire_Arme builds the copy by the kind get_type2 reports: 0 for the plain rifle, 1 for
// FusilaPompe, 2 for LanceRoquette, 3 for Katana. The copy keeps the magazine count after a shot,
// the id, wex_requis and the name, plus each kind's own values such as the reload time, the
// reserve and the force. A null source gives null.
TEST_F(Arme, CopiesKeepTheKindAndWhatEachKindKeeps) {
  std::unique_ptr<Armes> a(fusil());
  a->Tirer(BOUCHE, false, false, 0, false, false);
  a->set_id(4);
  a->wex_requis = 500;
  std::unique_ptr<Armes> c(Reproduire_Arme(a.get()));
  EXPECT_EQ(c->get_type2(), 0);
  EXPECT_EQ(c->get_charge_actuelle(), 5);
  EXPECT_EQ(c->get_id(), 4);
  EXPECT_EQ(c->wex_requis, 500);
  EXPECT_STREQ(c->get_nom(), "QD-AR");

  std::unique_ptr<Armes> pompe(new FusilaPompe("QD-SG", FUSILS, 25, 80, 333, 6, 24, 2500, false, 0));
  pompe->set_id(3);
  std::unique_ptr<Armes> cp(Reproduire_Arme(pompe.get()));
  EXPECT_EQ(cp->get_type2(), 1);
  EXPECT_EQ(cp->get_temps_de_recharge(), 2500);
  EXPECT_EQ(cp->get_nb_munition(), 24);
  EXPECT_EQ(cp->balle_en_cours, 0);
  EXPECT_EQ(cp->get_id(), 3);  // which catalogue entry it is goes with it
  EXPECT_STREQ(cp->get_nom(), "QD-SG");

  std::unique_ptr<Armes> lance(new LanceRoquette("N-Dead-Launcher", FUSILS, 90, 80, 500, 20, 80, 5000, false, 0));
  std::unique_ptr<Armes> cl(Reproduire_Arme(lance.get()));
  EXPECT_EQ(cl->get_type2(), 2);
  EXPECT_EQ(cl->get_nb_munition(), 80);

  std::unique_ptr<Armes> lame(new Katana(P_char("Couteau/"), 60));
  std::unique_ptr<Armes> ck(Reproduire_Arme(lame.get()));
  EXPECT_EQ(ck->get_type2(), 3);
  EXPECT_EQ(ck->get_force(), 60);
  EXPECT_EQ(static_cast<Katana*>(ck.get())->katana, static_cast<Katana*>(lame.get())->katana);

  EXPECT_EQ(Reproduire_Arme(nullptr), nullptr);
}

TEST_F(Arme, NoShotWrapsRoundTheWorld) {
  // Every kind of shot, fired toward the nearer 16-bit edge of the world: past
  // it a wrapped shot would come back in at the other end. A row per side.
  for (int16_t sens : {DROITE, GAUCHE}) {
    // Firing right starts at x 32000, near INT16_MAX, and firing left starts at -32000. The two
    // sides use rows far apart in y, 200 and 3000.
    const int y = sens == DROITE ? 200 : 3000, x = sens == DROITE ? 32000 : -32000;
    const int bord = sens == DROITE ? -32768 : 32467;  // the far end, where a wrapped blast would stand
    // Lies at the opposite end on the same row, where a shot that wrapped round would come back
    // in.
    Cible* loin = cible(sens == DROITE ? -32000 : 31600, y - 200, 400, 400, ENNEMI);
    Cible* decor = cible(bord, y - 200, 300, 400, ENNEMI);
    decor->physique = false;  // struck by a blast only
    const double angle = sens == DROITE ? 0 : 180;
    struct Coup {
      Armes* arme;
      bool viser, instantane;
    };
    // Straight, aimed and hit-scan rifle shots, the Enfield aimed and hit-scan, the straight and
    // aimed rocket, and the aimed shotgun blast.
    const std::vector<Coup> coups = {
        {fusil(), false, false},
        {fusil(), true, false},
        {fusil(), true, true},
        {new Armes("Enfield", FUSILS, 40, 80, 4000, 30, 120, 1500, true, 0, 1), true, false},
        {new Armes("Enfield", FUSILS, 40, 80, 4000, 30, 120, 1500, true, 0, 1), true, true},
        {new LanceRoquette("N-Dead-Launcher", FUSILS, 90, 80, 500, 20, 80, 5000, false, 0), false, false},
        {new LanceRoquette("N-Dead-Launcher", FUSILS, 90, 80, 500, 20, 80, 5000, false, 0), true, false},
        {new FusilaPompe("QD-SG", FUSILS, 25, 80, 333, 6, 24, 2500, false, 0), true, false},
    };
    for (const Coup& c : coups) {
      std::unique_ptr<Armes> a(c.arme);
      a->set_camp(ALLIE);
      a->set_direction(sens);
      // The blast stands ahead of the muzzle: fired from the very edge.
      const int bouche = a->get_type2() == 1 ? (sens == DROITE ? 32760 : -32760) : x;
      a->Tirer(Rect(bouche, y, 0, 0), false, c.viser, angle, c.instantane, false);
      // Each weapon must really have fired, one round below its magazine size, so that a refused
      // shot cannot pass the checks below.
      EXPECT_EQ(a->get_charge_actuelle(), a->get_recharge() - 1) << a->get_nom();
    }
    // Eighty ticks of 10 ms, 800 ms in all, let every shot travel and every blast go off through
    // BlitingMapping.
    for (int k = 0; k < 80; ++k) {
      Horloge::avancer(10);
      BlitingMapping();
    }
    EXPECT_EQ(loin->coups, 0) << (sens == DROITE ? "fired right" : "fired left");
    EXPECT_EQ(decor->coups, 0) << (sens == DROITE ? "fired right" : "fired left");
  }
}
