/*
 * Pins down how activity text becomes becquerel, how doses are printed in sievert and rem, and
 * which names select an age group. All tests but the rem one run through a local table of cases
 * and stream the case into the failure message, so a failing row can be found. A parse returns a
 * value that tests false when the text is refused, with the reason written to the string passed
 * in. The tests share only the curie constant and no state, so they can run in any order.
 */
#include "model/activity_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "dose_text.h"
#include "model/vocabulary.h"

namespace radikon {
namespace {

// The curie is exactly 3.7E10 Bq (SI brochure; NIST SP 811).
constexpr double kCi = 3.7e10;

TEST(ActivityUnitsTest, EveryUnitReadsWithAndWithoutABlank) {
  // The micro prefix has three spellings here: the micro sign U+00B5, the Greek letter mu U+03BC
  // and a plain u. The first two look alike in print but are different characters, so each needs
  // its own row.
  const struct {
    const char* unit;
    double becquerel;  // of one unit
  } cases[] = {
      {"Bq", 1},
      {"kBq", 1e3},
      {"MBq", 1e6},
      {"GBq", 1e9},
      {"TBq", 1e12},
      {"Ci", kCi},
      {"mCi", kCi / 1e3},
      {"\u00B5Ci", kCi / 1e6},
      {"\u03BCCi", kCi / 1e6},
      {"uCi", kCi / 1e6},
      {"nCi", kCi / 1e9},
      {"pCi", kCi / 1e12},
  };
  for (const auto& c : cases) {
    for (const char* gap : {"", " ", "  "}) {
      std::string text;
      text += "2.5";
      text += gap;
      text += c.unit;
      std::string problem;
      const auto activity = ParseActivity(text, &problem);
      // ASSERT leaves the whole test at the first failure, which keeps the lines below from
      // dereferencing an empty result; the remaining rows then do not run.
      ASSERT_TRUE(activity) << text << ": " << problem;
      EXPECT_DOUBLE_EQ(activity->becquerel, 2.5 * c.becquerel) << text;
      // The text comes back as given, gap included: "2.5  kBq" keeps both blanks.
      EXPECT_EQ(activity->text, text);
    }
  }
  // Every unit the table holds is one of the cases above.
  for (const ActivityUnit& unit : ActivityUnits()) {
    // This is the reverse check: a unit added to the table without a row above fails here, even
    // though the loop above still passes.
    const bool listed = std::any_of(std::begin(cases), std::end(cases),
                                    [&](const auto& c) { return unit.symbol == c.unit; });
    EXPECT_TRUE(listed) << unit.symbol;
  }
}

TEST(ActivityUnitsTest, NumbersInEveryWrittenForm) {
  const struct {
    const char* text;
    double becquerel;
  } cases[] = {
      {"1e3 Bq", 1e3}, {"1E3Bq", 1e3}, {" 10 kBq ", 1e4},           {"0.5MBq", 5e5},
      {"0 Bq", 0},     {"-0 Bq", 0},   {"3.7e-2 Ci", 3.7e-2 * kCi},
  };
  for (const auto& c : cases) {
    std::string problem;
    const auto activity = ParseActivity(c.text, &problem);
    ASSERT_TRUE(activity) << c.text << ": " << problem;
    EXPECT_DOUBLE_EQ(activity->becquerel, c.becquerel) << c.text;
    // EXPECT_DOUBLE_EQ takes -0.0 and 0.0 as equal, so only the sign bit shows that "-0 Bq" yields
    // a plain zero.
    EXPECT_FALSE(std::signbit(activity->becquerel)) << c.text;
  }
}

// The size limits apply both to the number and to its value in Bq. 1e-323 still fits a double as a
// subnormal, but times 0.037 Bq per pCi it falls to 0; 1e300 TBq would be 1e312 Bq, above the
// largest double of about 1.8e308.
TEST(ActivityUnitsTest, RefusesWhatIsNoActivity) {
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {"", "no activity given"},
      {"   ", "no activity given"},
      {"kBq", "does not begin with a number"},
      {"+5 Bq", "does not begin with a number"},
      {"10", "has no unit"},
      {"10 k Bq", "unknown activity unit 'k Bq'"},
      {"10 Sv", "unknown activity unit 'Sv'"},
      {"-1 Bq", "is negative"},
      {"-1e-9 kBq", "is negative"},
      {"inf Bq", "not a finite number"},
      {"nan Bq", "not a finite number"},
      {"1e400 Bq", "'1e400 Bq' is too large"},
      {"1e-400 Bq", "'1e-400 Bq' is too small to compute with: its number underflows to 0"},
      {"1e-323 pCi", "'1e-323 pCi' is too small to compute with: in Bq it underflows to 0"},
      {"1e300 TBq", "too large"},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_FALSE(ParseActivity(c.text, &problem)) << c.text;
    // The expected text may stand anywhere in the message, so its wording around the fragment can
    // change freely.
    EXPECT_NE(problem.find(c.problem), std::string::npos) << c.text << ": " << problem;
  }
}

TEST(ActivityUnitsTest, IntegratedConcentrationsTakeEveryActivityUnit) {
  const struct {
    const char* text;
    double becquerel;
    // What follows "s/" in the text; empty for a plain activity.
    const char* per;
  } cases[] = {
      {"5 kBq s/m3", 5e3, "m3"},
      {"5kBq s/m2", 5e3, "m2"},
      {"2 uCi s/kg", 2 * kCi / 1e6, "kg"},
      {"7 Bq", 7, ""},
  };
  for (const auto& c : cases) {
    std::string problem;
    const auto amount = ParseAmount(c.text, &problem);
    ASSERT_TRUE(amount) << c.text << ": " << problem;
    EXPECT_DOUBLE_EQ(amount->becquerel, c.becquerel) << c.text;
    EXPECT_EQ(amount->per, c.per) << c.text;
  }
  std::string problem;
  EXPECT_FALSE(ParseAmount("5 kBq s/cm3", &problem));
  // The message quotes everything after the number, not just the part that did not match.
  EXPECT_NE(problem.find("unknown activity unit 'kBq s/cm3'"), std::string::npos) << problem;
  const auto any_case = ParseAmount("5 kbq s/m3", &problem);
  ASSERT_TRUE(any_case) << problem;
  EXPECT_DOUBLE_EQ(any_case->becquerel, 5e3);
  EXPECT_FALSE(ParseAmount("5 MBQ s/m3", &problem));
  EXPECT_NE(problem.find("could be MBq (megabecquerel) or mBq"), std::string::npos) << problem;
}

// Milli and mega differ by a factor of 1e9, so a wrong guess would be grave. Other prefixes have
// no such twin and read in any case.
TEST(ActivityUnitsTest, LetterCaseCountsOnlyWhereItTellsMilliFromMega) {
  const struct {
    const char* unit;
    double becquerel;  // of one unit; 0 for a unit that is refused
    const char* problem;
  } cases[] = {
      {"kbq", 1e3, ""},
      {"KBQ", 1e3, ""},
      {"Kbq", 1e3, ""},
      {"bq", 1, ""},
      {"BQ", 1, ""},
      {"gbq", 1e9, ""},
      {"TBQ", 1e12, ""},
      {"ci", kCi, ""},
      {"CI", kCi, ""},
      {"uci", kCi / 1e6, ""},
      {"UCI", kCi / 1e6, ""},
      {"\u00B5ci", kCi / 1e6, ""},
      {"NCI", kCi / 1e9, ""},
      {"pci", kCi / 1e12, ""},
      {"PCI", kCi / 1e12, ""},
      {"MBq", 1e6, ""},
      {"mCi", kCi / 1e3, ""},
      // A spelling that does not say which of milli and mega it is names both.
      {"mbq", 0, "the unit 'mbq' could be MBq (megabecquerel) or mBq (millibecquerel)"},
      {"MBQ", 0, "the unit 'MBQ' could be MBq (megabecquerel) or mBq (millibecquerel)"},
      {"Mbq", 0, "the unit 'Mbq' could be MBq (megabecquerel) or mBq (millibecquerel)"},
      {"mci", 0, "the unit 'mci' could be MCi (megacurie) or mCi (millicurie)"},
      {"MCI", 0, "the unit 'MCI' could be MCi (megacurie) or mCi (millicurie)"},
      // Millibecquerel and megacurie are not taken: they are far likelier a slip than meant.
      {"mBq", 0, "the unit mBq (millibecquerel) is not taken; for megabecquerel write MBq"},
      {"MCi", 0, "the unit MCi (megacurie) is not taken; for millicurie write mCi"},
      {"Sv", 0, "unknown activity unit 'Sv'"},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("3 ") + c.unit;
    std::string problem;
    const auto activity = ParseActivity(text, &problem);
    // Zero is written literally in the refused rows, so the exact comparison is sound.
    if (c.becquerel == 0) {
      EXPECT_FALSE(activity) << text;
      // The message must start with the expected text but may go on after it; substr cuts at the
      // end of a shorter message, which then simply compares unequal.
      EXPECT_EQ(problem.substr(0, std::string(c.problem).size()), c.problem) << text;
    } else {
      ASSERT_TRUE(activity) << text << ": " << problem;
      EXPECT_DOUBLE_EQ(activity->becquerel, 3 * c.becquerel) << text;
      EXPECT_EQ(activity->text, text);
    }
  }
}

// The prefix keeps the number from 1 up to below 1000, so 0.0456 Sv prints as 45.6 mSv. Below pico
// the exponent form takes over, while zero and NaN have texts of their own.
TEST(DoseTextTest, ThreeSignificantDigitsWithAPrefix) {
  const struct {
    double sievert;
    const char* text;
  } cases[] = {
      {12.34, "12.3 Sv"},
      {1.0, "1.00 Sv"},
      {1.234e-3, "1.23 mSv"},
      {0.0456, "45.6 mSv"},
      {999.96e-6, "1.00 mSv"},  // rounds up into the next prefix
      {4.5649e-6, "4.56 \u00B5Sv"},
      {123.4e-9, "123 nSv"},
      {7.24e-10, "724 pSv"},
      {1.5e-15, "1.50E-15 Sv"},
      {0.0, "0 Sv"},
      {-2.5e-8, "-25.0 nSv"},
      {std::numeric_limits<double>::quiet_NaN(), "no value"},
  };
  for (const auto& c : cases) EXPECT_EQ(DoseText(c.sievert), c.text) << c.sievert;
}

TEST(DoseTextTest, RemIsAHundredthOfASievert) {
  // 1 rem = 0.01 Sv exactly (SI brochure; NIST SP 811).
  EXPECT_EQ(RemText(0.01), "1.00 rem");
  EXPECT_EQ(RemText(6.0e-5), "6.00 mrem");
  // 6.68e-6 Sv is 6.68e-4 rem, which is under 1 mrem and so moves on to the micro prefix.
  EXPECT_EQ(RemText(6.68e-6), "668 \u00B5rem");
  EXPECT_DOUBLE_EQ(SievertToRem(2.5e-3), 0.25);
}

// Only whole names match: "1 y" is neither the short "1y" nor the full "1 y old", and "7y" is
// refused rather than moved to a neighbouring group.
TEST(AgeChoiceTest, DataNamesAndShortNamesInAnyCase) {
  const struct {
    const char* given;
    const char* age_group;  // empty: refused
  } cases[] = {
      {"Newborn", "Newborn"},
      {"INFANT", "Newborn"},
      {"1y", "1 y old"},
      {"1 Y OLD", "1 y old"},
      {"5Y", "5 y old"},
      {"10y", "10 y old"},
      {"15y", "15 y old"},
      {"adult", "Adult"},
      {"Adult", "Adult"},
      {"7y", ""},
      {"", ""},
      {"1 y", ""},
  };
  for (const auto& c : cases) {
    const auto age = AgeGroupFromName(c.given);
    if (*c.age_group == '\0') {
      EXPECT_FALSE(age) << c.given;
    } else {
      ASSERT_TRUE(age) << c.given;
      EXPECT_EQ(ShownName(*age), c.age_group);
    }
  }
}

}  // namespace
}  // namespace radikon
