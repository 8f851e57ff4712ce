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
  const Case cases[] = {
      {"0", 0.0},
      {" 0 ", 0.0},
      {"0 y", 0.0},
      {"24 h", 86400.0},
      {"24h", 86400.0},
      {"1 y", 365.25 * 86400.0},  // the Julian year
      {"2.5 m", 150.0},
      {"1e3 us", 1e-3},
      {"7 ms", 7e-3},
      {"30 d", 30 * 86400.0},
      {"1e10 y", 1e10 * 365.25 * 86400.0},
  };
  for (const Case& c : cases) {
    std::string problem;
    const auto span = ParseTimeSpan(c.text, &problem);
    ASSERT_TRUE(span) << c.text << ": " << problem;
    EXPECT_DOUBLE_EQ(span->seconds, c.seconds) << c.text;
  }
}

TEST(TimeSpanTest, WhatIsNotATimeIsSaid) {
  struct Case {
    const char* text;
    const char* said;
  };
  const Case cases[] = {
      {"", "no time given"},
      {"h", "'h' does not begin with a number"},
      {"5", "'5' has no unit (one of us, ms, s, m, h, d, y)"},
      {"5 M", "'5 M' has an unknown unit"},
      {"5 years", "'5 years' has an unknown unit"},
      {"-1 s", "'-1 s' is negative"},
      {"inf s", "is not a finite number"},
      {"nan s", "is not a finite number"},
      {"1e400 s", "is not a finite number"},
      {"1e302 y", "is too long to compute with"},
  };
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_FALSE(ParseTimeSpan(c.text, &problem)) << c.text;
    EXPECT_NE(problem.find(c.said), std::string::npos) << c.text << ": " << problem;
  }
}

TEST(TimeSpanTest, ListsKeepTheirOrderAndNameTheWrongItem) {
  std::string problem;
  const auto times = ParseTimeList("1 h,0, 30 d", &problem);
  ASSERT_TRUE(times) << problem;
  ASSERT_EQ(times->size(), 3u);
  EXPECT_EQ((*times)[0].seconds, 3600.0);
  EXPECT_EQ((*times)[1].seconds, 0.0);
  EXPECT_EQ((*times)[2].text, "30 d");
  EXPECT_FALSE(ParseTimeList("1 h,,2 h", &problem));
  EXPECT_EQ(problem, "no time given");
  EXPECT_FALSE(ParseTimeList("1 h,2 x", &problem));
  EXPECT_NE(problem.find("'2 x'"), std::string::npos) << problem;
  EXPECT_EQ(SecondsPerUnit("m"), 60.0);
  EXPECT_FALSE(SecondsPerUnit("min"));
}

}  // namespace
}  // namespace radikon
