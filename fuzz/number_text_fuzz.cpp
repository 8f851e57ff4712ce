// Fuzzes NumberFromText and RoundToInt.
//
// NumberFromText is compared with the C library's strtod (correctly rounded in glibc) on the
// same text cut before its first character that no decimal number holds: strtod also reads hex
// numbers, "inf" and "nan", which those characters exclude. The two must agree, except that an
// overflow gives the largest finite value where strtod gives infinity.

#include <cerrno>
#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "check.h"
#include "data/number_text.h"

namespace {

using namespace radikon;

void CheckRounding(double v) {
  const int n = RoundToInt(v);
  if (std::isnan(v)) {
    FUZZ_CHECK(n == 0);
  } else if (v >= static_cast<double>(INT_MAX)) {
    FUZZ_CHECK(n == INT_MAX);
  } else if (v <= static_cast<double>(INT_MIN)) {
    FUZZ_CHECK(n == INT_MIN);
  } else {
    // The nearest integer, an exact half going to the even one.
    const double d = std::fabs(static_cast<double>(n) - v);
    FUZZ_CHECK(d <= 0.5);
    if (d == 0.5) FUZZ_CHECK(n % 2 == 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = NumberFromText(text);
  FUZZ_CHECK(std::isfinite(value));

  const std::string decimal(text.substr(0, text.find_first_not_of("0123456789+-.eE \t\r\n")));
  FUZZ_CHECK(NumberFromText(decimal) == value);
  errno = 0;
  const double expected = std::strtod(decimal.c_str(), nullptr);
  if (std::isinf(expected)) {
    FUZZ_CHECK(value == std::copysign(DBL_MAX, expected));
  } else {
    FUZZ_CHECK(value == expected && std::signbit(value) == std::signbit(expected));
  }

  CheckRounding(value);
  // Every double, NaN and the infinities included, from the input's first eight bytes.
  if (size >= sizeof(double)) {
    double raw = 0;
    std::memcpy(&raw, data, sizeof raw);
    CheckRounding(raw);
  }
  return 0;
}
