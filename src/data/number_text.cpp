#include "data/number_text.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <charconv>
#include <system_error>

namespace radikon {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double NumberFromText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() &&
         (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) {
    ++i;
  }
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t mantissa_digits = 0;
  while (i < text.size() && IsDigit(text[i])) {
    ++i;
    ++mantissa_digits;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) {
      ++i;
      ++mantissa_digits;
    }
  }
  if (mantissa_digits == 0) return 0.0;
  std::size_t end = i;
  // An exponent counts only when at least one digit follows its letter and sign.
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      end = j;
    }
  }
  // The accepted text is a plain decimal number; from_chars converts it correctly rounded and,
  // unlike strtod, whatever the locale. It takes no "+" sign, so the sign is applied here.
  std::size_t digits_start = start;
  bool negative = false;
  if (text[digits_start] == '+' || text[digits_start] == '-') {
    negative = text[digits_start] == '-';
    ++digits_start;
  }
  double value = 0.0;
  const char* first = text.data() + digits_start;
  const char* last = text.data() + end;
  const auto result = std::from_chars(first, last, value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large reads as the largest finite value; too small as zero. Tell them apart by the
    // exponent's sign, which is all that can push a short field out of range.
    const std::string_view accepted(first, static_cast<std::size_t>(last - first));
    const auto e = accepted.find_first_of("eE");
    const bool tiny = e != std::string_view::npos && e + 1 < accepted.size() && accepted[e + 1] == '-';
    value = tiny ? 0.0 : DBL_MAX;
  }
  return negative ? -value : value;
}

int RoundToInt(double value) {
  if (std::isnan(value)) return 0;
  const double r = std::nearbyint(value);
  if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(r);
}

}  // namespace radikon
