/*
 * Turns a number into text for people in two steps: the value is rounded to three significant
 * digits, then a prefix is chosen for the rounded value. The order matters, since rounding can
 * carry a value into the next prefix. NaN and zero are answered before either step, and with kExa
 * a size outside the prefixes is written with an exponent.
 */
#include "data/quantity_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <span>

namespace radikon {

namespace {

struct Prefix {
  std::string_view symbol;
  double factor;
};

// Must stay sorted from the largest down: QuantityText takes the first entry whose factor is not
// above the magnitude, and reads the front entry as the top of the range.
constexpr std::array<Prefix, 11> kPrefixes = {{{"E", 1e18},
                                               {"P", 1e15},
                                               {"T", 1e12},
                                               {"G", 1e9},
                                               {"M", 1e6},
                                               {"k", 1e3},
                                               {"", 1.0},
                                               {"m", 1e-3},
                                               {"\u00B5", 1e-6},
                                               {"n", 1e-9},
                                               {"p", 1e-12}}};
constexpr std::size_t kUnitPrefix = 6;  // the place of "" in kPrefixes

// The value rounded to three significant digits, so that 999.96 kBq is shown as 1.00 MBq.
double ThreeDigits(double value) {
  char text[32];
  const auto written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 2);
  double rounded = 0;
  std::from_chars(text, written.ptr, rounded);
  return rounded;
}

void Append(double value, std::chars_format format, int decimals, std::string& text) {
  char number[48];
  const auto written = std::to_chars(number, number + sizeof number, value, format, decimals);
  for (char* c = number; c != written.ptr; ++c) text += *c == 'e' ? 'E' : *c;
}

}  // namespace

std::string QuantityText(double value, std::string_view unit, LargestPrefix largest) {
  std::string text;
  if (std::isnan(value)) return "no value";
  // No factor is at or below 0, so the prefix loop would miss zero and show it with an exponent.
  if (value == 0) {
    text = "0 ";
    text += unit;
    return text;
  }
  const double rounded = ThreeDigits(value);
  const double magnitude = std::fabs(rounded);
  // Doses take no prefix above the unit's own, whatever their size.
  const std::span<const Prefix> prefixes =
      largest == LargestPrefix::kExa ? std::span<const Prefix>(kPrefixes)
                                     : std::span<const Prefix>(kPrefixes).subspan(kUnitPrefix);
  // With kExa, 1e21 and more skip the loop; a magnitude below 1e-12 runs through it without a
  // match. Both end at the exponent form.
  if (largest == LargestPrefix::kNone || magnitude < kPrefixes.front().factor * 1000) {
    for (const Prefix& prefix : prefixes) {
      if (magnitude < prefix.factor) continue;
      const double scaled = rounded / prefix.factor;
      // Whole digits and decimals add up to three: 16800 takes k, scales to 16.8, has two whole
      // digits and so gets one decimal.
      const int whole_digits = std::fabs(scaled) >= 100 ? 3 : std::fabs(scaled) >= 10 ? 2 : 1;
      Append(scaled, std::chars_format::fixed, 3 - whole_digits, text);
      text += ' ';
      text += prefix.symbol;
      text += unit;
      return text;
    }
  }
  Append(value, std::chars_format::scientific, 2, text);
  text += ' ';
  text += unit;
  return text;
}

}  // namespace radikon
