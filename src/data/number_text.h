#pragma once

#include <string_view>

namespace radikon {

// Reads a decimal number from the start of a text: leading spaces, tabs and line breaks are
// skipped, then an optional sign, digits with at most one decimal point, and an optional
// exponent ("E" or "e", optional sign, digits). Reading stops at the first character that cannot
// continue the number; a text that holds no number reads as 0. Overflow gives the largest finite
// value of that sign rather than infinity.
double NumberFromText(std::string_view text);

// True when the text is one decimal number and nothing else: an optional sign, digits with at
// most one decimal point, an optional exponent ("E" or "e", optional sign, digits).
bool IsPlainNumber(std::string_view text);

// Values at or beyond this size are refused where they are read for computing: the products and
// sums of the dose arithmetic would overflow to infinity.
inline constexpr double kLargestValue = 1.0E+300;

// For a text IsPlainNumber accepts: whether its value lies below kLargestValue in size. Told
// from its digits where they decide it (nearly always), without converting it.
bool IsBelowLargestValue(std::string_view plain_number);

// Nearest integer, ties to even; values outside the int range are held at its limits.
int RoundToInt(double value);

}  // namespace radikon
