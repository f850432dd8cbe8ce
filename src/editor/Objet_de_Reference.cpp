/*
 * Builds and draws the editor's palette. Each kind's constructor names an entry and registers it
 * in the shared array under its kind's limit. It then loads a thumbnail and places the entry with
 * that kind's Disposition cursor, which fills rows inside a 199-pixel column in one of three ways.
 * Character entries draw a composed figure instead of a thumbnail. CreerEntreesFixes,
 * InitialiserMappeur and Vider create, set up and empty the lists, and BlitingMappeur draws
 * palette entries, widgets and placed references together, layer by layer.
 */
#include "editor/Objet_de_Reference.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "characters/Element.h"
#include "editor/Reference.h"
#include "engine/Constantes.h"
#include "engine/Fonctions.h"
#include "engine/FormatEcran.h"
#include "engine/Interface.h"
#include "engine/Mapping.h"
#include "engine/OuvrirImage.h"
#include "engine/Partie.h"
#include "platform/Utf8.h"

Objet_de_Reference* Objet_de_Reference::Objets_de_Reference[NB_MAX] = {};
long Objet_de_Reference::nb_Objet_de_reference = 0;
Objet_de_Reference* Objet_de_Reference::Vide = nullptr;

// One layout cursor per kind, shared by all its entries and reset by Vider so a rebuilt palette
// starts at the top.
Disposition Reference_Cible::disposition;
Disposition Reference_Ombre::disposition;
Disposition Reference_Obstacle::disposition;
Disposition Reference_Ennemi::disposition;
Disposition Reference_Allie::disposition;
Disposition Reference_Objet::disposition;
Disposition Reference_ObjetDestructible::disposition;
Disposition Reference_Objet_Animes::disposition;
Disposition Reference_Objet_cle::disposition;
Disposition Reference_Vehicules_Terrestres::disposition;
Disposition Reference_Vehicules_Aeriens::disposition;
Disposition Reference_Vehicules_Polyvalents::disposition;

namespace {

// An entry whose right edge would pass 199 starts a new row.
constexpr long LARGEUR_COLONNE = 199;

Disposition* const Toutes[] = {
    &Reference_Cible::disposition,        &Reference_Ombre::disposition,
    &Reference_Obstacle::disposition,     &Reference_Ennemi::disposition,
    &Reference_Allie::disposition,        &Reference_Objet::disposition,
    &Reference_ObjetDestructible::disposition, &Reference_Objet_Animes::disposition,
    &Reference_Objet_cle::disposition,    &Reference_Vehicules_Terrestres::disposition,
    &Reference_Vehicules_Aeriens::disposition, &Reference_Vehicules_Polyvalents::disposition,
};

// Width and height are zeroed because the rect only carries a position.
void placer(SDL_Rect& pos, long x, long y) {
  pos.x = static_cast<Sint16>(x);
  pos.y = static_cast<Sint16>(y);
  pos.w = pos.h = 0;
}

void blit_entier(SDL_Surface* s, int x, int y) {
  if (!s || !general::ecran) return;
  SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  Blitter(s, nullptr, general::ecran, &r);
}

}  // namespace

// Each row is as tall as its tallest entry. Entries 120×50 and then 100×30 land at (0, 0) and,
// since 120 + 100 passes 199, at (0, 50), where the second row's height starts at 30.
void rangee_plus_haute(Disposition& d, SDL_Rect& pos, int w, int h) {
  if (d.x + w > LARGEUR_COLONNE) {
    d.y += d.y_max;
    d.y_max = h;
    d.x = 0;
  } else {
    d.y_max = std::max<long>(d.y_max, h);
  }
  placer(pos, d.x, d.y);
  d.x += w;
}

// Wrapping moves down by the wrapping entry's own height, not the row's: a 40-high entry that
// doesn't fit goes 40 below the row it leaves.
void rangee_propre_hauteur(Disposition& d, SDL_Rect& pos, int w, int h) {
  if (d.x + w > LARGEUR_COLONNE) {
    d.y += h;
    d.x = 0;
  }
  placer(pos, d.x, d.y);
  d.x += w;
}

// An entry stays on the row if it fits or if nothing is on the row yet. Otherwise the drop is the
// greater of the row's tallest entry and the new one, so with a tallest of 50 a 70-high entry
// drops 70. The new row's height then restarts at 0 and grows only from the entries after the one
// that wrapped.
void rangee_polyvalente(Disposition& d, SDL_Rect& pos, int w, int h) {
  if (d.x + w <= LARGEUR_COLONNE || d.y_max == 0) {
    d.y_max = std::max<long>(d.y_max, h);
  } else {
    d.y_max = std::max<long>(d.y_max, h);
    d.y += d.y_max;
    d.x = 0;
    d.y_max = 0;
  }
  placer(pos, d.x, d.y);
  d.x += w;
}

// --- the entry ----------------------------------------------------------

Objet_de_Reference::~Objet_de_Reference() {
  // Only shadows borrow their pictures from the cache.
  if (vignette_propre && image[1]) SDL_FreeSurface(image[1]);
  image[0] = image[1] = nullptr;
}

bool Objet_de_Reference::ajouter(Objet_de_Reference* o) {
  // A negative counter is refused as well, so the index below always lies within the array.
  if (nb_Objet_de_reference < 0 || nb_Objet_de_reference >= NB_MAX) {
    std::fprintf(stderr, "palette full: \"%s\" left out\n", utf8(o->Nom.retournertexte()).c_str());
    return false;
  }
  Objets_de_Reference[nb_Objet_de_reference++] = o;
  return true;
}

bool Objet_de_Reference::initialiser(Disposition& d, char categorie, const char* nom) {
  vivant = true;
  Tas = false;
  TramePrincipale = {0, 0, 0, 0};
  type = categorie;
  layer = 3;
  Nom = nom ? nom : "";
  // Map files keep the number in a signed byte: a 129th entry of a kind
  // could be placed but never found again.
  if (d.nb_element >= NB_MAX_PAR_TYPE) {
    std::fprintf(stderr, "palette: more than %d entries of kind %d, \"%s\" left out\n", NB_MAX_PAR_TYPE,
                 categorie, utf8(Nom.retournertexte()).c_str());
    return false;
  }
  // The per-kind limit is checked before the shared array, so a refused entry takes neither slot.
  // enregistree is set only when both checks pass.
  if (!ajouter(this)) return false;
  // Number of the entry within its kind, in creation order.
  element_actuel = d.nb_element++;
  enregistree = true;
  return true;
}

void Objet_de_Reference::charger_vignette(const char* chemin) {
  SDL_Surface* pleine = charger_image(chemin);
  if (!pleine) return;
  // Only tourner's result is kept; the loaded picture is freed at once. vignette_propre marks that
  // surface as the entry's to free.
  image[1] = tourner(pleine, 0.0, 0.5);
  vignette_propre = image[1] != nullptr;
  SDL_FreeSurface(pleine);
  // If loading or tourner fails, the frame stays 0×0, so the entry takes no room in its row and
  // never gets a selection frame.
  if (image[1]) {
    TramePrincipale.w = static_cast<Uint16>(image[1]->w);
    TramePrincipale.h = static_cast<Uint16>(image[1]->h);
  }
}

SDL_Rect Objet_de_Reference::boite() const {
  // Entries scroll vertically with Scrolling_Mappeur; x never moves.
  return {position.x, static_cast<Sint16>(position.y - general::Scrolling_Mappeur.y), TramePrincipale.w,
          TramePrincipale.h};
}

void Objet_de_Reference::comportement() {
  if (!image[1] || !general::ecran) return;
  SDL_Rect r = boite();
  // initialiser zeroed TramePrincipale's x and y, so the source is the whole thumbnail from its
  // corner.
  SDL_Rect source = TramePrincipale;
  Blitter(image[1], &source, general::ecran, &r);
}

// The blank entry has type AUCUN and layer 1. Vide is set even when a full palette leaves it
// unregistered, and element_actuel is 0 only if it was registered.
Objet_de_Reference* Objet_de_Reference::CreerVide() {
  auto* o = new Objet_de_Reference();
  o->layer = 1;
  o->type = AUCUN;
  o->enregistree = ajouter(o);
  if (o->enregistree) o->element_actuel = 0;
  Vide = o;
  return o;
}

void Objet_de_Reference::Vider() {
  // Vide sits in the array when registered, so it is deleted here and its pointer cleared below.
  for (long i = 0; i < nb_Objet_de_reference && i < NB_MAX; ++i) {
    delete Objets_de_Reference[i];
    Objets_de_Reference[i] = nullptr;
  }
  nb_Objet_de_reference = 0;
  Vide = nullptr;
  for (Disposition* d : Toutes) *d = Disposition();
}

// --- the kinds ----------------------------------------------------------

Reference_Cible::Reference_Cible(const char* nom) {
  if (!initialiser(disposition, CIBLE, nom)) return;
  charger_vignette(("Divers/" + std::string(Nom.retournertexte())).c_str());
  // The first marker of a row stands for a target to defend.
  camp = disposition.x == 0 ? ALLIE : ENNEMI;
  rangee_plus_haute(disposition, position, TramePrincipale.w, TramePrincipale.h);
}

Reference_Ombre::Reference_Ombre(const char* nom, SDL_Surface* pleine, SDL_Surface* demi) {
  if (!initialiser(disposition, OMBRE, nom)) return;
  // Both pictures come from the caller. vignette_propre is not set here, so the destructor leaves
  // them alone.
  image[0] = pleine;
  image[1] = demi;
  if (demi) {
    TramePrincipale.w = static_cast<Uint16>(demi->w);
    TramePrincipale.h = static_cast<Uint16>(demi->h);
  }
  rangee_plus_haute(disposition, position, TramePrincipale.w, TramePrincipale.h);
}

void Reference_Ombre::comportement() {
  if (!general::ecran) return;
  std::string nom = "Ombres/" + std::string(Nom.retournertexte());
  // The picture is fetched by name on every draw: variant 0 when dezoom is 0, otherwise 1. Only
  // the corner matching the thumbnail's size is drawn.
  SDL_Surface* s = AllouerImage(nom.c_str(), general::dezoom == 0 ? 0 : 1, false);
  if (!s) return;
  SDL_Rect source = {0, 0, TramePrincipale.w, TramePrincipale.h};
  SDL_Rect r = boite();
  Blitter(s, &source, general::ecran, &r);
}

Reference_Obstacle::Reference_Obstacle(const char* nom) {
  if (!initialiser(disposition, OBSTACLE, nom)) return;
  // The name is used as the path as given, with no folder in front.
  charger_vignette(Nom.retournertexte());
  rangee_propre_hauteur(disposition, position, TramePrincipale.w, TramePrincipale.h);
}

Reference_Perso_Palette::Reference_Perso_Palette(Disposition& d, char categorie, const char* nom) {
  if (!initialiser(d, categorie, nom)) return;
  perso = LirePerso(Nom.retournertexte());
  // Character entries are 65-pixel squares stacked one per row at x 0, whatever their picture.
  TramePrincipale.w = TramePrincipale.h = 65;
  placer(position, 0, d.y);
  d.y += 65;
}

void Reference_Perso_Palette::comportement() {
  SDL_Rect r = boite();
  dessiner_perso_compose(r.x, r.y, perso);
}

Reference_Ennemi::Reference_Ennemi(const char* nom) : Reference_Perso_Palette(disposition, ENNEMIS, nom) {}
Reference_Allie::Reference_Allie(const char* nom) : Reference_Perso_Palette(disposition, ALLIES, nom) {}

void Reference_Testee::comportement() {
  // Entries wholly above or below the screen are skipped. At y 100 with the palette scrolled 200,
  // a 65-high entry spans -100 to -35 and is not drawn. Without a screen the height is taken as
  // 544.
  long haut = position.y - general::Scrolling_Mappeur.y;
  long ecran_h = general::ecran ? general::ecran->h : 544;
  if (haut + TramePrincipale.h <= 0 || haut >= ecran_h) return;
  Objet_de_Reference::comportement();
}

Reference_Objet::Reference_Objet(const char* nom) {
  if (!initialiser(disposition, OBJET, nom)) return;
  charger_vignette(("Objets/" + std::string(Nom.retournertexte())).c_str());
  rangee_plus_haute(disposition, position, TramePrincipale.w, TramePrincipale.h);
}

Reference_ObjetDestructible::Reference_ObjetDestructible(const char* nom) {
  if (!initialiser(disposition, OBJETS_DESTRUCTIBLES, nom)) return;
  charger_vignette(("Objets_destructibles/" + std::string(Nom.retournertexte()) + "/intact.png").c_str());
  rangee_plus_haute(disposition, position, TramePrincipale.w, TramePrincipale.h);
}

Reference_Objet_Animes::Reference_Objet_Animes(const char* nom) {
  std::string complet = "Objets_Animes/" + std::string(nom ? nom : "");
  // The stored name includes the folder, and the thumbnail is the first frame, "1.png".
  if (!initialiser(disposition, OBJET_ANIME, complet.c_str())) return;
  charger_vignette((complet + "1.png").c_str());
  rangee_plus_haute(disposition, position, TramePrincipale.w, TramePrincipale.h);
}

Reference_Objet_cle::Reference_Objet_cle(const char* nom) {
  if (!initialiser(disposition, DIVERS, nom)) return;
  charger_vignette(("Divers/" + std::string(Nom.retournertexte())).c_str());
  rangee_plus_haute(disposition, position, TramePrincipale.w, TramePrincipale.h);
}

Reference_Vehicules_Terrestres::Reference_Vehicules_Terrestres(const char* nom) {
  if (!initialiser(disposition, VEHICULE_TERRESTRE, nom)) return;
  charger_vignette((std::string(Nom.retournertexte()) + "normal.png").c_str());
  // Land vehicles wrap by their own height, while air vehicles below use tallest-entry rows.
  rangee_propre_hauteur(disposition, position, TramePrincipale.w, TramePrincipale.h);
}

Reference_Vehicules_Aeriens::Reference_Vehicules_Aeriens(const char* nom) {
  if (!initialiser(disposition, VEHICULE_AERIEN, nom)) return;
  charger_vignette((std::string(Nom.retournertexte()) + "normal.png").c_str());
  rangee_plus_haute(disposition, position, TramePrincipale.w, TramePrincipale.h);
}

Reference_Vehicules_Polyvalents::Reference_Vehicules_Polyvalents(const char* nom) {
  if (!initialiser(disposition, VEHICULE_POLYVALENT, nom)) return;
  charger_vignette((std::string(Nom.retournertexte()) + "normal.png").c_str());
  rangee_polyvalente(disposition, position, TramePrincipale.w, TramePrincipale.h);
}

// --- the composed character ----------------------------------------------

namespace {

// With w 100 the offset is 66.
int decalage(int w) { return (366 - w) / 4; }

void bras_nu(int s, int k, int rangee, int X, int Y, int Wc) {
  // Only the RIFLE slot's arm is drawn; a missing part or one with no frames draws nothing.
  Partie* p = BBras[s][k][rangee][RIFLE];
  if (!p || p->nb_frame == 0) return;
  int w = p->Image[0][0] ? p->Image[0][0]->w : p->dm_image.w;
  blit_entier(p->Image[2][0], X + decalage(w) - Wc / 2, Y + 4);
}

}  // namespace

void dessiner_perso_compose(int X, int Y, const Perso& p) {
  int s = p.index_sexe();
  int k = p.index_couleur();
  Partie* corps = BCorps[s][k][0];
  // Wc is the body's width, or 0 without a body part. Arms and weapon are shifted left by half of
  // it.
  int Wc = corps ? corps->dm_image.w : 0;
  // The back arm goes first and the skin after it, so the body covers the arm.
  bras_nu(s, k, 0, X, Y, Wc);
  blit_entier(Element::CouleurPeau[1][k][s], X, Y);
  for (int i = 0; i < NB_ELEMENTS; ++i) {
    if (Element* e = Element::relever(s, p.Vetements[i])) blit_entier(e->Images[1][0][i], X, Y);
    // The weapon, front arm and sleeve come right after the HAUT2 layer, so they sit above it and
    // below every later layer.
    if (i != HAUT2) continue;
    if (SDL_Surface* arme = image_arme_catalogue(p.index_arme_principale()))
      blit_entier(arme, X - Wc / 2 + (366 - 2 * arme->w) / 4, Y + 4);
    bras_nu(s, k, 1, X, Y, Wc);
    Element* b = Element::relever(s, p.Bras);
    // The sleeve is drawn from Bras[1] but placed by Bras[0]'s width, and only when the element
    // has an arm and Bras[0] is loaded.
    if (b && b->existence_bras && b->Bras[0]) blit_entier(b->Bras[1], X + decalage(b->Bras[0]->w) - Wc / 2, Y + 4);
  }
}

// --- start-up and drawing --------------------------------------------------

namespace {
template <class T>
void creer(const char* nom) {
  auto* o = new T(nom);
  // An entry refused by either limit is deleted at once, so no unregistered entry is kept.
  if (!o->enregistre()) delete o;
}
}  // namespace

// Creation order fixes the layout and each entry's number within its kind. On a fresh layout,
// defendre comes first among targets, so it lands at x 0 and becomes the allied target.
void CreerEntreesFixes() {
  creer<Reference_Objet_cle>("Ascenseur.png");
  creer<Reference_Objet_cle>("Debut.png");
  creer<Reference_Objet_cle>("Fin.png");
  creer<Reference_Objet_cle>("cc-allie.png");
  creer<Reference_Objet_cle>("cc-neutre.png");
  creer<Reference_Objet_cle>("cc-ennemi.png");
  creer<Reference_Cible>("defendre.png");
  creer<Reference_Cible>("detruire.png");
  creer<Reference_Objet_cle>("b-ascenseur.png");
  creer<Reference_Objet_cle>("eau.png");
}

Interface* Cadre_Mappeur = nullptr;

void InitialiserMappeur() {
  // Each object is made only when missing, so calling this again creates nothing twice.
  if (!Cadre_Mappeur) {
    Cadre_Mappeur = new Interface("cadre.png", general::origine);
    Cadre_Mappeur->layer = 2;
  }
  if (!Objet_de_Reference::Vide) Objet_de_Reference::CreerVide();
  if (!Interface::Curseur) Interface::Curseur = new Interface("curseur.png", general::origine);
  if (!Reference::Vide) Reference::CreerVide();
}

void ReenregistrerWidgetsMappeur() {
  // Widgets that dropped off the list are initialised again.
  for (Interface* w : {Cadre_Mappeur, Interface::Curseur})
    if (w && !w->enregistre()) w->initialisation();
}

// Draws every entry of the page in registration order, whatever its layer.
void Bliting_Objets_de_Reference(char page) {
  for (long i = 0; i < Objet_de_Reference::nb_Objet_de_reference; ++i) {
    Objet_de_Reference* o = Objet_de_Reference::Objets_de_Reference[i];
    if (o && o->type == page) o->comportement();
  }
}

void BlitingMappeur(char page) {
  long nb_widgets = Interface::Interfaces ? Interface::derniere_interface : 0;
  long n = std::max({Objet_de_Reference::nb_Objet_de_reference, nb_widgets, Reference::derniere_Reference});
  // Layers 0 to 9 are drawn in order, so higher layers cover lower ones, and anything on layer 10
  // or above is never drawn. Within a layer, entries, widgets and references are interleaved by
  // index.
  for (int L = 0; L < 10; ++L) {
    for (long i = 0; i < n; ++i) {
      if (i < Objet_de_Reference::nb_Objet_de_reference) {
        Objet_de_Reference* o = Objet_de_Reference::Objets_de_Reference[i];
        // Palette entries are limited to the page shown, whereas placed references of every type
        // except AUCUN are drawn.
        if (o && o->layer == L && o->type == page) o->comportement();
      }
      if (i < nb_widgets) {
        Interface* w = Interface::Interfaces[i];
        if (w && w->layer == L) w->comportement();
      }
      if (i < Reference::derniere_Reference) {
        Reference* r = Reference::References[i];
        if (r && r->layer == L && r->type != AUCUN) r->comportement();
      }
    }
  }
}

