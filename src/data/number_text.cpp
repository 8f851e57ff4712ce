#include "data/number_text.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace radikon {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Where an unsigned decimal number (optional exponent) stands against 1: its digits before the
// point, counted from the first significant one, plus its exponent. Positive for numbers of 1
// and more ("120E5" gives 8, "0.001" gives -2); used only to tell overflow from underflow, so
// huge exponents are held at a bound.
long DecimalExponent(std::string_view number) {
  long position = 0;  // digits before the point, counted from the first significant one
  bool seen_significant = false;
  bool after_point = false;
  std::size_t i = 0;
  for (; i < number.size() && (IsDigit(number[i]) || number[i] == '.'); ++i) {
    if (number[i] == '.') {
      after_point = true;
    } else if (!seen_significant && number[i] == '0') {
      if (after_point) --position;
    } else {
      seen_significant = true;
      if (!after_point) ++position;
    }
  }
  if (!seen_significant) return -1;
  long exponent = 0;
  if (i < number.size()) {  // the exponent: a letter, an optional sign, digits
    ++i;
    const bool minus = i < number.size() && number[i] == '-';
    if (i < number.size() && (number[i] == '-' || number[i] == '+')) ++i;
    for (; i < number.size() && IsDigit(number[i]); ++i) {
      exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000L);
    }
    if (minus) exponent = -exponent;
  }
  return position + exponent;
}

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
    value = DecimalExponent(std::string_view(first, static_cast<std::size_t>(last - first))) > 0
                ? DBL_MAX
                : 0.0;
  }
  return negative ? -value : value;
}

bool IsBelowLargestValue(std::string_view plain_number) {
  std::string_view digits = plain_number;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
  // Up to 16 characters with at most two exponent digits stay below 1E+16 times 1E+99.
  if (digits.size() <= 16) {
    std::size_t exponent_digits = 0;
    for (std::size_t i = digits.size(); i > 0 && IsDigit(digits[i - 1]); --i) ++exponent_digits;
    const bool has_exponent = digits.find_first_of("Ee") != std::string_view::npos;
    if (!has_exponent || exponent_digits <= 2) return true;
  }
  // The value is below 10 to the power DecimalExponent; a power of 299 leaves room for rounding.
  if (DecimalExponent(digits) < 300) return true;
  return std::abs(NumberFromText(plain_number)) < kLargestValue;
}

bool IsPlainNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == text.size() || !(text[i] >= '0' && text[i] <= '9')) return false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  }
  return i == text.size();
}

int RoundToInt(double value) {
  if (std::isnan(value)) return 0;
  const double r = std::nearbyint(value);
  if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(r);
}

}  // namespace radikon
