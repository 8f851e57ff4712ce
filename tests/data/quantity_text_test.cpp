// Quantities as people read them: three significant digits and an SI prefix.
#include "data/quantity_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace radikon {
namespace {

TEST(QuantityTextTest, ThreeDigitsAndAPrefix) {
  struct Case {
    double value;
    const char* unit;
    LargestPrefix largest;
    const char* shown;
  };
  constexpr auto kExa = LargestPrefix::kExa;
  constexpr auto kNone = LargestPrefix::kNone;
  const Case cases[] = {
      {7.77e8, "Bq", kExa, "777 MBq"},
      {1.5e9, "Bq", kExa, "1.50 GBq"},
      {1234, "Bq", kExa, "1.23 kBq"},
      {1234, "Sv", kNone, "1230 Sv"},        // doses take no prefix above the unit
      {999.96e-6, "Sv", kNone, "1.00 mSv"},  // rounded before the prefix is chosen
      {1.68e-5, "Gy/h", kExa, "16.8 \u00B5Gy/h"},
      {-2.5e-3, "Sv", kNone, "-2.50 mSv"},
      {1.5e-15, "Gy/h", kExa, "1.50E-15 Gy/h"},  // below pico
      {2e21, "Bq", kExa, "2.00E+21 Bq"},         // above exa
      {0, "Bq", kExa, "0 Bq"},
      {std::numeric_limits<double>::quiet_NaN(), "Sv", kNone, "no value"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuantityText(c.value, c.unit, c.largest), c.shown) << c.value << " " << c.unit;
  }
}

}  // namespace
}  // namespace radikon
