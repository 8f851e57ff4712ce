#include "deposition/log_normal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace radikon {
namespace {

// 50 diameters from 1E-3 to 1E2 um, equally spaced in the logarithm.
Grid LogGrid() {
  Grid d{};
  for (int k = 0; k < kGridSize; ++k) {
    d[static_cast<std::size_t>(k)] = std::pow(10.0, -3.0 + 5.0 * k / (kGridSize - 1));
  }
  return d;
}

Grid Constant(double value) {
  Grid g{};
  g.fill(value);
  return g;
}

// The density integrated independently of the program's integration: the trapezoid rule on a
// fine grid in ln d (the integrand there is d * density).
double DensityIntegral(double lo, double hi, double amad, double sg) {
  constexpr int kSteps = 200000;
  const double a = std::log(lo);
  const double h = (std::log(hi) - a) / kSteps;
  double sum = 0;
  for (int i = 0; i <= kSteps; ++i) {
    const double d = std::exp(a + h * i);
    const double g = d * LogNormalDensity(d, amad, sg);
    sum += (i == 0 || i == kSteps) ? g / 2 : g;
  }
  return sum * h;
}

TEST(LogNormalDensityTest, FollowsTheLogNormalFormula) {
  // At the AMAD z = 0: 1 / (sqrt(2 pi) ln S_g AMAD), with 1/sqrt(2 pi) taken to ten digits.
  EXPECT_DOUBLE_EQ(LogNormalDensity(2.0, 2.0, 2.5), 0.3989422804 / (std::log(2.5) * 2.0));
  // One geometric standard deviation above: z = 1.
  EXPECT_DOUBLE_EQ(LogNormalDensity(2.5, 1.0, 2.5),
                   std::exp(-0.5) * 0.3989422804 / (std::log(2.5) * 2.5));
}

struct BoundsCase {
  double amad;
  double sg;
  int k_lo;
  int k_hi;
};

TEST(LogNormalBoundsTest, StopAtTheFirstStepWhereTheDensityFallsTo1Em4) {
  const BoundsCase cases[] = {
      {1.0, 2.5, 44, 9},  // lo = 1/110, hi = 22.5
      {5.0, 2.5, 30, 6},  // lo = 1/15, hi = 75
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "AMAD " << c.amad << ", S_g " << c.sg);
    const auto b = LogNormalBounds(c.amad, c.sg);
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->lo, c.amad / (c.sg * c.k_lo));
    EXPECT_EQ(b->hi, c.k_hi * c.amad * c.sg);
    // The step before did not reach the limit yet; the one taken did.
    EXPECT_GT(LogNormalDensity(c.amad / (c.sg * (c.k_lo - 1)), c.amad, c.sg), 1.0E-4);
    EXPECT_LE(LogNormalDensity(b->lo, c.amad, c.sg), 1.0E-4);
    EXPECT_GT(LogNormalDensity((c.k_hi - 1) * c.amad * c.sg, c.amad, c.sg), 1.0E-4);
    EXPECT_LE(LogNormalDensity(b->hi, c.amad, c.sg), 1.0E-4);
  }
  EXPECT_DOUBLE_EQ(LogNormalBounds(1.0, 2.5)->lo, 1.0 / 110);
  EXPECT_DOUBLE_EQ(LogNormalBounds(5.0, 2.5)->lo, 1.0 / 15);
}

TEST(LogNormalBoundsTest, NarrowAerosolsStillStartAtTheFirstSteps) {
  // With S_g 1.5 the density is negligible long before k = 11 and k = 5.
  const auto b = LogNormalBounds(2.0, 1.5);
  ASSERT_TRUE(b.has_value());
  EXPECT_EQ(b->lo, 2.0 / (1.5 * 11));
  EXPECT_EQ(b->hi, 5 * 2.0 * 1.5);
}

TEST(LogNormalBoundsTest, RefusesWhatCannotBeIntegrated) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    double amad;
    double sg;
  } cases[] = {
      {"AMAD 0", 0.0, 2.5},
      {"negative AMAD", -1.0, 2.5},
      {"S_g 1", 1.0, 1.0},
      {"S_g below 1", 1.0, 0.5},
      {"S_g 0", 1.0, 0.0},
      {"NaN AMAD", nan, 2.5},
      {"NaN S_g", 1.0, nan},
      // The lower bound search would need far more than a million steps.
      {"very wide", 1.0, 1.0E6},
      {"very fine", 1.0E-300, 2.5},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(LogNormalBounds(c.amad, c.sg).has_value()) << c.what;
    EXPECT_FALSE(IsValidLogNormal(c.amad, c.sg)) << c.what;
  }
  EXPECT_TRUE(IsValidLogNormal(1.0, 2.5));
}

TEST(LogNormalDepositionTest, DensityIntegratesToAboutButNotExactlyOne) {
  const Grid d = LogGrid();
  const Grid ones = Constant(1.0);
  for (const double amad : {1.0, 5.0}) {
    SCOPED_TRACE(::testing::Message() << "AMAD " << amad);
    const auto b = LogNormalBounds(amad, 2.5);
    ASSERT_TRUE(b.has_value());
    const double integral = LogNormalDeposition(d, ones, amad, 2.5, *b);
    const double reference = DensityIntegral(b->lo, b->hi, amad, 2.5);
    EXPECT_NEAR(integral, reference, 2.0E-4);
    EXPECT_NEAR(integral, 1.0, 5.0E-3);
  }
  // The tails beyond the bounds are cut off and nothing is renormalised: for AMAD 5 about
  // 0.16 % of the activity lies above hi.
  const auto b = LogNormalBounds(5.0, 2.5);
  EXPECT_LT(LogNormalDeposition(d, ones, 5.0, 2.5, *b), 0.9995);
}

TEST(LogNormalDepositionTest, ScalesWithTheFraction) {
  const Grid d = LogGrid();
  const auto b = LogNormalBounds(1.0, 2.5);
  ASSERT_TRUE(b.has_value());
  const double one = LogNormalDeposition(d, Constant(1.0), 1.0, 2.5, *b);
  EXPECT_NEAR(LogNormalDeposition(d, Constant(0.37), 1.0, 2.5, *b), 0.37 * one, 1e-12);
}

TEST(LogNormalDepositionTest, AerosolAboveTheGridTakesTheLastFraction) {
  const Grid d = LogGrid();  // up to 100 um
  // Rising fractions: the extended last cubic piece would give more than the last value.
  Grid f{};
  for (std::size_t k = 0; k < f.size(); ++k) f[k] = 0.01 + 0.005 * static_cast<double>(k);
  const double amad = 5000;
  const double sg = 1.5;
  const auto b = LogNormalBounds(amad, sg);
  ASSERT_TRUE(b.has_value());
  ASSERT_GT(b->lo, d.back());
  const double density_integral = LogNormalDeposition(d, Constant(1.0), amad, sg, *b);
  EXPECT_NEAR(density_integral, DensityIntegral(b->lo, b->hi, amad, sg), 1e-3);
  const double dep = LogNormalDeposition(d, f, amad, sg, *b);
  EXPECT_NEAR(dep, f.back() * density_integral, 1e-12 * dep);
}

TEST(LogNormalDepositionTest, FractionsArePerRegionAndAge) {
  DepositionTable table;
  table.diameter = LogGrid();
  for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
    for (std::size_t r = 0; r < kRegionCount; ++r) {
      table.fraction[a][r] =
          Constant(0.01 * static_cast<double>(r + 1) + 0.1 * static_cast<double>(a));
    }
  }
  const auto b = LogNormalBounds(1.0, 2.5);
  ASSERT_TRUE(b.has_value());
  const double one = LogNormalDeposition(table.diameter, Constant(1.0), 1.0, 2.5, *b);
  const DepositionFractions dep = LogNormalDepositionFractions(table, 1.0, 2.5, *b);
  for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
    for (std::size_t r = 0; r < kRegionCount; ++r) {
      const double expected = table.fraction[a][r][0] * one;
      EXPECT_NEAR(dep[r][a], expected, 1e-12 * expected) << "region " << r << ", age " << a;
    }
  }
}

TEST(LogNormalResolutionTest, TheDensityItselfTellsWhetherTheRuleResolvesTheAerosol) {
  const struct {
    double amad, sg;
    double integral;  // of the density, by the 500-point rule
    bool refused, warned;
  } cases[] = {
      {1, 1.0001, 0.0, true, false},    // the points miss the peak altogether
      {1, 1.001, 0.0262, true, false},  // doses 40 times too low
      {1, 1.003, 1.195, true, false},   // 19 % too high
      {1, 1.01, 1.0, false, false},    {1, 2.5, 1.0, false, false}, {0.001, 3, 0.992, false, false},
      {20, 4, 0.985, false, true},     // 1.5 % off: written with a warning
      {0.001, 4, 0.793, true, false},  // too wide at a small AMAD
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "AMAD " << c.amad << ", S_g " << c.sg);
    const auto bounds = LogNormalBounds(c.amad, c.sg);
    ASSERT_TRUE(bounds.has_value());
    EXPECT_NEAR(LogNormalDensityIntegral(c.amad, c.sg, *bounds), c.integral, 0.006);
    EXPECT_EQ(!LogNormalRefusal(c.amad, c.sg, *bounds).empty(), c.refused);
    EXPECT_EQ(!LogNormalResolutionWarning(c.amad, c.sg, *bounds).empty(), c.warned);
  }
}

TEST(CunninghamFactorTest, MatchesTheFormulaWorkedByHand) {
  // d = 1 um: 1 + 0.0683 (2.514 + 0.8 exp(-8.0527)) = 1 + 0.0683 * 2.5142546... = 1.1717236
  EXPECT_NEAR(CunninghamFactor(1.0), 1.171723588716, 1e-11);
  // d = 0.1 um: 1 + 0.683 (2.514 + 0.8 exp(-0.80527)) = 1 + 0.683 * 2.8715737... = 2.9612849
  EXPECT_NEAR(CunninghamFactor(0.1), 2.961284893988, 1e-11);
  // Large particles hardly slip; the factor tends to 1.
  EXPECT_NEAR(CunninghamFactor(100.0), 1.0017, 1e-4);
}

// The aerodynamic diameter solves da^2 C(da) = dp^2 C(dp) rho / chi. Bisection on that equation
// is an independent way to the answer the fixed-point iteration must reach.
double BisectedAerodynamicDiameter(double dp, double rho, double chi) {
  const double target = dp * dp * CunninghamFactor(dp) * rho / chi;
  double lo = 1e-6;
  double hi = 1e3;
  for (int i = 0; i < 200; ++i) {
    const double mid = std::sqrt(lo * hi);
    (mid * mid * CunninghamFactor(mid) < target ? lo : hi) = mid;
  }
  return lo;
}

TEST(AerodynamicDiameterTest, SolvesTheSettlingEquationRisingOrFalling) {
  const struct {
    double dp, rho, chi;
    double about;  // rounded, for the reader and as a check of the bisection itself
  } cases[] = {
      {1.0, 3.0, 1.5, 1.447},     // the ICRP 66 reference particle: not 2.0 (rho / chi)
      {0.2, 2.5, 1.5, 0.2793},    // the user guide's example
      {0.2, 10.9, 1.5, 0.6647},   // uranium oxide, the sample's physical.inp
      {4.0, 10.9, 1.5, 10.93},    // large particles approach dp sqrt(rho / chi)
      {1.0, 0.5, 1.0, 0.6843},    // rho < chi: a falling sequence, followed to its end
      {3.0, 1.0, 2.0, 2.097},     // likewise
      {0.01, 19.0, 1.0, 0.1355},  // deep in the slip regime
  };
  for (const auto& c : cases) {
    const double expected = BisectedAerodynamicDiameter(c.dp, c.rho, c.chi);
    EXPECT_NEAR(expected, c.about, 5e-4 * c.about) << c.dp << " " << c.rho << " " << c.chi;
    EXPECT_NEAR(AerodynamicDiameter(c.dp, c.rho, c.chi), expected, 1e-5 * expected)
        << c.dp << " " << c.rho << " " << c.chi;
  }
}

TEST(AerodynamicDiameterTest, UnitDensityAndShapeLeaveTheDiameter) {
  for (const double dp : {0.01, 0.5, 1.0, 7.25, 30.0}) {
    EXPECT_EQ(AerodynamicDiameter(dp, 1.0, 1.0), dp) << dp;
  }
}

TEST(AerodynamicDiameterTest, NonPositiveDiametersAreReturnedUnchanged) {
  EXPECT_EQ(AerodynamicDiameter(0.0, 2.5, 1.2), 0.0);
  EXPECT_EQ(AerodynamicDiameter(-1.5, 2.5, 1.2), -1.5);
}

}  // namespace
}  // namespace radikon
