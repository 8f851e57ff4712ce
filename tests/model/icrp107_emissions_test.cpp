/*
 * Feeds CSV text to the emission parser and checks both outcomes. Good text becomes one entry per
 * nuclide holding its lines in row order, and a lookup by name gives a null pointer for a nuclide
 * the table lacks. Bad text gives no table, only an error with a line number and a reason.
 */
#include "model/icrp107_emissions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/icrp107_test_files.h"

namespace radikon {
namespace {

using testing::kIcrp107EmissionHeader;
using testing::kIcrp107Emissions;

TEST(Icrp107Emissions, KeepTheSourceTextAndGroupByNuclide) {
  Icrp107Error err;
  const auto table = ParseEmissions(kIcrp107Emissions, &err);
  ASSERT_TRUE(table) << Describe(err);
  ASSERT_EQ(table->size(), 2u);
  const NuclideEmissions* ba = FindEmissions(*table, "Ba-137m");
  ASSERT_NE(ba, nullptr);
  ASSERT_EQ(ba->lines.size(), 2u);
  EXPECT_EQ(ba->lines[1].radiation, "X");
  EXPECT_EQ(ba->lines[1].type_code, 2);
  // The field's spelling survives beside its value: "3.1817e-02" stays in that form while the
  // double equals 0.031817.
  EXPECT_EQ(ba->lines[1].energy_mev.text, "3.1817e-02");
  EXPECT_DOUBLE_EQ(ba->lines[1].energy_mev.value, 0.031817);
  EXPECT_EQ(ba->lines[1].yield.text, "0.0199");
  EXPECT_EQ(FindEmissions(*table, "Cs-137")->lines.at(0).energy_mev.text, "0.174293");
  EXPECT_EQ(FindEmissions(*table, "Co-60"), nullptr);
}

TEST(Icrp107Emissions, DamagedRowsAreToldByLineAndReason) {
  const std::string& header = kIcrp107EmissionHeader;
  struct Case {
    std::string csv;
    std::size_t line;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"nuclide,radiation\n", 1, "header"},
      {header + "Cs-137,B-,5,0.17\n", 2, "4 fields"},
      {header + "Cs-137,Q,5,0.17,0.9\n", 2, "unknown radiation \"Q\""},
      {header + "Cs-137,B-,5,0.17,0.9\nCs-137,G,2,0.6,0.9\n", 3, "type code \"2\""},
      {header + "Cs-137,B-,5,0.17,-0.9\n", 2, "yield"},
      {header + "Cs-137,B-,5,abc,0.9\n", 2, "energy"},
      {header + "Cs-137,B-,5,0.1,0.9\nY-90,B-,5,0.9,1\nCs-137,X,2,0.03,0.01\n", 4, "comes again"},
      {"", 0, "empty"},
  };
  for (const Case& c : cases) {
    Icrp107Error err;
    EXPECT_FALSE(ParseEmissions(c.csv, &err)) << c.csv;
    EXPECT_EQ(err.line, c.line) << c.csv;
    EXPECT_NE(err.reason.find(c.reason), std::string::npos) << err.reason;
  }
}

}  // namespace
}  // namespace radikon
