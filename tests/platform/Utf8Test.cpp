#include <gtest/gtest.h>

#include "platform/Utf8.h"

// The game's own words are Latin-1; a name from a file written in an
// ordinary editor is UTF-8 already, often in the same line.
TEST(Utf8Test, LatinOneIsConvertedAndUtf8KeptInTheSameLine) {
  EXPECT_EQ(utf8("Carte endommag\xE9""e : \xC3\xA9t\xC3\xA9.map"), "Carte endommag\xC3\xA9""e : \xC3\xA9t\xC3\xA9.map");
  EXPECT_EQ(utf8("\xEF\xBB\xBFMission \xE0 l'est"), "\xEF\xBB\xBFMission \xC3\xA0 l'est");
  // A lead byte cut short by the end of the text is a Latin-1 letter.
  EXPECT_EQ(utf8("\xC3"), "\xC3\x83");
}
