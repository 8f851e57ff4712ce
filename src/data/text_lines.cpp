/*
 * Reads lines character by character, so one file may mix its kinds of line end.
 */
#include "data/text_lines.h"

namespace radikon {

std::optional<std::string> ReadTextLine(std::istream& in) {
  std::string line;
  int c = in.get();
  // Nothing is returned only when no character is left; a blank line gives an empty string.
  if (c == std::char_traits<char>::eof()) return std::nullopt;
  while (c != std::char_traits<char>::eof()) {
    if (c == '\n') break;
    if (c == '\r') {
      // Takes the LF of a CR LF, which the next call would otherwise return as an empty line.
      if (in.peek() == '\n') in.get();
      break;
    }
    line += static_cast<char>(c);
    c = in.get();
  }
  return line;
}

}  // namespace radikon
