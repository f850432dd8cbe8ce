/*
 * Checks how the terrain objects draw and behave: the ground strip tiling across the 960-pixel
 * screen at any scroll, the underground filling only below the level, a background's ambience
 * stream starting and stopping with the background, and water tiles splashing and being listed.
 * Each test builds its images as plain PNGs in the bench folder, creates the objects through the
 * Scene fixture, then reads back screen pixels, recorded sound calls or object fields.
 */
#include <SDL_mixer.h>

#include <string>

#include "Scene.h"
#include "engine/Fonds.h"

namespace {
// Each recorded call with this operation adds one, since the comparison converts to 0 or 1.
int compter(const std::string& operation) {
  int n = 0;
  for (const Son::Appel& a : Son::appels()) n += a.operation == operation;
  return n;
}
// True if any recorded call set channel 0 to volume v.
bool volume_canal0(int v) {
  for (const Son::Appel& a : Son::appels())
    if (a.operation == "volume" && a.canal == 0 && a.valeur == v) return true;
  return false;
}

class Terrain : public Scene {
 protected:
  // Before every test, writes the water image and three frames each for the moving and diving
  // splash, which the water tests rely on.
  void SetUp() override {
    Scene::SetUp();
    ecrire_png("Divers/eau.png", 100, 60, 0xFFC08020);
    for (const char* d : {"mouvement", "plongeon"})
      for (int i = 1; i <= 3; ++i)
        ecrire_png(std::string("Impact/Eau/") + d + "/" + std::to_string(i) + ".png", 20, 10, 0xFFFFFFFF);
  }
};
}  // namespace

TEST_F(Terrain, GroundStripCoversTheScreenAtAnyScroll) {
  ecrire_png("Sol/test/1.png", 200, 40, 0xFF00FF00);
  Sol* sol = creer<Sol>("Sol/test/");
  // Bottom-aligned: 544 screen rows minus the 40-row image gives 504.
  EXPECT_EQ(sol->position.y, 544 - 40);
  EXPECT_EQ(sol->layer, 1);
  // Scrolls are negative, under and over the 200-px tile width, zero and far right, so the tiling
  // must wrap in each case. Row 530 lies inside the strip (504 to 543), and columns 0 and 959 are
  // the screen's first and last.
  for (int sx : {-1000, -450, -199, -1, 0, 137, 5000}) {
    SCOPED_TRACE(sx);
    // The screen is cleared to black first, so any green can only come from this blit.
    SDL_FillRect(general::ecran, nullptr, 0);
    general::Scrolling = Rect(sx, 0, 0, 0);
    sol->bliting();
    for (int x : {0, 1, 199, 480, 958, 959}) {
      Uint8 r, g, b;
      lire_rgb(general::ecran, x, 530, r, g, b);
      EXPECT_GT(g, 200) << "x " << x;
    }
  }
}

TEST_F(Terrain, AmbienceStreamPlaysAtItsVolumeForTheBackgroundsLifetime) {
  ecrire_png("Fonds/test/1.png", 960, 544, 0xFF404040);
  ecrire_fichier("Fonds/test/Ambiance.wav", wav_muet());
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
  Son::utiliser_enregistreur(false);
  ASSERT_TRUE(Son::initialiser(44100, 128));
  Fond* fond = creer<Fond>("Fonds/test/");
  EXPECT_EQ(fond->layer, 0);
  EXPECT_EQ(fond->nb_frame, 1);
  ASSERT_NE(fond->Ambiance, nullptr);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  // The volume 122 on a 0 to 255 scale is mapped onto the mixer's 0 to 128: 122 * 128 / 255 = 61
  // in integer division.
  EXPECT_EQ(Mix_VolumeMusic(-1), 122 * MIX_MAX_VOLUME / 255);
  oublier(fond);
  delete fond;
  // Deleting the background must stop the music and leave its volume at 0.
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  Son::fermer();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Turns the recorder back on, so later tests record calls again.
  Son::utiliser_enregistreur(true);
}

TEST_F(Terrain, MissingAmbiencePlaysNothing) {
  ecrire_png("Fonds/muet/1.png", 960, 544, 0xFF404040);
  // Counts below then reflect only this background.
  Son::effacer_appels();
  Fond* fond = creer<Fond>("Fonds/muet/");
  EXPECT_EQ(fond->Ambiance, nullptr);
  oublier(fond);
  delete fond;
  EXPECT_EQ(compter("stream_play"), 0);
  EXPECT_EQ(compter("stream_close"), 0);
  // 122 is the ambience volume seen in the previous test.
  EXPECT_FALSE(volume_canal0(122));
}

TEST_F(Terrain, UndergroundFillsBelowTheLevelOnly) {
  ecrire_png("Sol/fond/ssol.png", 200, 100, 0xFF0000FF);
  SSol* ssol = creer<SSol>("Sol/fond/");
  // 544 - 100 = 444.
  EXPECT_EQ(ssol->position.y, 544 - 100);
  SDL_FillRect(general::ecran, nullptr, 0);
  general::Scrolling = Rect(-30, 300, 0, 0);  // the view has gone 300 px under the level
  ssol->bliting();
  Uint8 r, g, b;
  // The level's bottom now lands at screen row 244, so row 249 lies below it and must be filled
  // red.
  lire_rgb(general::ecran, 0, 544 - 300 + 5, r, g, b);
  EXPECT_GT(r, 200);
  lire_rgb(general::ecran, 959, 543, r, g, b);
  EXPECT_GT(r, 200);
  // Row 239 lies above the level's bottom and must stay black.
  lire_rgb(general::ecran, 500, 544 - 300 - 5, r, g, b);
  EXPECT_LT(r, 50);
}

TEST_F(Terrain, OnlyTheTopTileOfAColumnRipples) {
  Eau* haut = creer<Eau>(Rect(0, 0, 0, 0));
  Eau* milieu = creer<Eau>(Rect(0, 60, 0, 0));
  Eau* bas = creer<Eau>(Rect(0, 120, 0, 0));
  EXPECT_EQ(Eau::nb_eaux, 3);
  EXPECT_TRUE(Eau::Init_Eau);
  Tramer* nageur = soldat(10, 10, ALLIE, 50, 160);
  nageur->En_mouvement = true;
  for (Eau* e : {haut, milieu, bas}) e->comportement();
  // The moving swimmer starts a splash (0) on the top tile only, while the tiles below stay at 2.
  EXPECT_EQ(haut->Impact, 0);
  EXPECT_EQ(milieu->Impact, 2);
  EXPECT_EQ(bas->Impact, 2);

  // Switching the swimmer to falling does not replace a splash that is already running.
  nageur->action = TOMBER;
  haut->comportement();
  EXPECT_EQ(haut->Impact, 0);  // a splash runs to its end first

  // Three frames of 200 ms, then it is over and a dive can start.
  nageur->En_mouvement = false;
  // The swimmer is moved far off, so that no new splash starts when this one ends.
  nageur->position.x = 5000;
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(haut->Impact, 2);
    // 201 ms passes each 200 ms frame. After three steps the splash is over and Impact returns to
    // 2.
    Horloge::avancer(201);
    haut->comportement();
  }
  EXPECT_EQ(haut->Impact, 2);
  nageur->position.x = 10;
  haut->comportement();
  // The falling swimmer is back over the column, so a dive (1) starts.
  EXPECT_EQ(haut->Impact, 1);
  haut->bliting();  // draws the splash frame
}

TEST_F(Terrain, WaterListRefusesPastCapacityAndEmptiesWithTheWorld) {
  // Starting one short of capacity, the first tile takes the last slot and the second is refused:
  // the count stays at the maximum and the last slot keeps the first tile.
  Eau::nb_eaux = Eau::NB_MAX_EAUX - 1;
  Eau* dernier = creer<Eau>(Rect(0, 0, 0, 0));
  creer<Eau>(Rect(0, 0, 0, 0));
  EXPECT_EQ(Eau::nb_eaux, Eau::NB_MAX_EAUX);
  EXPECT_EQ(Eau::Eaux[Eau::NB_MAX_EAUX - 1], dernier);
  Eau::Vider();
  EXPECT_EQ(Eau::nb_eaux, 0);
}
