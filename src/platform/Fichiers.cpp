#include "platform/Fichiers.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/Utf8.h"

namespace Fichiers {
namespace {

bool present(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0;
}

// The first entry of `dossier` equal to `nom` without regard to case.
bool chercher(const std::string& dossier, const std::string& nom, std::string& trouve) {
  DIR* d = ::opendir(dossier.empty() ? "." : dossier.c_str());
  if (!d) return false;
  bool ok = false;
  while (dirent* e = ::readdir(d)) {
    if (::strcasecmp(e->d_name, nom.c_str()) == 0) {
      trouve = e->d_name;
      ok = true;
      break;
    }
  }
  ::closedir(d);
  return ok;
}

}  // namespace

std::string resoudre(const char* chemin) {
  if (!chemin) return std::string();
  std::string brut(chemin);
  if (brut.empty() || present(brut)) return brut;
  for (char& c : brut)
    if (c == '\\') c = '/';
  if (present(brut)) return brut;

  std::string resultat;
  size_t debut = 0;
  if (brut[0] == '/') {
    resultat = "/";
    debut = 1;
  }
  while (debut <= brut.size()) {
    size_t fin = brut.find('/', debut);
    if (fin == std::string::npos) fin = brut.size();
    std::string composant = brut.substr(debut, fin - debut);
    if (!composant.empty()) {
      std::string base = resultat;
      std::string candidat = base + composant;
      std::string trouve;
      if (!present(candidat) && chercher(base, composant, trouve)) candidat = base + trouve;
      resultat = candidat;
    }
    if (fin < brut.size()) resultat += '/';
    debut = fin + 1;
  }
  return resultat;
}

bool existe(const char* chemin) { return chemin && present(resoudre(chemin)); }

FILE* ouvrir(const char* chemin, const char* mode) {
  if (!chemin || !mode) return nullptr;
  return std::fopen(resoudre(chemin).c_str(), mode);
}

namespace {

// The folder part of a path ("" for the working folder) and its last name.
void separer(const std::string& chemin, std::string& dossier, std::string& nom) {
  const size_t b = chemin.rfind('/');
  dossier = b == std::string::npos ? std::string() : chemin.substr(0, b + 1);
  nom = b == std::string::npos ? chemin : chemin.substr(b + 1);
}

// A temporary name may hold no more than the folder's 255 bytes: a long
// name is cut so that ".tmp" and any process id still fit after it.
constexpr size_t NOM_MAX = 255, SUFFIXE_MAX = 4 + 10;
std::string base_temporaire(const std::string& nom) { return nom.substr(0, NOM_MAX - SUFFIXE_MAX); }

// A save killed midway leaves "<name>.tmp<pid>" behind (its name cut when
// long, whole before names were cut); the next save of the same file removes
// those of dead processes. Only names a save makes go: any other file is the
// player's.
void balayer(const std::string& dossier, const std::string& nom) {
  const std::string coupe = base_temporaire(nom);
  DIR* d = ::opendir(dossier.empty() ? "." : dossier.c_str());
  if (!d) return;
  while (dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    size_t c = n.size();
    while (c > 0 && n[c - 1] >= '0' && n[c - 1] <= '9') --c;
    if (c == n.size() || n.size() - c > 10 || c < 4 || n.compare(c - 4, 4, ".tmp") != 0) continue;
    const std::string base = n.substr(0, c - 4);
    if (base != nom && base != coupe) continue;
    const long long pid = std::strtoll(n.c_str() + c, nullptr, 10);
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max() || n.compare(c, std::string::npos, std::to_string(pid)) != 0)
      continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    ::unlink((dossier + n).c_str());
  }
  ::closedir(d);
}

}  // namespace

EcritureSure::EcritureSure(const char* chemin, bool durable, bool balayage) : durable_(durable), balayage_(balayage) {
  if (!chemin || !*chemin) return;
  cible_ = resoudre(chemin);
  // A file the player made read-only is his to keep: nothing replaces it.
  struct stat ancien;
  const bool existe = ::stat(cible_.c_str(), &ancien) == 0;
  if (existe && ::faccessat(AT_FDCWD, cible_.c_str(), W_OK, AT_EACCESS) != 0) {
    std::fprintf(stderr, "\"%s\" may not be written (%s): left as it is\n", utf8(cible_).c_str(), std::strerror(errno));
    return;
  }
  std::string dossier, nom;
  separer(cible_, dossier, nom);
  // A diagnostic rewritten at every hit must not read a crowded folder each
  // time, and a kill lands in its short write hardly ever; a file held open
  // over a whole battle is left by every killed battle, and sweeps.
  if (balayage_) balayer(dossier, nom);
  temporaire_ = dossier + base_temporaire(nom) + ".tmp" + std::to_string(::getpid());
  const int fd = ::open(temporaire_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    std::fprintf(stderr, "cannot create \"%s\": %s\n", utf8(temporaire_).c_str(), std::strerror(errno));
    return;
  }
  // The new file keeps the mode the player gave the old one.
  if (existe) ::fchmod(fd, ancien.st_mode & 07777);
  f_ = ::fdopen(fd, "wb");
  if (!f_) ::close(fd);
}

EcritureSure::~EcritureSure() {
  if (f_) std::fclose(f_);
  if (!valide_ && !temporaire_.empty()) std::remove(temporaire_.c_str());
}

bool EcritureSure::valider() {
  if (!f_) return false;
  // The bytes reach the disk before the name does, or a power cut could
  // leave the name on an empty file.
  bool ok = std::fflush(f_) == 0 && !std::ferror(f_) && (!durable_ || ::fsync(::fileno(f_)) == 0);
  ok = (std::fclose(f_) == 0) && ok;
  f_ = nullptr;
  if (ok) ok = std::rename(temporaire_.c_str(), cible_.c_str()) == 0;
  valide_ = ok;
  if (ok && durable_) {
    std::string dossier, nom;
    separer(cible_, dossier, nom);
    const int d = ::open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
      ::fsync(d);
      ::close(d);
    }
  }
  return ok;
}

bool lire_tout(const char* chemin, std::string& octets) {
  FILE* f = ouvrir(chemin, "rb");
  if (!f) return false;
  octets.clear();
  char tampon[4096];
  size_t n;
  while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) octets.append(tampon, n);
  const bool lu = !std::ferror(f);
  std::fclose(f);
  return lu;
}

bool ecrire_tout(const char* chemin, const std::string& octets) {
  EcritureSure e(chemin);
  return e.ouvert() && std::fwrite(octets.data(), 1, octets.size(), e.flux()) == octets.size() && e.valider();
}

bool ecrire_u8(FILE* f, unsigned v) { return std::fputc(static_cast<int>(v & 0xFF), f) != EOF; }
bool ecrire_le16(FILE* f, unsigned v) { return ecrire_u8(f, v) && ecrire_u8(f, v >> 8); }
bool ecrire_le32(FILE* f, unsigned long v) {
  return ecrire_le16(f, static_cast<unsigned>(v & 0xFFFF)) &&
         ecrire_le16(f, static_cast<unsigned>((v >> 16) & 0xFFFF));
}
bool lire_u8(FILE* f, unsigned char& v) {
  int c = std::fgetc(f);
  if (c == EOF) return false;
  v = static_cast<unsigned char>(c);
  return true;
}
bool lire_le16(FILE* f, unsigned short& v) {
  unsigned char a, b;
  if (!lire_u8(f, a) || !lire_u8(f, b)) return false;
  v = static_cast<unsigned short>(a | (b << 8));
  return true;
}
bool lire_le32(FILE* f, unsigned int& v) {
  unsigned short a, b;
  if (!lire_le16(f, a) || !lire_le16(f, b)) return false;
  v = static_cast<unsigned int>(a) | (static_cast<unsigned int>(b) << 16);
  return true;
}

}  // namespace Fichiers
