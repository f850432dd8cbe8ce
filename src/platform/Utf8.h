#pragma once
// The game's texts are Latin-1 bytes; a terminal reads UTF-8. Every text of
// the game's own (its French texts, typed names, file names, names read from
// its data) goes through here on its way to stderr.
#include <string>

// `latin1` with each byte of 0x80 and above written as its two UTF-8 bytes,
// except where bytes already form a UTF-8 character, kept as they are; null
// gives the empty text.
std::string utf8(const char* latin1);
inline std::string utf8(const std::string& latin1) { return utf8(latin1.c_str()); }
