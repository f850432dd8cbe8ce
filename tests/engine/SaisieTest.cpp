/*
 * Drives the text, map-name and number prompts with simulated keys, checking what they return and
 * what they draw. Each prompt runs its own frame loop, so taper must be called first: it installs
 * a frame hook that pushes one queued key on every odd frame and runs apres_ just before it,
 * letting a test sample the screen mid-prompt. saisir_chiffre is also called directly to check
 * number clamping. The fixture opens the font the prompts draw with and resets general::continuer,
 * which a window close clears.
 */
#include <climits>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Banc.h"
#include "Script.h"
#include "battle/Perso.h"
#include "editor/NomFichier.h"
#include "engine/Constantes.h"
#include "engine/Saisie.h"

namespace {

using Touche = std::pair<SDLKey, Uint16>;

// Types the keys one at a time from the frame hook (a press and a release
// every other frame, as fast as the prompt takes them), then presses Return
// forever so a prompt that ignores a key cannot hang the test.
class Saisie : public Banc {
 protected:
  void SetUp() override {
    Banc::SetUp();
    general::Police = TTF_OpenFont(GAME_DATA_DIR "/police.ttf", 18);
    ASSERT_NE(general::Police, nullptr);
    general::continuer = true;
  }
  void TearDown() override {
    if (general::Police) TTF_CloseFont(general::Police);
    general::Police = nullptr;
    general::continuer = true;
    Banc::TearDown();
  }
  void taper(std::deque<Touche> touches) {
    touches_ = std::move(touches);
    Horloge::remise_a_zero_images();
    Horloge::crochet_image([this] {
      // Even frames only redraw, so each key is handled before the next arrives.
      if (Horloge::nb_images() % 2 == 0) return;
      if (apres_) apres_();
      if (touches_.empty()) {
        pousser_touche(SDLK_RETURN, 13);
        return;
      }
      auto [k, u] = touches_.front();
      touches_.pop_front();
      // SDLK_UNKNOWN in the queue stands for the window's close button and is sent as SDL_QUIT,
      // not as a key.
      if (k == SDLK_UNKNOWN) {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
      } else {
        pousser_touche(k, u);
      }
    });
  }
  // relever_texte returns a new[] array owned by the caller.
  std::string texte(const char* base, std::deque<Touche> touches) {
    taper(std::move(touches));
    char* t = relever_texte("Nom : ", base);
    std::string r = t;
    delete[] t;
    return r;
  }
  std::deque<Touche> touches_;
  std::function<void()> apres_;
};

// Casting through unsigned char keeps bytes above 127 from sign-extending into the Uint16
// character.
Touche lettre(char c) { return {static_cast<SDLKey>(c), static_cast<Uint16>(static_cast<unsigned char>(c))}; }
const Touche effacer = {SDLK_BACKSPACE, 8};
const Touche fermer = {SDLK_UNKNOWN, 0};  // the window's close button

bool couleur(int x, int y, int r, int g, int b) {
  Uint8 rr, gg, bb;
  lire_rgb(general::ecran, x, y, rr, gg, bb);
  return rr == r && gg == g && bb == b;
}

}  // namespace

TEST_F(Saisie, TypedLetterFollowsTheDefaultTextAndReturnGivesIt) {
  bool gris = false;
  // Records whether this pixel was ever gray while the prompt was shown.
  apres_ = [&] { gris = gris || couleur(959, 543, 122, 122, 122); };
  EXPECT_EQ(texte("Aucun", {lettre('x')}), "Aucunx");
  EXPECT_TRUE(gris);
}

TEST_F(Saisie, BackspaceStopsAtASingleSpace) {
  std::deque<Touche> t(4, effacer);
  // Four backspaces strip "ucun" and leave "A". A fifth leaves a single space rather than an empty
  // string, and further ones keep it.
  EXPECT_EQ(texte("Aucun", t), "A");
  t.push_back(effacer);
  EXPECT_EQ(texte("Aucun", t), " ");
  t.push_back(effacer);
  EXPECT_EQ(texte("Aucun", t), " ");
}

TEST_F(Saisie, ReturnAtOnceGivesAFreshCopyOfTheDefault) {
  char base[] = "Nouvelle_map";
  taper({});
  char* t = relever_texte("Nom : ", base);
  EXPECT_STREQ(t, "Nouvelle_map");
  // The result is a new copy, and the default is left unchanged.
  EXPECT_NE(t, base);
  delete[] t;
  EXPECT_STREQ(base, "Nouvelle_map");
}

TEST_F(Saisie, OnlyPrintableLatin1CharactersAreTaken) {
  // Only 'a', 0xE9, '/' and 'b' are kept; control codes 27, 9, 1 and 127, the arrow's zero
  // character, 0x9B and 0x3A9 outside Latin-1 are all dropped.
  EXPECT_EQ(texte("", {{SDLK_ESCAPE, 27},
                       lettre('a'),
                       {SDLK_TAB, 9},
                       {SDLK_a, 1},
                       {SDLK_DELETE, 127},
                       {SDLK_UP, 0},
                       {SDLK_WORLD_73, 0xE9},
                       {SDLK_WORLD_0, 0x9B},
                       {SDLK_WORLD_1, 0x3A9},
                       lettre('/'),
                       lettre('b')}),
            "a\xE9/b");
}

TEST_F(Saisie, TextStopsAt255Bytes) {
  std::deque<Touche> t(260, lettre('z'));
  std::string r = texte("", t);
  // 260 typed letters give TEXTE_SAISI_MAX of them.
  EXPECT_EQ(r, std::string(TEXTE_SAISI_MAX, 'z'));
  t.push_front(effacer);  // the lone blank of a cleared name takes none of them
  // The result is TEXTE_SAISI_MAX + 1 bytes long.
  EXPECT_EQ(texte("a", t), " " + std::string(TEXTE_SAISI_MAX, 'z'));
}

TEST_F(Saisie, AMapNameTooLongForItsFileIsToldSo) {
  // One Return is refused with a message on stderr. The backspace then trims the NOM_MAP_MAX + 1
  // letters to NOM_MAP_MAX, and the hook's endless Returns accept that.
  taper({{SDLK_RETURN, 13}, effacer});
  testing::internal::CaptureStderr();
  const P_char nom = relever_nom_map("Nom : ", std::string(NOM_MAP_MAX + 1, 'm').c_str());
  const std::string erreurs = testing::internal::GetCapturedStderr();
  EXPECT_STREQ(nom.retournertexte(), std::string(NOM_MAP_MAX, 'm').c_str());
  EXPECT_NE(erreurs.find("refused: too long"), std::string::npos) << erreurs;
}

// A name as long as the prompt takes is read whole, within the screen.
TEST_F(Saisie, ALongNameIsShownWhole) {
  const std::string nom(TEXTE_SAISI_MAX, 'W');
  std::vector<std::string> vues;
  // Records how the full prompt line is split; more than one line means it wraps instead of
  // running off the screen.
  apres_ = [&] { vues = lignes_a("Nom : " + nom, 0); };
  EXPECT_EQ(texte(nom.c_str(), {}), nom);
  EXPECT_GT(vues.size(), 1u) << "the whole name, within the screen";
}

TEST_F(Saisie, WindowCloseEndsTheTextPromptWithTheCurrentText) {
  // Return is held down beforehand to show that the prompt clears it.
  Touches[SDLK_RETURN] = true;
  // The close arrives after 'q', so 'r' is never typed.
  EXPECT_EQ(texte("Aucun", {lettre('q'), fermer, lettre('r')}), "Aucunq");
  EXPECT_FALSE(general::continuer);
  EXPECT_FALSE(Touches[SDLK_RETURN]);

  // Already closing: a copy of the default, without a frame drawn.
  Horloge::remise_a_zero_images();
  // With general::continuer already false, the default is copied at once.
  char* t = relever_texte("Nom : ", "Aucun");
  EXPECT_STREQ(t, "Aucun");
  delete[] t;
  EXPECT_EQ(Horloge::nb_images(), 0u);
}

TEST_F(Saisie, NumberStartsAt100AndTakesDigitsArrowsAndBackspace) {
  bool vert = false;
  // Records whether this pixel was ever green during the number prompt.
  apres_ = [&] { vert = vert || couleur(0, 543, 0, 122, 0); };
  taper({lettre('5')});
  // The number starts at 100 and typing 5 appends a digit: 1005.
  EXPECT_EQ(relever_nombre("Veuillez choisir : ", "Points de vie : ", 10), 1005);
  EXPECT_TRUE(vert);
  taper({lettre('5'), effacer});
  EXPECT_EQ(relever_nombre("Q", "N", 10), 100);
  taper({effacer, effacer, effacer, effacer, {SDLK_DOWN, 0}, {SDLK_UP, 0}, {SDLK_UP, 0}, {SDLK_DOWN, 0}});
  // Backspaces take 100 to 10, 1, 0 and 0. Down then stays at 0, up, up gives 2, and down leaves
  // 1.
  EXPECT_EQ(relever_nombre("Q", "N", 10), 1);
}

TEST_F(Saisie, NumberPromptIgnoresWindowCloseAndClearsKeysAndButtons) {
  Touches[SDLK_RETURN] = true;
  Souris[SDL_BUTTON_LEFT] = true;
  taper({fermer, lettre('2')});
  // The close is ignored: 100 then '2' gives 1002.
  EXPECT_EQ(relever_nombre("Q", "N", 10), 1002);
  EXPECT_TRUE(general::continuer);
  EXPECT_FALSE(Touches[SDLK_RETURN]);
  EXPECT_FALSE(Souris[SDL_BUTTON_LEFT]);
}

TEST_F(Saisie, NumberNeverOverflows) {
  int n = 214748364;
  // 214748364 × 10 + 7 is exactly INT_MAX, so it is taken.
  saisir_chiffre(n, SDLK_7, '7');
  EXPECT_EQ(n, INT_MAX);
  // Appending 1 would overflow, so n is unchanged; UP at INT_MAX also stays put.
  saisir_chiffre(n, SDLK_1, '1');
  EXPECT_EQ(n, INT_MAX);
  saisir_chiffre(n, SDLK_UP, 0);
  EXPECT_EQ(n, INT_MAX);
  n = 214748364;
  // 2147483648 exceeds INT_MAX, so the 8 is dropped.
  saisir_chiffre(n, SDLK_8, '8');
  EXPECT_EQ(n, 214748364);
  n = 0;
  saisir_chiffre(n, SDLK_BACKSPACE, 8);
  EXPECT_EQ(n, 0);
  // Return reports that input is finished.
  EXPECT_TRUE(saisir_chiffre(n, SDLK_RETURN, 13));
  std::deque<Touche> neufs(15, lettre('9'));
  taper(neufs);
  int r = relever_nombre("Q", "N", 10);
  // Seven nines take 100 to 1009999999. An eighth would exceed INT_MAX, so the remaining nines are
  // dropped.
  EXPECT_EQ(r, 1009999999);
}
