/*
 * Asks for map and character names until one passes its check. relever_nom loops over
 * relever_texte with a rejecting function that returns null for an acceptable name or else the
 * reason for refusing it.
 */
#include "editor/NomFichier.h"

#include <cstdio>
#include <string>

#include "battle/Perso.h"
#include "engine/Constantes.h"
#include "engine/Saisie.h"
#include "platform/Utf8.h"

namespace {

const char* const PAS_UN_NOM = "empty, or not a plain file name of its own";

const char* refus_map(const char* nom) {
  if (!nom_fichier_acceptable(nom)) return PAS_UN_NOM;
  // A map name must pass the general file-name check first and then a length check that counts the
  // added ".map".
  return nom_map_acceptable(nom) ? nullptr : "too long: with \".map\" after it, its file name would pass 255 bytes";
}

const char* refus_perso(const char* nom) { return nom_perso_acceptable(nom) ? nullptr : PAS_UN_NOM; }

}  // namespace

P_char relever_nom(const char* question, const char* base, const char* (*refus)(const char*)) {
  std::string enonce = question ? question : "";
  for (;;) {
    // relever_texte returns a new[] buffer, which is freed on every path.
    char* t = relever_texte(enonce.c_str(), base);
    if (!general::continuer) {
      P_char tel_quel(t);
      delete[] t;
      return tel_quel;
    }
    // The prompt never gives back an empty text: a cleared name is a blank.
    const std::string nom = sans_blancs(t);
    delete[] t;
    const char* raison = refus(nom.c_str());
    if (!raison) return P_char(nom.c_str());
    std::fprintf(stderr, "name \"%s\" refused: %s\n", utf8(nom).c_str(), raison);
    // The prompt is rebuilt from the question each time, so repeated refusals never stack the
    // warning.
    enonce = std::string("Nom refus\xE9, choisissez-en un autre. ") + (question ? question : "");
  }
}

P_char relever_nom_map(const char* question, const char* base) {
  return relever_nom(question, base, refus_map);
}

P_char relever_nom_perso(const char* question, const char* base) {
  return relever_nom(question, base, refus_perso);
}
