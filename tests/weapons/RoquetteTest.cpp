/*
 * Checks the rocket launcher's two shots against a fake clock: the straight Rocket, moved by
 * bliting, and the aimed RocketV, moved by comportement then bliting. The tests cover where and
 * for which camp the blast goes off, and show that a straight rocket deals no direct damage while
 * an aimed one deals the launcher's force once. They also cover the puff of smoke left at each
 * step, the range after which a rocket retires, and a launcher with no rocket picture, which still
 * spends rounds.
 */
#include <filesystem>
#include <string>

#include "Armurerie.h"
#include "weapons/Explosion.h"
#include "weapons/Fumee.h"
#include "weapons/LanceRoquette.h"
#include "weapons/Rocket.h"
#include "weapons/RocketV.h"

namespace {
// 90 damage, speed 80, a 500 ms period, and a magazine of 20 with 80 in reserve, as the tests read
// them back; the caller owns it.
LanceRoquette* lanceur() {
  return new LanceRoquette("N-Dead-Launcher", FUSILS, 90, 80, 500, 20, 80, 5000, false, 0);
}
}  // namespace

using Roquette = Armurerie;

TEST_F(Roquette, StraightRocketDealsNoDirectDamageAndExplodesOnItsSide) {
  // Without frames the blast is not centred on its picture: its point is the rocket's.
  std::filesystem::remove_all("Armes/Explosion-Roquette");
  for (int n = 1; n <= 10; ++n) oublier_image(("Armes/Explosion-Roquette/" + std::to_string(n) + ".png").c_str());
  Cible* c = cible(600, 150, 40, 120, ENNEMI);
  std::unique_ptr<LanceRoquette> l(lanceur());
  l->set_camp(ALLIE);
  EXPECT_EQ(l->Tirer(Rect(100, 200, 0, 0), false, false, 0, false, false), 1);
  Rocket* r = trouver<Rocket>().at(0);
  // Ten steps of 80 are more than enough to cover the 500 pixels from the muzzle to the target at
  // 600.
  for (int k = 0; k < 10 && r->vivant; ++k) r->bliting();
  EXPECT_FALSE(r->vivant);
  EXPECT_EQ(c->coups, 0);
  auto e = trouver<Explosion>();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0]->camp, ALLIE);
  // At the rocket's far corner, raised by the blast's own height.
  EXPECT_EQ(e[0]->position.x, r->position.x + r->TramePrincipale.w);
  EXPECT_EQ(e[0]->position.y, r->position.y + r->TramePrincipale.h - e[0]->TramePrincipale.h);
  // Walls by the world's right and bottom edges: the blasts go off there, not at the far edges.
  cible(32700, 150, 60, 120, ENNEMI);
  cible(1000, 32700, 60, 67, ENNEMI);
  for (const SDL_Rect& d : {Rect(32500, 200, 0, 0), Rect(900, 32760, 0, 0)}) {
    // Waits past the 500 ms period so that each call fires.
    Horloge::avancer(501);
    l->Tirer(d, false, false, 0, false, false);
  }
  for (Rocket* v : trouver<Rocket>())
    for (int k = 0; k < 10 && v->vivant; ++k) v->bliting();
  e = trouver<Explosion>();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_GT(e[1]->position.x, 32000);
  EXPECT_GT(e[2]->position.y, 32000);
}

// Facing left, the rocket starts with its right edge on the muzzle at 5000. Each of 50 steps adds
// exactly one Fumee, and the 51st step retires it.
TEST_F(Roquette, StraightRocketLeavesAPuffEachStepAndRetiresPastItsRange) {
  std::unique_ptr<LanceRoquette> l(lanceur());
  l->set_direction(GAUCHE);
  l->Tirer(Rect(5000, 200, 0, 0), false, false, 0, false, false);
  Rocket* r = trouver<Rocket>().at(0);
  EXPECT_EQ(r->position.x, 5000 - r->TramePrincipale.w);
  for (int k = 1; k <= 50; ++k) {
    r->bliting();
    EXPECT_EQ(trouver<Fumee>().size(), static_cast<size_t>(k));
  }
  EXPECT_TRUE(r->vivant);
  r->blit_only();  // the 51st step, even in the draw-only pass
  EXPECT_FALSE(r->vivant);
}

// The aimed rocket reaches the target 300 pixels away, deals the full 90 once and dies with one
// ALLIE blast. Eight puffs are counted for the eight steps, and the magazine goes from 20 to 19.
TEST_F(Roquette, AimedRocketDealsItsForceThenExplodesOnce) {
  Cible* c = cible(400, 100, 60, 200, ENNEMI);
  c->ranimer = true;  // protected: it lets the rocket go on
  std::unique_ptr<LanceRoquette> l(lanceur());
  l->set_camp(ALLIE);
  l->Tirer(Rect(100, 200, 0, 0), false, true, 0, false, false);
  EXPECT_EQ(l->get_charge_actuelle(), 19);
  RocketV* r = trouver<RocketV>().at(0);
  EXPECT_EQ(r->vitesse, 80);
  for (int k = 0; k < 8; ++k) {
    r->comportement();
    r->bliting();
  }
  EXPECT_EQ(c->coups, 1);
  EXPECT_EQ(c->total, 90);
  EXPECT_FALSE(r->vivant);
  auto e = trouver<Explosion>();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0]->camp, ALLIE);
  EXPECT_EQ(trouver<Fumee>().size(), 8u);
  // One that strikes by the world's right edge goes off there, not at the far left.
  cible(32750, 100, 17, 200, ENNEMI);
  Horloge::avancer(501);
  l->Tirer(Rect(32740, 200, 0, 0), false, true, 0, false, false);
  for (RocketV* v : trouver<RocketV>()) v->bliting();
  e = trouver<Explosion>();
  ASSERT_EQ(e.size(), 2u);
  for (Explosion* x : e) EXPECT_GT(x->position.x, 0);
}

TEST_F(Roquette, LeftFlyingAimedRocketKeepsItsRange) {
  std::unique_ptr<LanceRoquette> l(lanceur());
  // Aimed at 180 degrees, the speed is -80: the aimed rocket carries its side in the sign. It
  // lasts 50 steps and retires on the 51st, the same range as the straight one.
  l->Tirer(Rect(8000, 200, 0, 0), false, true, 180, false, false);
  RocketV* r = trouver<RocketV>().at(0);
  EXPECT_EQ(r->vitesse, -80);
  for (int k = 0; k < 50; ++k) {
    r->comportement();
    r->bliting();
  }
  EXPECT_TRUE(r->vivant);
  r->comportement();
  r->bliting();
  EXPECT_FALSE(r->vivant);
}

// The puff has three frames and moves on one each time more than 500 ms have passed: 0, 1, 2, then
// back to 0. It is alive at 1503 ms and gone at 2003 ms.
TEST_F(Roquette, PuffChangesFrameEveryHalfSecondAndFadesAfterTwo) {
  auto* f = new Fumee(Rect(10, 10, 0, 0));
  ASSERT_NE(f->img, nullptr);
  ASSERT_EQ(f->img->nb_frame, 3);
  f->bliting();
  EXPECT_EQ(f->diffusion, 0);
  Horloge::avancer(501);
  f->bliting();
  EXPECT_EQ(f->diffusion, 1);
  Horloge::avancer(501);
  f->bliting();
  Horloge::avancer(501);
  f->bliting();
  EXPECT_EQ(f->diffusion, 0);  // wraps around its frames
  EXPECT_TRUE(f->vivant);
  Horloge::avancer(500);
  f->bliting();
  EXPECT_FALSE(f->vivant);
}

TEST_F(Roquette, LauncherWithoutRocketPictureFiresNothingIntoTheWorld) {
  // With the rocket picture gone, neither the straight nor the aimed call puts a rocket in the
  // world, yet each spends a round, 20 down to 18.
  std::filesystem::remove("Armes/Roquette.png");
  oublier_image("Armes/Roquette.png");
  std::unique_ptr<LanceRoquette> l(lanceur());
  l->Tirer(Rect(100, 200, 0, 0), false, false, 0, false, false);
  Horloge::avancer(501);
  l->Tirer(Rect(100, 200, 0, 0), false, true, 30, false, false);
  EXPECT_TRUE(trouver<Rocket>().empty());
  EXPECT_TRUE(trouver<RocketV>().empty());
  EXPECT_EQ(l->get_charge_actuelle(), 18);
}

TEST_F(Roquette, StraightRocketsBlastStrikesTheEnemyAndSparesItsSide) {
  // The enemy and the ally occupy the same spot, so only the camp decides which one the blast
  // strikes: three ticks give three hits of 90 / nb_frame each on the enemy.
  Cible* ennemi = cible(600, 150, 40, 120, ENNEMI);
  Cible* ami = cible(600, 150, 40, 120, ALLIE);
  std::unique_ptr<LanceRoquette> l(lanceur());
  l->set_camp(ALLIE);
  l->Tirer(Rect(100, 200, 0, 0), false, false, 0, false, false);
  Rocket* r = trouver<Rocket>().at(0);
  for (int k = 0; k < 10 && r->vivant; ++k) r->bliting();
  auto e = trouver<Explosion>();
  ASSERT_EQ(e.size(), 1u);
  ASSERT_GT(e[0]->nb_frame, 0);
  // The blast strikes every 100 ms while its frames play, 90 spread over them.
  for (int k = 0; k < 3; ++k) {
    Horloge::avancer(101);
    e[0]->comportement();
  }
  EXPECT_EQ(ennemi->coups, 3);
  EXPECT_EQ(ennemi->total, 3 * (90 / e[0]->nb_frame));
  EXPECT_EQ(ami->coups, 0);
}
