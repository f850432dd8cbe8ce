/*
 * Checks the map file that SauvegarderMap writes and LireMap reads: every marker kind and the
 * settings come back, record bytes and order are as expected, long texts are cut, and older,
 * shorter files still read. It also covers damaged files and the aside copy of a map that did not
 * read whole. Each test starts from a cleared palette, copied data, a freshly read palette and an
 * emptied map named Essai, and reads files back from dossier_.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Banc.h"
#include "Palette.h"
#include "battle/Catalogues.h"
#include "battle/Perso.h"
#include "engine/Fonctions.h"

namespace {

class FichierMap : public Banc {
 protected:
  void SetUp() override {
    Banc::SetUp();
    vider_palette();
    copier_donnees();
    InitialiserMappeur();
    LecturePalette();
    DesallouerMap();
    general::nom_map = "Essai";
  }
  void TearDown() override {
    vider_palette();
    Banc::TearDown();
  }
  // Returns the first catalogue entry of that kind, or null when there is none.
  static Objet_de_Reference* premier(int type) {
    for (long i = 0; i < Objet_de_Reference::nb_Objet_de_reference; ++i)
      if (Objet_de_Reference::Objets_de_Reference[i]->type == type) return Objet_de_Reference::Objets_de_Reference[i];
    return nullptr;
  }
  // Returns the whole file as bytes; an absent file gives an empty string.
  std::string lire(const char* nom = "Essai.map") {
    std::ifstream f(dossier_ / nom, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // Known values to compare after reading back. The soil name is 255 bytes, the most a text keeps,
  // as the cut-text test shows.
  static void reglages_connus() {
    general::infiltration = 1;
    general::Choix_perso = 2;
    general::effectifs_map[0] = 7;
    general::effectifs_map[1] = 9;
    general::nom_fond = "";
    general::nom_sol = std::string(255, 's').c_str();
    general::nom_cine_debut_de_map = "debut";
    general::nom_cine_fin_de_map = "fin";
    general::temps_map = 300;
    general::Meteorologie = "Pluie/";
  }
};

// Every placeable kind, in the order the first test lays them out.
const int Genres[] = {OMBRE, OBSTACLE, ENNEMIS, ALLIES, OBJET, OBJETS_DESTRUCTIBLES, DIVERS,
                      VEHICULE_TERRESTRE, VEHICULE_AERIEN, VEHICULE_POLYVALENT, OBJET_ANIME};

TEST_F(FichierMap, EveryKindMarkersAndSettingsComeBack) {
  int x = 300;
  for (int g : Genres) {
    Objet_de_Reference* o = premier(g);
    ASSERT_NE(o, nullptr) << g;
    // Soldiers go through Reference_Perso and are counted, which the ally and enemy totals checked
    // later rely on.
    if (g == ENNEMIS || g == ALLIES)
      (new Reference_Perso(o, Rect(x, -20, 0, 0)))->compter();
    else
      new Reference(o, Rect(x, -20, 0, 0));
    x += 100;
  }
  Objet_de_Reference* detruire = Objet_de_Reference::Objets_de_Reference[8];
  // A target with 70000 life, more than 16 bits hold; only 70000 & 0xFFFF, which is 4464, comes
  // back.
  new ReferenceCible(detruire, Rect(-5, 7, 0, 0), 70000);
  Reference::Supprimer(2);  // a tombstone is not written
  reglages_connus();
  ASSERT_TRUE(SauvegarderMap());

  DesallouerMap();
  // Every setting is changed, so each value checked later must have come from the file.
  general::infiltration = 0;
  general::nom_fond = "autre";
  general::nom_sol = "autre";
  general::temps_map = 0;
  general::effectifs_map[0] = general::effectifs_map[1] = 0;
  general::Meteorologie = "Rien/";
  LireMap();

  // Eleven entries come back: the ten kept markers, plus the target last.
  ASSERT_EQ(Reference::derniere_Reference, 11);
  x = 300;
  for (int i = 0, k = 0; i < 11; ++i, x += 100) {
    if (i == 2) continue;  // the deleted item
    Reference* r = Reference::References[k++];
    SCOPED_TRACE(i);
    EXPECT_EQ(r->type, Genres[i]);
    EXPECT_EQ(r->Origine, 0);
    EXPECT_EQ(r->position.x, x);
    EXPECT_EQ(r->position.y, -20);
  }
  Reference* c = Reference::References[10];
  EXPECT_EQ(c->type, CIBLE);
  EXPECT_EQ(c->Origine, 1);
  EXPECT_EQ(c->retourner_vie(), 70000 & 0xFFFF);
  EXPECT_EQ(c->position.x, -5);
  EXPECT_EQ(Reference_Perso::nb_allies + Reference_Perso::nb_ennemis, 1);  // the enemy was deleted

  EXPECT_EQ(general::infiltration, 1);
  EXPECT_EQ(general::Choix_perso, 2);
  EXPECT_EQ(general::effectifs_map[0], 7);
  EXPECT_EQ(general::effectifs_map[1], 9);
  EXPECT_STREQ(general::nom_fond.retournertexte(), "");
  EXPECT_EQ(std::string(general::nom_sol.retournertexte()), std::string(255, 's'));
  EXPECT_STREQ(general::nom_cine_fin_de_map.retournertexte(), "fin");
  EXPECT_EQ(general::temps_map, 300);
  EXPECT_STREQ(general::Meteorologie.retournertexte(), "Pluie/");
}

TEST_F(FichierMap, RecordsAreLittleEndianWithEnemyReinforcementsFirst) {
  new Reference(premier(DIVERS), Rect(-2, 3, 0, 0));
  new ReferenceCible(Objet_de_Reference::Objets_de_Reference[7], Rect(1, 1, 0, 0), 0x1234);
  reglages_connus();
  ASSERT_TRUE(SauvegarderMap());
  std::string b = lire();
  std::string attendu("\x02\0\0\0"
                      "\x07\x00\xFE\xFF\xFF\xFF\x03\0\0\0"
                      "\x00\x00\x01\0\0\0\x01\0\0\0\x34\x12"
                      "\x01\x02\x09\0\0\0\x07\0\0\0\x00",
                      37);
  EXPECT_EQ(b.substr(0, attendu.size()), attendu);
  // After these 37 bytes come the settings' texts and time: 1 + 255 bytes for the soil name, then
  // fixed sizes for the rest.
  EXPECT_EQ(b.size(), attendu.size() + 1 + 255 + 6 + 4 + 4 + 7);
}

TEST_F(FichierMap, LongTextsAreCutSoTheRestOfTheMapSurvives) {
  reglages_connus();
  // 300 bytes are more than a text keeps. The save cuts them to 255, and the fields after it still
  // read from the right place.
  general::nom_fond = std::string(300, 'f').c_str();
  ASSERT_TRUE(SauvegarderMap());
  general::nom_fond = "";
  general::temps_map = 0;
  LireMap();
  EXPECT_EQ(std::string(general::nom_fond.retournertexte()), std::string(255, 'f'));
  EXPECT_EQ(std::string(general::nom_sol.retournertexte()), std::string(255, 's'));
  EXPECT_EQ(general::temps_map, 300);
  EXPECT_STREQ(general::Meteorologie.retournertexte(), "Pluie/");
}

TEST_F(FichierMap, NameAtTheLengthLimitIsSavedAndNoLongerOneTaken) {
  // NOM_MAP_MAX is the longest name accepted; one more byte is refused.
  const std::string nom(NOM_MAP_MAX, 'n');
  general::nom_map = nom.c_str();
  EXPECT_TRUE(SauvegarderMap());
  EXPECT_FALSE(lire((nom + ".map").c_str()).empty());
  EXPECT_TRUE(nom_map_acceptable(nom.c_str()));
  EXPECT_FALSE(nom_map_acceptable((nom + "n").c_str())) << "its file name would pass the folder's 255 bytes";
}

TEST_F(FichierMap, OlderFilesKeepTheSettingsTheyLack) {
  reglages_connus();
  ASSERT_TRUE(SauvegarderMap());
  std::string b = lire();
  // The offset just past the soil name. A file ending there lacks the later settings, which then
  // keep their values in memory.
  size_t apres_sol = 4 + 2 + 8 + 1 + 1 + 255;
  ecrire_fichier("Essai.map", b.substr(0, apres_sol));
  general::nom_cine_debut_de_map = "garde";
  general::temps_map = 42;
  LireMap();
  EXPECT_STREQ(general::nom_cine_debut_de_map.retournertexte(), "garde");
  EXPECT_EQ(general::temps_map, 42);

  // Cut after the two cine names, so those names are read but the time is not.
  ecrire_fichier("Essai.map", b.substr(0, apres_sol + 6 + 4));
  LireMap();
  EXPECT_STREQ(general::nom_cine_debut_de_map.retournertexte(), "debut");
  EXPECT_STREQ(general::nom_cine_fin_de_map.retournertexte(), "fin");
  EXPECT_EQ(general::temps_map, 42);
}

TEST_F(FichierMap, DamagedFilesMakeOnlyWholeKnownRecords) {
  // Builds one record: a kind byte and a number byte, then x and a zero y as four little-endian
  // bytes each, plus two life bytes for kind 0.
  auto enr = [](int type, int numero, int x) {
    std::string s;
    s += static_cast<char>(type);
    s += static_cast<char>(numero);
    for (int v : {x, 0})
      for (int k = 0; k < 4; ++k) s += static_cast<char>((v >> (8 * k)) & 0xFF);
    if (type == 0) s += std::string("\x05\x00", 2);
    return s;
  };
  // Unknown kinds, a number of 128 and a deleted item are skipped; the
  // records after them are still read from the right place.
  std::string b = std::string("\x06\0\0\0", 4) + enr(42, 0, 1) + enr(OBJET, 200, 2) + enr(AUCUN, 0, 3) +
                  enr(DEBUG, 0, 4) + enr(CIBLE, 0, 5) + enr(OBJET, 1, 6);
  ecrire_fichier("Essai.map", b);
  LireMap();
  // Of the six records, only the CIBLE one and the last OBJET are made.
  ASSERT_EQ(Reference::derniere_Reference, 2);
  EXPECT_EQ(Reference::References[0]->type, CIBLE);
  EXPECT_EQ(Reference::References[1]->position.x, 6);
  // A save gives back, in their places, the records nothing could show.
  ASSERT_TRUE(SauvegarderMap());
  // The saved count is 5, and only the deleted item's 10 bytes are gone.
  EXPECT_EQ(lire().substr(0, b.size() - 10), std::string("\x05\0\0\0", 4) + enr(42, 0, 1) + enr(OBJET, 200, 2) +
                                                   enr(DEBUG, 0, 4) + enr(CIBLE, 0, 5) + enr(OBJET, 1, 6));
  DesallouerMap();
  ASSERT_TRUE(SauvegarderMap());
  EXPECT_EQ(lire().substr(0, 4), std::string(4, '\0')) << "an emptied map keeps none of them";

  // A huge count, then a record cut short: only the whole record is made.
  ecrire_fichier("Essai.map", std::string("\xFF\xFF\xFF\x7F", 4) + enr(OBJET, 0, 1) + enr(OBJET, 0, 2).substr(0, 7));
  LireMap();
  EXPECT_EQ(Reference::derniere_Reference, 1);
  DesallouerMap();

  general::nom_fond = "garde";
  // An all-ones count makes no record and leaves the settings, here nom_fond, as they were.
  ecrire_fichier("Essai.map", std::string("\xFF\xFF\xFF\xFF", 4) + enr(OBJET, 0, 1) + "\x01\x01");
  LireMap();
  EXPECT_EQ(Reference::derniere_Reference, 0);
  EXPECT_STREQ(general::nom_fond.retournertexte(), "garde");
  // A text whose bytes are missing changes nothing either.
  ecrire_fichier("Essai.map", std::string("\0\0\0\0\1\1\0\0\0\0\0\0\0\0\x09" "ab", 17));
  LireMap();
  EXPECT_STREQ(general::nom_fond.retournertexte(), "garde");
  EXPECT_EQ(general::infiltration, 1);
}

// A damaged count, no byte at all, a file cut in half, a stray byte after
// the end: what the editor shows is not the whole map, so the map maker's
// bytes are kept beside it before a save writes over them.
TEST_F(FichierMap, AMapThatDoesNotReadWholeIsCopiedAsideBeforeASaveWritesOverIt) {
  namespace fs = std::filesystem;
  // Plaine is a demo map from the copied data, and each bad version below is built from its bytes.
  general::nom_map = "Plaine";
  const std::string plaine = lire("Plaine.map"), coupe = plaine.substr(0, plaine.size() / 2);
  for (const std::string& b : {std::string("\xFF\xFF\xFF\xFF", 4) + plaine.substr(4), std::string(), coupe,
                               plaine + "x"}) {
    // Removed first, so each round shows its own copy being made.
    fs::remove(dossier_ / "Plaine.map.abimee");
    ecrire_fichier("Plaine.map", b);
    LireMap();
    DesallouerMap();
    LireMap();  // read twice, copied once
    ASSERT_TRUE(SauvegarderMap());
    EXPECT_EQ(lire("Plaine.map.abimee"), b) << b.size();
    EXPECT_FALSE(fs::exists(dossier_ / "Plaine.map.abimee2")) << b.size();
    DesallouerMap();
  }
  LireMap();
  EXPECT_FALSE(fs::exists(dossier_ / "Plaine.map.abimee2")) << "the map saved last reads whole";
  // A copy that holds other bytes is never written over.
  ecrire_fichier("Plaine.map", coupe);
  DesallouerMap();
  LireMap();
  // The first copy still holds the last loop's bytes, so the newly damaged bytes go to a second
  // copy, already after this read.
  EXPECT_EQ(lire("Plaine.map.abimee"), plaine + "x");
  EXPECT_EQ(lire("Plaine.map.abimee2"), coupe);
}

TEST_F(FichierMap, EmptyMapIsTheCountThenTheSettingsAndMissingFileChangesNothing) {
  // A single marker that is then deleted saves as a count of zero.
  new Reference(premier(OBJET), Rect(0, 0, 0, 0));
  Reference::Supprimer(0);
  ASSERT_TRUE(SauvegarderMap());
  EXPECT_EQ(lire().substr(0, 4), std::string(4, '\0'));
  general::nom_map = "Absente";
  general::nom_fond = "garde";
  // Reading a missing map keeps the one entry in memory and leaves nom_fond as it was.
  LireMap();
  EXPECT_EQ(Reference::derniere_Reference, 1);
  EXPECT_STREQ(general::nom_fond.retournertexte(), "garde");
}

TEST_F(FichierMap, DemoMapsLoadWithEveryPlaceableKind) {
  // Indexed by kind, gathered across all three demo maps.
  bool vu[14] = {};
  for (const char* nom : {"Plaine", "Usine", "Infiltration"}) {
    DesallouerMap();
    general::nom_map = nom;
    LireMap();
    EXPECT_GT(Reference::derniere_Reference, 5) << nom;
    for (long i = 0; i < Reference::derniere_Reference; ++i) vu[static_cast<int>(Reference::References[i]->type)] = true;
  }
  for (int g : Genres) EXPECT_TRUE(vu[g]) << g;
  EXPECT_TRUE(vu[CIBLE]);
  EXPECT_EQ(general::infiltration, 1);  // the last one read
}

}  // namespace
