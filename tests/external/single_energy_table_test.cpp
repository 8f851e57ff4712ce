/*
 * Checks the loader of the single-energy table and the interpolation between its energies. The
 * loaded numbers are compared with the same JSON file parsed directly, damaged copies of that file
 * must be refused with a reason that points at the damage, and the interpolation is tried on the
 * real rows and on a made-up power law. The tests that read the real table share one constant
 * copy, loaded on first use, while the refusal cases each work on their own parsed document.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "external/energy_interpolation.h"
#include "external/single_energy_table.h"

namespace radikon::external {
namespace {

namespace fs = std::filesystem;

const fs::path kTableFile =
    fs::path(RADIKON_SOURCE_DIR) / "tools" / "sample-data" / "fgr12" / "fgr12-energy.json";

// A file that cannot be opened gives an empty string, on which the JSON parse in the calling test
// throws, so the test fails instead of comparing nothing.
std::string FileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The load runs once per process, so a failed load is reported only in the test that calls this
// first; later tests then get the empty fallback table.
const SingleEnergyTable& Table() {
  static const SingleEnergyTable table = [] {
    std::string err;
    auto t = LoadSingleEnergyTable(kTableFile, &err);
    EXPECT_TRUE(t.has_value()) << err;
    return t.value_or(SingleEnergyTable{});
  }();
  return table;
}

// The loaded numbers are the file's, read independently with the JSON library.
TEST(SingleEnergyTable, LoadsEveryGeometryAsTheFileHoldsIt) {
  const auto doc = nlohmann::json::parse(FileText(kTableFile));
  const SingleEnergyTable& table = Table();
  for (std::size_t i = 0; i < kEnergyCount; ++i) {
    // Exact equality, so the loader may not rescale or convert the numbers on the way in.
    EXPECT_EQ(table.energies_mev[i], doc["energies"][i].get<double>());
  }
  for (Geometry g : kGeometries) {
    const auto& rows = doc["photon"][std::string(GeometryKey(g))]["adult"];
    for (std::size_t t = 0; t < kTissueCount; ++t) {
      for (std::size_t e = 0; e < kEnergyCount; ++e) {
        ASSERT_EQ(table.Of(g)[t][e], rows[t][e].get<double>()) << GeometryKey(g) << " " << t;
      }
    }
  }
}

// The electron skin tables and bremsstrahlung spectra too, and which of them each geometry reads.
TEST(SingleEnergyTable, LoadsTheSkinAndBremsstrahlungTablesAsTheFileHoldsThem) {
  const auto doc = nlohmann::json::parse(FileText(kTableFile));
  const SingleEnergyTable& table = Table();
  // The order is that of the indices of table.skin; the checks of SkinOf below rely on it, with 2
  // for soil and 3 for surface.
  const char* sources[] = {"air", "water", "soil", "surface"};
  for (std::size_t s = 0; s < 4; ++s) {
    EXPECT_EQ(table.skin[s].energies_mev, doc["skin"][sources[s]]["E"].get<std::vector<double>>());
    EXPECT_EQ(table.skin[s].values, doc["skin"][sources[s]]["h"].get<std::vector<double>>());
  }
  const char* media[] = {"air", "water", "soil"};
  for (std::size_t m = 0; m < 3; ++m) {
    EXPECT_EQ(table.brems[m].electron_kev, doc["brems"][media[m]]["T"].get<std::vector<double>>());
    EXPECT_EQ(table.brems[m].s,
              doc["brems"][media[m]]["S"].get<std::vector<std::vector<double>>>());
  }
  // Which table each geometry reads.
  EXPECT_EQ(&table.SkinOf(Geometry::kSurface), &table.skin[3]);
  // Addresses are compared, not contents: the accessor has to refer to the table's own member, and
  // an equal copy elsewhere would fail.
  EXPECT_EQ(&table.SkinOf(Geometry::kSoil5), &table.skin[2]);
  // Surface has a skin table of its own but no bremsstrahlung medium, so it reads the soil
  // spectra.
  EXPECT_EQ(&table.BremsOf(Geometry::kSurface), &table.brems[2]);
  EXPECT_EQ(&table.BremsOf(Geometry::kWater), &table.brems[1]);
}

// Every case does one piece of damage and expects the reason for just that. The lambdas count from
// 0 and the messages from 1: tissues[17] is reported as tissue 18, S[5] as row 6.
TEST(SingleEnergyTable, RefusesDamagedFiles) {
  const std::string good = FileText(kTableFile);
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> damage;
    const char* reason_part;
  };
  const std::vector<Case> cases = {
      {"11 energies", [](auto& d) { d["energies"].erase(11); }, "energies has 11"},
      {"energies out of order", [](auto& d) { d["energies"][3] = 0.01; }, "not increasing"},
      {"zero energy", [](auto& d) { d["energies"][0] = 0.0; }, "out of range"},
      {"tissue renamed", [](auto& d) { d["tissues"][17] = "Skin2"; }, "tissue 18 is not Skin"},
      {"24 tissues", [](auto& d) { d["tissues"].erase(24); }, "24 names"},
      {"geometry missing", [](auto& d) { d["photon"].erase("soil15"); }, "photon.soil15"},
      {"row short", [](auto& d) { d["photon"]["surface"]["adult"][2].erase(0); },
       "photon.surface.adult row 3 (Bone_Sur) has 11 values"},
      {"negative value", [](auto& d) { d["photon"]["air"]["adult"][0][5] = -1e-15; },
       "out of range"},
      {"text value", [](auto& d) { d["photon"]["water"]["adult"][24][0] = "1e-15"; },
       "not a number"},
      // The electron skin tables and the bremsstrahlung spectra.
      {"skin source missing", [](auto& d) { d["skin"].erase("surface"); }, "skin.surface"},
      {"skin energies out of order", [](auto& d) { d["skin"]["air"]["E"][3] = 0.01; },
       "skin.air.E is not increasing"},
      {"skin values short", [](auto& d) { d["skin"]["soil"]["h"].erase(0); },
       "skin.soil.h has 17 values, not 18"},
      {"skin value negative", [](auto& d) { d["skin"]["water"]["h"][4] = -1.0; }, "out of range"},
      {"brems medium missing", [](auto& d) { d["brems"].erase("water"); }, "brems.water"},
      {"brems fractions not from 0", [](auto& d) { d["brems"]["air"]["kt"][0] = 0.01; },
       "brems.air.kt does not run from 0 to below 1"},
      {"brems fractions reach 1", [](auto& d) { d["brems"]["soil"]["kt"][11] = 1.0; },
       "brems.soil.kt does not run from 0 to below 1"},
      {"brems row short", [](auto& d) { d["brems"]["air"]["S"][5].erase(0); },
       "brems.air.S row 6 has 11 values, not 12"},
      {"brems rows short", [](auto& d) { d["brems"]["water"]["S"].erase(26); },
       "brems.water.S is not a row per energy of T"},
  };
  for (const Case& c : cases) {
    // Parsed afresh for each case, since damage would otherwise pile up: the 11 energies left by
    // the first case would still be there in the second.
    auto doc = nlohmann::json::parse(good);
    c.damage(doc);
    std::string err;
    EXPECT_FALSE(ParseSingleEnergyTable(doc.dump(), &err).has_value()) << c.what;
    // A refusal alone is not enough, as the document could be turned down for some other reason
    // than the damage made here.
    EXPECT_NE(err.find(c.reason_part), std::string::npos) << c.what << ": " << err;
  }
  std::string err;
  EXPECT_FALSE(ParseSingleEnergyTable("{\"energies\": [0.01,", &err).has_value());
  EXPECT_EQ(err, "not valid JSON");
  // err still holds the message of the call before, but the text looked for names the missing file
  // and so cannot come from there.
  EXPECT_FALSE(LoadSingleEnergyTable(kTableFile.parent_path() / "missing.json", &err));
  EXPECT_NE(err.find("missing.json: cannot be read"), std::string::npos) << err;
}

// At every table energy of every row, the table value itself.
TEST(EnergyInterpolation, ReturnsTheTableAtItsEnergies) {
  const SingleEnergyTable& table = Table();
  for (Geometry g : kGeometries) {
    for (const auto& row : table.Of(g)) {
      for (std::size_t e = 0; e < kEnergyCount; ++e) {
        const auto v = InterpolateLogLog(table.energies_mev, row, table.energies_mev[e]);
        ASSERT_TRUE(v.has_value());
        // Exact, not near: going through log and exp could change the last digits of a table
        // value.
        ASSERT_EQ(*v, row[e]) << GeometryKey(g) << " energy " << e;
      }
    }
  }
}

// Between two table energies the value lies on the straight line in log-log: at the geometric
// mean of the energies it is the geometric mean of the values, and a quarter of the way (in log
// energy) it is v0^(3/4) v1^(1/4).
TEST(EnergyInterpolation, LiesOnTheLogLogLineBetweenTableEnergies) {
  const SingleEnergyTable& table = Table();
  for (Geometry g : kGeometries) {
    for (const auto& row : table.Of(g)) {
      for (std::size_t e = 0; e + 1 < kEnergyCount; ++e) {
        const double e0 = table.energies_mev[e], e1 = table.energies_mev[e + 1];
        // The geometric mean is the right answer only if both values are above zero or both are
        // zero. With values 1 and 16 the middle gives 4 and the quarter point 2.
        const double v0 = row[e], v1 = row[e + 1];
        const auto mid = InterpolateLogLog(table.energies_mev, row, std::sqrt(e0 * e1));
        const auto quarter =
            InterpolateLogLog(table.energies_mev, row, std::pow(e0, 0.75) * std::pow(e1, 0.25));
        ASSERT_TRUE(mid && quarter);
        // The tolerance is relative because the doses are tiny; an absolute 1e-12 would accept
        // almost anything.
        EXPECT_NEAR(*mid, std::sqrt(v0 * v1), 1e-12 * std::sqrt(v0 * v1));
        const double q = std::pow(v0, 0.75) * std::pow(v1, 0.25);
        EXPECT_NEAR(*quarter, q, 1e-12 * q);
      }
    }
  }
}

TEST(EnergyInterpolation, EdgesAndZeros) {
  const std::array<double, kEnergyCount> energies = {0.01, 0.015, 0.02, 0.03, 0.05, 0.07,
                                                     0.1,  0.2,   0.5,  1,    2,    5};
  std::array<double, kEnergyCount> rising{};
  // A power law is a straight line in log-log, so the expected values follow by hand: 1e-15 E^2 is
  // 1e-19 at 0.01 MeV and 36e-15 at 6 MeV.
  for (std::size_t i = 0; i < kEnergyCount; ++i) rising[i] = 1e-15 * energies[i] * energies[i];
  // Zeros have no logarithm, so intervals that touch one need another rule; the first interval
  // here has two zeros, the second one.
  std::array<double, kEnergyCount> zeros = rising;
  zeros[0] = 0;  // 10 keV
  zeros[1] = 0;  // 15 keV
  struct Case {
    const char* what;
    const std::array<double, kEnergyCount>* row;
    double energy;
    // No value, for energies below the table, is a different result from a value of 0.0.
    std::optional<double> expected;
  };
  const std::vector<Case> cases = {
      {"below 10 keV", &rising, 0.0099, std::nullopt},
      {"far below", &rising, 0.001, std::nullopt},
      {"10 keV exactly", &rising, 0.01, 1e-19},
      // The power law E^2 continues past 5 MeV on the line through 2 and 5 MeV.
      {"10 MeV extended", &rising, 10.0, 1e-13},
      {"6 MeV extended", &rising, 6.0, 36e-15},
      {"between two zeros", &zeros, 0.012, 0.0},
      // From a zero at 15 keV to 4e-19 at 20 keV: linear in energy, halfway.
      {"zero to a value", &zeros, 0.0175, 2e-19},
  };
  for (const Case& c : cases) {
    const auto v = InterpolateLogLog(energies, *c.row, c.energy);
    // Has to stop the test on a mismatch, as c.expected is dereferenced below whenever v has a
    // value.
    ASSERT_EQ(v.has_value(), c.expected.has_value()) << c.what;
    if (v) {
      // The 1e-40 keeps the tolerance above zero where 0.0 is expected; beside the 1e-31 allowed
      // at 1e-19 it does not count.
      EXPECT_NEAR(*v, *c.expected, 1e-12 * std::abs(*c.expected) + 1e-40) << c.what;
    }
  }
}

}  // namespace
}  // namespace radikon::external
