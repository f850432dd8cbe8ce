#pragma once
// Every input starts from the same working folder, so that a finding
// replays alone: a fresh folder under $TMPDIR (a memory file system under
// scripts/fuzz.sh, and nothing left in the tree), emptied before each input
// of whatever the readers wrote for the one before.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>
#include <vector>

// Every target changes folder for every input, so a path libFuzzer was given
// relative to where it started (a corpus, an artifact prefix, a dictionary;
// also in the command lines of -jobs' workers, which are made from these
// arguments) would name another file after the first input: each is made
// absolute first. Crash files go where the run started unless told otherwise.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  namespace fs = std::filesystem;
  static std::vector<std::string> textes;
  static std::vector<char*> pointeurs;
  static const std::string chemins[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict=",
                                        "-merge_control_file=", "-features_dir="};
  const std::string ici = fs::current_path().string() + "/";
  auto absolu = [&](const std::string& p) { return p.empty() || p[0] == '/' ? p : ici + p; };
  bool prefixe = false;
  for (int i = 0; i < *argc; ++i) {
    std::string a = (*argv)[i];
    if (i > 0 && !a.empty() && a[0] != '-') {
      a = absolu(a);
    } else {
      for (const std::string& c : chemins)
        if (a.rfind(c, 0) == 0) {
          a = c + absolu(a.substr(c.size()));
          prefixe = prefixe || c == chemins[0];
        }
    }
    textes.push_back(a);
  }
  if (!prefixe) textes.push_back("-artifact_prefix=" + ici);
  for (std::string& t : textes) pointeurs.push_back(t.data());
  pointeurs.push_back(nullptr);
  *argc = static_cast<int>(textes.size());
  *argv = pointeurs.data();
  return 0;
}

// Called first thing for every input: the working folder, holding nothing
// but the empty folders `sous_dossiers`.
inline void dossier_propre(const char* nom, std::initializer_list<const char*> sous_dossiers = {}) {
  namespace fs = std::filesystem;
  static fs::path dossier;
  if (dossier.empty()) {
    const char* tmp = std::getenv("TMPDIR");
    std::string modele = std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz-" + nom + "-XXXXXX";
    if (!::mkdtemp(modele.data())) std::abort();
    dossier = modele;
  }
  std::error_code e;
  std::vector<fs::path> restes;
  for (fs::directory_iterator i(dossier, e), fin; !e && i != fin; i.increment(e)) restes.push_back(i->path());
  for (const fs::path& r : restes)
    if (!e) fs::remove_all(r, e);
  if (e || ::chdir(dossier.c_str()) != 0) std::abort();
  for (const char* d : sous_dossiers)
    if (::mkdir(d, 0700) != 0) std::abort();
}
