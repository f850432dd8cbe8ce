#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "Banc.h"
#include "sound/Son.h"

using SonTest = Banc;

TEST_F(SonTest, RecorderKeepsCallsAndMissingOrDamagedFilesGiveNull) {
  ecrire_fichier("Fonds/vent.wav", wav_muet());
  ecrire_fichier("vide.wav", "");
  ecrire_fichier("abime.wav", wav_muet().substr(0, 30));
  EXPECT_EQ(Son::charger("absent.wav"), nullptr);
  EXPECT_EQ(Son::charger("vide.wav"), nullptr);
  EXPECT_EQ(Son::charger("abime.wav"), nullptr);
  Son::Echantillon* e = Son::charger("fonds/VENT.wav");
  ASSERT_NE(e, nullptr);
  Son::effacer_appels();
  Son::jouer(12, e);
  Son::volume(12, 300);  // clamped to the 0-255 scale
  Son::jouer(13, nullptr);
  ASSERT_EQ(Son::appels().size(), 2u);
  EXPECT_EQ(Son::appels()[0].operation, "play");
  EXPECT_EQ(Son::appels()[0].canal, 12);
  EXPECT_EQ(Son::appels()[1].valeur, 255);
  Son::liberer(e);

  Son::Flux* f = Son::ouvrir_flux("Fonds/vent.wav");
  ASSERT_NE(f, nullptr);
  Son::jouer_flux(f);
  Son::arreter_flux(f);
  Son::fermer_flux(f);
  EXPECT_EQ(Son::appels().back().operation, "stream_close");
  EXPECT_EQ(Son::ouvrir_flux("rien.wav"), nullptr);
  Son::jouer_flux(nullptr);  // nothing, no crash
}

TEST(SonReel, PlaysSilentlyOnTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0);
  Son::utiliser_enregistreur(false);
  EXPECT_TRUE(Son::initialiser(44100, 128));
  char vide[] = "/tmp/son-XXXXXX";
  ::close(::mkstemp(vide));
  EXPECT_EQ(Son::charger(vide), nullptr);  // the mixer cannot decode it either
  std::remove(vide);
  Son::jouer(10, nullptr);
  Son::volume(10, 128);
  Son::arreter(10);
  SDL_Quit();
}

// With the mixer open, a header its converter cannot take (no channel, a rate
// of a few hertz or of millions) killed the game, and a damaged ambience gave
// a stream that played nothing. Each file is tried in a child, so that a
// crash fails the test and not the run.
TEST_F(SonTest, MixerOpenTakesOnlyWhatItsConverterCan) {
  auto wav = [](int canaux, Uint32 frequence) {
    std::string w = wav_muet();
    w[22] = static_cast<char>(canaux);
    for (int i = 0; i < 4; ++i) w[24 + i] = static_cast<char>(frequence >> (8 * i));
    return w;
  };
  // SDL reads 16 bytes of the first format record, however short, not the whole one after it.
  const std::string court = wav_muet().insert(12, wav(0, 44100).substr(12, 23)).replace(16, 1, "\x0f", 1);
  const std::pair<std::string, bool> cas[] = {{wav(0, 44100), false}, {wav(1, 0), false},   {wav(1, 1), false},
                                              {wav(1, 200), false},   {wav(1, 100000000), false},
                                              {"du texte", false},   {wav_muet().substr(0, 60), false},
                                              {court, false},         {wav(2, 8000), true}};
  for (const auto& [octets, son] : cas)
    for (bool flux : {false, true}) {
      ecrire_fichier("Ambiance.wav", octets);
      const pid_t p = ::fork();
      if (p == 0) {
        Son::utiliser_enregistreur(false);
        const bool ouvert = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Son::initialiser(44100, 128);
        const bool lu = flux ? Son::ouvrir_flux("Ambiance.wav") != nullptr : Son::charger("Ambiance.wav") != nullptr;
        ::_exit(ouvert && lu == son ? 0 : 1);
      }
      int etat = 0;
      ::waitpid(p, &etat, 0);
      EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0)
          << (flux ? "stream " : "sample ") << octets.size() << " bytes, signal "
          << (WIFSIGNALED(etat) ? WTERMSIG(etat) : 0);
    }
}
