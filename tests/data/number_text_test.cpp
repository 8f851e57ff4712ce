#include "data/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace radikon {
namespace {

struct TextCase {
  std::string text;
  double value;
};

// Prints control bytes visibly, so that a failing case can be told apart from its neighbours;
// long texts by their two ends.
std::string Shown(const std::string& text) {
  if (text.size() > 40) {
    return Shown(text.substr(0, 16)) + "..." + Shown(text.substr(text.size() - 16)) + " (" +
           std::to_string(text.size()) + " characters)";
  }
  std::string shown = "\"";
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || u >= 127) {
      shown += "\\x" + std::to_string(u);
    } else {
      shown += c;
    }
  }
  return shown + "\"";
}

void ExpectReads(const std::vector<TextCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(NumberFromText(c.text), c.value) << Shown(c.text);
  }
}

TEST(NumberFromTextTest, TextWithoutANumberReadsZero) {
  ExpectReads({
      {"", 0.0},
      {"          ", 0.0},
      {std::string(10, '\0'), 0.0},
      {std::string("\0 5", 3), 0.0},  // a zero byte is not a blank: reading stops there
      {" \t\r\n", 0.0},
      {".", 0.0},
      {"-", 0.0},
      {"+", 0.0},
      {"- 5", 0.0},
      {"--5", 0.0},
      {"E5", 0.0},
      {".E5", 0.0},
      {"abc", 0.0},
      // Only decimal digits count: no words for infinity or not-a-number, no hexadecimal.
      {"inf", 0.0},
      {"-inf", 0.0},
      {"Infinity", 0.0},
      {"nan", 0.0},
      {"NAN(1)", 0.0},
      {"0x10", 0.0},
      {"0X1P3", 0.0},
  });
}

TEST(NumberFromTextTest, SkipsLeadingBlanksAndLineBreaks) {
  ExpectReads({
      {"42", 42.0},
      {"     42", 42.0},
      {"\t42", 42.0},
      {" \t\r\n 42", 42.0},
      {"\r\n-1.5E+02", -150.0},
      {"  1.234E-09", 1.234E-09},  // a right-aligned value field
  });
}

TEST(NumberFromTextTest, ReadsSignDecimalPointAndExponent) {
  ExpectReads({
      {"+7", 7.0},
      {"-7", -7.0},
      {"5.", 5.0},
      {".5", 0.5},
      {"-.5", -0.5},
      {"+.25", 0.25},
      {"1.5E3", 1500.0},
      {"1.5e3", 1500.0},
      {"1.5E+03", 1500.0},
      {"1.5E-03", 0.0015},
      {"-2.5E-09", -2.5E-09},
      {"1.234E-105", 1.234E-105},  // three-digit exponents occur in the data files
      {"15E-1", 1.5},
  });
}

TEST(NumberFromTextTest, ExponentCountsOnlyWhenDigitsFollow) {
  ExpectReads({
      {"1.5E", 1.5},
      {"1.5E+", 1.5},
      {"1.5E-", 1.5},
      {"1.5e", 1.5},
      {"1.5E+x3", 1.5},
      {"1.5 E3", 1.5},
      {"1.5EE3", 1.5},
      {"2E 3", 2.0},
  });
}

TEST(NumberFromTextTest, StopsAtFirstCharacterThatCannotContinue) {
  ExpectReads({
      {"12abc", 12.0},
      {"1 2", 1.0},
      {"1.2.3", 1.2},
      {"1,5", 1.0},
      {"12-3", 12.0},
      {"12+3", 12.0},
      {"3.5E2.5", 350.0},
      {"7|", 7.0},
      {std::string("12\0"
                   "34",
                   5),
       12.0},
      {"12\r\n", 12.0},
  });
}

TEST(NumberFromTextTest, ConvertsToTheNearestDouble) {
  ExpectReads({
      {"0.1", 0.1},
      {"0.3", 0.3},
      {"1.1E-9", 1.1E-9},
      {"1.0000000000000002", 1.0000000000000002},
      {"2.2250738585072014E-308", DBL_MIN},
      {"4.9406564584124654E-324", std::numeric_limits<double>::denorm_min()},
      {"-1E-310", -1E-310},
      {"1.7976931348623157E308", DBL_MAX},
      // 2^53 + 1 lies halfway between two doubles; the even one is taken.
      {"9007199254740993", 9007199254740992.0},
  });
}

TEST(NumberFromTextTest, OverflowGivesTheLargestFiniteValueOfItsSign) {
  ExpectReads({
      {"1E999", DBL_MAX},
      {"1E+999", DBL_MAX},
      {"-1E999", -DBL_MAX},
      {"1.8E308", DBL_MAX},
      {"1E-999", 0.0},
      {"-1E-999", 0.0},
  });
  EXPECT_TRUE(std::isfinite(NumberFromText("9.99E9999")));
}

// Out of range is a matter of the value, not of how the text writes its exponent: a long
// mantissa can carry a number past either end on its own.
TEST(NumberFromTextTest, OutOfRangeFollowsTheValueNotTheExponentSign) {
  const std::string zeros(400, '0');
  ExpectReads({
      {"1" + zeros, DBL_MAX},
      {"-1" + zeros, -DBL_MAX},
      {"0." + zeros + "1", 0.0},
      {"1" + zeros + "E-10", DBL_MAX},
      {"0." + zeros + "1E+10", 0.0},
  });
}

// The size check of the value fields agrees with converting the text, on both sides of the
// bound and where the digits alone cannot tell (a power of ten of 300 and more).
TEST(IsBelowLargestValueTest, AgreesWithTheConvertedValue) {
  const std::string zeros(300, '0');
  const std::vector<std::string> texts = {"0",
                                          "-0.0",
                                          "1.0E+00",
                                          "9.99E+299",
                                          "-9.99E+299",
                                          "9.99999999999999999999E299",
                                          "1E300",
                                          "1.0E+300",
                                          "-1E300",
                                          "0.99E+301",
                                          "0.0999E+301",
                                          "9.99E+307",
                                          "1E999",
                                          "0.000E+999",
                                          "1" + zeros,
                                          "0." + zeros + "1",
                                          "0" + zeros + "1",
                                          "5.29E-19",
                                          "3.4E-306"};
  for (const std::string& text : texts) {
    ASSERT_TRUE(IsPlainNumber(text)) << text;
    EXPECT_EQ(IsBelowLargestValue(text), std::abs(NumberFromText(text)) < kLargestValue) << text;
  }
}

TEST(RoundToIntTest, RoundsTiesToEven) {
  const struct {
    double value;
    int rounded;
  } cases[] = {
      {0.0, 0},
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {3.5, 4},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {2.4999, 2},
      {2.5000001, 3},
      {-2.6, -3},
      {0.49999999999999994, 0},
      {1e6 + 0.5, 1000000},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
}

TEST(RoundToIntTest, HoldsValuesOutsideTheIntRangeAtItsLimits) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    int rounded;
  } cases[] = {
      {2147483647.0, INT_MAX},  {2147483647.4, INT_MAX},  {2147483647.5, INT_MAX},
      {1e10, INT_MAX},          {DBL_MAX, INT_MAX},       {inf, INT_MAX},
      {-2147483648.0, INT_MIN}, {-2147483648.5, INT_MIN}, {-1e10, INT_MIN},
      {-DBL_MAX, INT_MIN},      {-inf, INT_MIN},          {2147483646.5, 2147483646},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
}

}  // namespace
}  // namespace radikon
