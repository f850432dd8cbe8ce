#pragma once
// Scripted runs of the whole program on the virtual clock: after every flip
// the hook runs the next step of the script, which may check the screen and
// push the next events.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Banc.h"
#include "engine/Constantes.h"

class Script {
 public:
  // A step runs once, `attente` frames after the step before it.
  Script& puis(int attente, std::function<void()> f) {
    etapes_.push_back({attente, std::move(f), nullptr});
    return *this;
  }
  // A step that waits, after its `attente` frames, for its condition to hold.
  Script& quand(int attente, std::function<bool()> c, std::function<void()> f) {
    etapes_.push_back({attente, std::move(f), std::move(c)});
    return *this;
  }
  Script& touche(SDLKey k, int attente = 3) {
    return puis(attente, [k] { pousser_touche(k); });
  }
  Script& fermer(int attente = 3) {
    return puis(attente, [] {
      SDL_Event e{};
      e.type = SDL_QUIT;
      SDL_PushEvent(&e);
    });
  }
  // Hooks the script, runs the program and gives its exit status. A script
  // that runs dry closes the window so no test can hang.
  int lancer();
  int images() const { return images_; }
  bool fini() const { return etapes_.empty(); }

 private:
  struct Etape {
    int attente;
    std::function<void()> f;
    std::function<bool()> condition;
  };
  std::deque<Etape> etapes_;
  int images_ = 0;
  int depuis_ = 0;
};

// Plays rounds of the map editor from the title screen (the chord, the map
// "Aucun", the hand-over, the character "Soldat", put on file here, and a
// title screen again), then closes the window. Answers the heap's bytes in
// use while each round's editor is open: fewer than `tours` when the script
// stopped short.
std::vector<long> memoire_des_tours_editeur(int tours);

// Opens in the editor a map of the longest name that leaves room for its
// copy's, a copy of the demo plain whose record count is damaged, and leaves
// with Return as ever: the editor tells the map maker the copy's whole name,
// on screen and on stderr in UTF-8, and the damaged bytes are all kept.
void carte_abimee_quittee_par_entree();
// Takes a character of the longest name the prompt gives into the creator,
// where his file cannot be written: leaving, the whole message is shown.
void alerte_du_createur_au_nom_le_plus_long();
// Opens each properties dialog with a short name, then with a long one (150
// bytes for the map, 200 for the character): the name row shows the name's
// start and the rows under it are drawn the same, pixel for pixel.
void rangees_sous_un_long_nom_intactes();

// True when the text is drawn in white at (x, y): every inked pixel of the
// line rendered with the game's font is on the screen, white.
bool texte_a(const std::string& texte, int x, int y);
// The lines the whole text is found drawn in, in white and within the
// screen, one under another: each at x, or centred when x < 0. The blanks
// where one line gives way to the next are not looked for. Empty when some
// of the text is not there.
std::vector<std::string> lignes_a(const std::string& texte, int x);
// The RGB of one screen pixel.
SDL_Color pixel(int x, int y);
