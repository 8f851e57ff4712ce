#pragma once

#include <string>
#include <string_view>

namespace radikon {

// A dose in sievert as text for people: three significant digits with a readable SI prefix,
// "12.3 mSv", "4.56 µSv", "0 Sv"; below a picosievert "1.23E-15 Sv". "no value" for NaN.
std::string DoseText(double sievert);

// The same dose in rem: "1.23 rem", "45.6 mrem".
std::string RemText(double sievert);

// Sievert to rem: 1 rem = 0.01 Sv exactly (SI brochure; NIST SP 811).
double SievertToRem(double sievert);

// A value with a unit symbol ("Sv", "rem") and a prefix chosen from Sv down to p; the text
// both functions above are made of.
std::string PrefixedText(double value, std::string_view unit);

}  // namespace radikon
