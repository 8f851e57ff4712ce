#pragma once

#include <string>
#include <string_view>

namespace radikon {

// Text from a data file or a file name made safe to show on a terminal: every control byte
// (below 0x20, and 0x7F) becomes "\x" and two lower-case hex digits ("\x1b", "\x0d"), so that
// no escape sequence, carriage return or bell in a damaged file reaches the screen. All other
// bytes stay as they are, 0x80 and above too (they may be UTF-8). A backslash is not doubled:
// the text is meant to be read, not parsed back.
std::string ShownText(std::string_view text);

}  // namespace radikon
