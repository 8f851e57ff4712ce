#pragma once

#include <string>
#include <string_view>

namespace radikon {

// A value with its unit for people: three significant digits and an SI prefix from E (exa) down
// to p (pico), "777 MBq", "1.50 GBq", "16.8 µGy/h", "0 Bq"; outside them "1.23E-15 Gy/h".
// "no value" for NaN.
std::string QuantityText(double value, std::string_view unit);

}  // namespace radikon
