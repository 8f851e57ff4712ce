/*
 * Shapes text for fixed-width tables: proper case, runs of fill characters and cells of a set
 * width.
 */
#include "reports/text.h"

#include <algorithm>

namespace radikon {

namespace {

// ASCII only: a digit, an underscore or a byte of an accented UTF-8 letter ends a word.
bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string ProperCase(std::string_view text) {
  std::string out(text);
  bool after_letter = false;
  for (char& c : out) {
    if (IsLetter(c)) {
      if (after_letter) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      } else if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 'a' + 'A');
      }
      after_letter = true;
    } else {
      after_letter = false;
    }
  }
  return out;
}

// A negative count is clamped to 0; cast as it is, it would become a huge length.
std::string Spaces(int n) {
  return std::string(static_cast<std::size_t>(std::max(n, 0)), ' ');
}

std::string Dashes(int n) {
  return std::string(static_cast<std::size_t>(std::max(n, 0)), '-');
}

std::string PadRight(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, std::min(width, text.size())));
  out.resize(width, ' ');
  return out;
}

}  // namespace radikon
