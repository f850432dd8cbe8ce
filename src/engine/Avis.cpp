#include "engine/Avis.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/Constantes.h"
#include "engine/Fonctions.h"
#include "engine/Interface.h"
#include "platform/Horloge.h"
#include "platform/Utf8.h"

void Avertir(const std::string& texte, Uint32 duree) {
  std::fprintf(stderr, "%s\n", utf8(texte).c_str());
  SDL_Surface* ecran = general::ecran;
  if (!general::continuer || !ecran) return;
  // What the screen showed stays behind the notice.
  SDL_Surface* fond = SDL_DisplayFormat(ecran);
  // A notice may name a file by its whole name, longer than the screen is
  // wide: it takes as many lines as it needs, each centred.
  constexpr int MARGE = 10;
  std::vector<std::unique_ptr<ecriture2>> lignes;
  for (const std::string& l : couper_en_lignes(general::Police, texte, ecran->w - 2 * MARGE))
    lignes.push_back(std::make_unique<ecriture2>(general::Police, P_char(l.c_str()), general::origine));
  int h = 0;
  for (auto& l : lignes)
    if (l->nb_ligne > 0 && l->image[0]) h += l->image[0]->h;
  int y = (ecran->h - h) / 2;
  for (auto& l : lignes) {
    if (l->nb_ligne <= 0 || !l->image[0]) continue;
    l->position = Rect((ecran->w - l->image[0]->w) / 2, y, 0, 0);
    y += l->image[0]->h;
  }
  SDL_Rect bande = Rect(0, (ecran->h - h) / 2 - MARGE, ecran->w, h + 2 * MARGE);
  const Uint32 debut = Horloge::ticks();
  while (general::continuer && Horloge::ticks() - debut < duree) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) general::continuer = false;
    if (fond) {
      SDL_Rect o = general::origine;
      Blitter(fond, nullptr, ecran, &o);
    }
    SDL_FillRect(ecran, &bande, SDL_MapRGB(ecran->format, 20, 20, 20));
    for (auto& l : lignes) l->comportement();
    Horloge::flip(ecran);
    Horloge::attendre(50);
  }
  if (fond) SDL_FreeSurface(fond);
  // Keys pressed while the notice was up belong to nobody.
  std::memset(Touches, 0, sizeof Touches);
  std::memset(Souris, 0, sizeof Souris);
}
