/*
 * Tests the picture, sound and frame-set caches. Each test writes files through the Banc fixture
 * and asks a cache for the same name twice. It then checks that the second ask returns the same
 * pointer, raises the entry's use count and adds no entry. A missing file gives null and leaves
 * the entry count as it was. The cache reports the slot it last touched in globals such as
 * derniere_image_demandee, so each test reads them right after the call they describe.
 */
#include "Banc.h"
#include "engine/Constantes.h"
#include "engine/OuvrirImage.h"
#include "engine/OuvrirSon.h"
#include "engine/Partie.h"

using Caches = Banc;

TEST_F(Caches, PictureAskedTwiceIsSharedAndCounted) {
  ecrire_png("a.png", 8, 6, 0xFF0000FF);
  SDL_Surface* p = AllouerImage("a.png", 0, false);
  ASSERT_NE(p, nullptr);
  // Pin the slot the first lookup used, so the second lookup can be checked against that same
  // slot.
  int i = derniere_image_demandee;
  EXPECT_EQ(nb_apparition[i], 1);
  EXPECT_EQ(AllouerImage("a.png", 0, false), p);
  EXPECT_EQ(derniere_image_demandee, i);
  EXPECT_EQ(nb_apparition[i], 2);
  // A second argument of 1 asks for the half-size copy: 8x6 gives 4x3.
  SDL_Surface* demi = AllouerImage("a.png", 1, false);
  ASSERT_NE(demi, nullptr);
  EXPECT_EQ(demi->w, 4);
  EXPECT_EQ(demi->h, 3);
}

TEST_F(Caches, MissingPictureLeavesNoEntry) {
  int avant = nb_images;
  EXPECT_EQ(AllouerImage("absent.png", 0, false), nullptr);
  EXPECT_EQ(nb_images, avant);
}

TEST_F(Caches, StoringReportsPresentNullOrStored) {
  ecrire_png("a.png", 4, 4, 0xFF00FF00);
  SDL_Surface* p = AllouerImage("a.png", 0, false);
  SDL_Surface* autre = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 32, 0, 0, 0, 0);
  // An already cached name answers 1 and the entry keeps its first surface. A null surface answers
  // 3, and a new name with a surface answers 2.
  EXPECT_EQ(StockerImage("a.png", autre), 1);
  EXPECT_EQ(AllouerImage("a.png", 0, false), p);  // the entry kept its picture
  EXPECT_EQ(StockerImage("nouveau", nullptr), 3);
  EXPECT_EQ(StockerImage("nouveau", autre), 2);
  EXPECT_EQ(AllouerImage("nouveau", 0, false), autre);
  // The entry made by StockerImage is flagged in garderImage.
  EXPECT_TRUE(garderImage[derniere_image_demandee]);
}

TEST_F(Caches, MirrorPairIsMadeOnceAndNamedAfterThePicture) {
  ecrire_png("s.png", 6, 4, 0xFF123456);
  SDL_Surface*** t = TotalAllouerImage("s.png");
  int avant = nb_images;
  SDL_Surface*** u = TotalAllouerImage("s.png");
  // The mirrors already sit in the cache under their own names, so the second table adds no entry.
  EXPECT_EQ(nb_images, avant);
  EXPECT_EQ(t[1][0], u[1][0]);
  EXPECT_NE(t[1][0], t[0][0]);
  // The mirror is cached under the picture's name with "1" appended.
  EXPECT_EQ(AllouerImage("s.png1", 0, false), t[1][0]);
  // The mirrored half-size copy: 6 wide gives 3.
  EXPECT_EQ(t[1][1]->w, 3);
  LibererTotalImage(t);
  LibererTotalImage(u);

  // A missing picture gives a table of nulls, not a mirror of nothing.
  SDL_Surface*** v = TotalAllouerImage("absent.png");
  EXPECT_EQ(v[0][0], nullptr);
  EXPECT_EQ(v[1][0], nullptr);
  LibererTotalImage(v);
}

TEST_F(Caches, SoundsRotateOverChannelsTenTo127) {
  ecrire_fichier("bip.wav", wav_muet());
  FSOUND_SAMPLE* s = AllouerSon("bip.wav", false);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(AllouerSon("bip.wav", false), s);
  EXPECT_EQ(nb_Sons, 1);
  EXPECT_EQ(nb_apparition_Son[0], 2);
  EXPECT_EQ(AllouerSon("absent.wav", false), nullptr);
  EXPECT_EQ(nb_Sons, 1);

  Son::effacer_appels();
  // Channels 10 through 127 are 118. Plays 0 to 117 take channels 10 to 127, and play 118 wraps
  // back to 10.
  for (int i = 0; i < 119; ++i) Jouer_son(s, 200);
  std::vector<int> canaux;
  for (const auto& a : Son::appels())
    if (a.operation == "play") canaux.push_back(a.canal);
  ASSERT_EQ(canaux.size(), 119u);
  EXPECT_EQ(canaux.front(), 10);
  EXPECT_EQ(canaux[117], 127);
  EXPECT_EQ(canaux[118], 10);
  // Each play is followed by a volume call carrying the volume passed to Jouer_son.
  const auto& fin = Son::appels().back();
  EXPECT_EQ(fin.operation, "volume");
  EXPECT_EQ(fin.valeur, 200);

  // A null sample plays nothing, but its channel is stopped and the rotation goes on.
  Son::effacer_appels();
  // The last play used channel 10, so this call stops 11 and canal_actuel moves on to 12.
  Jouer_son(nullptr, 255);
  ASSERT_EQ(Son::appels().size(), 1u);
  EXPECT_EQ(Son::appels()[0].operation, "stop");
  EXPECT_EQ(Son::appels()[0].canal, 11);
  EXPECT_EQ(canal_actuel, 12);
  Son::liberer(s);  // the cache never frees its samples itself
  // Emptying the table resets the count to 0 and the table pointer to null.
  DesallouerTousLesSons();
  EXPECT_EQ(nb_Sons, 0);
  EXPECT_EQ(Sons, nullptr);
}

// Frames are read from number 1 upward. With run3 missing, run4 is never read and the set has 2
// frames.
TEST_F(Caches, FrameSetStopsAtTheFirstMissingFrame) {
  ecrire_png("anim/run1.png", 10, 20, 0xFF0000FF);
  ecrire_png("anim/run2.png", 12, 22, 0xFF0000FF);
  ecrire_png("anim/run4.png", 12, 22, 0xFF0000FF);
  Partie* p = Partie::AllouerPartie("anim/run");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->nb_frame, 2);
  EXPECT_EQ(p->dm_image.w, 10);  // frame 1 gives the size
  EXPECT_EQ(p->dm_image.h, 20);
  EXPECT_STREQ(p->Noms[1][1].retournertexte(), "anim/run2.png1");
  EXPECT_NE(p->Image[1][0], nullptr);
  // Half of frame 2's width of 12.
  EXPECT_EQ(p->Image[2][1]->w, 6);
  int images = nb_images;
  EXPECT_EQ(Partie::AllouerPartie("anim/run"), p);
  EXPECT_EQ(Partie::nb_apparition[Partie::derniere_Partie_demandee], 2);
  EXPECT_EQ(nb_images, images);  // mirrors made once

  EXPECT_EQ(Partie::AllouerPartie("anim/walk"), nullptr);
  // A set with no frame 1 gives null and adds no entry, so the count stays at 1.
  EXPECT_EQ(Partie::nb_parties, 1);
}

TEST_F(Caches, FrameSetReadsAtMostTenFrames) {
  // Eleven frames are written so that the cap of ten can be seen cutting one off.
  for (int i = 1; i <= 11; ++i) ecrire_png("f/" + std::to_string(i) + ".png", 2, 2, 0xFFFFFFFF);
  Partie* p = Partie::AllouerPartie("f/");
  ASSERT_NE(p, nullptr);
  // The entry index is kept before StockerPartie runs, so it can be compared with the slot the
  // store reports.
  const int32_t entree = Partie::derniere_Partie_demandee;
  EXPECT_EQ(p->relever_nb_frame(), 10);
  EXPECT_EQ(AllouerImage("f/11.png", 0, false, false) != nullptr, true);  // exists, but only if asked
  // Storing under a cached name points at that entry, wherever earlier sets put it.
  Partie::StockerPartie("f/", nullptr);
  EXPECT_EQ(Partie::derniere_Partie_stockee, entree);
}
