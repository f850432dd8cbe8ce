/*
 * Each object registers itself in the static world table `Objets` when it is built. The index's
 * last empty entry is reused first; failing that, a top-down scan finds one, then the table is
 * appended to, and a full table marks the object `NON_ENREGISTRE`. The destructor empties the
 * object's entry without moving later ones, while `Retirer` closes the gap and renumbers. Drawing,
 * the movement probes, and the distance and volume helpers all read each object's `position` and
 * `TramePrincipale`. `IndexMonde` is told of every entry that changes, so its lookups match the
 * table.
 */
#include "engine/Mapping.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "characters/Sang.h"
#include "characters/Vehicules.h"
#include "engine/Constantes.h"
#include "engine/Fonctions.h"
#include "engine/OuvrirImage.h"
#include "engine/OuvrirSon.h"

Mapping* Mapping::Objets[Mapping::NB_OBJETS];
int32_t Mapping::dernier_objet = 0;
Mapping* Mapping::centre_scrolling = nullptr;

// Out-of-range indexes are ignored. Each moved object gets its new index in `element_actuel`, so
// `enregistre` stays true for it. The index is renumbered only after the whole shift, since every
// later entry has changed place.
void Mapping::Retirer(int32_t i) {
  if (i < 0 || i >= dernier_objet) return;
  for (int32_t k = i; k + 1 < dernier_objet; ++k) {
    Objets[k] = Objets[k + 1];
    if (Objets[k]) Objets[k]->element_actuel = static_cast<uint32_t>(k);
  }
  --dernier_objet;
  Objets[dernier_objet] = nullptr;
  IndexMonde::renumerote();
}

bool Mapping::enregistre() const {
  // `NON_ENREGISTRE` always fails the range test, because `dernier_objet` never exceeds
  // `NB_OBJETS`. The second test fails once the entry has been emptied or handed to another
  // object.
  return element_actuel < static_cast<uint32_t>(dernier_objet) && Objets[element_actuel] == this;
}

void Mapping::initialisation() {
  vie = 0;
  camp = NUL;
  Tas = false;
  type_objet = MAPPING;
  vivant = true;
  colliser = -1;
  // The counter is shared by every `Mapping` and starts at 1, so no object ever gets `numero` 0.
  static uint64_t dernier_numero = 0;
  numero = ++dernier_numero;
  // Empty entries are reused from the top down; entry 0 is never reused.
  int32_t libre = IndexMonde::derniere_vide();
  // On -2 from the index, the scan takes the highest entry from `dernier_objet - 1` down to 1 that
  // `occupe` refuses; an entry whose object has no picture counts as free.
  if (libre == -2) {
    libre = -1;
    for (int32_t i = dernier_objet - 1; i >= 1 && libre < 0; --i)
      if (!occupe(i)) libre = i;
  }
#if GAME_EARLY
  // Every hit leaves a blood splash till the next battle: in a full world the
  // oldest one gives its entry up, so that a bullet always finds one.
  if (libre < 1 && dernier_objet >= NB_OBJETS) libre = Sang::rendre_la_plus_ancienne();
#endif
  // A reused entry lies below `dernier_objet`, so the table does not grow.
  if (libre >= 1) {
    element_actuel = static_cast<uint32_t>(libre);
    Objets[libre] = this;
    IndexMonde::inscrit(libre);
    return;
  }
  if (dernier_objet >= NB_OBJETS) {
    // A full world refuses the object rather than writing past the table.
    static bool dit = false;
    if (!dit) std::fprintf(stderr, "world table full: new objects are not registered\n");
    dit = true;
    element_actuel = NON_ENREGISTRE;
    return;
  }
  // The index is told of the entry before `dernier_objet` grows past it.
  element_actuel = static_cast<uint32_t>(dernier_objet);
  IndexMonde::inscrit(dernier_objet);
  Objets[dernier_objet++] = this;
}

// The frame is 100 by 100 whatever size the default picture has, and both zoom levels share that
// one picture.
Mapping::Mapping() {
  initialisation();
  image[0] = image[1] = AllouerImage("default.png", 0, false);
  TramePrincipale = Rect(0, 0, 100, 100);
  physique = false;
  affichage = true;
  layer = 2;
}

// The one surface serves both zoom levels; `affichage` keeps its declared default of true.
Mapping::Mapping(SDL_Surface* s, SDL_Rect trame) {
  initialisation();
  image[0] = image[1] = s;
  TramePrincipale = trame;
  physique = false;
  layer = 1;
}

Mapping::Mapping(const char* nom, SDL_Rect pos) {
  initialisation();
  image[0] = AllouerImage(nom, 0, false);
  image[1] = AllouerImage(nom, 1, false);
  // The frame is sized from the zoom-0 picture, and is 0 by 0 when that picture failed to load.
  TramePrincipale = Rect(general::origine.x, general::origine.y, image[0] ? image[0]->w : 0,
                         image[0] ? image[0]->h : 0);
  position = pos;
  physique = false;
  affichage = true;
  layer = 1;
}

// The entry is emptied only while it still holds this object, so an entry that `Retirer` or reuse
// gave to another object is left alone. `dernier_objet` is unchanged: the empty entry stays for
// reuse.
Mapping::~Mapping() {
  // No seat or objective may keep pointing at an object that is gone.
  Vehicule::Oublier(this);
  if (image) image[0] = image[1] = nullptr;
  vivant = false;
  if (enregistre()) {
    Objets[element_actuel] = nullptr;
    IndexMonde::inscrit(static_cast<int32_t>(element_actuel));
  }
  if (centre_scrolling == this) centre_scrolling = nullptr;
}

// Screen place is world place minus `Scrolling`. Drawing happens only when part of the frame can
// show: with frame width 100 and zoom 1, `r.x` must lie in -99 to `lw - 1`. 960 by 544 stands in
// when no screen exists.
void Mapping::bliting() {
  if (!affichage || !image) return;
  SDL_Surface* s = image[general::dezoom == 1 ? 1 : 0];
  SDL_Rect r = position;
  r.x = static_cast<Sint16>(position.x - general::Scrolling.x);
  r.y = static_cast<Sint16>(position.y - general::Scrolling.y);
  const int lw = general::ecran ? general::ecran->w : 960, lh = general::ecran ? general::ecran->h : 544;
  if (r.x < lw && r.x > -(TramePrincipale.w * general::zoom) && r.y < lh &&
      r.y > -(TramePrincipale.h * general::zoom))
    Blitter(s, &TramePrincipale, general::ecran, &r);
}

SDL_Rect Mapping::get_vecteur() { return Rect(get_vecteur_x(), get_vecteur_y(), 0, 0); }

#if GAME_EARLY
// Every early kind that moves brings its own probe; this plain one looks only
// ahead and below, and never up.
int Mapping::p_collision(bool) {
  // The entries are walked in table order, and the first hit becomes `colliser`. Sideways, the
  // leading point must fall strictly inside the other's span: for `DROITE` that point is `x + fw +
  // vitesse`.
  const int x = position.x, y = position.y, fx = TramePrincipale.x, fw = TramePrincipale.w, fh = TramePrincipale.h;
  for (int32_t k = 0; k < dernier_objet && k < NB_OBJETS; ++k) {
    Mapping* o = Objets[k];
    if (static_cast<uint32_t>(k) == element_actuel || !occupe(k)) continue;
    if (!o->physique || o->camp == camp || !o->affichage) continue;
    const int X = o->position.x, Y = o->position.y;
    const int FX = o->TramePrincipale.x, FW = o->TramePrincipale.w, FH = o->TramePrincipale.h;
    bool touche = false;
    if (y < Y + FH && y + fh > Y) {
      if (direction == DROITE) {
        const int avant = x + fw + vitesse;
        touche = avant > X + FX && avant < X + FW;
      } else if (direction == GAUCHE) {
        const int avant = x - vitesse + fx;
        touche = avant < X + FW && avant > X;
      }
    }
    // Moving down, the frames must overlap across x, with the top taken 16 lower and the bottom
    // reaching 8 further down.
    if (!touche && direction == BAS && x + fx < X + FW && x + fw > X) touche = y + 16 < Y + FH && y + fh + 8 > Y;
    if (touche) {
      colliser = k;
      return P_COLLISION;
    }
  }
  return PAS_COLLISION;
}
#else
// `touche` filters and tests each entry; `sonder_deplacement` limits which entries are asked to
// those the step's x range can reach.
int Mapping::p_collision(bool persos, int32_t premier) {
  const int x = position.x, yy = position.y, w = TramePrincipale.w, h = TramePrincipale.h, tx = TramePrincipale.x;
  const bool horizontal = direction == DROITE || direction == GAUCHE;
  auto touche = [&](int32_t i) {
    // Cheapest refusals first: most of a map is decor that stops nothing.
    Mapping* o = Objets[i];
    // Destructible objects never stop movement, and neither does a vehicle with camp `NUL`.
    // `TRAMER` and vehicles stop only when `persos` is set.
    if (!o || !o->physique || o->camp == camp || o->type_objet == OBJET_DESTRUCTIBLE) return false;
    if (static_cast<uint32_t>(i) == element_actuel || !o->image || !o->image[0]) return false;
    if (o->type_objet == VEHICULE && o->camp == NUL) return false;
    if ((o->type_objet == TRAMER || o->type_objet == VEHICULE) && !persos) return false;

    // The other's box is trimmed by its frame offset on the side it faces. Example: at x 100,
    // width 80, offset 10, facing `GAUCHE`, this gives L = 110 and W = 70.
    const int haut = o->position.y + o->relever_decalage_y();
    const int bas = o->position.y + o->TramePrincipale.h;
    int L = o->position.x, W = o->TramePrincipale.w;
    if (o->direction == DROITE) W -= o->TramePrincipale.x;
    if (o->direction == GAUCHE) {
      L += o->TramePrincipale.x;
      W -= o->TramePrincipale.x;
    }
    if (horizontal) {
      // A sideways hit needs vertical overlap, with this object's bottom raised by 16.
      if (!(yy + relever_decalage_y() < bas && yy + h - 16 > haut)) return false;
      if (direction == DROITE) {
        // The right edge R hits when `R + vitesse` passes L while R is still left of `L + W`.
        const int R = x + w - tx;
        return R + vitesse > L && R < L + W;
      }
      const int G = x + tx;
      return G - vitesse < L + W && G > L;
    }
    // Vertical steps test x overlap against the other's untrimmed left edge plus the trimmed
    // width.
    if (!(x + tx < o->position.x + W && x + w - tx > o->position.x)) return false;
    // Down looks 8 below; the other case looks `vitesse` up, allowing a 16 margin at the top.
    if (direction == BAS) return yy + 8 < bas && yy + h + 8 > o->position.y;
    return yy - 16 < bas && yy - vitesse + h > o->position.y;
  };
  return sonder_deplacement("world object", premier, touche);
}
#endif

void Mapping::recevoirdegats(int16_t degats, Mapping*, int16_t, double, int16_t) {
  // The volume is taken from the distance to the camera object, so it is 0 when there is none.
  if (degats >= 1) Jouer_son(general::Impact, calculer_volume(centre_scrolling));
}

// Only the upper half of the frame is drawn; layer 0 draws nothing.
void Mapping::supblit() {
  if (layer == 0 || !image || !image[0]) return;
  SDL_Rect source = TramePrincipale;
  source.h = static_cast<Uint16>(source.h / 2);
  SDL_Rect r = position;
  Blitter(image[0], &source, general::ecran, &r);
}

// Centre to centre: positive when `autre` lies right of (or, on y, below) this object.
int Mapping::calcul_distance_x(Mapping* autre) {
  if (!autre) return 0;
  return (autre->position.x + autre->TramePrincipale.w / 2) - (position.x + TramePrincipale.w / 2);
}

int Mapping::calcul_distance_y(Mapping* autre) {
  if (!autre) return 0;
  return (autre->position.y + autre->TramePrincipale.h / 2) - (position.y + TramePrincipale.h / 2);
}

// The early build measures to the rectangle's centre; otherwise it measures to `r.x` itself.
int Mapping::calcul_distance_x(SDL_Rect r) {
  if constexpr (early) return (r.x + r.w / 2) - (position.x + TramePrincipale.w / 2);
  return r.x - (position.x + TramePrincipale.w / 2);
}

int Mapping::calcul_distance_y(SDL_Rect r) {
  // The early build returns the distance without its sign.
  if constexpr (early) return std::abs((r.y + r.h / 2) - (position.y + TramePrincipale.h / 2));
  return r.y - (position.y + TramePrincipale.h / 2);
}

namespace {
// Volume falls linearly with the truncated distance. Example: d 1800 gives q 127, so 128; any d
// from 3600 on gives 0.
int volume_a_distance(double dx, double dy) {
  const int d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
  if (d == 0) return 255;
  const int q = d * 255 / 3600;
  return q < 255 ? 255 - q : 0;
}
}  // namespace

int Mapping::calculer_volume(Mapping* auditeur) {
  // Nobody to hear it (no camera yet): silence.
  if (!auditeur) return 0;
  return volume_a_distance(calcul_distance_x(auditeur), calcul_distance_y(auditeur));
}

// The distance is taken from the listener's centre to the point; its sign does not matter once
// squared.
int Mapping::calculer_volume(Endroit point, Mapping* auditeur) {
  if (!auditeur) return 0;
  const SDL_Rect& a = auditeur->position;
  const SDL_Rect& t = auditeur->TramePrincipale;
  return volume_a_distance(point.x - (a.x + t.w / 2), point.y - (a.y + t.h / 2));
}

namespace {
// `garder` is called only for occupied entries, so it never gets a null object.
template <typename F>
int compter(F&& garder) {
  int n = 0;
  for (int32_t i = 0; i < Mapping::dernier_objet; ++i)
    if (Mapping::occupe(i) && garder(Mapping::Objets[i])) ++n;
  return n;
}
}  // namespace

bool ReleverObjetsaDetruire() {
  // Any enemy destructible counts, whatever its `vie`.
  return compter([](Mapping* o) { return o->type_objet == OBJET_DESTRUCTIBLE && o->camp == ENNEMI; }) > 0;
}

bool ReleverObjetsaDefendre() {
  return compter([](Mapping* o) { return o->type_objet == OBJET_DESTRUCTIBLE && o->camp == ALLIE; }) > 0;
}

int Relever_nb_Objets_Destructibles(int camp) {
  // Only those still standing (`vie > 0`) are counted.
  return compter([camp](Mapping* o) { return o->type_objet == OBJET_DESTRUCTIBLE && o->camp == camp && o->vie > 0; });
}

// Always null, whatever rectangle is given.
Mapping* ReleverMappingObjectif(SDL_Rect) { return nullptr; }
