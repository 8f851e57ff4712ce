#include "batch_command.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <fstream>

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
  EXPECT_EQ(r.err,
            "radikon-report: Unable to find the file DATA/RK_ING.HDB\n"
            "radikon-report: Fatal error in routine RedDose\n");
  EXPECT_EQ(r.out, "");

  fs::remove(dir_.Path() / "DATA" / "RADIKON.NDX");
  r = RunOnRoot({"Cs-137", "decay"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("DATA/RADIKON.NDX"), std::string::npos);
}

// A damaged index stops reports and lists alike, with the reader's reason.
TEST_F(BatchCommandTest, ADamagedIndexIsRefusedWithItsReason) {
  const fs::path index = dir_.Path() / "DATA" / "RADIKON.NDX";
  std::string bytes;
  {
    std::ifstream in(index, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // A header that names no nuclide: FirstRecord 5, LastRecord 3.
  std::string no_nuclides = bytes;
  no_nuclides.replace(0, 8, "   5   3");
  testing::WriteFile(index, no_nuclides);
  for (const auto& args : std::vector<std::vector<std::string>>{{"--list"}, {"Cs-137", "decay"}}) {
    const Result r = RunOnRoot(args);
    EXPECT_EQ(r.status, 1) << args[0];
    EXPECT_NE(r.err.find("DATA/RADIKON.NDX lists no nuclides: its header gives FirstRecord = 5 "
                         "and LastRecord = 3"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.out, "");
  }

  fs::remove(index);
  fs::create_directory(index);  // a folder where the file belongs
  const Result r = RunOnRoot({"--list"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("DATA/RADIKON.NDX cannot be read: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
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

TEST_F(BatchCommandTest, InhalationDataSetsTakeTheirSizeFromOptions) {
  const struct {
    std::vector<std::string> args;
    const char* golden;
  } cases[] = {
      {{"Cs-137", "inhalation-mono", "--ad", "2"}, "Cs-137_inhalation-mono_2.TXT"},
      {{"Cs-137", "inhalation-icrp", "--amad", "1"}, "Cs-137_inhalation-icrp_1.TXT"},
      {{"Cs-137", "inhalation-lognormal", "--amad", "5", "--sg", "2.5"},
       "Cs-137_inhalation-lognormal_5_2.5.TXT"},
      {{"Cs-137", "inhalation-arbitrary", "--aerosol-file", "aerosol.inp"},
       "Cs-137_inhalation-arbitrary_aerosol.TXT"},
      {{"Pu-239", "inhalation-30day-mono", "--ad", "0.0005"},
       "Pu-239_inhalation-30day-mono_0.0005.TXT"},
      {{"Pu-239", "inhalation-30day-icrp", "--amad", "30"}, "Pu-239_inhalation-30day-icrp_30.TXT"},
      {{"Pu-239", "inhalation-30day-lognormal", "--amad", "3", "--sg", "2"},
       "Pu-239_inhalation-30day-lognormal_3_2.TXT"},
      {{"Pu-239", "inhalation-30day-arbitrary", "--aerosol-file", "physical.inp"},
       "Pu-239_inhalation-30day-arbitrary_physical.TXT"},
  };
  for (const auto& c : cases) {
    const Result r = RunOnRoot(c.args);
    EXPECT_EQ(r.status, 0) << c.golden << ": " << r.err;
    EXPECT_TRUE(testing::MatchesGolden(r.out, c.golden));
  }
}

TEST_F(BatchCommandTest, AerosolFileNameIsMatchedIgnoringCase) {
  const Result r =
      RunOnRoot({"Pu-239", "inhalation-30day-arbitrary", "--aerosol-file", "PHYSICAL.INP"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The report names the file as the user gave it; the rest is the report of physical.inp.
  const std::string first_line = "Processing input file: Input/PHYSICAL.INP\r\n";
  ASSERT_EQ(r.out.substr(0, first_line.size()), first_line);
  const std::string golden =
      testing::ReadFile(testing::GoldenDir() / "Pu-239_inhalation-30day-arbitrary_physical.TXT");
  EXPECT_TRUE(r.out.compare(first_line.size(), std::string::npos,
                            golden.substr(golden.find("\r\n") + 2)) == 0);
}

TEST_F(BatchCommandTest, UnusableSizesAreBadUsage) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"Cs-137", "inhalation-mono"}, "inhalation-mono needs --ad"},
      {{"Cs-137", "inhalation-mono", "--ad", "0"}, "--ad must be greater than 0"},
      {{"Cs-137", "inhalation-30day-mono", "--ad", "-1"}, "--ad must be greater than 0"},
      {{"Cs-137", "inhalation-icrp", "--amad", "-2"}, "--amad must be greater than 0"},
      {{"Cs-137", "inhalation-icrp", "--amad", "1", "--sg", "2"}, "--sg does not apply"},
      {{"Cs-137", "inhalation-lognormal", "--amad", "1"}, "needs --sg"},
      {{"Cs-137", "inhalation-lognormal", "--amad", "1", "--sg", "1"},
       "--sg must be greater than 1"},
      {{"Cs-137", "inhalation-30day-lognormal", "--amad", "1", "--sg", "0.5"},
       "--sg must be greater than 1"},
      {{"Cs-137", "inhalation-lognormal", "--amad", "1e-300", "--sg", "1e300"}, "too wide"},
      // Aerosols the 500-point integration cannot resolve.
      {{"Cs-137", "inhalation-lognormal", "--amad", "1", "--sg", "1.001"},
       "counts 2.62 % of this aerosol; use Mono dispersed, AD = AMAD"},
      {{"Cs-137", "inhalation-30day-lognormal", "--amad", "1", "--sg", "1.003"},
       "counts 120 % of this aerosol"},
      {{"Cs-137", "inhalation-lognormal", "--amad", "0.001", "--sg", "4"},
       "counts 79.3 % of this aerosol, too wide to integrate"},
      {{"Cs-137", "inhalation-arbitrary", "--aerosol-file", "../DATA/RADIKON.NDX"},
       "without a path"},
      {{"Cs-137", "inhalation-arbitrary", "--aerosol-file", "/etc/passwd"}, "without a path"},
      {{"Cs-137", "inhalation-arbitrary", "--aerosol-file", ".."}, "without a path"},
  };
  for (const auto& c : cases) {
    const Result r = RunOnRoot(c.args);
    EXPECT_EQ(r.status, 2) << ::testing::PrintToString(c.args);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(BatchCommandTest, WarningsGoToStandardErrorAndTheReportIsWritten) {
  const struct {
    std::vector<std::string> args;
    std::string warning;
  } cases[] = {
      {{"Cs-137", "inhalation-lognormal", "--amad", "20", "--sg", "4"},
       "radikon-report: Warning: the 500-size integration counts 98.5 % of this aerosol; its "
       "doses are off as much.\n"},
      {{"Cs-137", "inhalation-30day-mono", "--ad", "0.0005"},
       "radikon-report: Warning: AD 0.0005 um is outside RADIKON.DEP (0.001 to 100 um); its end "
       "pieces are extended.\n"},
      {{"Cs-137", "inhalation-icrp", "--amad", "30"},
       "radikon-report: Warning: AMAD 30 um is outside ICRP66.TXT (0.001 to 20 um); the end "
       "column is used.\n"},
  };
  for (const auto& c : cases) {
    const Result r = RunOnRoot(c.args);
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(c.args);
    EXPECT_NE(r.err.find(c.warning), std::string::npos) << r.err;
    EXPECT_FALSE(r.out.empty());
  }
}

TEST_F(BatchCommandTest, InhalationDataProblemsExitWithOne) {
  testing::WriteFile(dir_.Path() / "Input" / "empty.inp", "START INPUT\r\nEND INPUT\r\n");
  Result r = RunOnRoot({"Cs-137", "inhalation-arbitrary", "--aerosol-file", "empty.inp"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Input/empty.inp"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
  r = RunOnRoot({"Cs-137", "inhalation-arbitrary", "--aerosol-file", "none.inp"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "radikon-report: Unable to find the file Input/none.inp\n");
  // A missing region file ends the report with the file named, and nothing of it is written:
  // not the deposition table made before the file was missed.
  fs::remove(dir_.Path() / "DATA" / "AI.HDB");
  r = RunOnRoot({"Cs-137", "inhalation-mono", "--ad", "1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Unable to find the file DATA/AI.HDB"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("exiting"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
  const fs::path file = dir_.Path() / "kept.TXT";
  testing::WriteFile(file, "earlier report\r\n");
  r = RunOnRoot({"-o", file.string(), "Cs-137", "inhalation-mono", "--ad", "1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(testing::ReadFile(file), "earlier report\r\n");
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

  // A write cut short by a file-size limit (1 KiB; the report has 13 KB) is taken back: the
  // file keeps what it had, and the command says so and exits 1.
  const fs::path file = dir_.Path() / "limited.TXT";
  testing::WriteFile(file, "earlier report\r\n");
  const std::string limited = "ulimit -f 1; " + std::string(RADIKON_REPORT_BINARY) + " --root '" +
                              dir_.Path().string() + "' -o '" + file.string() +
                              "' Pu-239 ingestion-30day 2>'" + err.string() + "'";
  const int raw = std::system(("sh -c \"" + limited + "\"").c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 1);
  EXPECT_EQ(testing::ReadFile(file), "earlier report\r\n");
  const std::string said = testing::ReadFile(err);
  EXPECT_NE(said.find("radikon-report: cannot write the report to " + file.string()),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("left as it was"), std::string::npos) << said;
}

}  // namespace
}  // namespace radikon
