#include "batch_command.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "fixture/fixture_root.h"
#include "reports/golden_compare.h"

namespace radikon {
namespace {

namespace fs = std::filesystem;

struct Result {
  int status;
  std::string out;
  std::string err;
};

class BatchCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::WriteFixtureRoot(dir_.Path()); }

  Result Run(std::vector<std::string> args) {
    args.insert(args.begin(), "radikon-report");
    std::ostringstream out, err;
    const int status = RunBatchCommand(args, out, err);
    return Result{status, out.str(), err.str()};
  }

  Result RunOnRoot(std::vector<std::string> args) {
    args.insert(args.begin(), {"--root", dir_.Path().string()});
    return Run(std::move(args));
  }

  testing::TempDir dir_;
};

TEST_F(BatchCommandTest, WritesTheReportBytesToStandardOutput) {
  const Result r = RunOnRoot({"Cs-137", "risk-inhalation"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(testing::MatchesGolden(r.out, "Cs-137_risk-inhalation.TXT"));
  EXPECT_EQ(r.err, "");
}

TEST_F(BatchCommandTest, NuclideNamesAreMatchedIgnoringCase) {
  for (const char* name : {"cs-137", "CS-137", "Cs-137"}) {
    const Result r = RunOnRoot({name, "decay"});
    EXPECT_EQ(r.status, 0) << name;
    EXPECT_TRUE(testing::MatchesGolden(r.out, "Cs-137_decay.TXT")) << name;
  }
  // The isomer and the ground state stay apart.
  EXPECT_TRUE(testing::MatchesGolden(RunOnRoot({"tc-99M", "decay"}).out, "Tc-99m_decay.TXT"));
}

TEST_F(BatchCommandTest, OutputOptionAppendsToTheFile) {
  const fs::path file = dir_.Path() / "out.TXT";
  ASSERT_EQ(RunOnRoot({"-o", file.string(), "Kr-85", "external"}).status, 0);
  const Result r = RunOnRoot({"Kr-85", "risk-external", "-o", file.string()});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(testing::ReadFile(file),
            testing::ReadFile(testing::GoldenDir() / "Kr-85_external.TXT") +
                testing::ReadFile(testing::GoldenDir() / "Kr-85_risk-external.TXT"));
}

TEST_F(BatchCommandTest, DataProblemsExitWithOne) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"Xx-999", "decay"}, "no nuclide 'Xx-999'"},
      {{"Cs-1370", "decay"}, "no nuclide 'Cs-1370'"},
      {{"Kr-85", "ingestion"}, "Kr-85 has no ingestion data"},
      {{"Kr-85", "risk-inhalation"}, "Kr-85 has no risk-inhalation data"},
      {{"Kr-85", "inhalation-mono", "--ad", "1"}, "Kr-85 has no inhalation-mono data"},
  };
  for (const auto& c : cases) {
    const Result r = RunOnRoot(c.args);
    EXPECT_EQ(r.status, 1) << c.args[0] << " " << c.args[1];
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(BatchCommandTest, MissingFilesExitWithOneAndTheReportsOwnMessage) {
  fs::remove(dir_.Path() / "DATA" / "RK_ING.HDB");
  Result r = RunOnRoot({"Cs-137", "ingestion"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Unable to find the file DATA/RK_ING.HDB\nFatal error in routine RedDose\n");
  EXPECT_EQ(r.out, "");

  fs::remove(dir_.Path() / "DATA" / "RADIKON.NDX");
  r = RunOnRoot({"Cs-137", "decay"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("DATA/RADIKON.NDX"), std::string::npos);
}

TEST_F(BatchCommandTest, BadUsageExitsWithTwoAndShowsTheUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"Cs-137"},
      {"Cs-137", "nonsense"},
      {"Cs-137", "decay", "--ad", "1"},
      {"Cs-137", "inhalation-mono", "--ad", "one"},
      {"Cs-137", "decay", "extra"},
      {"--list", "Cs", "Cs-137", "decay"},
      {"--list", "Qq"},
      {"--bogus"},
  };
  for (const auto& args : cases) {
    const Result r = RunOnRoot(args);
    EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args);
    EXPECT_NE(r.err.find("Usage:"), std::string::npos) << r.err;
  }
}

TEST_F(BatchCommandTest, HelpAndVersion) {
  Result r = Run({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("risk-inhalation"), std::string::npos);
  EXPECT_NE(r.out.find("--aerosol-file"), std::string::npos);
  r = Run({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "radikon-report 3.02\n");
}

TEST_F(BatchCommandTest, ListsNuclidesWithTheirDataSets) {
  Result r = RunOnRoot({"--list", "Tc"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "Tc-99    decay external ingestion inhalation-* ingestion-30day inhalation-30day-* "
            "risk-external risk-ingestion risk-inhalation\n"
            "Tc-99m   decay external ingestion inhalation-* ingestion-30day inhalation-30day-* "
            "risk-external risk-ingestion risk-inhalation\n");
  // One-letter symbols: H is not He, C is not Cs or Ce.
  r = RunOnRoot({"--list", "c"});
  EXPECT_EQ(r.out.substr(0, 9), "C-14     ");
  EXPECT_EQ(r.out.find('\n'), r.out.size() - 1);
  r = RunOnRoot({"--list", "Kr"});
  EXPECT_EQ(r.out, "Kr-85    decay external risk-external\n");
  r = RunOnRoot({"--list"});
  EXPECT_EQ(r.status, 0);
  std::istringstream lines(r.out);
  std::vector<std::string> names;
  for (std::string line; std::getline(lines, line);)
    names.push_back(line.substr(0, line.find(' ')));
  EXPECT_EQ(names, testing::FixtureNuclides());
  // An element without nuclides in the index is a data problem.
  r = RunOnRoot({"--list", "He"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Helium"), std::string::npos);
}

// The installed program, run as users run it: exit status and the exact bytes on stdout.
TEST_F(BatchCommandTest, TheProgramItself) {
  const fs::path out = dir_.Path() / "stdout.bin";
  const fs::path err = dir_.Path() / "stderr.txt";
  const auto run = [&](const std::string& args) {
    const std::string command = std::string(RADIKON_REPORT_BINARY) + " --root '" +
                                dir_.Path().string() + "' " + args + " >'" + out.string() +
                                "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  };
  EXPECT_EQ(run("Pu-239 ingestion-30day"), 0);
  EXPECT_TRUE(testing::MatchesGolden(testing::ReadFile(out), "Pu-239_ingestion-30day.TXT"));
  EXPECT_EQ(run("Pu-239 nothing"), 2);
  EXPECT_EQ(run("Np-237 decay"), 1);
  EXPECT_NE(testing::ReadFile(err).find("Np-237"), std::string::npos);
}

}  // namespace
}  // namespace radikon
