/*
 * Checks the weapons that set something down rather than fire: Bouclier places a Boucliers shield
 * and Mineur places a Mine when afficher_arme is called with the carrier's hand rectangle and a
 * facing. The fixture's poser sets the weapon's camp, calls afficher_arme and returns the newest
 * object of the wanted kind. soldat builds a bare Tramer that can stand on a mine. The tests then
 * check where each object lands relative to the hand and general::Scrolling, how a shield takes
 * damage and expires, and what sets a mine off.
 */
#include <algorithm>
#include <filesystem>
#include <memory>

#include "Armurerie.h"
#include "characters/Tramer.h"
#include "weapons/Bouclier.h"
#include "weapons/Boucliers.h"
#include "weapons/Explosion.h"
#include "weapons/Mine.h"
#include "weapons/Mineur.h"
#include "weapons/Tir.h"

namespace {
// The hand is at x 300, y 200, 50 wide and 100 tall; the placements below are measured from it
// plus the scroll offset.
const SDL_Rect MAIN = {300, 200, 50, 100};

class Pose : public Armurerie {
 protected:
  template <class P, class W>
  P* poser(W& arme, int dir, int16_t camp = ALLIE) {
    arme.set_camp(camp);
    arme.afficher_arme(MAIN, 1, dir);
    auto v = trouver<P>();
    // Null when nothing of kind P exists; otherwise the last one found.
    return v.empty() ? nullptr : v.back();
  }
  // A 50 by 100 soldier of the given camp at x, y; the caller owns it.
  std::unique_ptr<Tramer> soldat(int x, int y, int16_t camp) {
    auto t = std::make_unique<Tramer>();
    t->position = Rect(x, y, 0, 0);
    t->TramePrincipale = Rect(0, 0, 50, 100);
    t->camp = camp;
    return t;
  }
};
}  // namespace

// With a scroll x of 1000, facing right puts the shield at 1000 + 300 = 1300 and facing left at
// 1100. It has 150 life and sits on layer 5 in the carrier's camp.
TEST_F(Pose, ShieldStandsAheadOfTheCarrierOnItsSide) {
  Bouclier b(P_char("Armes/Bouclier/projectile.png"));
  general::Scrolling = Rect(1000, 0, 0, 0);
  Boucliers* d = poser<Boucliers>(b, DROITE, ENNEMI);
  Boucliers* g = poser<Boucliers>(b, GAUCHE, ENNEMI);
  ASSERT_TRUE(d && g && d != g);
  EXPECT_EQ(d->position.x, 1300);
  EXPECT_EQ(d->position.y, 166);  // 34 px above the hand
  EXPECT_EQ(g->position.x, 1100);
  EXPECT_EQ(g->camp, ENNEMI);
  EXPECT_TRUE(d->physique);
  EXPECT_EQ(d->layer, 5);
  EXPECT_EQ(d->vie, 150);
  EXPECT_FALSE(d->get_be_objectif());
  EXPECT_EQ(b.get_charge_actuelle(), 8);
  EXPECT_EQ(b.get_type2(), 6);
  // The shield has no silhouette of its own.
  EXPECT_EQ(b.donnerOmbre(), AllouerImage("Armes/QD-AR/ombre.png", 0, false));
  // At the world's left edge it stands against it, not at the far right.
  general::Scrolling = Rect(INT16_MIN, 0, 0, 0);
  b.afficher_arme(Rect(100, 200, 50, 100), 1, GAUCHE);
  auto v = trouver<Boucliers>();
  // Exactly one shield stands at INT16_MIN; the two placed earlier keep their places.
  EXPECT_EQ(std::count_if(v.begin(), v.end(), [](Boucliers* s) { return s->position.x == INT16_MIN; }), 1);
}

// Damage of 0 or less leaves the 150 life untouched. 149 leaves 1 and the shield stands. The last
// point kills it and clears physique.
TEST_F(Pose, ShieldAbsorbsItsLifeThenFalls) {
  Bouclier b(P_char("Armes/Bouclier/projectile.png"));
  Boucliers* s = poser<Boucliers>(b, DROITE);
  s->recevoirdegats(0, nullptr, 0, 0, 0);
  s->recevoirdegats(-5, nullptr, 0, 0, 0);
  EXPECT_EQ(s->vie, 150);
  s->recevoirdegats(149, nullptr, 0, 0, 0);
  EXPECT_EQ(s->vie, 1);
  EXPECT_TRUE(s->vivant);
  s->recevoirdegats(1, nullptr, 0, 0, 0);
  EXPECT_EQ(s->vie, 0);
  EXPECT_FALSE(s->vivant);
  EXPECT_FALSE(s->physique);
}

TEST_F(Pose, ShieldOutlivesABlastOfNinetyAndStopsTheOtherSidesShots) {
  Bouclier b(P_char("Armes/Bouclier/projectile.png"));
  Boucliers* s = poser<Boucliers>(b, DROITE, ALLIE);
  auto* e = new Explosion(P_char("Explosion/"), Rect(s->position.x, s->position.y, 0, 0), 90);
  e->camp = ENNEMI;
  for (int k = 0; k < 20 && e->vivant; ++k) {
    Horloge::avancer(101);
    e->comportement();
    if (e->vivant) e->bliting();
  }
  // The blast deals 90 / nb_frame on each frame, so over nb_frame frames the shield loses 90
  // rounded down to a multiple of nb_frame. With 7 frames that is 84, leaving 66.
  EXPECT_EQ(s->vie, 150 - 90 / e->nb_frame * e->nb_frame);
  EXPECT_TRUE(s->vivant);

  auto* t = new Tir();
  t->position = Rect(s->position.x - 30, s->position.y + 40, 0, 0);
  t->camp = ENNEMI;
  t->vitesse = 40;
  // An enemy Tir 30 pixels left of the shield collides with it; one of the shield's own camp does
  // not.
  EXPECT_EQ(t->p_collision(false), P_COLLISION);
  t->camp = ALLIE;
  EXPECT_NE(t->p_collision(false), P_COLLISION);
}

// The shield stands at exactly 10000 ms and falls at 10001.
TEST_F(Pose, ShieldFallsAfterTenSeconds) {
  Bouclier b(P_char("Armes/Bouclier/projectile.png"));
  Boucliers* s = poser<Boucliers>(b, DROITE);
  Horloge::avancer(10000);
  s->comportement();
  EXPECT_TRUE(s->vivant);
  Horloge::avancer(1);
  s->comportement();
  EXPECT_FALSE(s->vivant);
}

// Both pictures are removed from disk and from the loaded images; without them afficher_arme
// places nothing.
TEST_F(Pose, ShieldOrMineWithoutItsPictureIsNotSetDown) {
  std::filesystem::remove("Armes/Bouclier/bouclier.png");
  oublier_image("Armes/bouclier/bouclier.png");
  std::filesystem::remove("Armes/Mines/projectile.png");
  oublier_image("Armes/Mines/projectile.png");
  Bouclier b(P_char("Armes/Bouclier/projectile.png"));
  Mineur m(P_char("Armes/Mines/projectile.png"));
  b.afficher_arme(MAIN, 1, DROITE);
  m.afficher_arme(MAIN, 1, DROITE);
  EXPECT_TRUE(trouver<Boucliers>().empty());
  EXPECT_TRUE(trouver<Mine>().empty());
}

// With scroll (0, 50), facing right the mine lies 130 past the hand's x of 300 and facing left 10
// short of it. It is not physical.
TEST_F(Pose, MineLiesAheadOfTheCarriersFeet) {
  Mineur m(P_char("Armes/Mines/projectile.png"));
  general::Scrolling = Rect(0, 50, 0, 0);
  Mine* d = poser<Mine>(m, DROITE);
  Mine* g = poser<Mine>(m, GAUCHE);
  ASSERT_TRUE(d && g && d != g);
  EXPECT_EQ(d->position.x, 430);
  EXPECT_EQ(g->position.x, 290);
  EXPECT_EQ(d->position.y, 348);
  EXPECT_FALSE(d->physique);
  EXPECT_EQ(d->TramePrincipale.w, 100);
  EXPECT_EQ(m.get_type2(), 7);
  EXPECT_STREQ(m.get_nom(), "Mine");
}

// The mine is at 1000, 400 and 100 wide. An ally, a vehicle and an obstacle overlapping it, and an
// enemy at 1100 just past its right edge, leave it alone. An enemy at 1099, 499 sets it off: one
// ALLIE blast of 150, centred on 1100, 500 and raised by 100. The spent mine makes no second
// blast.
TEST_F(Pose, MineIsSetOffOnlyByASoldierOfAnotherCamp) {
  Mineur m(P_char("Armes/Mines/projectile.png"));
  Mine* mine = poser<Mine>(m, DROITE, ALLIE);
  mine->position = Rect(1000, 400, 0, 0);
  auto ami = soldat(1020, 380, ALLIE);
  Cible* vehicule = cible(1000, 400, 100, 100, ENNEMI);
  vehicule->type_objet = VEHICULE;
  Cible* decor = cible(1000, 400, 100, 100, ENNEMI);
  decor->type_objet = OBSTACLES;
  auto loin = soldat(1100, 400, ENNEMI);  // just past its right edge
  mine->comportement();
  EXPECT_TRUE(mine->vivant);
  EXPECT_TRUE(trouver<Explosion>().empty());

  auto ennemi = soldat(1099, 499, ENNEMI);
  mine->comportement();
  EXPECT_FALSE(mine->vivant);
  auto e = trouver<Explosion>();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0]->camp, ALLIE);
  EXPECT_EQ(e[0]->degat, 150);
  SDL_Surface* premiere = AllouerImage("Armes/Mines/1.png", 0, false);
  ASSERT_NE(premiere, nullptr);
  EXPECT_EQ(e[0]->position.x, 1100 - premiere->w / 2);
  EXPECT_EQ(e[0]->position.y, 500 - premiere->h / 2 - 100);
  mine->comportement();  // only once
  EXPECT_EQ(trouver<Explosion>().size(), 1u);
}

// By the world's bottom and right edges the blast lies where it does in the
// middle of the world, and strikes the soldier lying over the mine.
TEST_F(Pose, MinesBlastByTheWorldsBottomOrRightEdgeLiesAsInTheMiddle) {
  Mineur m(P_char("Armes/Mines/projectile.png"));
  SDL_Rect ecart = {};
  // The mine is placed in the middle of the world, 20 pixels above the bottom edge, and 67 left of
  // the right edge. Each blast must keep the middle offset and strike the 100 by 20 soldier lying
  // over the mine on its first tick.
  for (SDL_Rect l : {Rect(1130, 1000, 0, 0), Rect(1130, 32748, 0, 0), Rect(32700, 1000, 0, 0)}) {
    Mine* mine = poser<Mine>(m, DROITE, ALLIE);
    mine->position = l;
    Cible* couche = cible(l.x, l.y, 100, 20, ENNEMI);
    couche->type_objet = TRAMER;
    mine->comportement();
    Explosion* e = trouver<Explosion>().back();
    // The middle location comes first, so it records the offset the two edge locations are
    // compared with.
    if (l.x == 1130 && l.y == 1000) ecart = Rect(e->position.x - l.x, e->position.y - l.y, 0, 0);
    EXPECT_EQ(e->position.x - l.x, ecart.x) << l.x << "," << l.y;
    EXPECT_EQ(e->position.y - l.y, ecart.y) << l.x << "," << l.y;
    Horloge::avancer(101);
    e->comportement();
    EXPECT_EQ(couche->coups, 1) << l.x << "," << l.y;
  }
}
