#include "decay/exp_divided_difference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace radikon {
namespace {

struct DifferenceCase {
  const char* what;
  std::vector<long double> points;
  long double expected;  // from a closed form
};

// exp[a, b] = (e^a - e^b) / (a - b) = e^b expm1(a - b) / (a - b), the second form exact for close
// points; exp[z, ..., z] (n times) = e^z / (n - 1)!.
std::vector<DifferenceCase> Cases() {
  return {
      {"one point", {-2.5L}, std::exp(-2.5L)},
      {"two far points", {-40.0L, -0.25L}, (std::exp(-0.25L) - std::exp(-40.0L)) / 39.75L},
      {"two points, the larger first",
       {-0.25L, -40.0L},
       (std::exp(-0.25L) - std::exp(-40.0L)) / 39.75L},
      {"two points 1E-12 apart",
       {-3.0L, -3.0L + 1e-12L},
       std::exp(-3.0L) * std::expm1(1e-12L) / 1e-12L},
      {"two points 1 % apart", {-1.0L, -1.01L}, std::exp(-1.01L) * std::expm1(0.01L) / 0.01L},
      {"two points 1E+20 apart", {-1e20L, -1e-5L}, std::exp(-1e-5L) / 1e20L},
      {"three equal points", {-7.0L, -7.0L, -7.0L}, std::exp(-7.0L) / 2.0L},
      {"five points at zero", {0.0L, 0.0L, 0.0L, 0.0L, 0.0L}, 1.0L / 24.0L},
      {"twelve points at zero", std::vector<long double>(12, 0.0L), 1.0L / 39916800.0L},
  };
}

TEST(ExpDividedDifference, MatchesClosedForms) {
  ExpDividedDifferenceWork work;
  for (const DifferenceCase& c : Cases()) {
    const long double got = ExpDividedDifference(c.points, work);
    EXPECT_NEAR(static_cast<double>(got / c.expected), 1.0, 1e-15) << c.what;
  }
}

// The difference does not depend on the order of the points, and equal points give the limit of
// close ones.
TEST(ExpDividedDifference, SymmetricAndContinuousAtEqualPoints) {
  ExpDividedDifferenceWork work;
  const std::vector<long double> forward = {-1e-9L, -0.3L, -2.0L, -2.0L, -45.0L, -1e6L};
  const std::vector<long double> backward(forward.rbegin(), forward.rend());
  const long double a = ExpDividedDifference(forward, work);
  EXPECT_GT(a, 0.0L);
  EXPECT_NEAR(static_cast<double>(ExpDividedDifference(backward, work) / a), 1.0, 1e-15);
  std::vector<long double> nearly = forward;
  nearly[3] = -2.0L - 1e-9L;
  EXPECT_NEAR(static_cast<double>(ExpDividedDifference(nearly, work) / a), 1.0, 1e-8);
}

// Points so far below zero that every exponential is far below the range: 0, never negative.
TEST(ExpDividedDifference, NeverNegative) {
  ExpDividedDifferenceWork work;
  const std::vector<std::vector<long double>> sets = {
      {-1e25L, -1e25L * (1 + 1e-15L)}, {-1e6L, -1e6L - 3.0L, -1e6L - 90.0L}, {-1e30L, -2e30L}};
  for (const auto& points : sets) EXPECT_GE(ExpDividedDifference(points, work), 0.0L);
}

}  // namespace
}  // namespace radikon
