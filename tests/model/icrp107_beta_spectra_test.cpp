/*
 * Checks that beta spectrum text is parsed into one entry per nuclide, each a heading with a point
 * count followed by that many energy and intensity pairs, and that malformed text is refused with
 * a line and a reason.
 */
#include "model/icrp107_beta_spectra.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/icrp107_test_files.h"

namespace radikon {
namespace {

TEST(Icrp107BetaSpectra, AreReadPointByPoint) {
  Icrp107Error err;
  const auto spectra = ParseBetaSpectra(testing::kIcrp107Spectra, &err);
  ASSERT_TRUE(spectra) << Describe(err);
  ASSERT_EQ(spectra->size(), 2u);
  EXPECT_EQ((*spectra)[0].nuclide, "Cs-137");
  ASSERT_EQ((*spectra)[0].points.size(), 3u);
  EXPECT_DOUBLE_EQ((*spectra)[0].points[1].energy_mev, 0.0001);
  EXPECT_DOUBLE_EQ((*spectra)[0].points[1].per_mev, 1.4);
  ASSERT_EQ((*spectra)[1].points.size(), 2u);
  EXPECT_DOUBLE_EQ((*spectra)[1].points[0].energy_mev, 10.0);
  EXPECT_DOUBLE_EQ((*spectra)[1].points[0].per_mev, 1.711e-3);

  struct Case {
    std::string text;
    std::size_t line;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"Cs-137  3\n0.00000 1.000E+00\n0.10000 5.000E-01\n", 3, "lacks 1 points"},
      {"Cs-137  x\n", 1, "heading"},
      {"Cs-137  2\n0.00000 1.000E+00\n0.10000\n", 3, "not a point"},
      {"\n", 0, "no spectrum"},
  };
  for (const Case& c : cases) {
    err = {};
    EXPECT_FALSE(ParseBetaSpectra(c.text, &err)) << c.text;
    EXPECT_EQ(err.line, c.line) << c.text;
    EXPECT_NE(err.reason.find(c.reason), std::string::npos) << err.reason;
  }
}

}  // namespace
}  // namespace radikon
