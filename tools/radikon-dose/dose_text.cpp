#include "dose_text.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace radikon {

namespace {

struct Prefix {
  std::string_view symbol;
  double factor;
};

constexpr std::array<Prefix, 5> kPrefixes = {
    {{"", 1.0}, {"m", 1e-3}, {"\u00B5", 1e-6}, {"n", 1e-9}, {"p", 1e-12}}};

// The value rounded to three significant digits, so that 999.96 µSv is chosen as 1.00 mSv.
double ThreeDigits(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2e", value);
  return std::strtod(text, nullptr);
}

}  // namespace

double SievertToRem(double sievert) {
  return sievert * 100.0;
}

std::string PrefixedText(double value, std::string_view unit) {
  std::string text;
  if (std::isnan(value)) {
    text += "no value";
    return text;
  }
  if (value == 0) {
    text += "0 ";
    text += unit;
    return text;
  }
  const double rounded = ThreeDigits(value);
  const double magnitude = std::fabs(rounded);
  char number[48];
  for (const Prefix& prefix : kPrefixes) {
    if (magnitude < prefix.factor) continue;
    const double scaled = rounded / prefix.factor;
    // 1.23, 12.3, 123: three digits in all.
    const int whole_digits = std::fabs(scaled) >= 100 ? 3 : std::fabs(scaled) >= 10 ? 2 : 1;
    std::snprintf(number, sizeof number, "%.*f", 3 - whole_digits, scaled);
    text += number;
    text += ' ';
    text += prefix.symbol;
    text += unit;
    return text;
  }
  std::snprintf(number, sizeof number, "%.2E", value);
  text += number;
  text += ' ';
  text += unit;
  return text;
}

std::string DoseText(double sievert) {
  return PrefixedText(sievert, "Sv");
}

std::string RemText(double sievert) {
  return PrefixedText(SievertToRem(sievert), "rem");
}

}  // namespace radikon
