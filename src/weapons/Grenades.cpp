/*
 * A thrown grenade: each step it moves, slows and gains downward speed, vieillir runs on every
 * draw, and finir sets off a raised blast.
 */
#include "weapons/Grenades.h"

#include "weapons/Explosion.h"
#include "weapons/Projectiles.h"

Grenades::Grenades(SDL_Rect point, int16_t c, int dir)
    : Projete(point, c, dir, (dir == GAUCHE ? -1 : 1) * (early ? 35 : 50), "Armes/Grenades/grenade.png") {}

void Grenades::comportement() {
  avancer();
  if constexpr (early) {
    freiner(6);
    vecteur.y = static_cast<Sint16>(vecteur.y - 4);
    if (vecteur.y < -8) vecteur.y = -8;
  } else {
    freiner(10);
    vecteur.y = static_cast<Sint16>(vecteur.y - 8);
    // Falling steps alternate 8 and 16 px.
    if (vecteur.y < -16) vecteur.y = -8;
  }
}

void Grenades::bliting() {
  dessiner();
  vieillir(early ? 1500 : 500);
}

void Grenades::finir() {
  // The blast deals 90 (10 in early mode) and spares the grenade's side.
  if (auto* e = poser_explosion("Explosion/", position, early ? 10 : 90, true)) e->camp = camp;
}
