/*
 * Runs the whole program under a script and holds the test scenarios built on it. Script::lancer
 * puts a per-frame hook on Horloge that counts frames and runs the queued steps one by one, each
 * after its wait and its condition; it then calls SDL_main and removes the hook once SDL_main
 * returns. The scenarios queue keys and screen checks. pixel, texte_a and lignes_a render text
 * with general::Police and compare its ink against general::ecran. sous_les_rangees runs a dialog
 * directly under its own hook and stops it by clearing general::continuer.
 */
#include "Script.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "battle/Perso.h"
#include "editor/CreerPerso.h"
#include "editor/ProprieteMap.h"
#include "engine/Demarrage.h"
#include "engine/Logos.h"
#include "engine/Saisie.h"
#include "menus/EcranTitre.h"

int Script::lancer() {
  Horloge::crochet_image([this] {
    ++images_;
    if (etapes_.empty()) {
      // Once the steps run dry, a quit event is pushed after 2000 idle frames; the counter is
      // reset, so another one follows every 2000 frames until the program stops.
      if (++depuis_ > 2000) {
        depuis_ = 0;
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
      }
      return;
    }
    // depuis_ counts frames since the previous step ran, so a step with attente 10 runs on the
    // tenth frame after it; attente 0 or 1 runs on the next frame.
    if (++depuis_ < etapes_.front().attente) return;
    const auto& condition = etapes_.front().condition;
    if (condition && !condition()) {
      // A condition that never comes closes the window rather than hang.
      if (depuis_ > 30000) {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
      }
      return;
    }
    depuis_ = 0;
    // The function is moved out and its entry popped before the call, so nothing in the call still
    // refers to a deque element that pop_front has destroyed.
    auto f = std::move(etapes_.front().f);
    etapes_.pop_front();
    f();
  });
  int r = SDL_main(0, nullptr);
  // Cleared after the run so later frames in the same process no longer reach this Script.
  Horloge::crochet_image(nullptr);
  return r;
}

namespace {

std::string octets(const char* nom) {
  std::ifstream f(nom, std::ios::binary);
  // Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void accord_editeur() {
  for (int i = 0; i < taille_accord(); ++i) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    // Every key of the chord is pushed in the same frame, with both its symbol and its character.
    e.key.keysym.sym = static_cast<SDLKey>(ACCORD_EDITEUR[i]);
    e.key.keysym.unicode = static_cast<Uint16>(ACCORD_EDITEUR[i]);
    SDL_PushEvent(&e);
  }
}

// Types a text into a prompt that takes one key a frame, no faster than it
// reads them: SDL's event queue holds only so many.
void taper_lentement(Script& s, const std::string& t, int attente) {
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    // Capital letters are sent as the lowercase key symbol, while the character keeps the case.
    // The first key waits `attente` frames and each later key waits 2.
    const SDLKey k = static_cast<SDLKey>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    s.puis(i == 0 ? attente : 2, [k, c] { pousser_touche(k, static_cast<Uint8>(c)); });
  }
}

}  // namespace

std::vector<long> memoire_des_tours_editeur(int tours) {
  // Saves "Soldat" to file so that the character step of each round finds it.
  general::nom_perso = "Soldat";
  EXPECT_TRUE(SauvegarderPerso());
  std::vector<long> tenus;
  Script s;
  for (int t = 0; t < tours; ++t) {
    s.puis(4 + NB_IMAGES_LOGOS, accord_editeur);
    s.touche(SDLK_RETURN, 10);  // the map "Aucun"
    // Measured 20 frames after the map is chosen, while the editor is open and before the
    // hand-over key. tenus is filled only while lancer runs.
    s.puis(20, [&tenus] {
      tenus.push_back(octets_tenus());
      pousser_touche(SDLK_RETURN);  // the hand-over
    });
    s.touche(SDLK_RETURN, 10);  // "Soldat"
    s.touche(SDLK_RETURN, 10);  // leaving the character editor
  }
  s.fermer(20);
  EXPECT_EQ(s.lancer(), 0);
  return tenus;
}

void carte_abimee_quittee_par_entree() {
  // The longest name whose copy can still be made beside it.
  const std::string nom = "Aucun" + std::string(NOM_MAP_MAX - 5 - 7, 'W'), carte = nom + ".map";
  const std::string plaine = octets("Plaine.map");
  ASSERT_GT(plaine.size(), 4u);
  // The first four bytes become 0xFF and the rest of the demo plain is kept, which is why it must
  // be longer than 4 bytes.
  const std::string abimee = std::string("\xFF\xFF\xFF\xFF", 4) + plaine.substr(4);
  std::ofstream(carte, std::ios::binary) << abimee;
  // The notice as the font draws it, in Latin-1 bytes. The stderr check below looks for the same
  // words in UTF-8.
  const std::string avis = carte + " est ab\xEEm\xE9" "e : copie gard\xE9" "e dans " + carte + ".abimee";
  int attente = 0;
  std::vector<std::string> vues;
  Script s;
  s.puis(4 + NB_IMAGES_LOGOS, accord_editeur);
  taper_lentement(s, nom.substr(5), 10);  // after the prompt's "Aucun"
  s.touche(SDLK_RETURN, 2);
  // Polls every frame until the centred notice is found, or gives up after 100 tries so the script
  // goes on.
  s.quand(1, [&] {
    vues = lignes_a(avis, -1);
    return !vues.empty() || ++attente > 100;
  }, [] {});
  s.touche(SDLK_RETURN, 80);  // the notice gone, the hand-over
  s.fermer(20);
  // Captures stderr only around the run.
  testing::internal::CaptureStderr();
  EXPECT_EQ(s.lancer(), 0);
  const std::string erreurs = testing::internal::GetCapturedStderr();
  EXPECT_GT(vues.size(), 1u) << "the whole notice, within the screen";
  EXPECT_NE(erreurs.find(carte + " est ab\xC3\xAEm\xC3\xA9" "e : copie gard\xC3\xA9" "e dans " + carte + ".abimee\n"),
            std::string::npos) << erreurs;
  // The copy must hold the damaged bytes exactly, while the map file itself ends up different from
  // them.
  EXPECT_EQ(octets((carte + ".abimee").c_str()), abimee);
  EXPECT_NE(octets(carte.c_str()), abimee) << "Return saved the editor's map, as ever";
}

void alerte_du_createur_au_nom_le_plus_long() {
  // The name is TEXTE_SAISI_MAX bytes long. The prompt already holds "Soldat", so only the rest is
  // typed.
  const std::string nom = "Soldat" + std::string(TEXTE_SAISI_MAX - 6, 'W');
  std::vector<std::string> vues;
  Script s;
  s.puis(4 + NB_IMAGES_LOGOS, accord_editeur);
  s.touche(SDLK_RETURN, 10);  // the map "Aucun"
  s.touche(SDLK_RETURN, 20);  // the hand-over
  taper_lentement(s, nom.substr(6), 10);  // after the prompt's "Soldat"
  s.touche(SDLK_RETURN, 2);
  s.touche(SDLK_RETURN, 10);  // the new character's sex
  s.puis(20, [&] {
    std::filesystem::create_directory(nom);  // nothing can be written there
    pousser_touche(SDLK_RETURN);
  });
  s.puis(10, [&] {
    vues = lignes_a("Sauvegarde impossible : " + nom + " (Echap : quitter sans sauvegarder)", 500);
    pousser_touche(SDLK_ESCAPE);
  });
  s.fermer(20);
  EXPECT_EQ(s.lancer(), 0);
  EXPECT_GT(vues.size(), 1u) << "the whole message, within the screen";
}

namespace {

// The screen under the dialog's first `rangees` rows on its fifth frame;
// empty when the row above them does not start with `debut`.
std::vector<Uint32> sous_les_rangees(void (*dialogue)(), int rangees, const std::string& debut) {
  std::vector<Uint32> vu;
  int image = 0;
  // Clears any event left from before, so it does not reach the dialog.
  general::event = SDL_Event{};
  Horloge::crochet_image([&] {
    // Only the fifth frame is examined. Clearing continuer then ends the dialog whether or not the
    // row matched.
    if (++image != 5) return;
    const int h = TTF_FontHeight(general::Police);
    // With rangees 4, the row at 3h must start with `debut`, and every pixel from row 4h to the
    // bottom is captured.
    if (texte_a(debut, 0, (rangees - 1) * h))
      for (int y = rangees * h; y < general::ecran->h; ++y)
        for (int x = 0; x < general::ecran->w; ++x) {
          const SDL_Color c = pixel(x, y);
          // Packed as 0xRRGGBB, so two captures compare pixel for pixel.
          vu.push_back(c.r << 16 | c.g << 8 | c.b);
        }
    general::continuer = false;
  });
  dialogue();
  Horloge::crochet_image(nullptr);
  general::continuer = true;
  return vu;
}

}  // namespace

void rangees_sous_un_long_nom_intactes() {
  general::Police = TTF_OpenFont(GAME_DATA_DIR "/police.ttf", 18);
  ASSERT_NE(general::Police, nullptr);
  general::continuer = true;
  general::nom_map = "Court";
  const std::vector<Uint32> carte = sous_les_rangees(proprietemap, 4, "Nom de la map : Court");
  general::nom_map = std::string(150, 'M').c_str();
  // Requiring a non-empty short-name capture keeps a missed header row from passing as two equal
  // empty vectors.
  EXPECT_TRUE(!carte.empty() && sous_les_rangees(proprietemap, 4, "Nom de la map : MMMM") == carte);
  general::nom_perso = "Court";
  const std::vector<Uint32> perso = sous_les_rangees(proprieteperso, 5, "Nom du Perso :Court");
  general::nom_perso = std::string(200, 'P').c_str();
  EXPECT_TRUE(!perso.empty() && sous_les_rangees(proprieteperso, 5, "Nom du Perso :PPPP") == perso);
  TTF_CloseFont(general::Police);
  general::Police = nullptr;
}

SDL_Color pixel(int x, int y) {
  SDL_Color c{};
  lire_rgb(general::ecran, x, y, c.r, c.g, c.b);
  return c;
}

namespace {

// True when every inked pixel of the rendered line falls on the screen, white.
bool encre_a(SDL_Surface* s, int x, int y) {
  SDL_Surface* e = general::ecran;
  bool ok = true;
  int encre = 0;
  SDL_LockSurface(s);
  for (int j = 0; j < s->h && ok; ++j)
    for (int i = 0; i < s->w && ok; ++i) {
      // The Solid render is an 8-bit surface: a non-zero palette index marks ink, addressed as row
      // j times pitch plus column i.
      bool plein = static_cast<Uint8*>(s->pixels)[j * s->pitch + i] != 0;
      if (!plein) continue;
      ++encre;
      ok = x + i >= 0 && x + i < e->w && y + j >= 0 && y + j < e->h;
      SDL_Color c = ok ? pixel(x + i, y + j) : SDL_Color{};
      ok = ok && c.r == general::Blanc.r && c.g == general::Blanc.g && c.b == general::Blanc.b;
    }
  SDL_UnlockSurface(s);
  // A render with no ink never counts as found.
  return ok && encre > 0;
}

}  // namespace

bool texte_a(const std::string& texte, int x, int y) {
  SDL_Surface* s = TTF_RenderText_Solid(general::Police, texte.c_str(), SDL_Color{255, 255, 255, 0});
  if (!s) return false;
  const bool ok = encre_a(s, x, y);
  SDL_FreeSurface(s);
  return ok;
}

std::vector<std::string> lignes_a(const std::string& texte, int x) {
  const int W = general::ecran->w, H = general::ecran->h;
  std::vector<std::string> lignes;
  int y = -1;  // the first line's row is looked for
  size_t p = 0;
  while (p < texte.size()) {
    bool vue = false;
    // Tries the longest rest of the text first and drops one byte at a time, so each line found is
    // the longest piece drawn there. Pieces wider than the screen are skipped.
    for (size_t n = texte.size() - p; n > 0 && !vue; --n) {
      const std::string l = texte.substr(p, n);
      int w = 0, h = 0;
      if (TTF_SizeText(general::Police, l.c_str(), &w, &h) != 0 || w > W) continue;
      SDL_Surface* s = TTF_RenderText_Solid(general::Police, l.c_str(), SDL_Color{255, 255, 255, 0});
      if (!s) continue;
      const int lx = x < 0 ? (W - w) / 2 : x;
      // The first line is searched at every row from 0 to H minus its height. Each later line is
      // checked only at the row just under the one before it.
      for (int ly = y < 0 ? 0 : y; ly <= (y < 0 ? H - s->h : y) && !vue; ++ly)
        if (encre_a(s, lx, ly)) {
          vue = true;
          y = ly + s->h;
          lignes.push_back(l);
          p += n;
        }
      SDL_FreeSurface(s);
    }
    // Any piece that is not found makes the whole result empty.
    if (!vue) return {};
    while (p < texte.size() && texte[p] == ' ') ++p;
  }
  return lignes;
}
