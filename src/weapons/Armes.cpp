/*
 * Runs a firearm: a cycle timer paces shots and reloads, and rounds move between the magazine
 * (charge_actuelle) and the reserve (nb_munition). Tirer hands over to feu, which asks peut_tirer,
 * fires straight or aimed, and then always runs a reload step, so reloading moves on with every
 * call whether or not a shot left. Each shot builds a flash and a projectile, hands them to
 * retenir and resets the timer. Reproduire_Arme copies a weapon of any kind by the number
 * get_type2 returns.
 */
#include "weapons/Armes.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "characters/Tramer.h"
#include "engine/Constantes.h"
#include "engine/OuvrirImage.h"
#include "engine/OuvrirSon.h"
#include "weapons/Aura.h"
#include "weapons/Bouclier.h"
#include "weapons/Flamme.h"
#include "weapons/FlammeV.h"
#include "weapons/Fumigene.h"
#include "weapons/FusilaPompe.h"
#include "weapons/Grenade.h"
#include "weapons/Katana.h"
#include "weapons/LanceRoquette.h"
#include "weapons/Mineur.h"
#include "weapons/Projectiles.h"
#include "weapons/Tir.h"
#include "weapons/TirV.h"

// armer_cycle comes last because it reads frequence.
Armes::Armes(const char* nom, short Type, short Force, short Vitesse, short Frequence, short Recharge,
             short Nb_munition, short Temps_de_Recharge, bool Snipe, short Decalage_y, short tb)
    : balle_en_cours(tb),
      snipe(Snipe),
      temps_de_recharge(Temps_de_Recharge),
      decalage_y(Decalage_y),
      recharge(Recharge),
      nb_munition(Nb_munition),
      charge_actuelle(Recharge) {
  charger_ressources(nom);
  force = Force;
  vitesse = Vitesse;
  type = Type;
  frequence = Frequence;
  armer_cycle();
}

Armes::Armes() : Armes("QD-AR", 1, 20, 80, 333, 6, 24, 1000, false, 0, 0) {}

// Everything is looked up under Armes/<name>/. A missing sight falls back to the shared
// viseur.png, and missing sounds fall back to the general ones. A null name becomes an empty one.
void Armes::charger_ressources(const char* nom) {
  nom_arme = nom ? nom : "";
  const std::string n = nom_arme.retournertexte();
  const std::string F = "Armes/" + n + "/";
  viseur = AllouerImage((F + "viseur.png").c_str(), 0, false, false);
  if (!viseur) viseur = AllouerImage("viseur.png", 0, false);
  Ombre = AllouerImage((F + "ombre.png").c_str(), 0, false);
  const std::string P = F + n + ".png";
  charger_avec_miroir(P.c_str(), (P + "1").c_str(), image);
  tir = AllouerSon((F + n + ".wav").c_str(), false);
  if (!tir) tir = general::tirer;
  recharger = AllouerSon((F + "recharger.wav").c_str(), false);
  if (!recharger) recharger = general::Recharger;
}

void Armes::armer_cycle() {
  // Starts the timer, then back-dates it by two firing periods: frequence 333 moves it back by
  // 666.
  demarrer(cycle);
  // Taken modulo 2^32 as the timer reads it: past 2^31 ms of ticks a plain
  // difference would overflow.
  cycle.duree_de_depart =
      static_cast<int32_t>(static_cast<uint32_t>(cycle.duree_de_depart) - static_cast<uint32_t>(2 * frequence));
}

// Takes over another weapon's state. Resources are reloaded by name, and then the pictures are
// replaced by the source's. hero is cleared, so reload sounds stay silent until it is set again.
void Armes::reprendre(const Armes& a) {
  charger_ressources(a.nom_arme.retournertexte());
  snipe = a.snipe;
  recharge = a.recharge;
  charge_actuelle = a.charge_actuelle;
  nb_munition = a.nb_munition;
  decalage_y = a.decalage_y;
  temps_de_recharge = a.temps_de_recharge;
  for (int i = 0; i < 4; ++i) image[i] = a.image[i];
  type = a.type;
  force = a.force;
  vitesse = a.vitesse;
  frequence = a.frequence;
  hero = false;
  armer_cycle();
}

SDL_Surface* Armes::donnerImage(int dir, int dzoom) {
  // Pictures sit two per direction: dir 1 with dzoom 0 gives index 2, and any index outside 0..3
  // gives null.
  const int i = 2 * dir + dzoom;
  return i >= 0 && i < 4 ? image[i] : nullptr;
}

bool Armes::peut_tirer(bool ne_pas_tirer) {
  if (ne_pas_tirer) return false;
  if (charge_actuelle <= 0) {
    etat_de_recharge = true;
    return false;
  }
  return !etat_de_recharge && cycle.cycle(frequence) == 3;
}

void Armes::consommer(bool illimite) {
  --charge_actuelle;
  // With illimite, each round spent goes back into the reserve, so magazine plus reserve stays the
  // same.
  if (illimite) ++nb_munition;
}

void Armes::etape_recharge(bool ne_pas_tirer) {
  if constexpr (early) {
    recharge_ancienne();
    return;
  }
  if (charge_actuelle <= 0) etat_de_recharge = true;
  // Outside a reload, this step acts only while the holder is not firing, and it then tops the
  // magazine up at once with no wait.
  if (!etat_de_recharge && !ne_pas_tirer) return;
  if (recharge <= charge_actuelle) {
    etat_de_recharge = false;
    return;
  }
  if (etat_de_recharge && cycle.cycle(temps_de_recharge) != 3) return;
  if (hero) Jouer_son(recharger, 255);
  // Rounds left in the magazine return to the reserve before the fill. With recharge 6, 2 loaded
  // and 10 in reserve, the reserve becomes 12 and then 6 are taken. An empty reserve fills
  // nothing, and the next call starts the reload again.
  nb_munition = static_cast<int16_t>(nb_munition + charge_actuelle);
  charge_actuelle = 0;
  etat_de_recharge = false;
  const int16_t prise = nb_munition < recharge ? nb_munition : recharge;
  nb_munition = static_cast<int16_t>(nb_munition - prise);
  charge_actuelle = prise;
  cycle.remise_a_zero();
}

// The older rule always waits for the timer. It marks the magazine -1 once its rounds are back in
// the reserve, so later calls neither add them again nor replay the sound, and -1 also keeps the
// reload state on.
void Armes::recharge_ancienne() {
  if (charge_actuelle <= 0) etat_de_recharge = true;
  if (!etat_de_recharge) return;
  if (charge_actuelle >= recharge) {
    etat_de_recharge = false;
    return;
  }
  if (charge_actuelle >= 0) {
    if (hero) Jouer_son(recharger, 255);
    nb_munition = static_cast<int16_t>(nb_munition + charge_actuelle);
  }
  charge_actuelle = -1;
  if (cycle.cycle(temps_de_recharge) != 3) return;
  etat_de_recharge = false;
  const int16_t prise = nb_munition < recharge ? nb_munition : recharge;
  nb_munition = static_cast<int16_t>(nb_munition - prise);
  charge_actuelle = prise;
  cycle.remise_a_zero();
}

void Armes::jouer_tir(Mapping* projectile, bool plein) {
  Jouer_son(tir, plein ? 255 : projectile->calculer_volume(Mapping::centre_scrolling));
}

#if GAME_EARLY
short Armes::Tirer(SDL_Rect pos, bool ne_pas_tirer, bool viser, double angle) {
  return feu(pos, ne_pas_tirer, viser, angle, false, false);
}
#else
short Armes::Tirer(SDL_Rect pos, bool ne_pas_tirer, bool viser, double angle, bool instantane, bool illimite) {
  return feu(pos, ne_pas_tirer, viser, angle, instantane, illimite);
}
#endif

short Armes::feu(SDL_Rect pos, bool ne_pas_tirer, bool viser, double angle, bool instantane, bool illimite) {
  if (peut_tirer(ne_pas_tirer)) {
    if (viser)
      tir_vise(pos, angle, instantane, illimite);
    else
      tir_droit(pos, illimite);
  }
  etape_recharge(ne_pas_tirer);
  return TIRER;
}

// Facing GAUCHE, the flash and the shot both move left by the flash's width, and the shot moves
// left again by its own width. The flash is centred on the muzzle height.
void Armes::tir_droit(SDL_Rect pos, bool illimite) {
  consommer(illimite);
  SDL_Rect p = pos;
  // The flash and the shot are laid beside the muzzle, held at the world's edge.
  p.y = borne16(p.y + decalage_y);
  auto* f = new Flamme(p, direction);
  if (direction == GAUCHE) {
    f->position.x = borne16(f->position.x - f->TramePrincipale.w);
    p.x = borne16(p.x - f->TramePrincipale.w);
  }
  f->position.y = borne16(f->position.y - f->TramePrincipale.h / 2);
  retenir(f);

  auto* t = new Tir();
  if (direction == GAUCHE) p.x = borne16(p.x - t->TramePrincipale.w);
  t->position = p;
  t->direction = direction;
  t->force = force;
  t->vitesse = vitesse;
  t->camp = camp;
  jouer_tir(t);
  retenir(t);
  cycle.remise_a_zero();
}

void Armes::tir_vise(SDL_Rect pos, double angle, bool instantane, bool illimite) {
  auto* b = new TirV(pos, angle, direction, balle_en_cours);
  b->force = force;
  // The angle is turned 180 degrees per unit of direction and then split: with direction 0, angle
  // 30 and vitesse 80, p_y is 40 and the horizontal speed is 69.
  const double a = (angle - 180.0 * direction) * PI_ARMES / 180;
  b->p_y = vitesse * std::sin(a);
  b->vitesse = static_cast<int32_t>(vitesse * std::cos(a));
  b->camp = camp;
  b->sethero(hero);
  b->set_limite(!snipe);
  // An instant shot walks forward one vector step at a time. It stops when it meets something,
  // when its summed steps pass 9999, or when the next step would leave 16 bits. Except at that
  // edge, it then steps back once.
  if (instantane) {
    const int vx = b->get_vecteur_x(), vy = b->get_vecteur_y();
    const int sens = direction == GAUCHE ? -1 : 1;
    auto pas = [&](int k) {
      b->position.x = court(b->position.x + k * sens * vx);
      b->y -= k * sens * vy;
    };
    // Without a whole step it would never get anywhere. At the world's 16-bit
    // edge it stops where it is: the next step would wrap it round to the
    // other end, and its first flight step there spends it.
    bool recule = vx != 0 || vy != 0;
    for (int s = 0; recule;) {
      if (hors_16_bits(b->position.x + static_cast<double>(sens * vx)) || hors_16_bits(b->y - sens * vy)) {
        recule = false;
        break;
      }
      s += std::abs(vx) + std::abs(vy);
      pas(1);
      if (s > 9999 || b->p_collision(0, false) == P_COLLISION) break;
    }
    if (recule) pas(-1);
  }
  retenir(new FlammeV(pos, angle, direction, balle_en_cours));
  jouer_tir(b, instantane);
  retenir(b);
  consommer(illimite);
  cycle.remise_a_zero();
}

namespace {
Armes* copie_par_genre(Armes* a) {
  // Kinds 0, 1, 2 and 8 copy the weapon's state, and 3 keeps only its name and force. Kinds 4 to 7
  // are new throwables built from fixed pictures, with 7 made as a grenade in early mode. An
  // unknown kind gives null.
  switch (a->get_type2()) {
    case 0:
      return new Armes(*a);
    case 1:
      return new FusilaPompe(*a);
    case 2:
      return new LanceRoquette(*a);
    case 3:
      return new Katana(P_char(a->get_nom()), a->get_force());
    case 4:
      return new Grenade(P_char("Armes/Grenades/grenade.png"));
    case 5:
      return new Fumigene(P_char("Armes/fumigene/projectile.png"));
    case 6:
      return new Bouclier(P_char("Armes/Bouclier/projectile.png"));
    case 7:
      if constexpr (early) return new Grenade(P_char("Armes/Grenades/grenade.png"));
      return new Mineur(P_char("Armes/Mines/projectile.png"));
    case 8:
      return new Aura(*a);
    default:
      return nullptr;
  }
}
}  // namespace

Armes* Reproduire_Arme(Armes* a) {
  if (!a) return nullptr;
  Armes* c = copie_par_genre(a);
  // Which catalogue entry it is and what it takes to carry it go with every
  // copy: a dropped weapon is offered, and saved, by them.
  if (c) {
    c->id = a->id;
    c->wex_requis = a->wex_requis;
  }
  return c;
}
