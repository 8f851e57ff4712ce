#include "dose_text.h"

#include <array>
#include <charconv>
#include <cmath>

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
  const auto written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 2);
  double rounded = 0;
  std::from_chars(text, written.ptr, rounded);
  return rounded;
}

// printf's %.*f and %.*E, without its format parsing.
void AppendFixed(double value, int decimals, std::string& text) {
  char number[48];
  const auto written =
      std::to_chars(number, number + sizeof number, value, std::chars_format::fixed, decimals);
  text.append(number, written.ptr);
}

void AppendScientific(double value, int decimals, std::string& text) {
  char number[48];
  const auto written =
      std::to_chars(number, number + sizeof number, value, std::chars_format::scientific, decimals);
  for (char* c = number; c != written.ptr; ++c) text += *c == 'e' ? 'E' : *c;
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
  for (const Prefix& prefix : kPrefixes) {
    if (magnitude < prefix.factor) continue;
    const double scaled = rounded / prefix.factor;
    // 1.23, 12.3, 123: three digits in all.
    const int whole_digits = std::fabs(scaled) >= 100 ? 3 : std::fabs(scaled) >= 10 ? 2 : 1;
    AppendFixed(scaled, 3 - whole_digits, text);
    text += ' ';
    text += prefix.symbol;
    text += unit;
    return text;
  }
  AppendScientific(value, 2, text);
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
