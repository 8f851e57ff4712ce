/*
 * Checks that the plot text helpers measure, replace, cut and wrap by character, so a multi-byte
 * UTF-8 character is never counted or split as bytes.
 */
#include "plot/terminal_text.h"

#include <gtest/gtest.h>

namespace radikon::plot {
namespace {

TEST(TerminalText, CountsCharactersNotBytesAndSkipsColourSequences) {
  EXPECT_EQ(DisplayColumns("abc"), 3);
  EXPECT_EQ(DisplayColumns("\u2801\u28ff x"), 4);  // braille cells take one column each
  // Both escape sequences count 0, so the braille cell and the bar make 2.
  EXPECT_EQ(DisplayColumns("\x1b[31m\u2801\x1b[0m|"), 2);
  EXPECT_EQ(DisplayColumns("5 \u00b5m"), 4);
}

TEST(TerminalText, MakesControlCharactersAndBadUtf8Harmless) {
  struct Case {
    std::string text;
    bool ascii_only;
    std::string printable;
  };
  const Case cases[] = {
      {"Cs-137", false, "Cs-137"},
      {"a\x1b[2Jb", false, "a?[2Jb"},
      {"tab\there\r\n", false, "tab?here??"},
      {"\u00b5m", false, "\u00b5m"},
      {"\u00b5m", true, "?m"},
      {"\xff\xfe ok", false, "?? ok"},
      {"\xe2\x80", false, "??"},  // a sequence cut short
      {"\xc0\xaf", false, "??"},  // an overlong '/'
      {"\xc2\x9b"
       "31m",
       false, "?31m"},  // C1 control (CSI)
  };
  // A well-formed character turns into one question mark, a malformed sequence into one per byte:
  // "\xc0\xaf" gives two.
  for (const Case& c : cases) {
    EXPECT_EQ(PrintableText(c.text, c.ascii_only), c.printable) << c.text;
  }
}

TEST(TerminalText, WrapsAtSpacesAndCutsOnCharacterBoundaries) {
  EXPECT_EQ(FirstColumns("\u2801\u2802\u2803", 2), "\u2801\u2802");
  EXPECT_EQ(WrapToColumns("one two three four", 9),
            (std::vector<std::string>{"one two", "three", "four"}));
  // An overlong word is cut and its rest, "efghijk", is dropped.
  EXPECT_EQ(WrapToColumns("abcdefghijk", 4), (std::vector<std::string>{"abcd"}));
  EXPECT_TRUE(WrapToColumns("   ", 10).empty());
  // (6 - 2) / 2 = 2 spaces go on the left, none on the right.
  EXPECT_EQ(Centred("ab", 6), "  ab");
}

}  // namespace
}  // namespace radikon::plot
