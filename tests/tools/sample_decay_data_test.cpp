#include "sample-data/decay_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>

#include "data/elements.h"
#include "data/nuclide_index.h"

namespace radikon::sample {
namespace {

double HalfLifeValue(const DecayNuclide& nuclide) {
  return std::stod(std::string(nuclide.half_life));
}

const DecayNuclide& Get(std::string_view name) {
  const DecayNuclide* nuclide = FindDecayNuclide(name);
  if (nuclide == nullptr) throw std::runtime_error("missing " + std::string(name));
  return *nuclide;
}

bool HasRadiation(const DecayNuclide& nuclide, RadiationType type, double mev, double tolerance) {
  for (const Radiation& radiation : nuclide.radiations) {
    if (radiation.type == type && std::abs(radiation.energy_mev - mev) <= tolerance) return true;
  }
  return false;
}

TEST(SampleDecayDataTest, EveryElementWithDataHasANuclide) {
  const std::string_view keys = DataElementKeys();
  ASSERT_EQ(keys.size(), 2u * 97u);
  for (std::size_t i = 0; i < keys.size(); i += 2) {
    const std::string_view key = keys.substr(i, 2);
    int count = 0;
    for (const DecayNuclide& nuclide : SampleDecayData()) {
      if (PadNuclideName(nuclide.name).substr(0, 2) == key) ++count;
    }
    EXPECT_GE(count, 1) << key;
  }
}

TEST(SampleDecayDataTest, NamesAreWellFormedUniqueAndSortedByPaddedBytes) {
  const std::regex form("([A-Z][a-z]?)-([1-9][0-9]{0,2})[mn]?");
  const std::vector<DecayNuclide>& table = SampleDecayData();
  ASSERT_FALSE(table.empty());
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::string name(table[i].name);
    std::smatch match;
    ASSERT_TRUE(std::regex_match(name, match, form)) << name;
    EXPECT_LE(name.size(), kNuclideNameWidth) << name;
    EXPECT_TRUE(ElementHasData(PadNuclideName(name).substr(0, 2))) << name;
    EXPECT_EQ(FindDecayNuclide(name), &table[i]) << name;
    if (i == 0) continue;
    // std::string compares char_traits<char>, which orders as unsigned char.
    EXPECT_LT(PadNuclideName(table[i - 1].name), PadNuclideName(name)) << name;
  }
  EXPECT_EQ(FindDecayNuclide("Cs-999"), nullptr);
}

TEST(SampleDecayDataTest, DecayModesAndHalfLivesAreConsistent) {
  const std::set<std::string_view> modes = {"A", "B-", "B+", "EC", "IT", "SF"};
  const std::set<std::string_view> units = {"s", "m", "h", "d", "y"};
  const std::regex daughter_form("[A-Z][a-z]?-[1-9][0-9]{0,2}[mn]?");
  for (const DecayNuclide& nuclide : SampleDecayData()) {
    SCOPED_TRACE(std::string(nuclide.name));
    EXPECT_TRUE(units.contains(nuclide.half_life_unit)) << nuclide.half_life_unit;
    EXPECT_GT(HalfLifeValue(nuclide), 0.0);
    ASSERT_FALSE(nuclide.modes.empty());
    double sum = 0.0;
    bool daughter_in_table = false;
    for (const DecayMode& mode : nuclide.modes) {
      EXPECT_TRUE(modes.contains(mode.mode)) << mode.mode;
      EXPECT_GT(mode.fraction, 0.0);
      sum += mode.fraction;
      if (mode.mode == "SF") {
        EXPECT_TRUE(mode.daughter.empty());
        continue;
      }
      EXPECT_TRUE(std::regex_match(std::string(mode.daughter), daughter_form)) << mode.daughter;
      EXPECT_NE(mode.daughter, nuclide.name);
      if (FindDecayNuclide(mode.daughter) != nullptr) daughter_in_table = true;
    }
    EXPECT_NEAR(sum, 1.0, 1e-3);
    // A daughter that is itself in the table is radioactive, so the nuclide heads a chain.
    if (daughter_in_table) {
      EXPECT_TRUE(nuclide.heads_chain);
    }
    for (const Radiation& radiation : nuclide.radiations) {
      EXPECT_GT(radiation.energy_mev, 0.0);
      EXPECT_GT(radiation.yield, 0.0);
      EXPECT_LE(radiation.yield, 1.0);
    }
  }
}

TEST(SampleDecayDataTest, SummaryLinesFitTheFileWidth) {
  for (const DecayNuclide& nuclide : SampleDecayData()) {
    const std::vector<std::string> lines = DecaySummaryLines(nuclide);
    ASSERT_GE(lines.size(), 3u) << nuclide.name;
    EXPECT_EQ(lines[0].rfind(PadNuclideName(nuclide.name) + "  T1/2 = ", 0), 0u) << lines[0];
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), kDecaySummaryWidth) << line;
      EXPECT_EQ(line.find_first_of("\r\n\t"), std::string::npos) << line;
    }
    const std::size_t expected = nuclide.radiations.empty() ? 3u : 3u + nuclide.radiations.size();
    EXPECT_EQ(lines.size(), expected) << nuclide.name;
  }
}

TEST(SampleDecayDataTest, SummaryOfCesium137) {
  const std::vector<std::string> lines = DecaySummaryLines(Get("Cs-137"));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Cs-137   T1/2 = 30.08 y   Decay: B- (1.000)   Daughter: Ba-137m");
  EXPECT_EQ(lines[1], "         Heads a decay chain: yes");
  EXPECT_EQ(lines[2], "  Radiation  Energy          Yield");
  EXPECT_EQ(lines[3], "  gamma      6.617E-01 MeV   8.51E-01 /decay");
}

TEST(SampleDecayDataTest, WellKnownValues) {
  const DecayNuclide& cs137 = Get("Cs-137");
  EXPECT_EQ(cs137.half_life, "30.08");
  EXPECT_EQ(cs137.half_life_unit, "y");
  EXPECT_TRUE(HasRadiation(cs137, RadiationType::kGamma, 0.6617, 5e-4));

  const DecayNuclide& co60 = Get("Co-60");
  EXPECT_NEAR(HalfLifeValue(co60), 5.27, 0.005);
  EXPECT_EQ(co60.half_life_unit, "y");
  EXPECT_TRUE(HasRadiation(co60, RadiationType::kGamma, 1.173, 5e-4));
  EXPECT_TRUE(HasRadiation(co60, RadiationType::kGamma, 1.332, 1e-3));

  const DecayNuclide& i131 = Get("I-131");
  EXPECT_NEAR(HalfLifeValue(i131), 8.02, 0.01);
  EXPECT_EQ(i131.half_life_unit, "d");
  EXPECT_TRUE(HasRadiation(i131, RadiationType::kGamma, 0.3645, 5e-4));

  const DecayNuclide& am241 = Get("Am-241");
  EXPECT_EQ(am241.half_life, "432.6");
  EXPECT_EQ(am241.half_life_unit, "y");
  EXPECT_TRUE(HasRadiation(am241, RadiationType::kAlpha, 5.486, 5e-4));
  EXPECT_EQ(am241.modes.front().daughter, "Np-237");

  EXPECT_EQ(Get("H-3").half_life, "12.32");
  EXPECT_EQ(Get("C-14").half_life, "5700");
  EXPECT_EQ(Get("Pu-239").half_life, "24110");
  EXPECT_EQ(Get("Sr-90").half_life, "28.79");
  EXPECT_EQ(Get("Sr-90").modes.front().daughter, "Y-90");
  EXPECT_TRUE(Get("Sr-90").heads_chain);

  const DecayNuclide& tc99m = Get("Tc-99m");
  EXPECT_NEAR(HalfLifeValue(tc99m), 6.01, 0.005);
  EXPECT_EQ(tc99m.half_life_unit, "h");
  EXPECT_EQ(tc99m.modes.front().mode, "IT");
  EXPECT_TRUE(HasRadiation(tc99m, RadiationType::kGamma, 0.1405, 5e-4));

  const DecayNuclide& ag110m = Get("Ag-110m");
  ASSERT_EQ(ag110m.modes.size(), 2u);
  EXPECT_EQ(ag110m.modes[0].mode, "B-");
  EXPECT_EQ(ag110m.modes[1].mode, "IT");
}

}  // namespace
}  // namespace radikon::sample
