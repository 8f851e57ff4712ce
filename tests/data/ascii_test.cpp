#include "data/ascii.h"

#include <gtest/gtest.h>

#include <string>

namespace radikon {
namespace {

TEST(AsciiTest, OnlyTheAsciiLettersChangeCase) {
  EXPECT_EQ(AsciiLower("Cs-137 ADULT .TXT"), "cs-137 adult .txt");
  EXPECT_EQ(AsciiUpper("Cs-137 adult .txt"), "CS-137 ADULT .TXT");
  // The neighbours of the letter ranges stay: @ [ ` { are 0x40 0x5B 0x60 0x7B.
  EXPECT_EQ(AsciiLower("@[`{"), "@[`{");
  EXPECT_EQ(AsciiUpper("@[`{"), "@[`{");
  // UTF-8 text and bytes of other encodings are left as they are, whatever the locale says:
  // "µ" (C2 B5), "Ä" (C3 84) and Latin-1's "Ä" (C4).
  EXPECT_EQ(AsciiLower("\u00B5Ci \u00C4 \xC4"), "\u00B5ci \u00C4 \xC4");
  EXPECT_EQ(AsciiUpper("\u00B5Ci \u00E4 \xE4"), "\u00B5CI \u00E4 \xE4");
  EXPECT_EQ(AsciiLower(std::string("A\0B", 3)), std::string("a\0b", 3));
  static_assert(AsciiLower('Z') == 'z' && AsciiUpper('a') == 'A' && AsciiLower('1') == '1');
}

TEST(AsciiTest, ComparesIgnoringTheCaseOfAsciiLetters) {
  EXPECT_TRUE(EqualsIgnoringAsciiCase("Pu-239", "pU-239"));
  EXPECT_TRUE(EqualsIgnoringAsciiCase("", ""));
  EXPECT_FALSE(EqualsIgnoringAsciiCase("Pu-239", "Pu-238"));
  EXPECT_FALSE(EqualsIgnoringAsciiCase("Pu-239", "Pu-2390"));
  EXPECT_FALSE(EqualsIgnoringAsciiCase("\u00E4", "\u00C4"));  // not ASCII letters
  EXPECT_TRUE(EndsWithIgnoringAsciiCase("Cs-137_1.TxT", ".txt"));
  EXPECT_TRUE(EndsWithIgnoringAsciiCase("guide.PDF", ".pdf"));
  EXPECT_FALSE(EndsWithIgnoringAsciiCase("txt", ".txt"));
  EXPECT_FALSE(EndsWithIgnoringAsciiCase("a.txt.bak", ".txt"));
  static_assert(EqualsIgnoringAsciiCase("Adult", "ADULT"));
}

TEST(AsciiTest, ClassesOfCharacters) {
  const std::string letters = "AZaz";
  for (const char c : letters) EXPECT_TRUE(IsAsciiLetter(c) && IsAsciiLetterOrDigit(c)) << c;
  for (const char c : std::string("09")) {
    EXPECT_TRUE(IsAsciiDigit(c) && IsAsciiLetterOrDigit(c) && !IsAsciiLetter(c)) << c;
  }
  for (const char c : std::string("@[`{/:- \xB5\xC4")) {
    EXPECT_FALSE(IsAsciiLetterOrDigit(c)) << static_cast<int>(static_cast<unsigned char>(c));
  }
}

}  // namespace
}  // namespace radikon
