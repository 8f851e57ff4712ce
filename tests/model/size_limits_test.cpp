/*
 * Checks the limits on particle diameter and on S_g from three sides: the yes-or-no tests, the
 * messages built for a named option, and the combined check of a log-normal aerosol. The yes-or-no
 * tests and the messages must agree on each value. The diameter limits are also tied to the grid
 * of the deposition tables, so changing one without the other fails here.
 */
#include "model/size_limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "deposition/model/table_files.h"

namespace radikon {
namespace {

// The limits are the ends of the grid radikon-deposition and the sample generator write into
// RADIKON.DEP: a size inside them never needs the table's end pieces carried on.
TEST(SizeLimitsTest, DiameterLimitsAreTheEndsOfTheWrittenGrid) {
  const auto grid = deposition_model::DepositionGrid();
  // Compared exactly, without a tolerance: the grid's end points must be the very doubles of the
  // limits.
  EXPECT_EQ(kSmallestDiameter, grid.front());
  EXPECT_EQ(kLargestDiameter, grid.back());
}

TEST(SizeLimitsTest, WhichSizesAreUsable) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The nextafter values are the doubles right beside a limit. They pin S_g as open at 1 and
  // closed at 10, and the diameter as closed at 300.
  const struct {
    double value;
    bool diameter;
    bool sg;
  } cases[] = {
      {-1, false, false},
      {0, false, false},
      {1.9999E-5, false, false},
      {2E-5, true, false},
      {1, true, false},  // S_g 1 is no spread
      {std::nextafter(1.0, 2.0), true, true},
      {2.5, true, true},
      {10, true, true},
      {std::nextafter(10.0, 11.0), true, false},
      {300, true, false},
      {std::nextafter(300.0, 400.0), false, false},
      {1E6, false, false},
      {inf, false, false},
      {nan, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsUsableDiameter(c.value), c.diameter) << c.value;
    EXPECT_EQ(IsUsableSg(c.value), c.sg) << c.value;
    // An empty message stands for a usable value, so it must be empty just where the test above
    // says yes.
    EXPECT_EQ(DiameterProblem("--ad", c.value).empty(), c.diameter) << c.value;
    EXPECT_EQ(SgProblem("--sg", c.value).empty(), c.sg) << c.value;
  }
}

TEST(SizeLimitsTest, MessagesNameTheLimits) {
  EXPECT_EQ(DiameterLimitsText(), "from 2E-5 to 300 um");
  EXPECT_EQ(SgLimitsText(), "greater than 1 and at most 10");
  EXPECT_EQ(DiameterProblem("--amad", 1E6), "--amad must be a number from 2E-5 to 300 um");
  EXPECT_EQ(SgProblem("--sg", 100), "--sg must be a number greater than 1 and at most 10");
}

TEST(SizeLimitsTest, SizeTextHasFourDigitsAndAShortExponent) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{2E-5, "2E-5"},       {300, "300"},        {0.001, "0.001"}, {1E6, "1E6"},
               {1.25E-5, "1.25E-5"}, {0.12345, "0.1235"}, {20, "20"},       {-2.5E-7, "-2.5E-7"}};
  for (const auto& c : cases) EXPECT_EQ(SizeText(c.value), c.text) << c.value;
}

// The limits first, then whether the 500-point integration resolves the aerosol.
TEST(SizeLimitsTest, LogNormalProblemsInTheOrderTheyAreFound) {
  EXPECT_EQ(LogNormalProblem(1, 2.5, "--amad", "--sg"), "");
  // Both values are out of range, yet only the diameter is reported, because it is checked first.
  EXPECT_EQ(LogNormalProblem(1E6, 100, "--amad", "--sg"),
            "--amad must be a number from 2E-5 to 300 um");
  EXPECT_EQ(LogNormalProblem(1, 100, "--amad", "--sg"),
            "--sg must be a number greater than 1 and at most 10");
  // S_g 1.001 and 10 both lie within the limits, so these two refusals come from the integration
  // check: one aerosol too narrow, one too wide.
  EXPECT_NE(LogNormalProblem(1, 1.001, "--amad", "--sg").find("use Mono dispersed"),
            std::string::npos);
  EXPECT_NE(LogNormalProblem(1, 10, "--amad", "--sg").find("too wide"), std::string::npos);
}

}  // namespace
}  // namespace radikon
