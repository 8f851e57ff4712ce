// Reports made from coefficient files that say their values are illustrative begin with a line
// that says so; the same reports from other files are unchanged.
#include "reports/illustrative_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/nuclide_index.h"
#include "fixture/fixture_root.h"
#include "inhalation/data_set_reports.h"
#include "inhalation/size_step.h"
#include "support/memory_console.h"

namespace radikon {
namespace {

namespace fs = std::filesystem;

struct MarkCase {
  const char* nuclide;
  DataSet set;
  const char* marked_file;  // the file whose record 1 gets the marker
  bool marks_report;        // whether the report reads that file
};

std::string RunReport(const testing::MemoryDisk& disk, const MarkCase& c) {
  const DataRoot root("root", disk);
  std::string problem;
  auto index = OpenNuclideIndex(root, &problem);
  EXPECT_NE(index, nullptr) << problem;
  if (!index) return {};
  NuclideRecord record;
  EXPECT_NE(index->FindNuclideRecord(PadNuclideName(c.nuclide), &record), 0) << c.nuclide;
  MemoryConsole console;
  MemoryReportOutput output;
  GivenSizeStep size;  // 1 um, AMAD 1 um with S_g 2.5, aerosol.inp
  EXPECT_EQ(RunReport(c.set, record, ReportContext{root, console, output}, size),
            ReportStatus::kWritten)
      << c.nuclide << " " << c.marked_file;
  return output.Text();
}

TEST(IllustrativeDataTest, MarkedFilesGiveAReportThatSaysSo) {
  const MarkCase cases[] = {
      {"Cs-137", DataSet::kExternal, "FGR12III5.DAT", true},  // any of the seven tables
      {"Cs-137", DataSet::kIngestion, "RK_ING.HDB", true},
      {"Pu-239", DataSet::kIngestion30Day, "RK_ING.INT", true},
      {"Cs-137", DataSet::kRiskExternal, "RK_Ext.RSK", true},
      {"Cs-137", DataSet::kRiskIngestion, "RK_ING.RSK", true},
      {"Cs-137", DataSet::kRiskInhalation, "RK_INH.RSK", true},
      // Inhalation reports: the line comes before the deposition table, whichever region file
      // (or the vapour file) carries the marker.
      {"Cs-137", DataSet::kInhalationMono, "ET2.HDB", true},
      {"Pu-239", DataSet::kInhalation30DayIcrp, "AI.INT", true},
      {"I-131", DataSet::kInhalationLogNormal, "RK_VAPOR.HDB", true},
      {"Cs-137", DataSet::kInhalationArbitrary, "BBI-SEQ.HDB", true},
      // A marked file the report does not read leaves it alone.
      {"Cs-137", DataSet::kExternal, "RK_ING.HDB", false},
      {"Cs-137", DataSet::kInhalationMono, "AI.INT", false},
      {"Cs-137", DataSet::kDecay, "RK_ING.HDB", false},
  };
  for (const MarkCase& c : cases) {
    testing::MemoryDisk disk;
    testing::WriteFixtureRoot(disk, "root");
    const std::string plain = RunReport(disk, c);
    ASSERT_FALSE(plain.empty()) << c.nuclide << " " << c.marked_file;
    EXPECT_EQ(plain.find("ILLUSTRATIVE"), std::string::npos) << c.marked_file;
    testing::MarkFileIllustrative(disk, fs::path("root") / "DATA" / c.marked_file);
    const std::string marked = RunReport(disk, c);
    std::string expected = plain;
    if (c.marks_report) {
      expected = std::string(kIllustrativeReportLine);
      expected += "\r\n";
      expected += plain;
    }
    EXPECT_EQ(marked, expected) << c.nuclide << " " << InfoOf(c.set).command_name << " with "
                                << c.marked_file << " marked";
  }
}

TEST(IllustrativeDataTest, TheDataRootIsIllustrativeWhenItsCoefficientFilesSaySo) {
  testing::MemoryDisk disk;
  testing::WriteFixtureRoot(disk, "root");
  const DataRoot root("root", disk);
  EXPECT_FALSE(IllustrativeDataInUse(root));
  testing::MarkFileIllustrative(disk, "root/DATA/RK_ING.HDB");
  EXPECT_TRUE(IllustrativeDataInUse(root));
  // A root without its files is not called illustrative.
  testing::MemoryDisk empty;
  empty.MakeFolder("root");
  EXPECT_FALSE(IllustrativeDataInUse(DataRoot("root", empty)));
}

// The note under the status line follows what the files say: nothing for published data, the
// computed external tables alone, illustrative files alone, or both as in the bundled sample.
TEST(IllustrativeDataTest, TheStatusNoteSaysWhatTheFilesValuesAre) {
  const struct {
    bool computed_external, illustrative_ingestion;
    std::string_view note;
  } cases[] = {
      {false, false, ""},
      {true, false, kComputedStatusText},
      {false, true, kIllustrativeStatusText},
      {true, true, kIllustrativeAndComputedStatusText},
  };
  for (const auto& c : cases) {
    testing::MemoryDisk disk;
    testing::WriteFixtureRoot(disk, "root");
    if (c.computed_external) {
      testing::MarkFileTitle(disk, "root/DATA/FGR12III1.DAT", "COMPUTED BY RADIKON from x");
    }
    if (c.illustrative_ingestion) testing::MarkFileIllustrative(disk, "root/DATA/RK_ING.HDB");
    EXPECT_EQ(DataInUseNote(DataRoot("root", disk)), c.note)
        << c.computed_external << c.illustrative_ingestion;
    // Each fits an 80-column terminal from column 2.
    EXPECT_LE(c.note.size(), 78u);
  }
}

}  // namespace
}  // namespace radikon
