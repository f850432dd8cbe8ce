/*
 * Keeps the static widget list and the text widgets' line arrays. Constructing an Interface
 * registers it through initialisation, which takes the slot of a widget whose picture never loaded
 * or else grows the list by one. Retirer shrinks the list and renumbers every survivor's
 * element_actuel, so enregistre keeps matching it. The text widgets render each line once into a
 * surface and keep the surfaces in an array that grows and shrinks by one. dessiner stacks those
 * surfaces each frame, and couper_en_lignes measures candidate lines with the font to wrap long
 * text.
 */
#include "engine/Interface.h"

#include <cstdio>

#include "engine/Constantes.h"
#include "engine/Fonctions.h"
#include "engine/OuvrirImage.h"

Interface** Interface::Interfaces = nullptr;
int32_t Interface::derniere_interface = 0;
Interface* Interface::Curseur = nullptr;

namespace {

// Counts the calls that reach TTF_RenderText_Solid, whether or not a surface comes back; empty
// text and a missing font are not counted.
uint32_t rendues = 0;

// Empty text renders to no surface: the line stays null and takes no room.
SDL_Surface* rendre(TTF_Font* police, const char* texte, SDL_Color c) {
  if (!texte || !*texte) return nullptr;
  if (!police) {
    static bool dit = false;
    if (!dit) std::fprintf(stderr, "no font: texts are not drawn\n");
    dit = true;
    return nullptr;
  }
  ++rendues;
  return TTF_RenderText_Solid(police, texte, c);
}

// Grows the array by exactly one and copies the old pointers: with nb 2, a new array of 3 gets s
// at index 2. A null s is stored too, so that line counts in nb but draws nothing.
void ajouter(SDL_Surface**& lignes, int16_t& nb, SDL_Surface* s) {
  if (nb < 0) nb = 0;
  auto** t = new SDL_Surface*[nb + 1];
  for (int i = 0; i < nb; ++i) t[i] = lignes[i];
  t[nb] = s;
  delete[] lignes;
  lignes = t;
  ++nb;
}

// Drops and frees only the last line, and sends the reveal back to the top line at width 0, so a
// progressive text starts again; removing the only line leaves lignes null.
void retirer(SDL_Surface**& lignes, int16_t& nb, int16_t& en_cours, SDL_Rect& revele) {
  revele.w = 0;
  en_cours = 0;
  if (nb <= 0) {
    nb = 0;
    return;
  }
  --nb;
  if (lignes[nb]) SDL_FreeSurface(lignes[nb]);
  SDL_Surface** t = nb > 0 ? new SDL_Surface*[nb] : nullptr;
  for (int i = 0; i < nb; ++i) t[i] = lignes[i];
  delete[] lignes;
  lignes = t;
}

void vider(SDL_Surface**& lignes, int16_t& nb, int16_t& en_cours, SDL_Rect& revele) {
  while (nb > 0) retirer(lignes, nb, en_cours, revele);
  delete[] lignes;
  lignes = nullptr;
}

int largeur(SDL_Surface* s) { return s ? s->w : 0; }

// Lines stack downwards from `pos` with no gap. In progressive mode the
// current line is revealed 5 px every 50 ms, and the lines below it wait.
void dessiner(SDL_Surface** lignes, int16_t nb, int16_t& en_cours, Timing& cycle, bool progressif,
              SDL_Rect& revele, SDL_Rect pos) {
  if (!lignes || nb <= 0) return;
  int y = pos.y;
  auto poser = [&](SDL_Surface* s, SDL_Rect* source) {
    if (!s) return;
    SDL_Rect r = {pos.x, static_cast<Sint16>(y), 0, 0};
    Blitter(s, source, general::ecran, &r);
    y += s->h;
  };
  if (!progressif) {
    for (int i = 0; i < nb; ++i) poser(lignes[i], nullptr);
    return;
  }
  if (en_cours < 0 || en_cours >= nb) en_cours = 0;
  if (cycle.cycle(50) == 3) {
    Uint16 w = static_cast<Uint16>(revele.w + 5);
    // Example: the current line is 12 px wide and revele.w is 10, so w becomes 15 and the reveal
    // moves to the next line at width 0. On the last line, w is clamped to 12 instead and that
    // line stays whole.
    if (w >= largeur(lignes[en_cours]) && en_cours < nb - 1) {
      w = 0;
      ++en_cours;
    }
    if (w > largeur(lignes[en_cours])) w = static_cast<Uint16>(largeur(lignes[en_cours]));
    revele.w = w;
    cycle.remise_a_zero();
  }
  for (int i = 0; i < en_cours; ++i) poser(lignes[i], nullptr);
  if (SDL_Surface* s = lignes[en_cours]) {
    SDL_Rect source = {0, 0, revele.w, static_cast<Uint16>(s->h)};
    poser(s, &source);
  }
}

}  // namespace

uint32_t lignes_rendues() { return rendues; }

// ---- Interface ----

Interface::Interface(const char* nom, SDL_Rect Position) : Nom(nom ? nom : "") {
  type = 13;
  initialisation();
  // Registration comes before the picture loads. If AllouerImage gives nothing, this widget sits
  // in the list with an empty picture, and the next widget constructed takes its slot.
  image[0] = nom ? AllouerImage(nom, 0, false) : nullptr;
  position = Position;
  be_curseur = false;
  layer = 0;
}

Interface::Interface() : Nom("Aucun") {
  type = 13;
  initialisation();
  image[0] = AllouerImage("default.png", 0, false);
  position = general::origine;
  be_curseur = false;
}

bool Interface::enregistre() const {
  return element_actuel >= 0 && element_actuel < derniere_interface && Interfaces[element_actuel] == this;
}

void Interface::initialisation() {
  Tas = false;
  vivant = true;
  // A widget whose picture never loaded gives its place up; the highest first.
  for (int32_t i = derniere_interface - 1; i >= 0; --i) {
    Interface* w = Interfaces[i];
    if (!w || !w->image || !w->image[0]) {
      // The evicted widget is off the list: its destructor must not remove
      // whoever holds its old index by then.
      if (w) w->element_actuel = -1;
      Interfaces[i] = this;
      element_actuel = i;
      return;
    }
  }
  auto** t = new Interface*[derniere_interface + 1];
  for (int32_t i = 0; i < derniere_interface; ++i) t[i] = Interfaces[i];
  t[derniere_interface] = this;
  delete[] Interfaces;
  Interfaces = t;
  element_actuel = derniere_interface++;
}

void Interface::Retirer(int32_t i) {
  if (i < 0 || i >= derniere_interface) return;
  // Every survivor after index i moves down one and gets its new index written into
  // element_actuel; removing the last remaining entry leaves the list null.
  Interface** t = derniere_interface > 1 ? new Interface*[derniere_interface - 1] : nullptr;
  for (int32_t k = 0, j = 0; k < derniere_interface; ++k) {
    if (k == i) continue;
    t[j] = Interfaces[k];
    if (t[j]) t[j]->element_actuel = j;
    ++j;
  }
  delete[] Interfaces;
  Interfaces = t;
  --derniere_interface;
}

Interface::~Interface() {
  // enregistre fails for a widget that was evicted or renumbered away, whose old index may now
  // hold another widget.
  if (enregistre()) Retirer(element_actuel);
  element_actuel = -1;
  if (Curseur == this) Curseur = nullptr;
  if (image) image[0] = image[1] = nullptr;
}

void Interface::comportement() {
  if (!image || !image[0]) return;
  // The blit goes through a copy of position: only the w and h that Blitter leaves in r are kept,
  // and x and y stay as they were set.
  SDL_Rect r = position;
  Blitter(image[0], nullptr, general::ecran, &r);
  position.w = r.w;
  position.h = r.h;
}

// ---- ecriture ----

ecriture::ecriture() : Interface() {
  Couleur = general::Blanc;
  be_curseur = true;
  cycle.remise_a_zero();
  cycle.en_cours = true;
  TramePrincipale = {0, 0, 0, 0};
  progressif = false;
  layer = 3;
  police = general::Police;
  position = general::origine;
}

ecriture::ecriture(TTF_Font* Police, P_char texte, SDL_Rect Position, SDL_Color c) : ecriture() {
  // Colour and font are set before the line is rendered, because ajouter_ligne reads both;
  // otherwise the delegated constructor's defaults would be used.
  Couleur = c;
  police = Police;
  ajouter_ligne(texte);
  position = Position;
}

ecriture::~ecriture() { vider(image, nb_ligne, ligne_en_cours, TramePrincipale); }

void ecriture::ajouter_ligne(P_char texte) {
  // Empty text still adds an entry, a null one, unlike ecriture2::ajouter_ligne, which adds
  // nothing.
  ajouter(image, nb_ligne, rendre(police, texte.retournertexte(), Couleur));
}

void ecriture::retirer_ligne() { retirer(image, nb_ligne, ligne_en_cours, TramePrincipale); }

void ecriture::comportement() {
  dessiner(image, nb_ligne, ligne_en_cours, cycle, progressif, TramePrincipale, position);
}

// ---- ecriture2 ----

ecriture2::ecriture2() : texte("") {
  delete[] image;  // no picture pair: the slot holds the lines
  image = nullptr;
  cycle.remise_a_zero();
  cycle.en_cours = true;
  TramePrincipale = {0, 0, 0, 0};
  progressif = false;
  layer = 3;
  police = general::Police;
  position = general::origine;
}

ecriture2::ecriture2(TTF_Font* Police, P_char t, SDL_Rect Position) : ecriture2() {
  police = Police;
  ajouter_ligne(t.retournertexte());
  position = Position;
}

ecriture2::ecriture2(TTF_Font* Police, const std::string& t, SDL_Rect Position, int largeur) : ecriture2() {
  // The font is set first because both the wrapping and the rendering of each line use it.
  police = Police;
  for (const std::string& l : couper_en_lignes(Police, t, largeur)) ajouter_ligne(l.c_str());
  position = Position;
}

ecriture2::~ecriture2() { vider(image, nb_ligne, ligne_en_cours, TramePrincipale); }

void ecriture2::ajouter_ligne(const char* t) {
  if (!t || !*t) return;
  ajouter(image, nb_ligne, rendre(police, t, general::Blanc));
}

void ecriture2::retirer_ligne() { retirer(image, nb_ligne, ligne_en_cours, TramePrincipale); }

void ecriture2::comportement() {
  dessiner(image, nb_ligne, ligne_en_cours, cycle, progressif, TramePrincipale, position);
}

std::vector<std::string> couper_en_lignes(TTF_Font* police, const std::string& texte, int largeur) {
  // Without a font nothing can be measured, so the whole text comes back as one line.
  if (!police) return {texte};
  auto tient = [&](size_t debut, size_t n) {
    int w = 0, h = 0;
    // A failed measurement counts as not fitting.
    return TTF_SizeText(police, texte.substr(debut, n).c_str(), &w, &h) == 0 && w <= largeur;
  };
  std::vector<std::string> lignes;
  size_t p = 0;
  while (p < texte.size()) {
    size_t n = 1;  // a letter wider than the line still takes one
    while (p + n < texte.size() && tient(p, n + 1)) ++n;
    // Stopped inside a word, so cut before the last blank in the line. Example: "ab cd" where four
    // letters fit; n reaches 4 at "ab c", texte[4] is 'd', and the blank at 2 gives "ab", then
    // "cd" after the blank is skipped. With no blank after p, the word is cut where the width ran
    // out.
    if (p + n < texte.size() && texte[p + n] != ' ') {
      const size_t blanc = texte.rfind(' ', p + n);
      if (blanc != std::string::npos && blanc > p) n = blanc - p;
    }
    lignes.push_back(texte.substr(p, n));
    p += n;
    while (p < texte.size() && texte[p] == ' ') ++p;
  }
  return lignes;
}
