/*
 * Save slots are numbered from 0, each a "Systeme<n>.sav" file with an optional "Partie<n>.sav"
 * companion. The slot count is the number of consecutive system files found from 0 up. The title
 * menu offers a new game, loading or deleting. Deleting shifts every later slot down by one so the
 * numbering stays without gaps, then rebuilds the menu by calling itself. Loading or starting a
 * game sets general::fichier_utilise before the system record is read and the next title screen
 * runs.
 */
#include "menus/Chargement.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "battle/Sauvegarde.h"
#include "engine/Avis.h"
#include "engine/Constantes.h"
#include "engine/Fonctions.h"
#include "menus/EcranMenu.h"
#include "menus/EcranTitre2.h"
#include "platform/Utf8.h"

using namespace EcranMenu;

std::string nom_systeme(int n) { return "Systeme" + std::to_string(n) + ".sav"; }
std::string nom_partie(int n) { return "Partie" + std::to_string(n) + ".sav"; }

// Counting stops at the first missing number: with Systeme0 and Systeme2 present but no Systeme1,
// the count is 1.
int Relever_Nb_Partie() {
  int n = 0;
  while (Fichiers::existe(nom_systeme(n).c_str())) ++n;
  return n;
}

void Nouvelle_Partie() {
  // The new game takes the first free number, so with slots 0 to 2 present it becomes slot 3.
  general::fichier_utilise = Relever_Nb_Partie();
  // The game goes on in memory; the player learns it is not in the slot.
  SauvegardeSystemeAvertie();
}

namespace {

// Slot file `de` is written over `vers` whole, or `vers` is left as it was.
bool copier(const std::string& de, const std::string& vers) {
  std::string octets;
  if (!Fichiers::lire_tout(de.c_str(), octets)) {
    std::fprintf(stderr, "cannot read \"%s\" to move it to \"%s\"\n", utf8(de).c_str(), utf8(vers).c_str());
    return false;
  }
  const bool ok = Fichiers::ecrire_tout(vers.c_str(), octets);
  if (!ok) std::fprintf(stderr, "cannot write \"%s\"\n", utf8(vers).c_str());
  return ok;
}

bool supprimer(const std::string& nom) {
  if (!Fichiers::existe(nom.c_str())) return true;
  if (std::remove(Fichiers::resoudre(nom.c_str()).c_str()) == 0) return true;
  std::fprintf(stderr, "cannot remove \"%s\": %s\n", utf8(nom).c_str(), std::strerror(errno));
  return false;
}

// The companion follows its slot; a slot without one leaves none below.
bool deplacer_compagnon(int de, int vers) {
  if (Fichiers::existe(nom_partie(de).c_str())) return copier(nom_partie(de), nom_partie(vers));
  return supprimer(nom_partie(vers));
}

}  // namespace

bool SupprimerSauvegarde(int saveasup, int& nb_save) {
  if (nb_save < 2) {
    // With zero or one slot, slot 0's two files are removed whatever saveasup holds.
    if (!supprimer(nom_systeme(0)) || !supprimer(nom_partie(0))) return false;
    nb_save = 0;
    return true;
  }
  if (saveasup < 0 || saveasup >= nb_save) {
    std::fprintf(stderr, "no save slot %d to delete\n", saveasup + 1);
    return false;
  }
  // Each later slot is copied one place down. For nb_save 3 and saveasup 0, slot 1 goes to 0 and
  // slot 2 to 1, then slot 2 is removed and nb_save becomes 2.
  for (int i = saveasup + 1; i < nb_save; ++i)
    if (!copier(nom_systeme(i), nom_systeme(i - 1)) || !deplacer_compagnon(i, i - 1)) {
      std::fprintf(stderr, "the save slots were not all renumbered: slots %d and %d may hold the same game\n", i,
                   i + 1);
      return false;
    }
  int dernier = nb_save - 1;
  // The last slot now duplicates the one before it; only removing it brings the count down.
  if (!supprimer(nom_systeme(dernier)) || !supprimer(nom_partie(dernier))) return false;
  --nb_save;
  return true;
}

void Chargement() {
  SDL_Surface* Start = charger("Start.png");
  int choixmax2 = Relever_Nb_Partie();
  // Without saves only "Nouvelle Partie" can be chosen, since up and down move over a single item.
  int nb_choix = choixmax2 > 0 ? 3 : 1;
  SDL_Surface* navigation1 = charger("Menus/Start/navigation.png");
  SDL_Surface* navigation2 = charger("Menus/Start/navigation2.png");

  Etiquettes ecrits, ecrits2;
  etiquette(ecrits, texte("Nouvelle Partie", "New Game"), 26, 230);
  etiquette(ecrits, texte("Charger Partie", "Load a Saved Game"), 26, 252);
  etiquette(ecrits, texte("Supprimer Partie", "Delete a Saved game"), 26, 272);
  // Slot labels stack downward from y 255, each placed at the previous one's height.
  int y = 255;
  for (int i = 0; i < choixmax2; ++i) {
    std::string t = std::string(texte("- Partie ", "- Game ")) + std::to_string(i + 1);
    y += hauteur(etiquette(ecrits2, t.c_str(), 250, y));
  }

  int choix = 0, choix2 = 0, u = 0;
  bool cont = true, choisi = false, choice = false;
  while (cont && general::continuer) {
    fondu(Start, u);
    switch (evenement()) {
      case SDLK_ESCAPE:
        if (choisi)
          choisi = false;
        else
          cont = false;
        break;
      case SDLK_RETURN:
        if (choix == 0) {
          choice = true;
          cont = false;
        } else if (!choisi) {
          // The first Enter on load or delete opens the slot list; a second Enter acts on choix2.
          choisi = true;
        } else if (choix == 2) {
          // A slot left as it was (read-only, say) is told, not only logged.
          if (!SupprimerSauvegarde(choix2, choixmax2))
            Avertir(texte("Suppression impossible", "Could not delete the game"));
          choice = true;
          cont = false;
        } else {
          general::fichier_utilise = choix2;
          choice = true;
          cont = false;
        }
        break;
      case SDLK_DOWN:
        if (choisi)
          choix2 = descendre(choix2, choixmax2);
        else
          choix = descendre(choix, nb_choix);
        break;
      case SDLK_UP:
        if (choisi)
          choix2 = monter(choix2, choixmax2);
        else
          choix = monter(choix, nb_choix);
        break;
      default:
        break;
    }
    noir();
    poser(Start, 0, 0);
    poser_bas_gauche(navigation1);
    poser_bas_droite(navigation2);
    ecriture2* item = ecrits[choix].get();
    barre(item->position.x - 14, item->position.y, 206, 18);
    // The slot bar is drawn only when choix2 names an existing label, so an empty list draws none.
    if (choisi && choix != 0 && choix2 < static_cast<int>(ecrits2.size())) {
      ecriture2* rangee = ecrits2[choix2].get();
      barre(rangee->position.x - 20, rangee->position.y, 700, 18);
    }
    ecrits[0]->comportement();
    // Load and delete are shown only when a slot exists.
    if (choixmax2 > 0) {
      ecrits[1]->comportement();
      ecrits[2]->comportement();
    }
    dessiner(ecrits2);
    fin_image();
  }
  liberer(navigation1);
  liberer(navigation2);
  ecrits.clear();
  ecrits2.clear();

  if (choix == 0 && choice) Nouvelle_Partie();
  // After a deletion the whole screen starts again, so the labels and count reflect the renumbered
  // slots. Start is freed first because the new call loads it again.
  if (choix == 2 && choice) {
    liberer(Start);
    Chargement();
    return;
  }
  if (choice) {
    LectureSysteme(0, 0);
    EcranTitre2(Start);
  } else {
    // Escape at the top level leaves the game with no slot in use.
    general::fichier_utilise = -1;
    general::continuer = false;
  }
  // Every screen that borrowed the background has returned by now.
  liberer(Start);
}
