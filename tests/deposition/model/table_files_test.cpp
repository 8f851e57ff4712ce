// The two tables the deposition tool writes, read back by the program's own loaders.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "deposition/deposition_table.h"
#include "deposition/icrp66_table.h"
#include "deposition/log_normal.h"
#include "deposition/model/icrp66_model.h"
#include "deposition/model/table_files.h"
#include "fixture/fixture_root.h"

namespace radikon::deposition_model {
namespace {

using radikon::testing::TempDir;
using radikon::testing::WriteFile;

// Written with four significant digits.
constexpr double kWrittenPrecision = 6e-4;

DepositionFile WriteAndReadDepositionFile(const TempDir& dir) {
  const auto path = dir.Path() / "DATA" / std::string(kDepositionFile.name);
  WriteFile(path, DepositionFileText(DepositionGrid()));
  std::string problem;
  const auto records = RecordFile::Open(path, kDepositionFile.record_length, &problem);
  const auto file = records ? ReadDepositionFile(*records, &problem) : std::nullopt;
  EXPECT_TRUE(file.has_value()) << problem;
  return file.value_or(DepositionFile{});
}

TEST(DepositionTableFiles, DepositionFileHasFixedRecordsAndLoads) {
  const std::string text = DepositionFileText(DepositionGrid());
  ASSERT_EQ(text.size(), 66 * kDepositionFile.record_length);
  for (std::size_t rec = 0; rec < 66; ++rec) {
    const std::size_t end = (rec + 1) * kDepositionFile.record_length;
    EXPECT_EQ(text.substr(end - 2, 2), "\r\n") << "record " << rec + 1;
    EXPECT_EQ(text.find('\n', rec * kDepositionFile.record_length), end - 1)
        << "record " << rec + 1;
  }
  TempDir dir;
  const DepositionFile file = WriteAndReadDepositionFile(dir);
  const Grid grid = DepositionGrid();
  for (int k = 0; k < kGridSize; ++k) {
    EXPECT_NEAR(file.diameter[k], grid[k], kWrittenPrecision * grid[k]) << k;
  }
}

// Each age group's region records hold that group's model values, in region order.
TEST(DepositionTableFiles, DepositionFileHoldsEachAgeAndRegionInPlace) {
  TempDir dir;
  const DepositionFile file = WriteAndReadDepositionFile(dir);
  for (int a = 0; a < kAgeGroupCount; ++a) {
    const AgeGroup& g = ReferenceAgeGroup(a);
    for (int k = 0; k < kGridSize; k += 7) {
      const CaseDeposit c = MonoDeposit(*g.subject, g.budget, file.diameter[k], {});
      for (int r = 0; r < kRegionCount; ++r) {
        const double expected = c.sources[r] < kSmallestWrittenFraction ? 0.0 : c.sources[r];
        EXPECT_NEAR(file.fraction[a][r][k], expected, kWrittenPrecision * expected)
            << "age " << a + 1 << " region " << kRegionCodes[r] << " d " << file.diameter[k];
      }
    }
  }
}

// The program's own log-normal integration over the written grid agrees with the model's direct
// integration: the grid is wide and fine enough for the aerosols users enter.
TEST(DepositionTableFiles, ProgramLogNormalIntegrationMatchesTheModel) {
  TempDir dir;
  const DepositionTable table = LinearDepositionTable(WriteAndReadDepositionFile(dir));
  for (double amad : {0.01, 0.1, 1.0, 5.0, 20.0}) {
    const double gsd = DefaultGeometricSd(amad, {});
    const auto bounds = LogNormalBounds(amad, gsd);
    ASSERT_TRUE(bounds.has_value());
    EXPECT_GE(bounds->lo, table.diameter.front()) << "AMAD " << amad;
    EXPECT_LE(bounds->hi, table.diameter.back()) << "AMAD " << amad;
    const DepositionFractions dep = LogNormalDepositionFractions(table, amad, gsd, *bounds);
    for (int a = 0; a < kAgeGroupCount; ++a) {
      const AgeGroup& g = ReferenceAgeGroup(a);
      const CaseDeposit c = DefaultAerosolDeposit(*g.subject, g.budget, amad, {});
      for (int r = 0; r < kRegionCount; ++r) {
        EXPECT_NEAR(dep[r][a], c.sources[r], 0.02 * c.sources[r])
            << "AMAD " << amad << " age " << a + 1 << " region " << kRegionCodes[r];
      }
    }
  }
}

TEST(DepositionTableFiles, Icrp66FileLoadsWithItsAmadsAndFractions) {
  const std::vector<double> amads = Icrp66Amads();
  const std::string text = Icrp66FileText(amads);
  int lines = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++lines;
      EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "line " << lines;
    }
  }
  EXPECT_EQ(lines, 70);
  std::istringstream in(text);
  std::string problem;
  const auto table = ParseIcrp66Table(in, &problem);
  ASSERT_TRUE(table.has_value()) << problem;
  ASSERT_EQ(table->amad.size(), amads.size());
  for (std::size_t k = 0; k < amads.size(); ++k) {
    EXPECT_NEAR(table->amad[k], amads[k], 1e-4 * amads[k]);
  }
  EXPECT_LE(table->amad.front(), 0.001);
  EXPECT_GE(table->amad.back(), 20.0);
  // A tabulated AMAD gives the model's default aerosol, every age and region in place.
  for (double amad : {0.003, 1.0, 10.0}) {
    const DepositionFractions dep = Icrp66DepositionFractions(*table, amad);
    for (int a = 0; a < kAgeGroupCount; ++a) {
      const AgeGroup& g = ReferenceAgeGroup(a);
      const CaseDeposit c = DefaultAerosolDeposit(*g.subject, g.budget, amad, {});
      for (int r = 0; r < kRegionCount; ++r) {
        EXPECT_NEAR(dep[r][a], c.sources[r], 1e-4 * c.sources[r])
            << "AMAD " << amad << " age " << a + 1 << " region " << kRegionCodes[r];
      }
    }
  }
}

}  // namespace
}  // namespace radikon::deposition_model
