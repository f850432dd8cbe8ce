/*
 * A level rocket that moves and checks for hits inside bliting, so it advances once per drawn
 * frame. On a hit it takes one more step, dies and leaves the rocket blast. Past 4000 of travel it
 * just dies.
 */
#include "weapons/Rocket.h"

#include "engine/Constantes.h"
#include "engine/Fonctions.h"
#include "engine/OuvrirImage.h"
#include "weapons/Explosion.h"
#include "weapons/Fumee.h"
#include "weapons/Projectiles.h"

void Exploser_Roquette(Mapping* roquette, Endroit point) {
  // Deals 90 damage (20 in early mode) and takes the rocket's side.
  if (auto* e = poser_explosion("Armes/Explosion-Roquette/", point, early ? 20 : 90, true)) e->camp = roquette->camp;
}

Rocket::Rocket() {
  image[0] = AllouerImage("Armes/Roquette.png", 0, false);
  image[1] = AllouerImage("Armes/Roquette.png", 1, false);
  TramePrincipale = Rect(0, 0, image[0] ? image[0]->w : 0, image[0] ? image[0]->h : 0);
  layer = 2;
  Tas = true;
  parcours = 0;
}

void Rocket::bliting() {
  // cycle2 is zeroed and then raised to 1, so a smoke puff is left on every call.
  if (cycle2 > 0) {
    retenir(new Fumee(position));
    cycle2 = 0;
  }
  ++cycle2;
  parcours = static_cast<int16_t>(parcours + vitesse);
  avancer();
  if (!explose && p_collision(false) == P_COLLISION) {
    avancer();
    vivant = false;
    explose = true;
    Exploser_Roquette(this, coin(*this));
  }
  SDL_Rect r = point_zoome(position.x, position.y);
  if (parcours > 4000) vivant = false;
  const int ew = general::ecran ? general::ecran->w : 960, eh = general::ecran ? general::ecran->h : 544;
  if (r.x > -TramePrincipale.w && r.x < ew && r.y > -TramePrincipale.h && r.y < eh)
    Blitter(image[general::dezoom == 1 ? 1 : 0], &TramePrincipale, general::ecran, &r);
}
