#pragma once

#include <string>
#include <string_view>

namespace radikon {

// The largest SI prefix a quantity is shown with: activities go up to E (exa); doses stop at the
// unit itself, so that 1234 Sv stays 1234 Sv.
enum class LargestPrefix { kExa, kNone };

// A value with its unit for people: three significant digits and an SI prefix down to p (pico),
// "777 MBq", "1.50 GBq", "16.8 µGy/h", "1.00 mSv", "0 Bq"; below and above the prefixes
// "1.23E-15 Gy/h". "no value" for NaN.
std::string QuantityText(double value, std::string_view unit,
                         LargestPrefix largest = LargestPrefix::kExa);

}  // namespace radikon
