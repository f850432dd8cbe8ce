#include "platform/Utf8.h"

std::string utf8(const char* latin1) {
  std::string r;
  if (!latin1) return r;
  for (const char* p = latin1; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x80) {
      r += static_cast<char>(c);
    } else {
      r += static_cast<char>(0xC0 | (c >> 6));
      r += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return r;
}
