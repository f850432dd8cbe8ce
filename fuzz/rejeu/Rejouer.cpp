// Replays inputs through a fuzz target's code without libFuzzer: every input
// a target ever failed on is kept in fuzz/trouvailles/<target>/ and goes
// through here in the test suite, so a fault once found stays checked, with
// or without the sanitizers.
//   rejeu_<target> <file or folder>...
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  // The target changes folder for every input: the inputs are found first.
  std::vector<fs::path> entrees;
  for (int i = 1; i < argc; ++i) {
    const fs::path p = fs::absolute(argv[i]);
    std::vector<fs::path> ici;
    std::error_code e;
    if (fs::is_directory(p, e)) {
      for (fs::directory_iterator j(p, e), fin; !e && j != fin; j.increment(e))
        if (j->is_regular_file()) ici.push_back(j->path());
      std::sort(ici.begin(), ici.end());
    } else {
      ici.push_back(p);
    }
    if (e || ici.empty()) {
      std::fprintf(stderr, "rejeu: nothing to replay in \"%s\"\n", argv[i]);
      return 1;
    }
    entrees.insert(entrees.end(), ici.begin(), ici.end());
  }
  // What the target writes goes to a folder of this run's own, removed at the end.
  std::string modele = (fs::temp_directory_path() / "rejeu-XXXXXX").string();
  if (!::mkdtemp(modele.data())) return 1;
  ::setenv("TMPDIR", modele.c_str(), 1);
  for (const fs::path& p : entrees) {
    std::ifstream f(p, std::ios::binary);
    const std::vector<uint8_t> octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (!f.eof() && f.fail()) {
      std::fprintf(stderr, "rejeu: cannot read \"%s\"\n", p.c_str());
      return 1;
    }
    std::fprintf(stderr, "rejeu: %s (%zu bytes)\n", p.filename().c_str(), octets.size());
    LLVMFuzzerTestOneInput(octets.data(), octets.size());
  }
  std::error_code e;
  fs::current_path(fs::temp_directory_path(), e);
  fs::remove_all(modele, e);
  std::printf("rejeu: %zu inputs replayed\n", entrees.size());
  return 0;
}
