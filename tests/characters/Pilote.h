#pragma once
// A bench that drives soldiers frame by frame through the key and mouse
// tables on the virtual clock, as the battle's frame pass does.
#include <iterator>
#include <vector>

#include "Soldats.h"
#include "engine/Obstacle.h"
#include "weapons/TirV.h"

class Pilote : public Soldats {
 protected:
  void SetUp() override {
    Soldats::SetUp();
    lacher_tout();
  }
  void TearDown() override {
    lacher_tout();
    Soldats::TearDown();
  }
  static void lacher_tout() {
    for (bool& b : Touches) b = false;
    for (bool& b : Souris) b = false;
  }

  // Standing soldiers rest on the screen's bottom edge: feet at 544 - 15.
  static constexpr int SOL = 544 - 118 - 15;

  // The player's soldier, standing on the ground at x.
  Tramer* hero(int x = 300) {
    Tramer* t = soldat("Heros", ALLIE, x, SOL);
    t->classe = HERO;
    t->comportement_actuel = JOUEUR;
    t->action = COURIR;
    t->cible = Rect(900, 300, 0, 0);  // the mouse, right of the screen's centre
    Tramer::Hero = t;
    return t;
  }

  // One frame 10 ms after the last: the step, then the drawing.
  static void image(Tramer* t, int entree = 1, bool marche = true) {
    Horloge::avancer(10);
    t->evenement_hero(entree, marche);
    t->bliting();
  }

  template <class T>
  static std::vector<T*> objets() {
    std::vector<T*> v;
    for (int32_t i = 0; i < Mapping::dernier_objet; ++i)
      if (auto* o = dynamic_cast<T*>(Mapping::Objets[i])) v.push_back(o);
    return v;
  }

  Obstacle* obstacle(const char* nom, int x, int y) {
    auto* o = new Obstacle(nom, Rect(x, y, 0, 0));
    o->Tas = true;
    return o;
  }

  // A computer soldier by each of the world's edges, his aim set by his own
  // step, fires at the angle his twin in the middle of the world fires at.
  void tirs_ennemis_aux_bords() {
    struct Lieu {
      int x, y;
      int16_t dir;
      int jumeau;
    };
    const Lieu lieux[] = {{1000, SOL, DROITE, -1}, {32650, SOL, DROITE, 0}, {1000, -32700, DROITE, 0},
                          {1000, 32600, DROITE, 0}, {1000, SOL, GAUCHE, -1}, {-32680, SOL, GAUCHE, 4}};
    double angle[std::size(lieux)] = {};
    for (size_t k = 0; k < std::size(lieux); ++k) {
      const Lieu& l = lieux[k];
      Tramer* t = soldat("Tireur", ENNEMI, l.x, l.y);
      if (l.y != SOL) obstacle("Obstacles/plateforme.png", l.x - 50, l.y + t->TramePrincipale.h - 8);
      Horloge::avancer(1000);
      t->direction = l.dir;
      t->comportement();  // no enemy in sight: his aim is set before he moves
      t->position = Rect(l.x, l.y, 0, 0);
      t->direction = l.dir;
      t->action = TIRER;
      const size_t n = objets<TirV>().size();
      t->evenement_hero(0, false);
      ASSERT_EQ(objets<TirV>().size(), n + 1) << k;
      angle[k] = objets<TirV>().back()->Angle;
      if (l.jumeau >= 0) { EXPECT_NEAR(angle[k], angle[l.jumeau], 1e-3) << l.x << "," << l.y; }
    }
  }
};
