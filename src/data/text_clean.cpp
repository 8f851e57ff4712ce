/*
 * Trims spaces and blanks out bars, each time on a new string, so the caller's text stays
 * unchanged.
 */
#include "data/text_clean.h"

namespace radikon {

std::string TrimLeft(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // Empty or all-space text gives npos, for which substr would throw.
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string TrimRight(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) {
  return TrimLeft(TrimRight(text));
}

std::string ReplaceBars(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '|') c = ' ';
  }
  return out;
}

}  // namespace radikon
