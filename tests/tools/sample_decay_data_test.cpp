#include "sample-data/decay_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>

#include "data/elements.h"

namespace radikon::sample {
namespace {

double HalfLifeValue(const DecayNuclide& nuclide) {
  return std::stod(std::string(nuclide.HalfLife));
}

const DecayNuclide& Get(std::string_view name) {
  const DecayNuclide* nuclide = FindDecayNuclide(name);
  if (nuclide == nullptr) throw std::runtime_error("missing " + std::string(name));
  return *nuclide;
}

bool HasRadiation(const DecayNuclide& nuclide, RadiationType type, double mev, double tolerance) {
  for (const Radiation& radiation : nuclide.Radiations) {
    if (radiation.Type == type && std::abs(radiation.EnergyMeV - mev) <= tolerance) return true;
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
      if (PaddedDecayName(nuclide.Name).substr(0, 2) == key) ++count;
    }
    EXPECT_GE(count, 1) << key;
  }
}

TEST(SampleDecayDataTest, NamesAreWellFormedUniqueAndSortedByPaddedBytes) {
  const std::regex form("([A-Z][a-z]?)-([1-9][0-9]{0,2})[mn]?");
  const std::vector<DecayNuclide>& table = SampleDecayData();
  ASSERT_FALSE(table.empty());
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::string name(table[i].Name);
    std::smatch match;
    ASSERT_TRUE(std::regex_match(name, match, form)) << name;
    EXPECT_LE(name.size(), kDecayNameWidth) << name;
    EXPECT_TRUE(ElementHasData(PaddedDecayName(name).substr(0, 2))) << name;
    EXPECT_EQ(FindDecayNuclide(name), &table[i]) << name;
    if (i == 0) continue;
    // std::string compares char_traits<char>, which orders as unsigned char.
    EXPECT_LT(PaddedDecayName(table[i - 1].Name), PaddedDecayName(name)) << name;
  }
  EXPECT_EQ(FindDecayNuclide("Cs-999"), nullptr);
}

TEST(SampleDecayDataTest, DecayModesAndHalfLivesAreConsistent) {
  const std::set<std::string_view> modes = {"A", "B-", "B+", "EC", "IT", "SF"};
  const std::set<std::string_view> units = {"s", "m", "h", "d", "y"};
  const std::regex daughter_form("[A-Z][a-z]?-[1-9][0-9]{0,2}[mn]?");
  for (const DecayNuclide& nuclide : SampleDecayData()) {
    SCOPED_TRACE(std::string(nuclide.Name));
    EXPECT_TRUE(units.contains(nuclide.HalfLifeUnit)) << nuclide.HalfLifeUnit;
    EXPECT_GT(HalfLifeValue(nuclide), 0.0);
    ASSERT_FALSE(nuclide.Modes.empty());
    double sum = 0.0;
    bool daughter_in_table = false;
    for (const DecayMode& mode : nuclide.Modes) {
      EXPECT_TRUE(modes.contains(mode.Mode)) << mode.Mode;
      EXPECT_GT(mode.Fraction, 0.0);
      sum += mode.Fraction;
      if (mode.Mode == "SF") {
        EXPECT_TRUE(mode.Daughter.empty());
        continue;
      }
      EXPECT_TRUE(std::regex_match(std::string(mode.Daughter), daughter_form)) << mode.Daughter;
      EXPECT_NE(mode.Daughter, nuclide.Name);
      if (FindDecayNuclide(mode.Daughter) != nullptr) daughter_in_table = true;
    }
    EXPECT_NEAR(sum, 1.0, 1e-3);
    // A daughter that is itself in the table is radioactive, so the nuclide heads a chain.
    if (daughter_in_table) {
      EXPECT_TRUE(nuclide.HeadsChain);
    }
    for (const Radiation& radiation : nuclide.Radiations) {
      EXPECT_GT(radiation.EnergyMeV, 0.0);
      EXPECT_GT(radiation.Yield, 0.0);
      EXPECT_LE(radiation.Yield, 1.0);
    }
  }
}

TEST(SampleDecayDataTest, SummaryLinesFitTheFileWidth) {
  for (const DecayNuclide& nuclide : SampleDecayData()) {
    const std::vector<std::string> lines = DecaySummaryLines(nuclide);
    ASSERT_GE(lines.size(), 3u) << nuclide.Name;
    EXPECT_EQ(lines[0].rfind(PaddedDecayName(nuclide.Name) + "  T1/2 = ", 0), 0u) << lines[0];
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), kDecaySummaryWidth) << line;
      EXPECT_EQ(line.find_first_of("\r\n\t"), std::string::npos) << line;
    }
    const std::size_t expected = nuclide.Radiations.empty() ? 3u : 3u + nuclide.Radiations.size();
    EXPECT_EQ(lines.size(), expected) << nuclide.Name;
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
  EXPECT_EQ(cs137.HalfLife, "30.08");
  EXPECT_EQ(cs137.HalfLifeUnit, "y");
  EXPECT_TRUE(HasRadiation(cs137, RadiationType::kGamma, 0.6617, 5e-4));

  const DecayNuclide& co60 = Get("Co-60");
  EXPECT_NEAR(HalfLifeValue(co60), 5.27, 0.005);
  EXPECT_EQ(co60.HalfLifeUnit, "y");
  EXPECT_TRUE(HasRadiation(co60, RadiationType::kGamma, 1.173, 5e-4));
  EXPECT_TRUE(HasRadiation(co60, RadiationType::kGamma, 1.332, 1e-3));

  const DecayNuclide& i131 = Get("I-131");
  EXPECT_NEAR(HalfLifeValue(i131), 8.02, 0.01);
  EXPECT_EQ(i131.HalfLifeUnit, "d");
  EXPECT_TRUE(HasRadiation(i131, RadiationType::kGamma, 0.3645, 5e-4));

  const DecayNuclide& am241 = Get("Am-241");
  EXPECT_EQ(am241.HalfLife, "432.6");
  EXPECT_EQ(am241.HalfLifeUnit, "y");
  EXPECT_TRUE(HasRadiation(am241, RadiationType::kAlpha, 5.486, 5e-4));
  EXPECT_EQ(am241.Modes.front().Daughter, "Np-237");

  EXPECT_EQ(Get("H-3").HalfLife, "12.32");
  EXPECT_EQ(Get("C-14").HalfLife, "5700");
  EXPECT_EQ(Get("Pu-239").HalfLife, "24110");
  EXPECT_EQ(Get("Sr-90").HalfLife, "28.79");
  EXPECT_EQ(Get("Sr-90").Modes.front().Daughter, "Y-90");
  EXPECT_TRUE(Get("Sr-90").HeadsChain);

  const DecayNuclide& tc99m = Get("Tc-99m");
  EXPECT_NEAR(HalfLifeValue(tc99m), 6.01, 0.005);
  EXPECT_EQ(tc99m.HalfLifeUnit, "h");
  EXPECT_EQ(tc99m.Modes.front().Mode, "IT");
  EXPECT_TRUE(HasRadiation(tc99m, RadiationType::kGamma, 0.1405, 5e-4));

  const DecayNuclide& ag110m = Get("Ag-110m");
  ASSERT_EQ(ag110m.Modes.size(), 2u);
  EXPECT_EQ(ag110m.Modes[0].Mode, "B-");
  EXPECT_EQ(ag110m.Modes[1].Mode, "IT");
}

}  // namespace
}  // namespace radikon::sample
