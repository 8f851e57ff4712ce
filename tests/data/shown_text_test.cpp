#include "data/shown_text.h"

#include <gtest/gtest.h>

namespace radikon {
namespace {

TEST(ShownTextTest, ControlBytesAreEscapedAndEverythingElseStays) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"Cs-137", "Cs-137"},
      {"", ""},
      {"\x1b[2J\x1b]0;title\a", "\\x1b[2J\\x1b]0;title\\x07"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"tab\there\r\n", "tab\\x09here\\x0d\\x0a"},
      {"del\x7f", "del\\x7f"},
      {"\x1f \x20~", "\\x1f  ~"},  // 0x1f is the last control byte, 0x20 and 0x7e are not
      {"\xc2\xb5m \xe2\x80\x93", "\xc2\xb5m \xe2\x80\x93"},  // UTF-8 stays
      {"\x80\xff", "\x80\xff"},
      {"back\\slash", "back\\slash"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShownText(c.text), c.shown);
    // Shown text holds no control byte and shows the same when shown again.
    for (const char ch : ShownText(c.text)) {
      EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == '\x7f');
    }
    EXPECT_EQ(ShownText(ShownText(c.text)), ShownText(c.text));
  }
}

}  // namespace
}  // namespace radikon
