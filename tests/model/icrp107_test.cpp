#include "model/icrp107.h"

#include <gtest/gtest.h>
#include <lzma.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fixture/fixture_root.h"

namespace radikon {
namespace {

namespace fs = std::filesystem;

// Packs text into an xz stream as the data file holds it.
std::string Xz(const std::string& text) {
  std::string packed(lzma_stream_buffer_bound(text.size()), '\0');
  std::size_t used = 0;
  const lzma_ret ret = lzma_easy_buffer_encode(
      6, LZMA_CHECK_CRC64, nullptr, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
      reinterpret_cast<std::uint8_t*>(packed.data()), &used, packed.size());
  EXPECT_EQ(ret, LZMA_OK);
  packed.resize(used);
  return packed;
}

const std::string kEmissionHeader = "nuclide,radiation,type_code,energy_MeV,yield_per_decay\n";
const std::string kEmissions = kEmissionHeader +
                               "Ba-137m,G,1,0.661657,0.897393\r\n"
                               "Ba-137m,X,2,3.1817e-02,0.0199\r\n"
                               "Cs-137,B-,5,0.174293,0.943995\r\n";

const std::string kIndex =
    "nuclide,half_life,half_life_unit,decay_modes,daughter_1,branching_1,daughter_2,"
    "branching_2,daughter_3,branching_3,daughter_4,branching_4,alpha_energy_MeV,"
    "electron_energy_MeV,photon_energy_MeV,air_kerma_rate_constant_Gy_m2_per_Bq_s,"
    "air_kerma_coefficient_Gy_m2_per_Bq_s\n"
    "Cs-137,30.1671,y,B-,Ba-137m,0.94399,Ba-137,0.056005,,0,,0,0,0.18836,0,6.108e-23,6.108e-23\n";

const std::string kSpectra =
    "Cs-137        3\n0.00000 1.486E+00\n0.00010 1.400E+00\n0.51400 0.000E+00\n"
    "N-16  2\n10.000001.711E-03\n10.420700.000E+00\n";

TEST(Icrp107, EmissionsKeepTheSourceTextAndGroupByNuclide) {
  std::string reason;
  const auto csv = DecompressXz(Xz(kEmissions), &reason);
  ASSERT_TRUE(csv) << reason;
  EXPECT_EQ(*csv, kEmissions);
  Icrp107Error err;
  const auto table = ParseEmissions(*csv, &err);
  ASSERT_TRUE(table) << Describe(err);
  ASSERT_EQ(table->size(), 2u);
  const NuclideEmissions* ba = FindEmissions(*table, "Ba-137m");
  ASSERT_NE(ba, nullptr);
  ASSERT_EQ(ba->lines.size(), 2u);
  EXPECT_EQ(ba->lines[1].radiation, "X");
  EXPECT_EQ(ba->lines[1].type_code, 2);
  EXPECT_EQ(ba->lines[1].energy_mev.text, "3.1817e-02");
  EXPECT_DOUBLE_EQ(ba->lines[1].energy_mev.value, 0.031817);
  EXPECT_EQ(ba->lines[1].yield.text, "0.0199");
  EXPECT_EQ(FindEmissions(*table, "Cs-137")->lines.at(0).energy_mev.text, "0.174293");
  EXPECT_EQ(FindEmissions(*table, "Co-60"), nullptr);
}

TEST(Icrp107, DamagedEmissionRowsAreToldByLineAndReason) {
  struct Case {
    std::string csv;
    std::size_t line;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"nuclide,radiation\n", 1, "header"},
      {kEmissionHeader + "Cs-137,B-,5,0.17\n", 2, "4 fields"},
      {kEmissionHeader + "Cs-137,Q,5,0.17,0.9\n", 2, "unknown radiation \"Q\""},
      {kEmissionHeader + "Cs-137,B-,5,0.17,0.9\nCs-137,G,2,0.6,0.9\n", 3, "type code \"2\""},
      {kEmissionHeader + "Cs-137,B-,5,0.17,-0.9\n", 2, "yield"},
      {kEmissionHeader + "Cs-137,B-,5,abc,0.9\n", 2, "energy"},
      {kEmissionHeader + "Cs-137,B-,5,0.1,0.9\nY-90,B-,5,0.9,1\nCs-137,X,2,0.03,0.01\n", 4,
       "comes again"},
      {"", 0, "empty"},
  };
  for (const Case& c : cases) {
    Icrp107Error err;
    EXPECT_FALSE(ParseEmissions(c.csv, &err)) << c.csv;
    EXPECT_EQ(err.line, c.line) << c.csv;
    EXPECT_NE(err.reason.find(c.reason), std::string::npos) << err.reason;
  }
}

TEST(Icrp107, DamagedOrTruncatedXzIsRefused) {
  const std::string packed = Xz(kEmissions);
  std::string reason;
  EXPECT_FALSE(DecompressXz(packed.substr(0, packed.size() - 10), &reason));
  EXPECT_NE(reason.find("xz"), std::string::npos);
  reason.clear();
  EXPECT_FALSE(DecompressXz(kEmissions, &reason));
  EXPECT_EQ(reason, "not an xz stream");
  std::string flipped = packed;
  flipped[flipped.size() / 2] ^= 0x55;
  reason.clear();
  EXPECT_FALSE(DecompressXz(flipped, &reason));
  EXPECT_FALSE(reason.empty());
}

TEST(Icrp107, BetaSpectraAreReadPointByPoint) {
  Icrp107Error err;
  const auto spectra = ParseBetaSpectra(kSpectra, &err);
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

void WriteIcrp107(const fs::path& root, const std::string& emissions_csv) {
  const fs::path folder = root / "DATA" / "ICRP107";
  testing::WriteFile(folder / "nuclides.csv", kIndex);
  testing::WriteFile(folder / "emissions.csv.xz", Xz(emissions_csv));
  testing::WriteFile(folder / "beta-spectra.bet", kSpectra);
  testing::WriteFile(folder / "LICENSE.TXT", "the authors' notice\r\n");
}

// The half-life is kept as the index states it, for text, and in seconds, for the decay engine.
TEST(Icrp107, HalfLivesAreStatedAndCountedInSecondsInEveryUnit) {
  const std::string header = kIndex.substr(0, kIndex.find('\n') + 1);
  struct Case {
    std::string value, unit;
    double seconds;
  };
  const std::vector<Case> cases = {{"1.5", "us", 1.5e-6},
                                   {"1.5", "ms", 1.5e-3},
                                   {"1.5", "s", 1.5},
                                   {"1.5", "m", 90.0},
                                   {"1.5", "h", 5400.0},
                                   {"1.5", "d", 129600.0},
                                   {"1.5", "y", 1.5 * 365.25 * 86400.0},
                                   {"1.405e+10", "y", 1.405e10 * 365.25 * 86400.0}};
  for (const Case& c : cases) {
    const std::string row = "Xx-1," + c.value + "," + c.unit + ",B-,,0,,0,,0,,0,0,0.1,0,0,0\n";
    Icrp107Error err;
    const auto index = ParseDecayIndex(header + row, &err);
    ASSERT_TRUE(index) << Describe(err);
    const HalfLife& half_life = index->at(0).half_life;
    EXPECT_EQ(half_life.value.text, c.value);
    EXPECT_EQ(half_life.unit, c.unit);
    EXPECT_EQ(half_life.Stated(), c.value + " " + c.unit);
    EXPECT_DOUBLE_EQ(half_life.seconds, c.seconds) << c.unit;
  }
  // A value the unit's seconds carry past the largest double has no half-life in seconds.
  Icrp107Error err;
  EXPECT_FALSE(ParseDecayIndex(header + "Xx-1,1e308,y,B-,,0,,0,,0,,0,0,0.1,0,0,0\n", &err));
  EXPECT_NE(err.reason.find("too long"), std::string::npos) << Describe(err);
  EXPECT_FALSE(ParseDecayIndex(header + "Xx-1,1.5,min,B-,,0,,0,,0,,0,0,0.1,0,0,0\n", &err));
  EXPECT_NE(err.reason.find("unit"), std::string::npos) << Describe(err);
}

TEST(Icrp107, LoadsTheFourFilesOfADataRoot) {
  testing::TempDir dir;
  WriteIcrp107(dir.Path(), kEmissions);
  Icrp107Error err;
  const auto data = LoadIcrp107(dir.Path(), &err);
  ASSERT_TRUE(data) << Describe(err);
  EXPECT_EQ(data->nuclides.size(), 1u);
  EXPECT_EQ(data->emissions.size(), 2u);
  EXPECT_EQ(data->beta_spectra.size(), 2u);
  EXPECT_EQ(data->license, "the authors' notice\r\n");
}

TEST(Icrp107, AMissingFileIsNamed) {
  for (const std::string name :
       {"nuclides.csv", "emissions.csv.xz", "beta-spectra.bet", "LICENSE.TXT"}) {
    testing::TempDir dir;
    WriteIcrp107(dir.Path(), kEmissions);
    fs::remove(dir.Path() / "DATA" / "ICRP107" / name);
    Icrp107Error err;
    EXPECT_FALSE(LoadIcrp107(dir.Path(), &err)) << name;
    EXPECT_EQ(err.file, "DATA/ICRP107/" + name);
    EXPECT_EQ(err.line, 0u);
    EXPECT_EQ(err.reason, "missing or unreadable");
  }
}

TEST(Icrp107, ADamagedRowInTheRootIsToldWithItsFileAndLine) {
  testing::TempDir dir;
  WriteIcrp107(dir.Path(), kEmissions + "Y-90,B-,5,0.9336\n");
  Icrp107Error err;
  EXPECT_FALSE(LoadIcrp107(dir.Path(), &err));
  EXPECT_EQ(Describe(err), "DATA/ICRP107/emissions.csv.xz, line 5: 4 fields, not 5");
}

}  // namespace
}  // namespace radikon
