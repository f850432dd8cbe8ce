// Sounds come from the data folder, where a map maker can drop anything:
// whatever bytes a .wav holds, the sound layer hands the mixer, open as in
// the game, only what it can convert, as a sample and as the ambience, and
// what it hands over loads, plays and frees.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Dossier.h"
#include "sound/Son.h"

namespace {
std::atomic<int> passes{0};
void compter(void*, Uint8*, int) { ++passes; }

bool melangeur() {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_AUDIO) != 0 || !Son::initialiser(44100, 128)) std::abort();
  Mix_SetPostMix(compter, nullptr);
  return true;
}

// The mixer's thread converts a stream as it plays: two whole passes make
// sure one began after the play.
void ecouter() {
  const int avant = passes;
  while (passes < avant + 2) SDL_Delay(1);
}

void ecrire_mot(std::string& s, uint32_t v, int n) {
  for (int i = 0; i < n; ++i) s += static_cast<char>(v >> (8 * i));
}

// The format record from the input's first bytes: any encoding, channel
// count, rate, depth and block size.
std::string format(const uint8_t* d) {
  static const uint16_t codages[] = {1, 1, 2, 0x11};
  static const uint16_t profondeurs[] = {8, 16, 4, 16};
  const uint16_t codage = (d[0] & 0x80) ? d[0] & 0x7F : codages[d[0] & 3];
  const uint16_t canaux = static_cast<uint16_t>(d[1] | d[2] << 8);
  const uint32_t frequence = d[3] | d[4] << 8 | d[5] << 16 | uint32_t{d[6]} << 24;
  const uint16_t bits = (d[7] & 0x80) ? d[7] & 0x7F : profondeurs[d[7] & 3];
  const uint16_t bloc = static_cast<uint16_t>(d[8] | d[9] << 8);
  std::string fmt;
  ecrire_mot(fmt, codage, 2);
  ecrire_mot(fmt, canaux, 2);
  ecrire_mot(fmt, frequence, 4);
  ecrire_mot(fmt, frequence * canaux * bits / 8, 4);
  ecrire_mot(fmt, bloc, 2);
  ecrire_mot(fmt, bits, 2);
  return fmt;
}

std::string morceau(const char* nom, const std::string& contenu) {
  std::string m = nom;
  ecrire_mot(m, static_cast<uint32_t>(contenu.size()), 4);
  return m + contenu;
}

std::string riff(const std::string& morceaux) {
  std::string w = "RIFF";
  ecrire_mot(w, static_cast<uint32_t>(4 + morceaux.size()), 4);
  return w + "WAVE" + morceaux;
}

// A well-formed file around the input: the format record, with extra bytes
// for the compressed encodings, and the rest as the data, so that the
// mixer's converter sees every header a real file could carry.
std::string wav_autour(const uint8_t* d, size_t taille) {
  const size_t extra = std::min<size_t>(d[10] % 48, taille - 11);
  const std::string reste(reinterpret_cast<const char*>(d) + 11, taille - 11);
  return riff(morceau("fmt ", format(d) + reste.substr(0, extra)) + morceau("data", reste.substr(extra)));
}

// Chunks laid out as a damaged file can: after the record's bytes, a count
// and as many bytes each naming a chunk: a format record (the input's, cut
// short or lengthened, or a plain stereo one), "fact", "LIST", one nobody
// knows, or the data, a length that may be odd, and a pad byte after it or
// none. What is left of the input fills them.
std::string morceaux_autour(const uint8_t* d, size_t taille) {
  if (taille < 12 || taille < 12 + size_t{d[11]} % 6 + 1) return {};
  const size_t nombre = d[11] % 6 + 1;
  const uint8_t stereo[] = {1, 2, 0, 0x44, 0xAC, 0, 0, 1, 4, 0};
  const std::string sain = format(stereo);
  std::string reste(reinterpret_cast<const char*>(d) + 12 + nombre, taille - 12 - nombre);
  auto prendre = [&reste](size_t n) {
    std::string p = reste.substr(0, n);
    reste.erase(0, p.size());
    return p + std::string(n - p.size(), '\0');
  };
  static const char* const noms[] = {"fact", "LIST", "junk"};
  std::string w;
  for (size_t i = 0; i < nombre; ++i) {
    const uint8_t c = d[12 + i];
    const size_t longueur = (c >> 3) & 0x0F;
    const int sorte = c & 7;
    if (sorte < 3) {
      // 8 to 23 bytes of a record of 16.
      std::string r = (sorte == 1 ? sain : format(d)) + prendre(8);
      w += morceau("fmt ", r.substr(0, longueur + 8));
    } else if (sorte < 6) {
      w += morceau(noms[sorte - 3], prendre(longueur));
    } else {
      w += morceau("data", sorte == 6 ? prendre(reste.size()) : prendre(longueur));
    }
    if (c & 0x80) w += '\0';
  }
  return riff(w);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static bool ok = melangeur();
  (void)ok;
  dossier_propre("son");
  if (taille < 1) return 0;
  // The first byte: a file built around the rest (one format record and
  // the data, or chunks laid out by the rest) or the rest as it is, the
  // sample or the ambience, played until the mixer has mixed it or not.
  const uint8_t choix = donnees[0];
  ++donnees;
  --taille;
  std::string octets;
  if (choix & 1) {
    if (taille < 11) return 0;
    octets = (choix & 8) ? morceaux_autour(donnees, taille) : wav_autour(donnees, taille);
  } else {
    octets.assign(reinterpret_cast<const char*>(donnees), taille);
  }
  FILE* f = std::fopen("Ambiance.wav", "wb");
  if (!f) std::abort();
  std::fwrite(octets.data(), 1, octets.size(), f);
  std::fclose(f);
  const bool jouer = choix & 4;
  if (choix & 2) {
    if (Son::Flux* m = Son::ouvrir_flux("Ambiance.wav")) {
      if (jouer) {
        Son::jouer_flux(m);
        ecouter();
        Son::arreter_flux(m);
      }
      Son::fermer_flux(m);
    }
  } else if (Son::Echantillon* e = Son::charger("Ambiance.wav")) {
    if (jouer) {
      Son::jouer(10, e);
      ecouter();
      Son::arreter(10);
    }
    Son::liberer(e);
  }
  return 0;
}
