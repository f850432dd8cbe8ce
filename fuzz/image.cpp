// Pictures that are not PNGs go to SDL_image (the cut-scenes' JPEGs, and
// whatever a map maker drops in the data folder), the window's icon to
// SDL's BMP reader and the font to FreeType: whatever bytes such a file
// holds, the game must stay in bounds and free what it took, and a picture
// comes whole in the screen's format or not at all.
#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "Dossier.h"
#include "engine/Demarrage.h"
#include "engine/FormatEcran.h"

// A damaged font can make SDL_ttf ask for a text surface larger than memory
// can be: the system refuses it, SDL gives no surface and the text is not
// drawn. So it is here, instead of the sanitizer stopping at the request.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

namespace {

std::vector<uint8_t> police_reelle;

bool ecran() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !SDL_SetVideoMode(960, 544, 32, SDL_SWSURFACE) || TTF_Init() != 0)
    std::abort();
  if (FILE* f = std::fopen(POLICE_SOURCE, "rb")) {
    uint8_t tampon[65536];
    for (size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;)
      police_reelle.insert(police_reelle.end(), tampon, tampon + n);
    std::fclose(f);
  }
  return true;
}

void ecrire(const char* nom, const std::vector<uint8_t>& octets) {
  FILE* f = std::fopen(nom, "wb");
  if (!f) std::abort();
  std::fwrite(octets.data(), 1, octets.size(), f);
  std::fclose(f);
}

// A few bytes of the input set bytes of a well-formed file: each triple puts
// its third byte where its first two point.
void alterer(std::vector<uint8_t>& fichier, const uint8_t* d, size_t n) {
  if (fichier.empty()) return;
  for (size_t i = 0; i + 3 <= n; i += 3) fichier[(size_t{d[i]} << 8 | d[i + 1]) % fichier.size()] = d[i + 2];
}

struct ErreurJpeg {
  jpeg_error_mgr mgr;
  std::jmp_buf retour;
};

[[noreturn]] void sortir(j_common_ptr c) { std::longjmp(reinterpret_cast<ErreurJpeg*>(c->err)->retour, 1); }

bool comprimer(jpeg_compress_struct& c, ErreurJpeg& e, unsigned char** sortie, unsigned long* taille,
               const uint8_t* p, int w, int h, uint8_t options, int qualite) {
  if (setjmp(e.retour)) return false;
  jpeg_create_compress(&c);
  jpeg_mem_dest(&c, sortie, taille);
  const bool gris = options & 1;
  c.image_width = static_cast<JDIMENSION>(w);
  c.image_height = static_cast<JDIMENSION>(h);
  c.input_components = gris ? 1 : 3;
  c.in_color_space = gris ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, qualite, TRUE);
  if (options & 2) jpeg_simple_progression(&c);
  if (options & 4)
    for (int i = 0; i < c.num_components; ++i) c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
  if (options & 8) c.optimize_coding = TRUE;
  if (options & 16) c.restart_in_rows = 1;
  if (options & 32) c.arith_code = TRUE;
  jpeg_start_compress(&c, TRUE);
  const int pas = w * c.input_components;
  while (c.next_scanline < c.image_height) {
    JSAMPROW ligne = const_cast<JSAMPROW>(p + c.next_scanline * pas);
    jpeg_write_scanlines(&c, &ligne, 1);
  }
  jpeg_finish_compress(&c);
  return true;
}

// A small well-formed JPEG from the input's first bytes (size, quality,
// grey or colour, baseline or progressive, subsampling, restart markers,
// arithmetic coding), its pixels from the rest, then damaged by a few of
// the input's bytes, so that the decoder goes past the headers.
std::vector<uint8_t> jpeg_autour(const uint8_t* d, size_t taille) {
  if (taille < 6) return {};
  const int w = 1 + d[0] % 48, h = 1 + d[1] % 48;
  const uint8_t options = d[2];
  const int qualite = 1 + d[3] % 100;
  const size_t nb_retouches = std::min<size_t>(3 * (d[4] % 16), taille - 6);
  const uint8_t coupe = d[5];
  const uint8_t* retouches = d + 6;
  const uint8_t* graine = retouches + nb_retouches;
  const size_t nb_graine = taille - 6 - nb_retouches;
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = nb_graine ? static_cast<uint8_t>(graine[i % nb_graine] + i / nb_graine * 41) : static_cast<uint8_t>(i * 7);
  jpeg_compress_struct c{};
  ErreurJpeg e{};
  c.err = jpeg_std_error(&e.mgr);
  e.mgr.error_exit = sortir;
  unsigned char* sortie = nullptr;
  unsigned long n = 0;
  const bool ok = comprimer(c, e, &sortie, &n, pixels.data(), w, h, options, qualite);
  jpeg_destroy_compress(&c);
  std::vector<uint8_t> fichier;
  if (ok && sortie) fichier.assign(sortie, sortie + n);
  std::free(sortie);
  alterer(fichier, retouches, nb_retouches);
  if (options & 64) fichier.resize(fichier.size() * coupe / 256);
  return fichier;
}

// The beginnings SDL_image knows its other readers by.
const std::string entetes[] = {
    std::string("BM"),
    std::string("\0\0\1\0", 4),
    std::string("\0\0\2\0", 4),
    "GIF87a",
    "GIF89a",
    std::string("\xFF\xD8\xFF"),
    "FORM\0\0\0\0ILBM",
    "FORM\0\0\0\0PBM ",
    std::string("\x0A\x05\x01"),
    "P1\n",
    "P3\n",
    "P4\n",
    "P5\n",
    "P6\n",
    std::string("II*\0", 4),
    std::string("MM\0*", 4),
    "gimp xcf ",
    "/* XPM */",
    "P7 332",
    std::string("RIFF\0\0\0\0WEBPVP8 ", 16),
};

void image(const char* nom, const std::vector<uint8_t>& octets) {
  ecrire(nom, octets);
  if (SDL_Surface* s = image_au_format_ecran(nom)) {
    if (s->w <= 0 || s->h <= 0 || s->format->BytesPerPixel != 4) std::abort();
    SDL_FreeSurface(s);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static bool ok = ecran();
  (void)ok;
  dossier_propre("image");
  if (taille < 2) return 0;
  // The first byte: what kind of file is built from the rest.
  const uint8_t choix = donnees[0];
  const uint8_t* d = donnees + 1;
  const size_t n = taille - 1;
  std::vector<uint8_t> octets(d, d + n);
  switch (choix % 8) {
    case 0:
      image("image.jpg", octets);
      break;
    case 1:
    case 2:
      image("image.jpg", jpeg_autour(d, n));
      break;
    case 3: {
      const std::string& e = entetes[d[0] % std::size(entetes)];
      std::vector<uint8_t> f(e.begin(), e.end());
      f.insert(f.end(), d + 1, d + n);
      image("image.jpg", f);
      break;
    }
    case 4:
      // SDL_image knows a Targa by its name alone.
      image("image.tga", octets);
      break;
    case 5:
      if (choix & 8) octets.insert(octets.begin(), {'B', 'M'});
      ecrire("qiv.bmp", octets);
      icone();
      break;
    default: {
      // The real font, damaged, or the input as it is.
      if (choix & 8) {
        if (police_reelle.empty()) return 0;
        octets = police_reelle;
        alterer(octets, d, n);
      }
      ecrire("police.ttf", octets);
      if (TTF_Font* p = ouvrir_police()) {
        SDL_Color blanc = {255, 255, 255, 0};
        // A damaged font may draw the text with no height: nothing is seen,
        // and nothing is harmed.
        if (SDL_Surface* s = TTF_RenderText_Solid(p, "Munitions : 30 \xE9", blanc)) SDL_FreeSurface(s);
        TTF_CloseFont(p);
      }
      break;
    }
  }
  return 0;
}
