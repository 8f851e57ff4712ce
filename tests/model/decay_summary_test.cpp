// The decay summary as the data model loads it: the stored lines as text, and the half-life and
// decay modes from the ICRP 107 index, never from the lines.
#include "model/decay_summary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/nuclide_index.h"
#include "fixture/fixture_root.h"
#include "model/loaded_data.h"

namespace radikon {
namespace {

namespace fs = std::filesystem;

class DecaySummaryTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::WriteFixtureRoot(dir_.Path()); }

  NuclideRecord Record(const std::string& nuclide) {
    auto index = NuclideIndex::Open(dir_.Path() / "DATA" / "RADIKON.NDX", nullptr);
    NuclideRecord record;
    EXPECT_NE(index->FindNuclideRecord(PadNuclideName(nuclide), &record), 0) << nuclide;
    return record;
  }

  std::optional<DecaySummary> Load(const std::string& nuclide, LoadError* error) {
    LoadedData data(root_);
    return LoadDecaySummary(data, Record(nuclide), error);
  }

  testing::TempDir dir_;
  DataRoot root_{dir_.Path()};
};

// A root without DATA/ICRP107/ (as a root may be) gives the lines and no facts of the index,
// whatever the lines say: the fixture's Cs-137 lines state a half-life that is not read.
TEST_F(DecaySummaryTest, WithoutTheIndexTheLinesComeAlone) {
  LoadError error;
  const auto summary = Load("Cs-137", &error);
  ASSERT_TRUE(summary) << error.file << ": " << error.problem;
  EXPECT_EQ(summary->nuclide, "Cs-137");
  ASSERT_FALSE(summary->lines.empty());
  EXPECT_NE(summary->lines[0].text.find("T1/2 = "), std::string::npos);
  EXPECT_FALSE(summary->half_life.has_value());
  EXPECT_TRUE(summary->modes.empty());
}

// The facts are the index's: its half-life (a made-up one here, unlike the lines' own) with its
// unit and seconds, and its decay modes split into codes.
TEST_F(DecaySummaryTest, TheHalfLifeAndModesComeFromTheIndex) {
  testing::WriteIcrp107Index(dir_.Path(), {"Tc-99,2.5,d,ECB+", "Cs-137,1.5,h,B-A ECSF"});
  LoadError error;
  const auto summary = Load("Cs-137", &error);
  ASSERT_TRUE(summary) << error.file << ": " << error.problem;
  ASSERT_TRUE(summary->half_life.has_value());
  EXPECT_EQ(summary->half_life->Stated(), "1.5 h");
  EXPECT_EQ(summary->half_life->value.value, 1.5);
  EXPECT_EQ(summary->half_life->seconds, 5400.0);
  EXPECT_EQ(summary->modes, (std::vector<std::string>{"B-", "A", "EC", "SF"}));
  // The lines are the stored text all the same.
  EXPECT_EQ(summary->lines[0].text.find("1.5 h"), std::string::npos);

  // A nuclide the index does not list has its lines and no facts.
  const auto h3 = Load("H-3", &error);
  ASSERT_TRUE(h3);
  EXPECT_FALSE(h3->half_life.has_value());
  EXPECT_TRUE(h3->modes.empty());
}

// An index folder that is there but damaged or not whole is refused, naming the file (and the
// line), instead of giving a summary whose facts are silently missing.
TEST_F(DecaySummaryTest, ADamagedIndexIsRefused) {
  struct Case {
    std::string row;
    std::string remove;  // a file of the folder taken away, or empty
    std::string file;
    std::string problem;
  };
  const std::vector<Case> cases = {
      {"Cs-137,30.1671,fortnight,B-", "", "DATA/ICRP107/nuclides.csv", "line 2: "},
      {"Cs-137,-1,y,B-", "", "DATA/ICRP107/nuclides.csv", "line 2: "},
      {"Cs-137,30.1671,y,B-", "emissions.csv.xz", "DATA/ICRP107/emissions.csv.xz", "missing"},
  };
  for (const Case& c : cases) {
    testing::WriteIcrp107Index(dir_.Path(), {c.row});
    if (!c.remove.empty()) fs::remove(dir_.Path() / "DATA" / "ICRP107" / c.remove);
    LoadError error;
    EXPECT_FALSE(Load("Cs-137", &error)) << c.row;
    EXPECT_EQ(error.kind, LoadError::Kind::kDamaged) << c.row;
    EXPECT_EQ(error.file, c.file) << c.row;
    EXPECT_NE(error.problem.find(c.problem), std::string::npos) << c.row << ": " << error.problem;
  }
}

// The index is read once for a run and named among the files read.
TEST_F(DecaySummaryTest, TheIndexIsAFileRead) {
  testing::WriteIcrp107Index(dir_.Path(), {"Cs-137,30.1671,y,B-"});
  LoadedData data(root_);
  LoadError error;
  ASSERT_TRUE(LoadDecaySummary(data, Record("Cs-137"), &error));
  ASSERT_TRUE(LoadDecaySummary(data, Record("Tc-99m"), &error));
  int listed = 0;
  for (const FileRead& file : data.FilesRead())
    listed += file.shown_path == "DATA/ICRP107/nuclides.csv";
  EXPECT_EQ(listed, 1);
}

}  // namespace
}  // namespace radikon
