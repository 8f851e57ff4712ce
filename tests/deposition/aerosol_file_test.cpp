#include "deposition/aerosol_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "deposition/log_normal.h"

namespace radikon {
namespace {

std::vector<std::string> Tokens(std::string line) {
  std::vector<std::string> tokens;
  for (std::string t = NextToken(line); !t.empty(); t = NextToken(line)) tokens.push_back(t);
  return tokens;
}

std::optional<AerosolDefinition> Parse(const std::string& text, std::string* problem) {
  std::istringstream in(text);
  return ParseAerosolDefinition(in, problem);
}

TEST(NextTokenTest, SplitsAtRunsOfSpacesOnly) {
  const struct {
    std::string line;
    std::vector<std::string> tokens;
  } cases[] = {
      {"  a  b ", {"a", "b"}}, {"1.0 2.5 10", {"1.0", "2.5", "10"}},
      {"single", {"single"}},  {"", {}},
      {"     ", {}},           {"a\tb c", {"a\tb", "c"}},  // a tab does not separate
  };
  for (const auto& c : cases) EXPECT_EQ(Tokens(c.line), c.tokens) << '"' << c.line << '"';
}

TEST(NextTokenTest, LeavesTheRestWithoutLeadingSpaces) {
  std::string line = "DENSITY   2.5  x";
  EXPECT_EQ(NextToken(line), "DENSITY");
  EXPECT_EQ(line.substr(0, 6), "2.5  x");
  std::string last = "  alone";
  EXPECT_EQ(NextToken(last), "alone");
  EXPECT_EQ(last, "");
  EXPECT_EQ(NextToken(last), "");
  EXPECT_EQ(last, "");
}

TEST(SizeStatisticsTest, MeanOfMidpointsAndInterpolatedMedian) {
  const std::vector<double> edges = {1, 2, 4, 8};
  const SizeStats s = SizeStatistics(edges, std::vector<double>{0.2, 0.6, 0.2});
  EXPECT_NEAR(s.mean, 0.2 * 1.5 + 0.6 * 3 + 0.2 * 6, 1e-12);  // 3.3
  EXPECT_NEAR(s.median, 2 + (0.5 - 0.2) * 2 / 0.6, 1e-12);    // 3.0
  EXPECT_NEAR(s.median, 3.0, 1e-12);
}

TEST(SizeStatisticsTest, CumulativeYieldOfExactlyHalfMovesTheMedianToTheNextInterval) {
  const std::vector<double> edges = {1, 2, 4, 8};
  // Cumulative 0.25, 0.5, 1: the second interval ends at exactly 0.5 and is not taken.
  const SizeStats s = SizeStatistics(edges, std::vector<double>{0.25, 0.25, 0.5});
  EXPECT_EQ(s.median, 4.0);
  EXPECT_DOUBLE_EQ(s.mean, 0.25 * 1.5 + 0.25 * 3 + 0.5 * 6);
  // With an empty interval after the half-way point the two readings part: the median lies in
  // the first interval whose cumulative yield exceeds 0.5, at its start.
  const SizeStats gap =
      SizeStatistics(std::vector<double>{1, 2, 4, 6, 8}, std::vector<double>{0.25, 0.25, 0, 0.5});
  EXPECT_EQ(gap.median, 6.0);
}

TEST(ParseAerosolDefinitionTest, EachIntervalEndsWhereTheNextBegins) {
  std::string problem;
  const auto def = Parse(
      "Aerosol\r\nSTART INPUT\r\n1.0 2.5 10\r\n2.0 4.0 30 ignored\r\n4.0 9.0 10\r\nEND INPUT\r\n",
      &problem);
  ASSERT_TRUE(def.has_value()) << problem;
  EXPECT_FALSE(def->physical);
  EXPECT_EQ(def->edges, (std::vector<double>{1.0, 2.0, 4.0, 9.0}));
  EXPECT_EQ(def->yields, (std::vector<double>{10, 30, 10}));
  EXPECT_EQ(def->yield_sum, 50);
}

TEST(ParseAerosolDefinitionTest, LinesOfBlanksInTheDataPartAreSkipped) {
  for (const std::string data : {"1 2 5\r\n\r\n3 4 5\r\n", "1 2 5\r\n   \r\n3 4 5\r\n\r\n"}) {
    std::string problem;
    const auto def = Parse("START INPUT\r\n" + data + "END INPUT\r\n", &problem);
    ASSERT_TRUE(def.has_value()) << problem;
    EXPECT_EQ(def->edges, (std::vector<double>{1, 3, 4}));
    EXPECT_EQ(def->yields, (std::vector<double>{5, 5}));
  }
}

TEST(ParseAerosolDefinitionTest, HeaderKeywordsTakeTheLinesSecondToken) {
  const struct {
    std::string header;
    bool physical;
    double density;
    double shape_factor;
  } cases[] = {
      {"PHYSICAL DIAMETER\r\nDENSITY 2.5\r\nSHAPE_FACTOR 1.5\r\n", true, 2.5, 1.5},
      {"Given as PHYSICAL DIAMETERS\r\nDENSITY 2.5 g/cm3\r\nSHAPE_FACTOR 1.5\r\n", true, 2.5, 1.5},
      // Without PHYSICAL DIAMETER the values are read all the same.
      {"DENSITY 3\r\nSHAPE_FACTOR 1.2\r\n", false, 3, 1.2},
      // The keyword anywhere, the value always the second token.
      {"the DENSITY 2.5\r\n", false, 0, 0},
      {"2.5 DENSITY\r\n", false, 0, 0},
      {"DENSITY=2.5\r\n", false, 0, 0},
      // Keywords are upper case only.
      {"physical diameter\r\ndensity 2.5\r\nshape_factor 1.5\r\n", false, 0, 0},
      // Both on one line: the density takes two tokens away before the shape factor is looked
      // for in what is left.
      {"DENSITY 2.5 SHAPE_FACTOR 1.5\r\n", false, 2.5, 1.5},
      {"SHAPE_FACTOR 1.5 DENSITY 2.5\r\n", false, 1.5, 0},
  };
  for (const auto& c : cases) {
    std::string problem;
    const auto def = Parse(c.header + "START INPUT\r\n1 2 1\r\nEND INPUT\r\n", &problem);
    ASSERT_TRUE(def.has_value()) << c.header << problem;
    EXPECT_EQ(def->physical, c.physical) << c.header;
    EXPECT_EQ(def->density, c.density) << c.header;
    EXPECT_EQ(def->shape_factor, c.shape_factor) << c.header;
  }
}

TEST(ParseAerosolDefinitionTest, KeywordsInTheDataPartAreNotHeader) {
  std::string problem;
  const auto def = Parse("START INPUT\r\n1 2 1\r\n2 3 1\r\nEND INPUT\r\nDENSITY 4\r\n", &problem);
  ASSERT_TRUE(def.has_value()) << problem;
  EXPECT_EQ(def->density, 0);
  // Inside the data part a keyword line is a data line: its lower diameter (a word, so 0) would
  // end the interval before it at 0, which is no interval.
  EXPECT_FALSE(Parse("START INPUT\r\n1 2 1\r\nDENSITY 2.5\r\nEND INPUT\r\n", &problem).has_value());
  EXPECT_EQ(problem.substr(0, 7), "line 2:") << problem;
}

TEST(ParseAerosolDefinitionTest, RefusesFilesTheProgramCannotUse) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"no START INPUT", "1 2 1\r\n2 3 1\r\nEND INPUT\r\n"},
      {"no END INPUT", "START INPUT\r\n1 2 1\r\n2 3 1\r\n"},
      {"empty file", ""},
      {"no intervals", "START INPUT\r\nEND INPUT\r\n"},
      {"total yield 0", "START INPUT\r\n1 2 0\r\n2 3 0\r\nEND INPUT\r\n"},
      {"negative yield", "START INPUT\r\n1 2 5\r\n2 3 -1\r\nEND INPUT\r\n"},
      {"reversed interval", "START INPUT\r\n10 1 1\r\nEND INPUT\r\n"},
      {"zero-width interval", "START INPUT\r\n1 2 1\r\n2 2 1\r\nEND INPUT\r\n"},
      {"negative diameter", "START INPUT\r\n-1 2 1\r\nEND INPUT\r\n"},
      {"next line ends the interval below its start",
       "START INPUT\r\n5 9 1\r\n3 4 1\r\nEND INPUT\r\n"},
      {"a total too small to divide by", "START INPUT\r\n1 2 1E-320\r\n2 3 0\r\nEND INPUT\r\n"},
      {"yields summing to infinity", "START INPUT\r\n1 2 1e308\r\n2 3 1e308\r\nEND INPUT\r\n"},
      {"physical without density or shape factor",
       "PHYSICAL DIAMETER\r\nSTART INPUT\r\n1 2 1\r\nEND INPUT\r\n"},
      {"physical without shape factor",
       "PHYSICAL DIAMETER\r\nDENSITY 2.5\r\nSTART INPUT\r\n1 2 1\r\nEND INPUT\r\n"},
      {"physical with density 0",
       "PHYSICAL DIAMETER\r\nDENSITY 0\r\nSHAPE_FACTOR 1\r\nSTART INPUT\r\n1 2 1\r\nEND INPUT\r\n"},
      {"physical with a negative shape factor",
       "PHYSICAL DIAMETER\r\nDENSITY 2\r\nSHAPE_FACTOR -1\r\nSTART INPUT\r\n1 2 1\r\nEND "
       "INPUT\r\n"},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_FALSE(Parse(c.text, &problem).has_value()) << c.what;
    EXPECT_FALSE(problem.empty()) << c.what;
  }
  // The same shapes with what was missing are accepted.
  std::string problem;
  EXPECT_TRUE(Parse("PHYSICAL DIAMETER\r\nDENSITY 2\r\nSHAPE_FACTOR 1\r\n*** START INPUT ***\r\n"
                    "1 2 0\r\n2 3 1\r\n*** END INPUT ***\r\n",
                    &problem)
                  .has_value())
      << problem;
}

// A 50-point grid with the fraction a straight line in the diameter: the monotone cubic
// reproduces it, also on the extended end pieces.
struct LinearTable {
  Grid diameter{};
  Grid fraction{};
  static double At(double d) { return 0.05 + 0.002 * d; }
  LinearTable() {
    for (std::size_t k = 0; k < diameter.size(); ++k) {
      diameter[k] = 0.01 * std::pow(1.2, static_cast<double>(k));  // up to about 75 um
      fraction[k] = At(diameter[k]);
    }
  }
};

TEST(BinnedDepositionTest, YieldWeightedFractionAtTheMidpoints) {
  const LinearTable t;
  const std::vector<double> edges = {0.1, 0.3, 2.0, 10.0, 100.0};  // the last midpoint is 55
  const std::vector<double> yields = {0.1, 0.4, 0.3, 0.2};
  const double expected = 0.1 * LinearTable::At(0.2) + 0.4 * LinearTable::At(1.15) +
                          0.3 * LinearTable::At(6.0) + 0.2 * LinearTable::At(55.0);
  EXPECT_NEAR(BinnedDeposition(t.diameter, t.fraction, edges, yields), expected, 1e-12);
  // A midpoint beyond the last grid diameter takes the extended piece, not the last value.
  const std::vector<double> far_edges = {100.0, 200.0};
  EXPECT_NEAR(BinnedDeposition(t.diameter, t.fraction, far_edges, std::vector<double>{1.0}),
              LinearTable::At(150.0), 1e-12);
}

DepositionTable ConstantTable() {
  const LinearTable lin;
  DepositionTable table;
  table.diameter = lin.diameter;
  for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
    for (std::size_t r = 0; r < kRegionCount; ++r) {
      table.fraction[a][r].fill(0.01 * static_cast<double>(r + 1) + 0.1 * static_cast<double>(a));
    }
  }
  return table;
}

TEST(DepositAerosolTest, NormalisesTheYieldsAndWeighsTheFractions) {
  std::string problem;
  const auto def = Parse("START INPUT\r\n1 2 2\r\n2 4 6\r\n4 8 2\r\nEND INPUT\r\n", &problem);
  ASSERT_TRUE(def.has_value()) << problem;
  const DepositionTable table = ConstantTable();
  const AerosolDeposition dep = DepositAerosol(*def, table);

  ASSERT_EQ(dep.yields.size(), 3u);
  EXPECT_DOUBLE_EQ(dep.yields[0], 0.2);
  EXPECT_DOUBLE_EQ(dep.yields[1], 0.6);
  EXPECT_DOUBLE_EQ(dep.yields[2], 0.2);
  EXPECT_EQ(dep.edges, (std::vector<double>{1, 2, 4, 8}));
  EXPECT_NEAR(dep.stats.mean, 3.3, 1e-12);
  EXPECT_NEAR(dep.stats.median, 3.0, 1e-12);
  // Constant fractions and yields summing to 1 give the fractions back, region by age.
  for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
    for (std::size_t r = 0; r < kRegionCount; ++r) {
      EXPECT_NEAR(dep.fractions[r][a], table.fraction[a][r][0], 1e-14);
    }
  }
}

TEST(DepositAerosolTest, PhysicalDiametersAreConverted) {
  std::string problem;
  const auto def = Parse(
      "PHYSICAL DIAMETER\r\nDENSITY 4\r\nSHAPE_FACTOR 1\r\nSTART INPUT\r\n1 2 1\r\n2 4 1\r\n"
      "END INPUT\r\n",
      &problem);
  ASSERT_TRUE(def.has_value()) << problem;
  const AerosolDeposition dep = DepositAerosol(*def, ConstantTable());
  ASSERT_EQ(dep.edges.size(), 3u);
  for (std::size_t j = 0; j < dep.edges.size(); ++j) {
    EXPECT_EQ(dep.edges[j], AerodynamicDiameter(def->edges[j], 4, 1)) << j;
    EXPECT_GT(dep.edges[j], def->edges[j]) << j;
  }
  // The statistics are of the aerodynamic diameters.
  EXPECT_NEAR(dep.stats.mean,
              0.5 * (dep.edges[0] + dep.edges[1]) / 2 + 0.5 * (dep.edges[1] + dep.edges[2]) / 2,
              1e-12);
  EXPECT_DOUBLE_EQ(dep.stats.median, dep.edges[1]);
}

}  // namespace
}  // namespace radikon
