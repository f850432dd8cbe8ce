/*
 * Builds the map's three scenery layers: a fixed, animated background that also starts the map's
 * ambience stream, a ground strip along the screen's bottom tiled sideways with
 * general::Scrolling, and a tile repeated below the ground as the view scrolls down. Each
 * constructor loads its frames from a prefix and sizes the main frame to the first picture; each
 * destructor frees the frames, and the background also stops and closes its stream.
 */
#include "engine/Fonds.h"

#include "engine/Constantes.h"
#include "engine/Decor.h"
#include "engine/Fonctions.h"

namespace {
// Swaps the pair of sizes for the object's own frames.
int prendre_frames(Bliting& b, const char* prefixe) {
  // The old array is freed and replaced by a zeroed one of NB_FRAMES_DECOR slots, so slots
  // charger_frames leaves unfilled stay null.
  delete[] b.image;
  b.image = new SDL_Surface*[NB_FRAMES_DECOR]();
  return charger_frames(prefixe, b.image);
}

// Columns of tiles of width w that cover the screen at scroll x, on multiples of w.
void colonnes(int w, int sx, int& premiere, int& derniere) {
  // Example: w = 100, sx = 250 on a 960-wide screen gives columns 0 to 12; column 12 lands at x =
  // 950 and closes the right edge.
  premiere = sx / w - 2;
  derniere = sx / w + 1 + largeur_ecran() / w;
}
}  // namespace

Fond::Fond(const char* prefixe) {
  cycle.en_cours = true;
  cycle.remise_a_zero();
  frame_en_cours = 0;
  nb_frame = prendre_frames(*this, prefixe);
  char* nom = constconcatenation(prefixe ? prefixe : "", "Ambiance.wav");
  // A missing or damaged ambience plays nothing: no stream, no holder.
  if (Son::Flux* f = Son::ouvrir_flux(nom)) {
    Ambiance = new Musique{f};
    Son::jouer_flux(f);
    Son::volume(Son::CANAL_FLUX, 122);
  }
  delete[] nom;
  // The main frame takes the first picture's size; with no picture it keeps its old one.
  if (image[0]) TramePrincipale = Rect(TramePrincipale.x, TramePrincipale.y, image[0]->w, image[0]->h);
  position = general::origine;
  physique = false;
  layer = 0;
}

Fond::~Fond() {
  liberer_frames(image, nb_frame);
  if (Ambiance) {
    Son::arreter_flux(Ambiance->musique);
    Son::fermer_flux(Ambiance->musique);
    Son::volume(Son::CANAL_FLUX, 0);
    delete Ambiance;
    Ambiance = nullptr;
  }
}

// The background does not scroll.
void Fond::bliting() {
  animer(cycle, frame_en_cours, nb_frame);
  SDL_Rect r = position;
  if (image[frame_en_cours]) Blitter(image[frame_en_cours], nullptr, general::ecran, &r);
}

Sol::Sol(const char* prefixe) {
  cycle.en_cours = true;
  cycle.remise_a_zero();
  frame_en_cours = 0;
  nb_frame = prendre_frames(*this, prefixe);
  position = general::origine;
  if (image[0]) {
    TramePrincipale = Rect(TramePrincipale.x, TramePrincipale.y, image[0]->w, image[0]->h);
    position.y = static_cast<Sint16>(hauteur_ecran() - image[0]->h);
  }
  physique = false;
  layer = 1;
}

Sol::~Sol() { liberer_frames(image, nb_frame); }

void Sol::bliting() {
  animer(cycle, frame_en_cours, nb_frame);
  // A zero width would divide by zero in colonnes.
  if (!image[0] || image[0]->w <= 0) return;
  const SDL_Rect S = general::Scrolling;
  int premiere, derniere;
  colonnes(image[0]->w, S.x, premiere, derniere);
  SDL_Surface* f = image[frame_en_cours];
  if (!f) return;
  for (int i = premiere; i <= derniere; ++i) {
    SDL_Rect r = Rect(image[0]->w * i - S.x, position.y - S.y, 0, 0);
    Blitter(f, nullptr, general::ecran, &r);
  }
}

SSol::SSol(const char* prefixe) {
  cycle.en_cours = true;
  cycle.remise_a_zero();
  image[0] = charger_surface(prefixe, "ssol.png");
  image[1] = nullptr;
  frame_en_cours = 0;
  position = general::origine;
  if (image[0]) {
    TramePrincipale = Rect(TramePrincipale.x, TramePrincipale.y, image[0]->w, image[0]->h);
    position.y = static_cast<Sint16>(hauteur_ecran() - image[0]->h);
  }
  physique = false;
  layer = 0;
  nb_frame = 1;
}

SSol::~SSol() { liberer_frames(image, 1); }

void SSol::bliting() {
  animer(cycle, frame_en_cours, nb_frame);
  SDL_Surface* p = image[0];
  // The height is checked too, as it divides the scroll below.
  if (!p || p->w <= 0 || p->h <= 0) return;
  const SDL_Rect S = general::Scrolling;
  int premiere, derniere;
  colonnes(p->w, S.x, premiere, derniere);
  // S.y / h + 1 rows: with S.y = 150 and h = 100, two rows, the first starting 150 pixels above
  // the screen's bottom.
  for (int j = 0; j < S.y / p->h + 1; ++j)
    for (int i = premiere; i <= derniere; ++i) {
      SDL_Rect r = Rect(p->w * i - S.x, hauteur_ecran() - S.y + p->h * j, 0, 0);
      Blitter(p, nullptr, general::ecran, &r);
    }
}
