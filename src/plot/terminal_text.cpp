/*
 * Measures, cleans, cuts, wraps and centres text for terminal lines. Raw text goes through
 * PrintableText first, which decodes UTF-8 strictly; the cutting, wrapping and centring functions
 * then find character ends from continuation bytes alone and rely on that cleaning. DisplayColumns
 * alone recognises colour sequences, so colour has to be added after text is cut or wrapped.
 */
#include "plot/terminal_text.h"

#include <algorithm>
#include <cstdint>

namespace radikon::plot {
namespace {

// The length of the UTF-8 sequence starting at `at` when it is well formed (shortest form, no
// surrogates, at most U+10FFFF), else 0. `code_point` receives its value.
size_t Utf8Sequence(std::string_view text, size_t at, uint32_t* code_point) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    *code_point = lead;
    return 1;
  }
  size_t length = 0;
  uint32_t value = 0;
  // C0 and C1 could only begin overlong ASCII, and F5 upwards lies past U+10FFFF, so they end in
  // the last branch with stray continuation bytes.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
  } else {
    return 0;
  }
  // Checked before the loop, which would otherwise read past the end of a truncated sequence.
  if (at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(at + i);
    if ((next & 0xC0) != 0x80) return 0;
    // Six bits a byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
    value = (value << 6) | (next & 0x3F);
  }
  if ((length == 3 && value < 0x800) || (length == 4 && (value < 0x10000 || value > 0x10FFFF)) ||
      (value >= 0xD800 && value <= 0xDFFF)) {
    return 0;
  }
  *code_point = value;
  return length;
}

// C0 controls, DEL and C1 controls; U+009B, for one, can open a control sequence just as ESC [
// does.
bool IsControl(uint32_t code_point) {
  return code_point < 0x20 || code_point == 0x7F || (code_point >= 0x80 && code_point < 0xA0);
}

// Where the character starting at `at` ends (UTF-8 continuation bytes belong to it).
size_t NextCharacter(std::string_view text, size_t at) {
  ++at;
  while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  return at;
}

}  // namespace

int DisplayColumns(std::string_view text) {
  int columns = 0;
  size_t at = 0;
  while (at < text.size()) {
    if (text[at] == '\x1b' && at + 1 < text.size() && text[at + 1] == '[') {
      at += 2;
      while (at < text.size() && text[at] != 'm') ++at;
      // With no closing 'm' this leaves `at` one past the size, which still ends the loop.
      ++at;
      continue;
    }
    at = NextCharacter(text, at);
    ++columns;
  }
  return columns;
}

std::string PrintableText(std::string_view text, bool ascii_only) {
  std::string printable;
  printable.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    uint32_t code_point = 0;
    const size_t length = Utf8Sequence(text, at, &code_point);
    if (length == 0) {
      printable += '?';
      // Skips one byte only, so a good character after a broken lead survives: E2 41 gives "?A".
      ++at;
      continue;
    }
    if (IsControl(code_point) || (ascii_only && code_point >= 0x80)) {
      printable += '?';
    } else {
      printable.append(text.substr(at, length));
    }
    at += length;
  }
  return printable;
}

std::string FirstColumns(std::string_view printable, int columns) {
  size_t at = 0;
  for (int taken = 0; taken < columns && at < printable.size(); ++taken) {
    at = NextCharacter(printable, at);
  }
  return std::string(printable.substr(0, at));
}

std::vector<std::string> WrapToColumns(std::string_view printable, int columns) {
  std::vector<std::string> lines;
  if (columns <= 0) return lines;
  std::string line;
  size_t at = 0;
  while (at < printable.size()) {
    while (at < printable.size() && printable[at] == ' ') ++at;
    if (at >= printable.size()) break;
    size_t end = printable.find(' ', at);
    if (end == std::string_view::npos) end = printable.size();
    // `at` moves to the end of the whole word below, so what is cut off here is dropped, not
    // carried to the next line.
    const std::string word = FirstColumns(printable.substr(at, end - at), columns);
    at = end;
    // The joining space counts: in 10 columns "alpha" takes "beta" (5+1+4) but not "gamma" (11).
    const int needed = DisplayColumns(line) + (line.empty() ? 0 : 1) + DisplayColumns(word);
    if (!line.empty() && needed > columns) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string Centred(std::string_view printable, int columns) {
  const std::string text = FirstColumns(printable, columns);
  // An odd gap leaves the spare column on the right: 3 characters in 8 get 2 blanks. The floor of
  // 0 keeps a negative width from becoming a huge string length.
  const int pad = std::max(0, (columns - DisplayColumns(text)) / 2);
  return std::string(pad, ' ') + text;
}

}  // namespace radikon::plot
