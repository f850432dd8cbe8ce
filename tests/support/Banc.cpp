/*
 * Runs each test in a fresh temporary folder made the working directory, with dummy SDL video and
 * audio drivers, a 960 x 544 screen, the virtual clock and the sound recorder; TearDown returns to
 * the earlier directory and removes the folder. Helpers write files and one-colour PNGs there,
 * read pixels, push key events, drive the two properties dialogs through the frame hook, report
 * heap use and build a silent WAV.
 */
#include "Banc.h"

#include <malloc.h>
#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own allocator counts what it holds; glibc's sees none of it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <cstring>
#include <fstream>

#include "editor/CreerPerso.h"
#include "editor/ProprieteMap.h"
#include "engine/Constantes.h"
#include "engine/Fonctions.h"
#include "Png.h"

namespace fs = std::filesystem;

void Banc::SetUp() {
  // Kept so that TearDown can return here before removing the temporary folder.
  ancien_ = fs::current_path();
  // mkdtemp replaces the XXXXXX in place with a unique suffix and creates the folder. A null
  // result fails the setup.
  char modele[] = "/tmp/banc-XXXXXX";
  ASSERT_NE(::mkdtemp(modele), nullptr);
  dossier_ = modele;
  fs::current_path(dossier_);
  // An overwrite flag of 0 keeps any driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
  if (!TTF_WasInit()) TTF_Init();
  general::ecran = SDL_SetVideoMode(960, 544, 32, SDL_HWSURFACE | SDL_DOUBLEBUF);
  ASSERT_NE(general::ecran, nullptr);
  Horloge::utiliser_horloge_virtuelle(true);
  // Clears any frame hook an earlier test left behind.
  Horloge::crochet_image(nullptr);
  Son::utiliser_enregistreur(true);
}

void Banc::TearDown() {
  Horloge::crochet_image(nullptr);
  fs::current_path(ancien_);
  // The error_code overload keeps a failed removal from throwing during teardown.
  std::error_code ec;
  fs::remove_all(dossier_, ec);
}

void Banc::copier_donnees() {
  fs::copy(GAME_DATA_DIR, dossier_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // A game played by hand in the data folder leaves its save slots there;
  // every test starts from none.
  for (const auto& e : fs::directory_iterator(dossier_)) {
    const std::string n = e.path().filename().string();
    // Only names longer than four characters that end in ".sav" are removed, such as
    // "Systeme1.sav".
    if (n.size() > 4 && n.compare(n.size() - 4, 4, ".sav") == 0) fs::remove(e.path());
  }
}

void Banc::ecrire_fichier(const std::string& nom, const std::string& contenu) {
  // Names are relative to the test folder. Parent folders are created so that nested names like
  // "Fonds/test/1.png" work.
  fs::path p = dossier_ / nom;
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << contenu;
}

void Banc::ecrire_png(const std::string& nom, int w, int h, Uint32 rgba) {
  fs::path p = dossier_ / nom;
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  // With these masks red is the lowest byte, so 0xFF00FF00 is opaque green and 0xFF0000FF is
  // opaque red.
  SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
  SDL_FillRect(s, nullptr, rgba);
  ASSERT_TRUE(Png::ecrire(p.string(), s));
  SDL_FreeSurface(s);
}

void lire_rgb(SDL_Surface* s, int x, int y, Uint8& r, Uint8& g, Uint8& b) {
  SDL_LockSurface(s);
  SDL_GetRGB(obtenirPixel(s, x, y), s->format, &r, &g, &b);
  SDL_UnlockSurface(s);
}

void pousser_touche(SDLKey k, Uint16 unicode) {
  // The event starts zeroed, and the same event is pushed twice, switched from press to release.
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = k;
  e.key.keysym.unicode = unicode;
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
}

namespace {

// How many times `fichier` was written; `ferme` tells whether the dialog closed.
int retour_tape_apres_un_deplacement(void (*dialogue)(), int montees, const std::string& fichier, bool& ferme) {
  int image = 0, ecrits = 0;
  // With 3 moves, derniere = 84. Up is pushed on frames 60, 72 and 84 (every 12th frame after 48),
  // and Return is pushed on frame 84.
  const int derniere = 12 * (4 + montees);
  // The file is removed on each check, so each write is counted separately, even when the same
  // file is written twice.
  auto relever = [&] {
    std::error_code ec;
    if (fs::remove(fichier, ec)) ++ecrits;
  };
  // Clears the event, key states and quit flag, so that state from earlier code cannot reach the
  // dialog.
  general::event = SDL_Event{};
  std::memset(Touches, 0, sizeof Touches);
  general::continuer = true;
  Horloge::crochet_image([&] {
    relever();
    // 400 frames after the last tap, the quit flag is cleared to end the dialog. A flag still true
    // afterwards means the dialog closed on its own.
    if (++image > derniere + 400) general::continuer = false;
    if (image <= 12 * 4 || image > derniere || image % 12 != 0) return;
    pousser_touche(SDLK_UP);
    if (image == derniere) pousser_touche(SDLK_RETURN);
  });
  dialogue();
  Horloge::crochet_image(nullptr);
  // A last check catches a write made on the dialog's final frame.
  relever();
  ferme = general::continuer;
  general::continuer = true;
  return ecrits;
}

}  // namespace

void retour_tape_dans_les_deux_dialogues() {
  bool ferme = false;
  general::nom_map = "Tape";
  EXPECT_EQ(retour_tape_apres_un_deplacement(proprietemap, 3, "Tape.map", ferme), 1);
  EXPECT_TRUE(ferme) << "map dialog";
  general::nom_perso = "Tape";
  EXPECT_EQ(retour_tape_apres_un_deplacement(proprieteperso, 2, "Tape", ferme), 1);
  EXPECT_TRUE(ferme) << "character dialog";
}

long octets_tenus() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
  // uordblks counts bytes in use in arena chunks and hblkhd counts bytes in mmapped blocks;
  // together they give the bytes held.
  const struct mallinfo2 m = mallinfo2();
  return static_cast<long>(m.uordblks + m.hblkhd);
#endif
}

// A short silent 8-bit mono WAV, enough for the mixer to play as music.
std::string wav_muet() {
  auto mot = [](uint32_t v, int n) {
    std::string b;
    for (int i = 0; i < n; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
  };
  // 4410 one-byte samples at 44100 Hz last 0.1 s.
  const uint32_t n = 4410;
  // The RIFF size is 36 + n, which covers everything after its first 8 bytes. The format chunk
  // gives PCM, 1 channel, 44100 Hz, 44100 bytes per second, 1-byte blocks and 8 bits; 0x80 is
  // silence for unsigned 8-bit samples.
  return "RIFF" + mot(36 + n, 4) + "WAVEfmt " + mot(16, 4) + mot(1, 2) + mot(1, 2) + mot(44100, 4) +
         mot(44100, 4) + mot(1, 2) + mot(8, 2) + "data" + mot(n, 4) + std::string(n, '\x80');
}
