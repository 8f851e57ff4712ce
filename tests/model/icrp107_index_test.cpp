#include "model/icrp107_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/icrp107_test_files.h"

namespace radikon {
namespace {

// The half-life is kept as the index states it, for text, and in seconds, for the decay engine.
TEST(Icrp107Index, HalfLivesAreStatedAndCountedInSecondsInEveryUnit) {
  const std::string& index = testing::kIcrp107Index;
  const std::string header = index.substr(0, index.find('\n') + 1);
  struct Case {
    std::string value, unit;
    double seconds;
  };
  const std::vector<Case> cases = {{"1.5", "us", 1.5e-6},
                                   {"1.5", "ms", 1.5e-3},
                                   {"1.5", "s", 1.5},
                                   {"1.5", "m", 90.0},
                                   {"1.5", "h", 5400.0},
                                   {"1.5", "d", 129600.0},
                                   {"1.5", "y", 1.5 * 365.25 * 86400.0},
                                   {"1.405e+10", "y", 1.405e10 * 365.25 * 86400.0}};
  for (const Case& c : cases) {
    const std::string row = "Xx-1," + c.value + "," + c.unit + ",B-,,0,,0,,0,,0,0,0.1,0,0,0\n";
    Icrp107Error err;
    const auto parsed = ParseDecayIndex(header + row, &err);
    ASSERT_TRUE(parsed) << Describe(err);
    const HalfLife& half_life = parsed->at(0).half_life;
    EXPECT_EQ(half_life.value.text, c.value);
    EXPECT_EQ(half_life.unit, c.unit);
    EXPECT_EQ(half_life.Stated(), c.value + " " + c.unit);
    EXPECT_DOUBLE_EQ(half_life.seconds, c.seconds) << c.unit;
  }
  // A value the unit's seconds carry past the largest double has no half-life in seconds.
  Icrp107Error err;
  EXPECT_FALSE(ParseDecayIndex(header + "Xx-1,1e308,y,B-,,0,,0,,0,,0,0,0.1,0,0,0\n", &err));
  EXPECT_NE(err.reason.find("too long"), std::string::npos) << Describe(err);
  EXPECT_FALSE(ParseDecayIndex(header + "Xx-1,1.5,min,B-,,0,,0,,0,,0,0,0.1,0,0,0\n", &err));
  EXPECT_NE(err.reason.find("unit"), std::string::npos) << Describe(err);
}

}  // namespace
}  // namespace radikon
