#include "battle/FichierMap.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "battle/Perso.h"
#include "editor/NomFichier.h"
#include "editor/Reference.h"
#include "engine/Avis.h"
#include "engine/Constantes.h"
#include "platform/Utf8.h"

using namespace Fichiers;

namespace {

std::string nom_fichier() {
  const char* n = general::nom_map.retournertexte();
  return std::string(n ? n : "") + ".map";
}

bool ecrire_texte(FILE* f, const P_char& t) {
  const char* s = t.retournertexte();
  size_t n = s ? std::strlen(s) : 0;
  // The length has one byte: a longer text is cut rather than let its tail
  // be read as the rest of the map.
  if (n > TAILLE_MAX_TEXTE_MAP) n = TAILLE_MAX_TEXTE_MAP;
  if (!ecrire_u8(f, static_cast<unsigned>(n))) return false;
  return n == 0 || std::fwrite(s, 1, n, f) == n;
}

bool ecrire_entier(FILE* f, int32_t v) { return ecrire_le32(f, static_cast<uint32_t>(v)); }

bool reel(const Reference* r) { return r && r != Reference::Vide && r->type != AUCUN; }

// Reads a text into `t`; a truncated text leaves it as it was.
bool lire_texte(FILE* f, P_char& t) {
  unsigned char n;
  if (!lire_u8(f, n)) return false;
  char tampon[TAILLE_MAX_TEXTE_MAP + 1];
  if (n > 0 && std::fread(tampon, 1, n, f) != n) return false;
  tampon[n] = 0;
  t = tampon;
  return true;
}

bool lire_entier(FILE* f, int32_t& v) {
  unsigned int u;
  if (!lire_le32(f, u)) return false;
  v = static_cast<int32_t>(u);
  return true;
}

// Records the editor could not show (their catalog line is gone or moved),
// each with the slot of the list it was read before: a save writes them back
// as they were, in their place, so a marker still follows what it marks.
struct Garde {
  long rang;
  EnregistrementMap e;
};
std::vector<Garde> gardes;

bool ecrire_enregistrement(FILE* f, const EnregistrementMap& e) {
  return ecrire_u8(f, e.type) && ecrire_u8(f, static_cast<unsigned char>(e.numero)) && ecrire_entier(f, e.x) &&
         ecrire_entier(f, e.y) && (e.type != CIBLE || ecrire_le16(f, e.vie));
}

bool encore(FILE* f) {
  int c = std::fgetc(f);
  if (c == EOF) return false;
  std::ungetc(c, f);
  return true;
}

// How far the settings were read: a file may end after the ground name or
// after the end cut-scene, but a group cut short or bytes left after the
// weather mean the map was not read whole.
enum class Reglages { COUPES, ENTIERS, ABIMES };

Reglages lire_reglages(FILE* f) {
  int32_t v;
  unsigned char c;
  // Each field is taken only when it is whole; a shorter file keeps the
  // current values of what it lacks.
  bool ok = lire_u8(f, c);
  if (ok) general::infiltration = static_cast<char>(c);
  ok = ok && lire_u8(f, c);
  if (ok) general::Choix_perso = static_cast<char>(c);
  ok = ok && lire_entier(f, v);
  if (ok) general::effectifs_map[1] = v;
  ok = ok && lire_entier(f, v);
  if (ok) general::effectifs_map[0] = v;
  ok = ok && lire_texte(f, general::nom_fond) && lire_texte(f, general::nom_sol);
  if (!ok) return Reglages::COUPES;
  if (!encore(f)) return Reglages::ENTIERS;
  if (!lire_texte(f, general::nom_cine_debut_de_map) || !lire_texte(f, general::nom_cine_fin_de_map))
    return Reglages::ABIMES;
  if (!encore(f)) return Reglages::ENTIERS;
  if (!lire_entier(f, v)) return Reglages::ABIMES;
  general::temps_map = v;
  if (!lire_texte(f, general::Meteorologie)) return Reglages::ABIMES;
  return encore(f) ? Reglages::ABIMES : Reglages::ENTIERS;
}

// A damaged map whose bytes could not be kept aside: nothing is written over
// it while the editor holds it.
std::string a_ne_pas_ecraser;

// The map maker's bytes of a map that did not read whole, kept beside it
// before the editor may save over it: under the first of "<map>.abimee",
// "<map>.abimee2"... that is free or already holds them. The copy's name,
// or the empty text when none could be made.
std::string garder_copie(const std::string& nom) {
  std::string octets, deja;
  if (!lire_tout(nom.c_str(), octets)) return "";
  for (int k = 1; k < 100; ++k) {
    const std::string copie = nom + ".abimee" + (k > 1 ? std::to_string(k) : "");
    if (existe(copie.c_str())) {
      if (lire_tout(copie.c_str(), deja) && deja == octets) return copie;
      continue;
    }
    return ecrire_tout(copie.c_str(), octets) ? copie : "";
  }
  return "";
}

// Tells the map maker, on screen, that what the editor shows is not his
// whole map, and where his bytes are.
void signaler_map_abimee(const std::string& nom) {
  const std::string copie = garder_copie(nom);
  if (copie.empty()) {
    a_ne_pas_ecraser = nom;
    Avertir(nom + " est ab\xEEm\xE9" "e et ne sera pas \xE9" "cras\xE9" "e");
  } else {
    Avertir(nom + " est ab\xEEm\xE9" "e : copie gard\xE9" "e dans " + copie);
  }
}


// Makes the items of one record; false when no palette entry matches.
bool placer(const EnregistrementMap& e) {
  SDL_Rect lieu = {static_cast<Sint16>(e.x & 0xFFFF), static_cast<Sint16>(e.y & 0xFFFF), 0, 0};
  bool trouve = false;
  for (long i = 0; i < Objet_de_Reference::nb_Objet_de_reference && i < Objet_de_Reference::NB_MAX; ++i) {
    Objet_de_Reference* o = Objet_de_Reference::Objets_de_Reference[i];
    if (!o || o->type != static_cast<char>(e.type) || o->element_actuel != e.numero) continue;
    trouve = true;
    if (e.type == CIBLE) {
      new ReferenceCible(o, lieu, e.vie);
    } else if (e.type == ENNEMIS || e.type == ALLIES) {
      (new Reference_Perso(o, lieu))->compter();
    } else {
      new Reference(o, lieu);
    }
  }
  return trouve;
}

}  // namespace

bool SauvegarderMap() {
  std::string nom = nom_fichier();
  // The typed map name becomes a path: it may not leave the folder nor
  // take the place of one of the game's own files.
  if (!nom_fichier_acceptable(general::nom_map.retournertexte())) {
    std::fprintf(stderr, "map \"%s\" not written: not a plain map name\n", utf8(nom).c_str());
    return false;
  }
  if (!a_ne_pas_ecraser.empty() && resoudre(nom.c_str()) == resoudre(a_ne_pas_ecraser.c_str())) {
    std::fprintf(stderr, "map \"%s\" not written over: it is damaged and no copy of it could be made\n", utf8(nom).c_str());
    return false;
  }
  EcritureSure sortie(nom.c_str());
  FILE* f = sortie.flux();
  if (!f) {
    std::fprintf(stderr, "could not write the map \"%s\"\n", utf8(nom).c_str());
    return false;
  }
  int32_t n = static_cast<int32_t>(gardes.size());
  for (long i = 0; i < Reference::derniere_Reference; ++i) n += reel(Reference::References[i]);
  bool ok = ecrire_entier(f, n);
  size_t g = 0;
  for (long i = 0; ok && i <= Reference::derniere_Reference; ++i) {
    const bool fin = i == Reference::derniere_Reference;
    for (; ok && g < gardes.size() && (fin || gardes[g].rang <= i); ++g) ok = ecrire_enregistrement(f, gardes[g].e);
    if (fin) break;
    Reference* r = Reference::References[i];
    if (!reel(r)) continue;
    ok = ecrire_u8(f, static_cast<unsigned char>(r->type)) && ecrire_u8(f, static_cast<unsigned char>(r->Origine)) &&
         ecrire_entier(f, r->position.x) && ecrire_entier(f, r->position.y);
    if (ok && r->type == CIBLE) ok = ecrire_le16(f, static_cast<unsigned>(r->retourner_vie()) & 0xFFFF);
  }
  ok = ok && ecrire_u8(f, static_cast<unsigned char>(general::infiltration)) &&
       ecrire_u8(f, static_cast<unsigned char>(general::Choix_perso)) &&
       ecrire_entier(f, general::effectifs_map[1]) && ecrire_entier(f, general::effectifs_map[0]) &&
       ecrire_texte(f, general::nom_fond) && ecrire_texte(f, general::nom_sol) &&
       ecrire_texte(f, general::nom_cine_debut_de_map) && ecrire_texte(f, general::nom_cine_fin_de_map) &&
       ecrire_entier(f, general::temps_map) && ecrire_texte(f, general::Meteorologie);
  if (!ok || !sortie.valider()) {
    std::fprintf(stderr, "could not write the map \"%s\"\n", utf8(nom).c_str());
    return false;
  }
  return true;
}

void LireMap() {
  std::string nom = nom_fichier();
  FILE* f = ouvrir(nom.c_str(), "rb");
  if (!f) return;
  int32_t n = 0;
  bool entier = lire_entier(f, n);
  if (!entier && std::ferror(f)) {
    // A folder of that name, say: there is nothing of a map in it.
    std::fprintf(stderr, "map \"%s\" cannot be read\n", utf8(nom).c_str());
    std::fclose(f);
    return;
  }
  if (!entier) std::fprintf(stderr, "map \"%s\" is damaged: it has no record count\n", utf8(nom).c_str());
  if (entier && n < 0) {
    std::fprintf(stderr, "map \"%s\" is damaged: %d records\n", utf8(nom).c_str(), n);
    entier = false;
  }
  int ignores = 0;
  for (int32_t i = 0; entier && i < n; ++i) {
    EnregistrementMap e;
    // A record cut short by the end of the file makes nothing.
    if (!lire_enregistrement_map(f, e)) {
      std::fprintf(stderr, "map \"%s\" is damaged: it ends inside record %d of %d\n", utf8(nom).c_str(), i, n);
      entier = false;
      break;
    }
    if (e.type == AUCUN) continue;
    const long rang = Reference::derniere_Reference;
    if (!placer(e)) {
      gardes.push_back({rang, e});
      ++ignores;
    }
  }
  if (ignores > 0)
    std::fprintf(stderr, "map \"%s\": %d items match nothing in the palette; they are kept as they are\n", utf8(nom).c_str(),
                 ignores);
  if (entier && lire_reglages(f) != Reglages::ENTIERS) {
    std::fprintf(stderr, "map \"%s\" is damaged: its settings are cut short or followed by stray bytes\n",
                 utf8(nom).c_str());
    entier = false;
  }
  std::fclose(f);
  if (!entier) signaler_map_abimee(nom);
}

bool lire_enregistrement_map(FILE* f, EnregistrementMap& e) {
  unsigned char n;
  unsigned int x, y;
  if (!lire_u8(f, e.type) || !lire_u8(f, n) || !lire_le32(f, x) || !lire_le32(f, y)) return false;
  e.numero = static_cast<signed char>(n);
  e.x = static_cast<int32_t>(x);
  e.y = static_cast<int32_t>(y);
  unsigned short vie = 0;
  if (e.type == CIBLE && !lire_le16(f, vie)) return false;
  e.vie = vie;
  return true;
}

bool lire_nombre_enregistrements(FILE* f, int32_t& n) { return lire_entier(f, n) && n >= 0; }

bool lire_reglages_map(FILE* f) { return lire_reglages(f) != Reglages::COUPES; }

Objet_de_Reference* entree_palette(int type, int numero) {
  for (long i = 0; i < Objet_de_Reference::nb_Objet_de_reference && i < Objet_de_Reference::NB_MAX; ++i) {
    Objet_de_Reference* o = Objet_de_Reference::Objets_de_Reference[i];
    if (o && o->type == static_cast<char>(type) && o->element_actuel == numero) return o;
  }
  return nullptr;
}

void CreerMap() {
  std::memset(Touches, 0, sizeof Touches);
  std::memset(Souris, 0, sizeof Souris);
  DesallouerMap();
  P_char nom = relever_nom_map("Veuillez relevez le nom de la nouvelle map", "Nouvelle_map");
  general::nom_map = nom;
  std::memset(Touches, 0, sizeof Touches);
  LireMap();
}

void DesallouerMap() {
  for (long i = 0; i < Reference::derniere_Reference; ++i) {
    Reference* r = Reference::References[i];
    if (reel(r)) delete r;
    Reference::References[i] = nullptr;
  }
  Reference::derniere_Reference = 0;
  gardes.clear();
  a_ne_pas_ecraser.clear();
}
