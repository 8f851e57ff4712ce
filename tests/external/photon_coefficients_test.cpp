#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "external/effective_dose_equivalent.h"
#include "external/energy_interpolation.h"
#include "external/photon_coefficients.h"
#include "external/single_energy_table.h"

namespace radikon::external {
namespace {

namespace fs = std::filesystem;

const SingleEnergyTable& Table() {
  static const SingleEnergyTable table = [] {
    std::string err;
    auto t = LoadSingleEnergyTable(
        fs::path(RADIKON_SOURCE_DIR) / "tools" / "sample-data" / "fgr12" / "fgr12-energy.json",
        &err);
    EXPECT_TRUE(t.has_value()) << err;
    return t.value_or(SingleEnergyTable{});
  }();
  return table;
}

EmissionLine Line(const char* code, double energy, double yield) {
  return {code,
          EmissionTypeCode(code),
          {std::to_string(energy), energy},
          {std::to_string(yield), yield}};
}

// A made-up nuclide of one line at a table energy gives yield times the table's value, in every
// geometry and tissue.
TEST(PhotonCoefficients, OneLineAtATableEnergyIsYieldTimesTheTable) {
  const SingleEnergyTable& table = Table();
  struct Case {
    const char* code;
    std::size_t energy_index;
    double yield;
  };
  const std::vector<Case> cases = {{"G", 9, 0.85}, {"X", 0, 0.031}, {"AQ", 8, 1.8}, {"G", 11, 1}};
  for (const Case& c : cases) {
    const NuclideEmissions nuclide{"Xx-1",
                                   {Line(c.code, table.energies_mev[c.energy_index], c.yield)}};
    for (Geometry g : kGeometries) {
      const TissueValues sum = PhotonCoefficients(nuclide, table, g);
      for (std::size_t t = 0; t < kTissueCount; ++t) {
        EXPECT_DOUBLE_EQ(sum[t], c.yield * table.Of(g)[t][c.energy_index])
            << c.code << " " << GeometryKey(g) << " " << kTissueNames[t];
      }
    }
  }
}

// Lines of other kinds and photons below 10 keV add nothing; lines add up; a line between table
// energies takes the interpolated value.
TEST(PhotonCoefficients, SumsOnlyPhotonLinesFromTenKeV) {
  const SingleEnergyTable& table = Table();
  const NuclideEmissions nuclide{
      "Xx-2",
      {Line("G", 0.6617, 0.851), Line("X", 0.0322, 0.0364), Line("X", 0.0045, 0.0091),
       Line("B-", 0.1747, 0.944), Line("IE", 0.6242, 0.0779), Line("AE", 0.0264, 0.008),
       Line("PG", 1.2, 2.0), Line("DG", 0.8, 0.01), Line("AQ", 0.511, 0.002)}};
  for (Geometry g : kGeometries) {
    const TissueValues sum = PhotonCoefficients(nuclide, table, g);
    for (std::size_t t = 0; t < kTissueCount; ++t) {
      const auto& row = table.Of(g)[t];
      const double expected = 0.851 * *InterpolateLogLog(table.energies_mev, row, 0.6617) +
                              0.0364 * *InterpolateLogLog(table.energies_mev, row, 0.0322) +
                              0.002 * *InterpolateLogLog(table.energies_mev, row, 0.511);
      EXPECT_NEAR(sum[t], expected, 1e-12 * expected) << GeometryKey(g) << " " << t;
    }
  }
  const NuclideEmissions none{"Xx-3", {Line("B-", 1.0, 1.0), Line("X", 0.009, 1.0)}};
  const TissueValues zero = PhotonCoefficients(none, table, Geometry::kAir);
  for (double v : zero) EXPECT_EQ(v, 0.0);
}

TissueValues Doses(double all, std::vector<std::pair<const char*, double>> set) {
  TissueValues d;
  d.fill(all);
  for (const auto& [name, value] : set) d[*TissueIndex(name)] = value;
  return d;
}

TEST(EffectiveDoseEquivalent, WeightsGonadsAndRemainder) {
  struct Case {
    const char* what;
    TissueValues doses;
    double effective, gonads, remainder;
  };
  const std::vector<Case> cases = {
      // The weights add up to one.
      {"uniform", Doses(2.0, {}), 2.0, 2.0, 2.0},
      // Gonads: the larger of the two, not their mean.
      {"testes higher", Doses(1.0, {{"Testes", 5.0}, {"Ovaries", 3.0}}), 1.0 + 0.25 * 4, 5.0, 1.0},
      {"ovaries higher", Doses(1.0, {{"Testes", 0.5}, {"Ovaries", 3.0}}), 1.0 + 0.25 * 2, 3.0, 1.0},
      // Skin and weighted tissues are not remainder tissues however high they are; the five
      // highest remainder tissues (here four raised ones and one at the common value) are.
      {"remainder",
       Doses(1.0, {{"Skin", 100.0},
                   {"Thyroid", 11.0},
                   {"GB_Wall", 6.0},
                   {"Ht_Wall", 6.0},
                   {"Muscle", 11.0},
                   {"Adrenals", 1.0 + 5.0}}),
       1.0 + 0.03 * 10 + 0.30 * (6 + 6 + 11 + 6 + 1 - 5) / 5, 1.0, (6 + 6 + 11 + 6 + 1) / 5.0},
      // Each weighted tissue alone above a zero background.
      {"breasts", Doses(0.0, {{"Breasts", 1.0}}), 0.15, 0.0, 0.0},
      {"marrow", Doses(0.0, {{"R_Marrow", 1.0}}), 0.12, 0.0, 0.0},
      {"lung", Doses(0.0, {{"Lng_Tiss", 1.0}}), 0.12, 0.0, 0.0},
      {"bone surfaces", Doses(0.0, {{"Bone_Sur", 1.0}}), 0.03, 0.0, 0.0},
      {"one remainder tissue", Doses(0.0, {{"Spleen", 1.0}}), 0.06, 0.0, 0.2},
  };
  for (const Case& c : cases) {
    const EffectiveDoseEquivalent e = EffectiveDoseEquivalentOf(c.doses);
    EXPECT_NEAR(e.effective, c.effective, 1e-12) << c.what;
    EXPECT_NEAR(e.gonads, c.gonads, 1e-12) << c.what;
    EXPECT_NEAR(e.remainder, c.remainder, 1e-12) << c.what;
  }
}

}  // namespace
}  // namespace radikon::external
