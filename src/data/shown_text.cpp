/*
 * Copies text byte by byte, writing each control byte as a hex escape.
 */
#include "data/shown_text.h"

namespace radikon {

std::string ShownText(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    // Without the cast, a signed char from 0x80 up would be negative and pass for a control byte.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0x0f];
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace radikon
