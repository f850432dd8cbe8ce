#pragma once
// Battles on the demo plain by each of the world's four edges: the hero
// aiming on foot and from the plain's turret at a point 420 px ahead and
// 150 px up (down by the bottom), beside the same aim in the middle of the
// world; the turret crewed by an enemy, aiming at the hero past an edge; and
// that crew's turret landing on a ledge by each edge.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>

#include "Embarquement.h"
#include "engine/Fonctions.h"
#include "engine/Obstacle.h"
#include "weapons/TirV.h"

class ViseesAuxBords : public Embarquement {
 protected:
  struct Lieu {
    const char* nom;
    Sint16 x, y;  // y 0: on the ground line
    int sens, dy;  // the sight from him: 420 px to the right (1) or left (-1), dy down
    bool corniche, eau;
    int jumeau;  // the aim in the middle of the world it is checked against, or -1
  };

  static Obstacle* corniche(int x, int y) {
    auto* c = new Obstacle("Obstacles/plateforme.png", Rect(x, y, 0, 0));
    c->Tas = true;
    return c;
  }
  static void cacher_les_autres(Mapping* garde) {
    for (int i = 0; i < Tramer::nb_persos; ++i)
      if (Tramer* t = Tramer::Persos[i]; t && t != Tramer::Hero && t != garde) t->affichage = false;
  }
  static uint64_t dernier_numero() {
    uint64_t n = 0;
    for (int32_t i = 0; i < Mapping::dernier_objet; ++i)
      if (Mapping::occupe(i)) n = std::max(n, Mapping::Objets[i]->numero);
    return n;
  }
  // The first shot after `vu` that left within 500 px of `o` (the hero, or what he drives).
  static TirV* tir_apres(uint64_t vu, const Mapping* o) {
    for (int32_t i = 0; i < Mapping::dernier_objet; ++i)
      if (auto* t = dynamic_cast<TirV*>(Mapping::Objets[i]); Mapping::occupe(i) && t && t->numero > vu &&
          std::abs(static_cast<Sint16>(t->position.x - o->position.x)) < 500 &&
          std::abs(static_cast<Sint16>(t->position.y - o->position.y)) < 500)
        return t;
    return nullptr;
  }

  // The hero aims at each place in turn, on foot then aboard the turret, and
  // each shot leaves at the angle its twin in the middle of the world left at.
  void visees_aux_bords() {
    static constexpr Lieu a_pied[] = {
        {"middle", 1000, 0, 1, -150, false, false, -1},   {"right edge", 32740, 0, 1, -150, false, false, 0},
        {"top edge", 1000, -32758, 1, -150, true, false, 0}, {"middle, left", 1000, 0, -1, -150, false, false, -1},
        {"left edge", -32740, 0, -1, -150, false, false, 3}, {"middle, down", 1000, 0, 1, 150, false, false, -1},
        {"bottom edge", 1000, 32650, 1, 150, true, true, 5}};
    // Aboard, the turret falls where nothing holds it: by the top it is
    // checked against a fall in the middle of the sky.
    static constexpr Lieu tourelle[] = {
        {"turret, middle", 1000, 0, 1, -150, false, false, -1},
        {"turret, right edge", 32600, 0, 1, -150, false, false, 0},
        {"turret, in the sky", 1000, -20000, 1, -150, false, false, -1},
        {"turret, top edge", 1000, -32760, 1, -150, false, false, 2},
        {"turret, middle, left", 1000, 0, -1, -150, false, false, -1},
        {"turret, left edge", -32760, 0, -1, -150, false, false, 4},
        {"turret, middle, down", 1000, 0, 1, 150, false, false, -1},
        {"turret, bottom edge", 1000, 32760, 1, 150, false, true, 6}};
    constexpr int NP = std::size(a_pied), NT = std::size(tourelle);
    double angle[NP + NT];
    std::fill(std::begin(angle), std::end(angle), 1000.0);
    Tramer* h = nullptr;
    Vehicule* v = nullptr;
    Obstacle* c = nullptr;
    uint64_t vu = 0;
    int jusqua = 0;
    // The sight set from where the hero or his turret stands, through the view as it is.
    auto viser = [&](const Lieu& l, Mapping* o, SDL_Rect& cible) {
      const int x = o->position.x + o->TramePrincipale.w / 2 + 420 * l.sens, y = o->position.y + l.dy;
      cible = Rect(static_cast<Sint16>(x - general::Scrolling.x), static_cast<Sint16>(y - general::Scrolling.y), 0, 0);
    };
    quand([] { return en_bataille() && Tramer::Hero->action == COURIR; }, [&] {
      h = Tramer::Hero;
      v = modele("Vehicules/Terrestres/tourelles/");
      cacher_les_autres(nullptr);
      c = corniche(INT16_MIN, INT16_MIN);
    });
    for (int k = 0; k < NP; ++k) {
      const Lieu& l = a_pied[k];
      quand([&] { return h->action == COURIR && images() > jusqua; }, [&, pl = &l] {
        general::sous_marin = pl->eau;
        h->position.x = pl->x;
        h->position.y = pl->y ? pl->y : static_cast<Sint16>(544 - 15 - h->TramePrincipale.h);
        c->position = pl->corniche ? Rect(h->position.x - 50, h->position.y + h->TramePrincipale.h - 8, 0, 0)
                                   : Rect(INT16_MIN, INT16_MIN, 0, 0);
        h->direction = pl->sens > 0 ? DROITE : GAUCHE;
        vu = dernier_numero();
        jusqua = images() + 10;
      });
      quand([&, k, pl = &l] {
        viser(*pl, h, h->cible);
        Souris[SDL_BUTTON_LEFT] = images() > jusqua;
        TirV* t = tir_apres(vu, h);
        if (t) angle[k] = t->Angle;
        return t || images() > jusqua + 200;
      }, [&] { Souris[SDL_BUTTON_LEFT] = false; }, 0);
    }
    quand([&] { return h->action == COURIR && images() > jusqua + 60; }, [&] {
      general::sous_marin = false;
      c->position = Rect(INT16_MIN, INT16_MIN, 0, 0);
      if (!v) return fermer();
      v->position = Rect(1000, 100, 0, 0);
      h->position = v->position;
    });
    quand([&] {
      v->interragir(h);
      return a_bord(v, h);
    }, [] {}, 0);
    for (int k = 0; k < NT; ++k) {
      const Lieu& l = tourelle[k];
      auto placer = [&, pl = &l] {
        v->position.x = pl->x;
        v->position.y = pl->y ? pl->y : static_cast<Sint16>(544 - 15 - v->TramePrincipale.h);
        v->direction = DROITE;
      };
      quand([&] { return images() > jusqua; }, [&, pl = &l, placer] {
        general::sous_marin = pl->eau;
        placer();
        vu = dernier_numero();
        jusqua = images() + 10;
      });
      quand([&, k, pl = &l, placer] {
        placer();
        viser(*pl, v, v->cible);
        h->cible = v->cible;
        Souris[SDL_BUTTON_LEFT] = images() > jusqua;
        TirV* t = tir_apres(vu, v);
        if (t) angle[NP + k] = t->Angle;
        return t || images() > jusqua + 200;
      }, [&] { Souris[SDL_BUTTON_LEFT] = false; }, 0);
    }
    quand([] { return true; }, [] { fermer(); });
    jouer_plaine_en_silence(6000);
    general::sous_marin = false;
    ASSERT_NE(v, nullptr);
    auto verifier = [&](const Lieu* lieux, int n, const double* a) {
      for (int k = 0; k < n; ++k) {
        EXPECT_LT(a[k], 1000.0) << lieux[k].nom << ": no shot";
        if (lieux[k].jumeau >= 0) { EXPECT_NEAR(a[k], a[lieux[k].jumeau], 0.01) << lieux[k].nom; }
      }
    };
    verifier(a_pied, NP, angle);
    verifier(tourelle, NT, angle + NP);
  }

  // The plain's turret crewed by an enemy, the hero beside it and out of harm.
  // `etape` runs on every frame once the crew is aboard; the battle ends when it says so.
  void tourelle_ennemie(const std::function<bool(Vehicule*, Tramer*)>& etape) {
    Vehicule* v = nullptr;
    Tramer* e = nullptr;
    quand([] { return en_bataille() && Tramer::Hero->action == COURIR; }, [&] {
      v = modele("Vehicules/Terrestres/tourelles/");
      for (int i = 0; i < Tramer::nb_persos && !e; ++i)
        if (Tramer* t = Tramer::Persos[i]; t && t->camp == ENNEMI) e = t;
      if (!v || !e) return fermer();
      cacher_les_autres(e);
    });
    quand([&] {
      v->interragir(e);
      return a_bord(v, e);
    }, [] {}, 0);
    quand([&] {
      Tramer::Hero->Invincibilite.remise_a_zero();
      return etape(v, Tramer::Hero);
    }, [] { fermer(); }, 0);
    jouer_plaine_en_silence(3000);
    general::sous_marin = false;
    ASSERT_NE(v, nullptr);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(fini());
  }

  // By each edge the enemy's turret aims at the hero, past the edge held at
  // it: how far its aim ended from him, per edge.
  void tourelle_ennemie_aux_bords() {
    struct Cas {
      const char* nom;
      Sint16 vx, vy, hx, hy;  // y 0: on the ground line
      bool eau;
    };
    static constexpr Cas cas[] = {{"right edge", 32300, 0, 32720, 0, false},
                                  {"left edge", -32300, 0, -32740, 0, false},
                                  {"top edge", 1000, -32600, 1300, INT16_MIN, false},
                                  {"bottom edge", 1000, 32752, 1300, 32760, true}};
    int ecart[std::size(cas)] = {};
    size_t k = 0;
    int fin = -1;
    Obstacle* c = nullptr;
    auto sol = [](const Mapping* o) { return static_cast<Sint16>(544 - 15 - o->TramePrincipale.h); };
    tourelle_ennemie([&](Vehicule* v, Tramer* h) {
      if (!c) c = corniche(INT16_MIN, INT16_MIN);
      const Cas& a = cas[k];
      if (fin < 0) {
        general::sous_marin = a.eau;
        v->cible = v->position = Rect(a.vx, a.vy ? a.vy : sol(v), 0, 0);
        h->position = Rect(a.hx, a.hy ? a.hy : sol(h), 0, 0);
        // By the top he stands on a ledge.
        c->position = a.hy == INT16_MIN ? Rect(a.hx - 50, INT16_MIN + h->TramePrincipale.h - 8, 0, 0)
                                        : Rect(INT16_MIN, INT16_MIN, 0, 0);
        fin = images() + 60;
      }
      v->position.y = a.vy ? a.vy : sol(v);
      if (images() < fin) return false;
      ecart[k] = std::max(std::abs(v->cible.x - borne16(h->position.x + h->TramePrincipale.w / 2)),
                          std::abs(v->cible.y - borne16(h->position.y + h->TramePrincipale.h / 2)));
      fin = -1;
      return ++k == std::size(cas);
    });
    for (size_t i = 0; i < std::size(cas); ++i) EXPECT_LE(ecart[i], 40) << cas[i].nom;
  }

  // The enemy's turret, its target far below or above it, lands on a ledge
  // by each edge and stays there: where it stood on the ledge, per edge.
  void atterrissages_aux_bords() {
    struct Cas {
      const char* nom;
      Sint16 x, corniche;
      bool eau;
    };
    static constexpr Cas cas[] = {{"top edge", 1000, -32700, false},
                                  {"bottom edge", 1000, 32700, true},
                                  {"right edge", 32600, -20000, false},
                                  {"left edge", -32700, -20000, false}};
    int haut[std::size(cas)], bas[std::size(cas)], attendu[std::size(cas)];
    size_t k = 0;
    int fin = -1;
    Obstacle* c = nullptr;
    tourelle_ennemie([&](Vehicule* v, Tramer* h) {
      if (!c) c = corniche(INT16_MIN, INT16_MIN);
      const Cas& a = cas[k];
      h->position.x = 1000;
      if (fin < 0) {
        general::sous_marin = a.eau;
        c->position = Rect(a.x, a.corniche, 0, 0);
        attendu[k] = borne16(a.corniche - v->TramePrincipale.h + 8);
        v->position = Rect(a.x, std::max(a.corniche - v->TramePrincipale.h, INT16_MIN), 0, 0);
        haut[k] = INT_MAX, bas[k] = INT_MIN;
        fin = images() + 10;
        return false;
      }
      haut[k] = std::min<int>(haut[k], v->position.y);
      bas[k] = std::max<int>(bas[k], v->position.y);
      if (images() < fin) return false;
      fin = -1;
      return ++k == std::size(cas);
    });
    for (size_t i = 0; i < k; ++i) {
      EXPECT_EQ(haut[i], attendu[i]) << cas[i].nom;
      EXPECT_EQ(bas[i], attendu[i]) << cas[i].nom;
    }
    EXPECT_EQ(k, std::size(cas));
  }
};
