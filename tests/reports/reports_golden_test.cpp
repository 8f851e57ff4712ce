// Whole-report comparisons on the fixture data root: every tabulated report of a few nuclides,
// byte for byte, against golden files.
#include <gtest/gtest.h>

#include "app/report_file_name.h"
#include "data/nuclide_index.h"
#include "fixture/fixture_root.h"
#include "inhalation/data_set_reports.h"
#include "reports/golden_compare.h"
#include "support/memory_console.h"

namespace radikon {
namespace {

class ReportsGoldenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WriteFixtureRoot(disk_, "root");
    std::string problem;
    index_ = OpenNuclideIndex(root_, &problem);
    ASSERT_NE(index_, nullptr) << problem;
  }

  NuclideRecord Find(const std::string& nuclide) {
    NuclideRecord record;
    EXPECT_NE(index_->FindNuclideRecord(PadNuclideName(nuclide), &record), 0) << nuclide;
    return record;
  }

  // Runs reports one after the other into one report, as the data-set menu does into its file,
  // and returns its bytes.
  std::string Run(const std::string& nuclide, std::initializer_list<DataSet> sets) {
    const NuclideRecord record = Find(nuclide);
    MemoryReportOutput output;
    for (const DataSet set : sets) {
      EXPECT_EQ(RunReport(set, record, ReportContext{root_, console_, output}, size_),
                ReportStatus::kWritten)
          << nuclide << " " << InfoOf(set).command_name;
    }
    return output.Text();
  }

  testing::MemoryDisk disk_;
  DataRoot root_{"root", disk_};
  MemoryConsole console_;
  DialogSizeStep size_{console_, root_};
  std::unique_ptr<NuclideIndex> index_;
};

struct GoldenCase {
  const char* nuclide;
  DataSet set;
};

class EveryReportTest : public ReportsGoldenTest,
                        public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(EveryReportTest, MatchesGolden) {
  const GoldenCase& c = GetParam();
  const std::string name =
      std::string(c.nuclide) + "_" + std::string(InfoOf(c.set).command_name) + ".TXT";
  EXPECT_TRUE(testing::MatchesGolden(Run(c.nuclide, {c.set}), name));
  // No report of this kind talks to the console when its files are all there.
  EXPECT_TRUE(console_.NonEmptyRows().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Fixture, EveryReportTest,
    ::testing::Values(
        // One f1 value, no high-LET rows, a chain parent; bars in the decay lines.
        GoldenCase{"Cs-137", DataSet::kDecay}, GoldenCase{"Cs-137", DataSet::kExternal},
        GoldenCase{"Cs-137", DataSet::kIngestion}, GoldenCase{"Cs-137", DataSet::kIngestion30Day},
        GoldenCase{"Cs-137", DataSet::kRiskExternal}, GoldenCase{"Cs-137", DataSet::kRiskIngestion},
        GoldenCase{"Cs-137", DataSet::kRiskInhalation},
        // Three f1 values with descriptions, high-LET rows.
        GoldenCase{"Pu-239", DataSet::kIngestion}, GoldenCase{"Pu-239", DataSet::kIngestion30Day},
        GoldenCase{"Pu-239", DataSet::kRiskIngestion},
        // A three-digit exponent, blank value fields, lines of bars, no default absorption type.
        GoldenCase{"Tc-99m", DataSet::kDecay}, GoldenCase{"Tc-99m", DataSet::kExternal},
        GoldenCase{"Tc-99m", DataSet::kIngestion}, GoldenCase{"Tc-99m", DataSet::kRiskInhalation},
        // Vapour forms: two (carbon, one-letter key) and one (iodine).
        GoldenCase{"C-14", DataSet::kRiskInhalation}, GoldenCase{"I-131", DataSet::kRiskInhalation},
        // External only.
        GoldenCase{"Kr-85", DataSet::kExternal}, GoldenCase{"Kr-85", DataSet::kRiskExternal}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) {
      std::string name =
          std::string(info.param.nuclide) + "_" + std::string(InfoOf(info.param.set).command_name);
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST_F(ReportsGoldenTest, ReportsOfOneSelectionFollowEachOtherInTheSameFile) {
  const std::string decay = Run("Cs-137", {DataSet::kDecay});
  const std::string external = Run("Cs-137", {DataSet::kExternal});
  // With two report files of the nuclide in OutPut, a third gets the next number; a selection
  // holds its sections in order, the decay data twice when it is chosen twice.
  disk_.Write("root/OutPut/Cs-137_1.TXT", decay);
  disk_.Write("root/OutPut/Cs-137_2.TXT", external);
  EXPECT_EQ(NextReportFileName(root_, "Cs-137 "), "OutPut/Cs-137_3.TXT");
  EXPECT_EQ(Run("Cs-137", {DataSet::kDecay, DataSet::kExternal, DataSet::kDecay}),
            decay + external + decay);
}

}  // namespace
}  // namespace radikon
