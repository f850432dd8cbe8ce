#include "sound/Son.h"

#include <SDL_mixer.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <set>

#include "platform/Fichiers.h"
#include "platform/Utf8.h"

struct Son::Echantillon {
  Mix_Chunk* chunk = nullptr;
  std::string nom;
};
struct Son::Flux {
  Mix_Music* musique = nullptr;
  std::string nom;
};

namespace Son {
namespace {
bool enregistre = false;
bool pret = false;
std::vector<Appel> journal;

void noter(const char* op, int canal, const std::string& n, int v) {
  if (enregistre) journal.push_back(Appel{op, canal, n, v});
}

// Said once per file, so a missing sound does not flood stderr.
void signaler(const char* quoi, const char* raison) {
  static std::set<std::string> deja;
  if (deja.insert(quoi).second) std::fprintf(stderr, "sound: %s \"%s\"\n", raison, utf8(quoi).c_str());
}
void signaler_absent(const char* quoi) { signaler(quoi, "missing file"); }

int frequence_voulue = 44100;  // what the game asked for, until a mixer says otherwise

// The format record of a WAV, as both of SDL's readers take it.
struct Entete {
  int codage = -1;  // -1: no WAV
  Uint32 canaux = 0;
  Uint32 frequence = 0;
  Uint32 bits = 0;
};

// Walks the RIFF chunks up to the data as both of SDL's WAV readers do: no
// padding after an odd length, only "fact" and "LIST" before the format, the
// first "fmt " taken whatever follows, read as a record of 16 bytes however
// short it is, then every chunk skipped up to "data". A file they could read
// otherwise than this walk does is refused. A length the file cannot hold is
// never believed: SDL would first allocate what a damaged header claims (up
// to 4 GB), and the stream's reader seeks past the end for ever.
Entete lire_entete(const std::string& chemin) {
  Entete e;
  FILE* f = std::fopen(chemin.c_str(), "rb");
  if (!f) return e;
  auto lire = [f](unsigned char* o, size_t n) { return std::fread(o, 1, n, f) == n; };
  auto mot = [](const unsigned char* o, int n) {
    Uint32 v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | o[i];
    return v;
  };
  Entete lu;
  unsigned char t[16];
  const long taille = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
  // The sample reader also takes "WAVE" as the second word, and then reads
  // its chunks four bytes earlier.
  bool ok = taille >= 12 && std::fseek(f, 0, SEEK_SET) == 0 && lire(t, 12) && !std::memcmp(t, "RIFF", 4) &&
            std::memcmp(t + 4, "WAVE", 4) && !std::memcmp(t + 8, "WAVE", 4);
  for (long pos = 12; ok;) {
    ok = lire(t, 8);
    const Uint32 n = mot(t + 4, 4);
    if (!ok || Uint64{n} > Uint64(taille - pos - 8)) break;
    if (lu.codage >= 0 && !std::memcmp(t, "data", 4)) {
      e = lu;
      break;
    }
    if (lu.codage < 0 && std::memcmp(t, "fact", 4) && std::memcmp(t, "LIST", 4)) {
      if (std::memcmp(t, "fmt ", 4) || n < 16 || !lire(t, 16)) break;
      lu.codage = static_cast<int>(mot(t, 2));
      lu.canaux = mot(t + 2, 2);
      lu.frequence = mot(t + 4, 4);
      lu.bits = mot(t + 14, 2);
    }
    pos += 8 + long(n);
    ok = std::fseek(f, pos, SEEK_SET) == 0;
  }
  std::fclose(f);
  return e;
}

// SDL 1.2's converter, under both Mix_LoadWAV and Mix_LoadMUS, keeps its
// steps in a table of ten, adding one for each halving or doubling of the
// rate, and sizes its buffer in an int: a header it was not built for (no
// channel, a rate of a few hundred hertz or of millions) writes past the
// table and kills the game; so does a length that overflows once converted.
// Tried against the mixer open at several outputs, mono, stereo, 4 and 6
// channels within 16 times the output rate either way were all safe; the
// sounds of the world (8 to 192 kHz) sit well inside. The header is judged
// before SDL reads the whole file.
struct Sortie {
  int frequence = 44100;
  Uint16 format = MIX_DEFAULT_FORMAT;
  int canaux = 2;
};
Sortie sortie() {
  Sortie o;
  o.frequence = frequence_voulue;
  if (pret) Mix_QuerySpec(&o.frequence, &o.format, &o.canaux);
  return o;
}

bool entete_convertible(const Entete& e, const Sortie& o) {
  if (e.canaux != 1 && e.canaux != 2 && e.canaux != 4 && e.canaux != 6) return false;
  if (e.bits != 8 && e.bits != 16) return false;
  // Its widening to 4 or 6 channels breaks on an 8-bit output.
  if ((o.format & 0xFF) == 8 && o.canaux > 2 && e.canaux < Uint32(o.canaux)) return false;
  return e.frequence * Uint64{16} >= Uint64(o.frequence) && e.frequence <= Uint64(o.frequence) * 16;
}

// What SDL made of the file is judged again before a converter is built on
// it: should its reading ever part from the walk above, a format the
// converter cannot take stops here rather than in the converter.
bool format_convertible(const SDL_AudioSpec& s, const Sortie& o) {
  if (s.format != AUDIO_U8 && s.format != AUDIO_S16LSB) return false;
  Entete e;
  e.canaux = s.channels;
  e.frequence = s.freq > 0 ? Uint32(s.freq) : 0;
  e.bits = s.format & 0xFF;
  return entete_convertible(e, o);
}

// `octets` is the decoded length a sample converts whole.
bool longueur_convertible(const SDL_AudioSpec& s, Uint32 octets, const Sortie& o) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, s.format, s.channels, s.freq, o.format, Uint8(o.canaux), o.frequence) < 0) return false;
  return Uint64{octets} * Uint64(cvt.len_mult) <= Uint64{INT_MAX};
}

// The verdict is the mixer's, with it open or not (the recorder, no sound
// card): a sound that cannot be decoded is null either way, so the shared
// sounds stand in for it whatever plays them. Only plain PCM: the mixer's
// stream reads nothing else, and SDL's readers of compressed WAVs divide by
// the header's block size (a crash for 0) and lose their buffer on a damaged
// block. A stream converts a buffer at a time as it plays: its headers are
// all there is to judge, and loading it whole (minutes of sound) only to
// judge it would cost as much memory again at every battle start.
bool decodable(const std::string& chemin, bool flux) {
  const Entete e = lire_entete(chemin);
  const Sortie o = sortie();
  if (e.codage != 1 || !entete_convertible(e, o)) return false;
  if (flux) return true;
  SDL_AudioSpec format;
  Uint8* octets = nullptr;
  Uint32 longueur = 0;
  if (!SDL_LoadWAV(chemin.c_str(), &format, &octets, &longueur)) return false;
  SDL_FreeWAV(octets);
  return format_convertible(format, o) && longueur_convertible(format, longueur, o);
}
}  // namespace

bool initialiser(int frequence, int canaux) {
  noter("init", -1, "", canaux);
  frequence_voulue = frequence;
  if (enregistre) return true;
  if (pret) return true;
  if (Mix_OpenAudio(frequence, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::fprintf(stderr, "sound: cannot open audio (%s); playing without sound\n", Mix_GetError());
    return false;
  }
  Mix_AllocateChannels(canaux);
  pret = true;
  return true;
}

Echantillon* charger(const char* n) {
  if (!n) return nullptr;
  std::string chemin = Fichiers::resoudre(n);
  if (!Fichiers::existe(n)) {
    signaler_absent(n);
    noter("load", -1, n, 0);
    return nullptr;
  }
  Mix_Chunk* chunk = nullptr;
  if (!decodable(chemin, false) || (!enregistre && pret && !(chunk = Mix_LoadWAV(chemin.c_str())))) {
    signaler(n, "cannot decode");
    noter("load", -1, n, 0);
    return nullptr;
  }
  auto* e = new Echantillon;
  e->nom = n;
  e->chunk = chunk;
  noter("load", -1, n, 1);
  return e;
}

void liberer(Echantillon* e) {
  if (!e) return;
  if (e->chunk) Mix_FreeChunk(e->chunk);
  delete e;
}

const char* nom(const Echantillon* e) { return e ? e->nom.c_str() : ""; }

void jouer(int canal, Echantillon* e) {
  if (!e) return;
  noter("play", canal, e->nom, 0);
  if (!enregistre && pret && e->chunk) Mix_PlayChannel(canal, e->chunk, 0);
}

void arreter(int canal) {
  noter("stop", canal, "", 0);
  if (!enregistre && pret) Mix_HaltChannel(canal);
}

void volume(int canal, int v) {
  if (v < 0) v = 0;
  if (v > 255) v = 255;
  noter("volume", canal, "", v);
  if (enregistre || !pret) return;
  Mix_Volume(canal, v * MIX_MAX_VOLUME / 255);
  // The ambience owns its channel, but SDL_mixer plays it as music, which
  // has a volume of its own.
  if (canal == CANAL_FLUX) Mix_VolumeMusic(v * MIX_MAX_VOLUME / 255);
}

Flux* ouvrir_flux(const char* n) {
  if (!n) return nullptr;
  if (!Fichiers::existe(n)) {
    signaler_absent(n);
    noter("stream_open", -1, n, 0);
    return nullptr;
  }
  const std::string chemin = Fichiers::resoudre(n);
  Mix_Music* musique = nullptr;
  if (!decodable(chemin, true) || (!enregistre && pret && !(musique = Mix_LoadMUS(chemin.c_str())))) {
    signaler(n, "cannot decode");
    noter("stream_open", -1, n, 0);
    return nullptr;
  }
  auto* f = new Flux;
  f->nom = n;
  f->musique = musique;
  noter("stream_open", -1, n, 1);
  return f;
}

void jouer_flux(Flux* f) {
  if (!f) return;
  noter("stream_play", -1, f->nom, -1);
  if (!enregistre && pret && f->musique) Mix_PlayMusic(f->musique, -1);
}

void arreter_flux(Flux* f) {
  if (!f) return;
  noter("stream_stop", -1, f->nom, 0);
  if (!enregistre && pret) Mix_HaltMusic();
}

void fermer_flux(Flux* f) {
  if (!f) return;
  noter("stream_close", -1, f->nom, 0);
  if (f->musique) Mix_FreeMusic(f->musique);
  delete f;
}

void fermer() {
  if (!pret) return;
  Mix_HaltMusic();
  Mix_CloseAudio();
  pret = false;
}

void utiliser_enregistreur(bool oui) {
  enregistre = oui;
  journal.clear();
}
bool enregistreur() { return enregistre; }
const std::vector<Appel>& appels() { return journal; }
void effacer_appels() { journal.clear(); }

}  // namespace Son
