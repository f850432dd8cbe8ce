#include "platform/Utf8.h"

namespace {

// The length of the well-formed UTF-8 sequence at `p` (2 to 4 bytes), or 0.
// A name written in an ordinary editor (a mission file, a map file) reaches
// the game's texts already in UTF-8, beside its own Latin-1 words.
int sequence_utf8(const unsigned char* p) {
  const unsigned char c = p[0];
  int n;
  unsigned char bas = 0x80, haut = 0xBF;  // the second byte's range
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) bas = 0xA0;
    if (c == 0xED) haut = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) bas = 0x90;
    if (c == 0xF4) haut = 0x8F;
  } else {
    return 0;
  }
  if (p[1] < bas || p[1] > haut) return 0;
  for (int i = 2; i < n; ++i)
    if (p[i] < 0x80 || p[i] > 0xBF) return 0;
  return n;
}

}  // namespace

std::string utf8(const char* latin1) {
  std::string r;
  if (!latin1) return r;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(latin1); *p;) {
    if (*p < 0x80) {
      r += static_cast<char>(*p++);
    } else if (const int n = sequence_utf8(p)) {
      r.append(reinterpret_cast<const char*>(p), n);
      p += n;
    } else {
      r += static_cast<char>(0xC0 | (*p >> 6));
      r += static_cast<char>(0x80 | (*p & 0x3F));
      ++p;
    }
  }
  return r;
}
