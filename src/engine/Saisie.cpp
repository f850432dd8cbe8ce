/*
 * Runs the editor's blocking prompts. `relever_texte` lets an `ecriture_dynamique2` watch a
 * `P_char` through a pointer, adding typed characters with `ajouter_caractere` and removing them
 * with the line's `retirer_lettre` until Return or quit. `relever_nombre` edits a number starting
 * at 100 through `saisir_chiffre`. Both prompts redraw every pass of their loop and clear key
 * state before they return.
 */
#include "engine/Saisie.h"

#include <climits>
#include <cstring>

#include "engine/CompteurNumerique.h"
#include "engine/Constantes.h"
#include "engine/ecriture_dynamique.h"

// Printable ASCII and the Latin-1 letters; no control character (Escape
// included) may reach a file name.
bool imprimable(Uint16 c) { return (c >= 32 && c < 127) || (c >= 160 && c <= 255); }

// `n` counts a leading blank, `blanc` takes it back out. Example: " abc" gives n 4, blanc 1, so
// three letters count and at most 255 letters fit.
bool ajouter_caractere(P_char& texte, Uint16 c) {
  const char* t = texte.retournertexte();
  size_t n = t ? std::strlen(t) : 0;
  // The lone blank a cleared text keeps is no letter of the name: the name
  // typed after it still has its whole length.
  const size_t blanc = n > 0 && t[0] == ' ' ? 1 : 0;
  if (!imprimable(c) || n - blanc >= static_cast<size_t>(TEXTE_SAISI_MAX)) return false;
  char* nouveau = new char[n + 2];
  if (n) std::memcpy(nouveau, t, n);
  nouveau[n] = static_cast<char>(c);
  nouveau[n + 1] = '\0';
  texte = nouveau;
  delete[] nouveau;
  return true;
}

namespace {

// A null text gives an empty string; the caller owns the new[] buffer.
char* copie(const char* t) {
  if (!t) t = "";
  size_t n = std::strlen(t);
  char* r = new char[n + 1];
  std::memcpy(r, t, n + 1);
  return r;
}

void vider_touches() { std::memset(Touches, 0, sizeof Touches); }

}  // namespace

// The line keeps `&lien`, which points at `texte`, so both must outlive `ligne`, which is deleted
// before they go.
char* relever_texte(const char* description, const char* base) {
  P_char texte(base ? base : "");
  P_char* lien = &texte;
  SDL_Rect origine = {0, 0, 0, 0};
  auto* ligne = new ecriture_dynamique2(description, &lien, origine, true);
  SDL_EnableUNICODE(1);
  bool ouvert = true;
  while (ouvert && general::continuer) {
    if (general::ecran) SDL_FillRect(general::ecran, nullptr, SDL_MapRGB(general::ecran->format, 122, 122, 122));
    ligne->comportement();
    Horloge::flip(general::ecran);
    // With no event the loop goes round again, still redrawing each pass.
    if (!SDL_PollEvent(&general::event)) continue;
    // On quit the loop ends and the text typed so far is returned.
    if (general::event.type == SDL_QUIT) {
      general::continuer = false;
    } else if (general::event.type == SDL_KEYDOWN) {
      SDLKey k = general::event.key.keysym.sym;
      // Backspace edits `texte` through the line's pointer; a one-letter text becomes the lone
      // blank.
      if (k == SDLK_BACKSPACE)
        ligne->retirer_lettre();
      else if (k == SDLK_RETURN)
        ouvert = false;
      else
        ajouter_caractere(texte, general::event.key.keysym.unicode);
    }
  }
  SDL_EnableUNICODE(0);
  // Keys pressed during the prompt are cleared so that later key checks do not see them.
  vider_touches();
  delete ligne;
  return copie(texte.retournertexte());
}

// Up stops at `INT_MAX` and down stops at 0. Digits append: 12 then '3' gives 123. Backspace drops
// the last digit: 123 becomes 12.
bool saisir_chiffre(int& nombre, SDLKey touche, Uint16 caractere) {
  bool fini = touche == SDLK_RETURN;
  if (touche == SDLK_UP && nombre < INT_MAX) ++nombre;
  if (touche == SDLK_DOWN && nombre > 0) --nombre;
  if (caractere >= '0' && caractere <= '9') {
    int chiffre = caractere - '0';
    // A digit that would overflow the number is refused.
    if (nombre <= (INT_MAX - chiffre) / 10) nombre = nombre * 10 + chiffre;
  } else if (touche == SDLK_BACKSPACE) {
    nombre = (nombre - nombre % 10) / 10;
  }
  return fini;
}

// The third argument is not read; the number always starts at 100.
int relever_nombre(const char* enonce, const char* nom, int) {
  int32_t nombre = 100;
  SDL_Surface* ecran = general::ecran;
  const int W = ecran ? ecran->w : 0, H = ecran ? ecran->h : 0;
  ecriture2 titre(general::Police, P_char(enonce ? enonce : ""), general::origine);
  int t = titre.nb_ligne > 0 && titre.image[0] ? titre.image[0]->w : 0;
  titre.position.x = static_cast<Sint16>(W / 2 - t / 2);
  titre.position.y = static_cast<Sint16>(W / 8);
  SDL_Rect place = {static_cast<Sint16>(W / 4 - t / 2), static_cast<Sint16>(H / 2), 0, 0};
  CompteurNumerique2 compteur(nom, &nombre, place);
  bool ouvert = true;
  while (ouvert) {
    SDL_EnableUNICODE(1);
    // At most one event is handled per pass, and only key presses; the number goes through an int
    // copy for `saisir_chiffre`.
    if (SDL_PollEvent(&general::event) && general::event.type == SDL_KEYDOWN) {
      int n = nombre;
      if (saisir_chiffre(n, general::event.key.keysym.sym, general::event.key.keysym.unicode)) ouvert = false;
      nombre = n;
    }
    if (ecran) SDL_FillRect(ecran, nullptr, SDL_MapRGB(ecran->format, 0, 122, 0));
    titre.comportement();
    compteur.comportement();
    Horloge::flip(ecran);
    SDL_EnableUNICODE(0);
  }
  vider_touches();
  // Mouse state is cleared as well as keys.
  std::memset(Souris, 0, sizeof Souris);
  return nombre;
}
