#include "data/shown_value.h"

#include <array>
#include <cstdint>
#include <optional>

#include "data/shown_text.h"

namespace radikon {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// One character of UTF-8 text: its code point and how many bytes it takes.
struct Utf8Character {
  char32_t code = 0;
  std::size_t length = 0;
};

// The character at the start of `text`, or nothing when its bytes are not UTF-8 (a lone
// continuation byte, a cut sequence, an overlong form, a surrogate, past U+10FFFF).
std::optional<Utf8Character> DecodeUtf8(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return Utf8Character{lead, 1};
  std::size_t length = 0;
  char32_t code = 0;
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
    smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (next & 0x3F);
  }
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return std::nullopt;
  }
  return Utf8Character{code, length};
}

// Characters above U+007F that a terminal shows as nothing, or as a blank a reader takes for a
// space: first and last code point of each range.
constexpr std::array<std::pair<char32_t, char32_t>, 13> kUnseen = {{
    {0x0080, 0x009F},  // C1 controls
    {0x00A0, 0x00A0},  // no-break space (a spreadsheet's thousands separator in some languages)
    {0x00AD, 0x00AD},  // soft hyphen
    {0x061C, 0x061C},  // Arabic letter mark
    {0x180E, 0x180E},  // Mongolian vowel separator
    {0x2000, 0x200F},  // the typographic spaces, zero-width space and joiners, direction marks
    {0x2028, 0x202F},  // line and paragraph separators, direction embeddings, narrow no-break
    {0x205F, 0x2064},  // medium mathematical space, word joiner, invisible operators
    {0x2066, 0x206F},  // direction isolates, deprecated format characters
    {0x3000, 0x3000},  // ideographic space
    {0xFE00, 0xFE0F},  // variation selectors
    {0xFEFF, 0xFEFF},  // zero-width no-break space: the byte-order mark
    {0xFFF9, 0xFFFB},  // interlinear annotation marks
}};

bool Unseen(char32_t code) {
  for (const auto& [first, last] : kUnseen) {
    if (code >= first && code <= last) return true;
  }
  return false;
}

bool Control(unsigned char byte) {
  return byte < 0x20 || byte == 0x7F;
}

void AppendByte(std::string& shown, unsigned char byte) {
  shown += "\\x";
  shown += kHex[byte >> 4];
  shown += kHex[byte & 0x0F];
}

void AppendCodePoint(std::string& shown, char32_t code) {
  shown += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) shown += kHex[(code >> shift) & 0x0F];
}

}  // namespace

std::string ShownValue(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (Control(byte)) {
      shown += ShownText(text.substr(i, 1));
      ++i;
      continue;
    }
    const auto character = DecodeUtf8(text.substr(i));
    if (!character) {
      AppendByte(shown, byte);
      ++i;
    } else if (Unseen(character->code)) {
      AppendCodePoint(shown, character->code);
      i += character->length;
    } else {
      shown += text.substr(i, character->length);
      i += character->length;
    }
  }
  return shown;
}

std::string_view HiddenCharacterProblem(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (Control(static_cast<unsigned char>(text[i]))) return "holds a control character";
    const auto character = DecodeUtf8(text.substr(i));
    if (!character) return "is not UTF-8 text";
    if (character->code >= 0x80 && character->code <= 0x9F) return "holds a control character";
    if (Unseen(character->code)) return "holds a character that does not show";
    i += character->length;
  }
  return {};
}

}  // namespace radikon
