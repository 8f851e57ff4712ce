#include "platform/escape_sequence.h"

namespace radikon {
namespace {

constexpr char kEscape = '\033';
// No sequence a terminal sends is this long; a longer one is dropped whole.
constexpr std::size_t kMaxSequence = 64;
// "[M" and three bytes.
constexpr std::size_t kX10Length = 5;

bool IsParameter(unsigned char c) {
  return c >= 0x30 && c <= 0x3F;
}
bool IsIntermediate(unsigned char c) {
  return c >= 0x20 && c <= 0x2F;
}
bool IsFinal(unsigned char c) {
  return c >= 0x40 && c <= 0x7E;
}

EscapeSequenceParse Unknown(std::size_t n, std::size_t* length) {
  *length = n;
  return EscapeSequenceParse::kUnknown;
}

EscapeSequenceParse ParseX10(std::string_view text, MouseReport* report, std::size_t* length) {
  switch (ParseMouseReport(text.substr(0, kX10Length), report)) {
    case MouseReportParse::kIncomplete:
      return EscapeSequenceParse::kIncomplete;
    case MouseReportParse::kComplete:
      *length = kX10Length;
      return EscapeSequenceParse::kMouse;
    default:
      return Unknown(2, length);  // "[M" without its three bytes
  }
}

EscapeSequenceParse ParseCsi(std::string_view text, MouseReport* report, std::size_t* length) {
  if (text.size() >= 2 && text[1] == 'M') return ParseX10(text, report, length);
  bool intermediate = false;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (IsFinal(c)) {
      if (text[1] == '<' &&
          ParseMouseReport(text.substr(0, i + 1), report) == MouseReportParse::kComplete) {
        *length = i + 1;
        return EscapeSequenceParse::kMouse;
      }
      return Unknown(i + 1, length);
    }
    if (IsIntermediate(c)) {
      intermediate = true;
    } else if (!IsParameter(c) || intermediate) {
      return Unknown(i, length);
    }
  }
  if (text.size() >= kMaxSequence) return Unknown(text.size(), length);
  return EscapeSequenceParse::kIncomplete;
}

EscapeSequenceParse ParseSs3(std::string_view text, std::size_t* length) {
  for (std::size_t i = 1; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (IsFinal(c)) return Unknown(i + 1, length);
    // A modifier before the final byte, as some terminals send with Shift or Ctrl.
    if ((c < '0' || c > '9') && c != ';') return Unknown(i, length);
  }
  if (text.size() >= kMaxSequence) return Unknown(text.size(), length);
  return EscapeSequenceParse::kIncomplete;
}

}  // namespace

EscapeSequenceParse ParseEscapeSequence(std::string_view after_esc, MouseReport* report,
                                        std::size_t* length) {
  *length = 0;
  if (after_esc.empty()) return EscapeSequenceParse::kIncomplete;
  switch (after_esc[0]) {
    case kEscape:  // Esc pressed, and something of its own follows (often a mouse report)
      return EscapeSequenceParse::kNotSequence;
    case '[':
      return ParseCsi(after_esc, report, length);
    case 'O':
      return ParseSs3(after_esc, length);
    default:
      return Unknown(1, length);  // Alt with a key
  }
}

}  // namespace radikon
