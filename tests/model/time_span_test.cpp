// Times as people write them, and the units of ICRP 107's half-lives.
#include "model/time_span.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace radikon {
namespace {

TEST(TimeSpanTest, NumbersAndUnitsReadAsSeconds) {
  struct Case {
    const char* text;
    double seconds;
  };
  // A bare 0 needs no unit, and blanks around or inside the text do not matter. Each other number
  // is multiplied by its unit: 1e3 us is 1e3 x 1e-6 = 1e-3 s.
  const Case cases[] = {
      {"0", 0.0},        {" 0 ", 0.0},           {"0 y", 0.0},
      {"24 h", 86400.0}, {"24h", 86400.0},       {"1 y", 365.25 * 86400.0},  // the Julian year
      {"2.5 m", 150.0},  {"2.5 min", 150.0},     {"10min", 600.0},
      {"1e3 us", 1e-3},  {"1e-310 s", 1e-310},  // a subnormal number is small, not nothing
      {"7 ms", 7e-3},    {"30 d", 30 * 86400.0}, {"1e10 y", 1e10 * 365.25 * 86400.0},
  };
  for (const Case& c : cases) {
    std::string problem;
    const auto span = ParseTimeSpan(c.text, &problem);
    ASSERT_TRUE(span) << c.text << ": " << problem;
    EXPECT_DOUBLE_EQ(span->seconds, c.seconds) << c.text;
  }
}

// The unit is kept as written, so "m" and "min" stay apart although both are 60 s. A 0 without a
// unit is given "s".
TEST(TimeSpanTest, EachTimeKeepsTheUnitItIsWrittenIn) {
  const struct {
    const char* text;
    const char* unit;
  } cases[] = {{"30 d", "d"}, {"10min", "min"}, {"5m", "m"}, {"0", "s"}, {"1.5 y", "y"}};
  for (const auto& c : cases) {
    std::string problem;
    const auto span = ParseTimeSpan(c.text, &problem);
    ASSERT_TRUE(span) << c.text << ": " << problem;
    EXPECT_EQ(span->unit.symbol, c.unit) << c.text;
    EXPECT_DOUBLE_EQ(span->unit.seconds, *SecondsPerUnit(c.unit)) << c.text;
  }
}

TEST(TimeSpanTest, WhatIsNotATimeIsSaid) {
  struct Case {
    // Looked for anywhere in the message, so a case may give just the part that matters.
    const char* text;
    const char* said;
  };
  // Units are case-sensitive. The range is checked twice, for the number and for the seconds:
  // 1e302 is a valid double, but times 31557600 s per year it passes the largest, about 1.8e308.
  // Likewise 1e-320 us becomes 1e-326 s, below the smallest subnormal, about 4.9e-324.
  const Case cases[] = {
      {"", "no time given"},
      {"h", "'h' does not begin with a number"},
      {"5", "'5' has no unit (one of us, ms, s, min or m, h, d, y)"},
      {"5 M", "'5 M' has an unknown unit"},
      {"5 MIN", "'5 MIN' has an unknown unit"},
      {"5 years", "'5 years' has an unknown unit"},
      {"-1 s", "'-1 s' is negative"},
      {"inf s", "is not a finite number"},
      {"nan s", "is not a finite number"},
      {"1e400 s", "'1e400 s' is too long to compute with"},
      {"1e302 y", "is too long to compute with"},
      // Numbers too small for a double, in the number itself or once made seconds.
      {"1e-400s", "'1e-400s' is too short to compute with: its number underflows to 0"},
      {"0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000000000000000000000000000000001 s",
       "its number underflows to 0"},
      {"1e-320 us", "in seconds it underflows to 0"},
  };
  for (const Case& c : cases) {
    // New for each case, so that the message of an earlier one cannot satisfy the search.
    std::string problem;
    EXPECT_FALSE(ParseTimeSpan(c.text, &problem)) << c.text;
    EXPECT_NE(problem.find(c.said), std::string::npos) << c.text << ": " << problem;
  }
}

TEST(TimeSpanTest, ListsKeepTheirOrderAndNameTheWrongItem) {
  std::string problem;
  const auto times = ParseTimeList("1 h,0, 30 d", &problem);
  ASSERT_TRUE(times) << problem;
  // Stops the test here if the count is wrong, since the lines below index the list.
  ASSERT_EQ(times->size(), 3u);
  EXPECT_EQ((*times)[0].seconds, 3600.0);
  EXPECT_EQ((*times)[1].seconds, 0.0);
  // The item's text comes without the blank that followed the comma.
  EXPECT_EQ((*times)[2].text, "30 d");
  // An empty item is placed by the item before it, and one of blanks alone counts as empty. A
  // wholly empty list gets the same words as a single empty time.
  const struct {
    const char* list;
    const char* said;
  } bad[] = {
      {"1 h,,2 h", "the list '1 h,,2 h' has an empty item after item 1"},
      {"1d,", "the list '1d,' has an empty item after its last comma"},
      {",1d", "the list ',1d' has an empty item before its first comma"},
      {"1d, ,2d,3d", "the list '1d, ,2d,3d' has an empty item after item 1"},
      {"", "no time given"},
      {"1 h,2 x", "the time '2 x' has an unknown unit"},
  };
  for (const auto& c : bad) {
    EXPECT_FALSE(ParseTimeList(c.list, &problem)) << c.list;
    // Compares only the start of the message. `problem` is not cleared between cases, so each
    // failing call has to overwrite it.
    EXPECT_EQ(problem.substr(0, std::string(c.said).size()), c.said) << c.list;
  }
  EXPECT_EQ(SecondsPerUnit("m"), 60.0);
  EXPECT_EQ(SecondsPerUnit("min"), 60.0);
  // An unknown symbol gives an empty result, not a number.
  EXPECT_FALSE(SecondsPerUnit("M"));
}

}  // namespace
}  // namespace radikon
