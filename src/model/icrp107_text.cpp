/*
 * Cuts lines into fields or words, turns fields into checked numbers and formats an error as one
 * message. The pieces returned are views into the caller's line and stay valid only as long as its
 * characters do.
 */
#include "model/icrp107_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace radikon {

std::string Describe(const Icrp107Error& err) {
  std::string text = err.file;
  if (err.line > 0) {
    if (!text.empty()) text += ", ";
    text += "line " + std::to_string(err.line);
  }
  if (!text.empty()) text += ": ";
  return text + err.reason;
}

namespace icrp107 {

std::vector<std::string_view> SplitFields(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = line.find(separator, start);
    // For the last field `at` is npos, and substr cuts the oversized count to the end of the line.
    // An empty line therefore gives one empty field, and "a," gives "a" and "".
    fields.push_back(line.substr(start, at - start));
    if (at == std::string_view::npos) return fields;
    start = at + 1;
  }
}

std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool ReadDouble(std::string_view text, double* value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, *value);
  // from_chars stops at the first character it cannot use and accepts "inf" and "nan", hence the
  // tests of the end and of finiteness. After "1.5x" the result is false although *value holds
  // 1.5.
  return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(*value);
}

bool ReadNumber(std::string_view text, TableNumber* number) {
  number->text = std::string(text);
  return ReadDouble(text, &number->value) && number->value >= 0;
}

}  // namespace icrp107

}  // namespace radikon
