/*
 * Loads whole data roots from a temporary directory, each built by one helper that writes the four
 * files under DATA/ICRP107. One test takes the root as written; the others remove or overwrite a
 * file, or damage a row, and check that the error carries the file's path relative to the root.
 */
#include "model/icrp107.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fixture/fixture_root.h"
#include "model/icrp107_test_files.h"
#include "support/xz_pack.h"

namespace radikon {
namespace {

namespace fs = std::filesystem;

using testing::kIcrp107Emissions;

void WriteIcrp107(const fs::path& root, const std::string& emissions_csv) {
  const fs::path folder = root / "DATA" / "ICRP107";
  testing::WriteFile(folder / "nuclides.csv", testing::kIcrp107Index);
  // The emissions are the one file stored packed, so the loader has to unpack them before it can
  // parse the rows.
  testing::WriteFile(folder / "emissions.csv.xz", testing::PackXz(emissions_csv));
  testing::WriteFile(folder / "beta-spectra.bet", testing::kIcrp107Spectra);
  testing::WriteFile(folder / "LICENSE.TXT", "the authors' notice\r\n");
}

TEST(Icrp107, LoadsTheFourFilesOfADataRoot) {
  testing::TempDir dir;
  WriteIcrp107(dir.Path(), kIcrp107Emissions);
  Icrp107Error err;
  const auto data = LoadIcrp107(dir.Path(), &err);
  ASSERT_TRUE(data) << Describe(err);
  EXPECT_EQ(data->nuclides.size(), 1u);
  // Three rows give two entries, since the two Ba-137m rows fall under one nuclide.
  EXPECT_EQ(data->emissions.size(), 2u);
  EXPECT_EQ(data->beta_spectra.size(), 2u);
  EXPECT_EQ(data->license, "the authors' notice\r\n");
}

TEST(Icrp107, AMissingFileIsNamed) {
  for (const std::string name :
       {"nuclides.csv", "emissions.csv.xz", "beta-spectra.bet", "LICENSE.TXT"}) {
    // Each pass builds a full root of its own, so exactly one file is missing and the error can
    // only name that one.
    testing::TempDir dir;
    WriteIcrp107(dir.Path(), kIcrp107Emissions);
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
  WriteIcrp107(dir.Path(), kIcrp107Emissions + "Y-90,B-,5,0.9336\n");
  Icrp107Error err;
  EXPECT_FALSE(LoadIcrp107(dir.Path(), &err));
  EXPECT_EQ(Describe(err), "DATA/ICRP107/emissions.csv.xz, line 5: 4 fields, not 5");
}

TEST(Icrp107, AnEmissionFileThatIsNoXzStreamIsNamed) {
  testing::TempDir dir;
  WriteIcrp107(dir.Path(), kIcrp107Emissions);
  // Plain CSV replaces the packed file under the same name; the rows themselves are good, so only
  // the missing packing can fail.
  testing::WriteFile(dir.Path() / "DATA" / "ICRP107" / "emissions.csv.xz", kIcrp107Emissions);
  Icrp107Error err;
  EXPECT_FALSE(LoadIcrp107(dir.Path(), &err));
  EXPECT_EQ(Describe(err), "DATA/ICRP107/emissions.csv.xz: not an xz stream");
}

}  // namespace
}  // namespace radikon
