/*
 * Runs the report command on a fixture data root and checks its exit status, the exact bytes of
 * its reports, its messages and the files it leaves. Many tests call RunBatchCommand in this
 * process and compare the output with golden files, or compare a run of several reports with the
 * same reports made one by one. The tests of the program itself and of its writes being cut short
 * go through a shell, and the BatchDestination test forks a child, so that a file-size limit does
 * not touch the test process.
 */
#include "batch_command.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <fstream>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "data/problem.h"
#include "fixture/fixture_root.h"
#include "reports/golden_compare.h"

namespace radikon {
namespace {

namespace fs = std::filesystem;

// What one run gave. The two streams stay apart because reports belong on `out` and messages on
// `err`, and tests check that neither leaks into the other.
struct Result {
  int status;
  std::string out;
  std::string err;
};

// gtest builds a new object for each test, so SetUp writes a fresh root every time and a test that
// removes or damages a data file does not disturb the next.
class BatchCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::WriteFixtureRoot(dir_.Path()); }

  // Runs the command with the program's name put in front, as argv[0] would be. It adds no --root,
  // which suits calls such as --help.
  Result Run(std::vector<std::string> args) {
    args.insert(args.begin(), "radikon-report");
    std::ostringstream out, err;
    const int status = RunBatchCommand(args, out, err);
    return Result{status, out.str(), err.str()};
  }

  // Puts --root before the caller's arguments, and Run then puts the name before that: {"Cs-137",
  // "decay"} runs as radikon-report --root DIR Cs-137 decay. An empty list still gives a command
  // that has a root but nothing to do.
  Result RunOnRoot(std::vector<std::string> args) {
    args.insert(args.begin(), {"--root", dir_.Path().string()});
    return Run(std::move(args));
  }

  // Holds the data root and also the output files that the tests write.
  testing::TempDir dir_;
};

TEST_F(BatchCommandTest, WritesTheReportBytesToStandardOutput) {
  const Result r = RunOnRoot({"Cs-137", "risk-inhalation"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(testing::MatchesGolden(r.out, "Cs-137_risk-inhalation.TXT"));
  EXPECT_EQ(r.err, "");
}

TEST_F(BatchCommandTest, NuclideNamesAreMatchedIgnoringCase) {
  // All three spellings must give the same golden bytes, so the user's own spelling must not show
  // in the report.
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
  // This run makes the file, which is not there yet; the second adds to it. The option is tried
  // before and after the nuclide and data set, since both places must work.
  ASSERT_EQ(RunOnRoot({"-o", file.string(), "Kr-85", "external"}).status, 0);
  const Result r = RunOnRoot({"Kr-85", "risk-external", "-o", file.string()});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(testing::ReadFile(file),
            testing::ReadFile(testing::GoldenDir() / "Kr-85_external.TXT") +
                testing::ReadFile(testing::GoldenDir() / "Kr-85_risk-external.TXT"));
}

TEST_F(BatchCommandTest, DataProblemsExitWithOne) {
  // These are well-formed requests that the data cannot meet, hence exit 1 and not 2. "Cs-1370"
  // guards against matching a name by its beginning, Cs-137, and the mono case gives --ad so that
  // missing data is the reason for the stop, not a missing size.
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
  // Compared whole, because the order matters to the reader: the missing file first, then the
  // routine that stopped, then the report that was skipped.
  EXPECT_EQ(r.err,
            "radikon-report: Unable to find the file DATA/RK_ING.HDB\n"
            "radikon-report: Fatal error in routine RedDose\n"
            "radikon-report: the ingestion report of Cs-137 could not be made; skipped\n");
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
  // The header's first two fields are four characters each, so the replacement is eight long and
  // the rest of the file keeps its place.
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
  // Each case breaks one rule of the command line: nothing asked, no data set, an unknown one, a
  // size for a data set that takes none, a size that is no number, an extra word, a list mixed
  // with a report, an unknown element symbol, an unknown option.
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
    // The first case has no arguments, so the message prints the whole list instead of args[0].
    EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args);
    EXPECT_NE(r.err.find("Usage:"), std::string::npos) << r.err;
  }
}

TEST_F(BatchCommandTest, HelpAndVersion) {
  // Run, not RunOnRoot: help and version must work without a data root being named.
  Result r = Run({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("risk-inhalation"), std::string::npos);
  EXPECT_NE(r.out.find("--aerosol-file"), std::string::npos);
  r = Run({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "radikon-report 3.03\n");
}

TEST_F(BatchCommandTest, ListsNuclidesWithTheirDataSets) {
  Result r = RunOnRoot({"--list", "Tc"});
  EXPECT_EQ(r.status, 0);
  // The name fills nine columns: "Tc-99" is followed by four spaces and "Tc-99m" by three.
  EXPECT_EQ(r.out,
            "Tc-99    decay external ingestion inhalation-* ingestion-30day inhalation-30day-* "
            "risk-external risk-ingestion risk-inhalation\n"
            "Tc-99m   decay external ingestion inhalation-* ingestion-30day inhalation-30day-* "
            "risk-external risk-ingestion risk-inhalation\n");
  // One-letter symbols: H is not He, C is not Cs or Ce.
  r = RunOnRoot({"--list", "c"});
  EXPECT_EQ(r.out.substr(0, 9), "C-14     ");
  // The first line end is also the last character, so exactly one nuclide is listed.
  EXPECT_EQ(r.out.find('\n'), r.out.size() - 1);
  r = RunOnRoot({"--list", "Kr"});
  EXPECT_EQ(r.out, "Kr-85    decay external risk-external\n");
  r = RunOnRoot({"--list"});
  EXPECT_EQ(r.status, 0);
  std::istringstream lines(r.out);
  std::vector<std::string> names;
  for (std::string line; std::getline(lines, line);)
    names.push_back(line.substr(0, line.find(' ')));
  // The names must come in the order of FixtureNuclides, not merely be present.
  EXPECT_EQ(names, testing::FixtureNuclides());
  // An element without nuclides in the index is a data problem.
  r = RunOnRoot({"--list", "He"});
  // "Qq", which is no element, is bad usage and exits 2 in the test above; helium is known but
  // absent, so this is 1.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Helium"), std::string::npos);
}

TEST_F(BatchCommandTest, InhalationDataSetsTakeTheirSizeFromOptions) {
  // Golden names follow nuclide, data set and size, so --amad 5 --sg 2.5 ends in _5_2.5.TXT and
  // aerosol.inp in _aerosol.TXT.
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
    // The messages are shown but not required to be empty, since a size outside the data tables,
    // such as AD 0.0005 um, brings a warning.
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
  // ASSERT stops the test when this line differs, so that the compare below never starts past the
  // end of r.out, which would throw.
  ASSERT_EQ(r.out.substr(0, first_line.size()), first_line);
  const std::string golden =
      testing::ReadFile(testing::GoldenDir() / "Pu-239_inhalation-30day-arbitrary_physical.TXT");
  // Both sides are cut after their own first line: r.out by that line's known length, the golden
  // text after its first CRLF, which is two characters long.
  EXPECT_TRUE(r.out.compare(first_line.size(), std::string::npos,
                            golden.substr(golden.find("\r\n") + 2)) == 0);
}

TEST_F(BatchCommandTest, UnusableSizesAreBadUsage) {
  // Covers missing sizes, sizes out of range, options that do not belong, aerosols the integration
  // miscounts and aerosol file names with a path. The bounds of --sg are uneven: 1 itself is
  // refused, 10 is allowed. At --sg 1.001 the count is 2.62 %, at 1.003 it is 120 %, so a narrow
  // aerosol can be counted short or over, and both are refused.
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"Cs-137", "inhalation-mono"}, "inhalation-mono needs --ad"},
      {{"Cs-137", "inhalation-mono", "--ad", "0"}, "--ad must be a number from 2E-5 to 300 um"},
      {{"Cs-137", "inhalation-30day-mono", "--ad", "-1"},
       "--ad must be a number from 2E-5 to 300 um"},
      {{"Cs-137", "inhalation-icrp", "--amad", "-2"},
       "--amad must be a number from 2E-5 to 300 um"},
      {{"Cs-137", "inhalation-icrp", "--amad", "1", "--sg", "2"}, "--sg does not apply"},
      {{"Cs-137", "inhalation-lognormal", "--amad", "1"}, "needs --sg"},
      {{"Cs-137", "inhalation-lognormal", "--amad", "1", "--sg", "1"},
       "--sg must be a number greater than 1 and at most 10"},
      {{"Cs-137", "inhalation-30day-lognormal", "--amad", "1", "--sg", "0.5"},
       "--sg must be a number greater than 1 and at most 10"},
      {{"Cs-137", "inhalation-lognormal", "--amad", "1e-300", "--sg", "1e300"},
       "--amad must be a number from 2E-5 to 300 um"},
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
    // A refused size must stop the run before a byte of the report is written.
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(BatchCommandTest, WarningsGoToStandardErrorAndTheReportIsWritten) {
  // A count of 98.5 % is close enough to go on with a warning, where the 79.3 % of the test above
  // is refused.
  const struct {
    std::vector<std::string> args;
    std::string warning;
  } cases[] = {
      {{"Cs-137", "inhalation-lognormal", "--amad", "20", "--sg", "4"},
       "radikon-report: Warning: the 500-size integration counts 98.5 % of this aerosol; its "
       "doses are off as much.\n"},
      {{"Cs-137", "inhalation-30day-mono", "--ad", "0.0005"},
       "radikon-report: Warning: AD 0.0005 um is below RADIKON.DEP (0.001 to 100 um): "
       "extrapolated from its first points\n"},
      {{"Cs-137", "inhalation-icrp", "--amad", "30"},
       "radikon-report: Warning: AMAD 30 um is above ICRP66.TXT (0.001 to 20 um): values of its "
       "20 um column\n"},
  };
  for (const auto& c : cases) {
    const Result r = RunOnRoot(c.args);
    // A warning alone does not change the exit status.
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(c.args);
    EXPECT_NE(r.err.find(c.warning), std::string::npos) << r.err;
    EXPECT_FALSE(r.out.empty());
  }
}

TEST_F(BatchCommandTest, InhalationDataProblemsExitWithOne) {
  // The file has its start and end marks but no sizes between them. It can be found and opened, so
  // this is a data problem, exit 1, not bad usage.
  testing::WriteFile(dir_.Path() / "Input" / "empty.inp", "START INPUT\r\nEND INPUT\r\n");
  Result r = RunOnRoot({"Cs-137", "inhalation-arbitrary", "--aerosol-file", "empty.inp"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Input/empty.inp"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
  r = RunOnRoot({"Cs-137", "inhalation-arbitrary", "--aerosol-file", "none.inp"});
  EXPECT_EQ(r.status, 1);
  // A plain name that is not there exits 1 like other missing data; a name with a path in it is
  // refused as usage, exit 2.
  EXPECT_EQ(r.err,
            "radikon-report: Unable to find the file Input/none.inp\n"
            "radikon-report: the inhalation-arbitrary report of Cs-137 could not be made; "
            "skipped\n");
  // A missing region file ends the report with the file named, and nothing of it is written:
  // not the deposition table made before the file was missed.
  fs::remove(dir_.Path() / "DATA" / "AI.HDB");
  r = RunOnRoot({"Cs-137", "inhalation-mono", "--ad", "1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Unable to find the file DATA/AI.HDB"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("exiting"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
  const fs::path file = dir_.Path() / "kept.TXT";
  // With -o, the failed report must not reach the file either: the old text stays alone, with no
  // deposition table after it.
  testing::WriteFile(file, "earlier report\r\n");
  r = RunOnRoot({"-o", file.string(), "Cs-137", "inhalation-mono", "--ad", "1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(testing::ReadFile(file), "earlier report\r\n");
}

// Several reports in one run are exactly the single reports, one after another: nuclide by
// nuclide, and for each in the order the data sets were asked for (for all, the menu order).
TEST_F(BatchCommandTest, ListsAndAllGiveTheSingleReportsInOrder) {
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  // The data sets that take no size, in menu order. `all` without size options comes down to
  // these, because the inhalation-* sets need a size.
  const std::vector<std::string> kept = {"decay",           "external",      "ingestion",
                                         "ingestion-30day", "risk-external", "risk-ingestion",
                                         "risk-inhalation"};
  Pairs every_decay, every_nuclide_all;
  // Ce-144's records point past the ends of the files: its reports are skipped.
  for (const auto& name : testing::FixtureNuclides()) {
    if (name == "Ce-144") continue;
    every_decay.emplace_back(name, "decay");
    // Kr-85 has only these three, and `all` leaves out what a nuclide does not have instead of
    // reporting it as skipped.
    if (name == "Kr-85") {
      for (const char* set : {"decay", "external", "risk-external"})
        every_nuclide_all.emplace_back(name, set);
    } else {
      for (const auto& set : kept) every_nuclide_all.emplace_back(name, set);
    }
  }
  // `args` is the run under test, and `reports` the single runs that must add up to it.
  // Tc-99m,Tc-99m expects its report twice, so repeated names are not merged. With `all`, the size
  // options choose the inhalation sets: --amad brings in the icrp ones, --amad with --sg the
  // lognormal ones too, --ad the mono ones and --aerosol-file the arbitrary ones.
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> size;  // the size options, given to the single runs too
    Pairs reports;
  } cases[] = {
      {{"Cs-137,Pu-239,I-131", "ingestion"},
       {},
       {{"Cs-137", "ingestion"}, {"Pu-239", "ingestion"}, {"I-131", "ingestion"}}},
      {{"Pu-239,cs-137", "risk-ingestion,decay"},
       {},
       {{"Pu-239", "risk-ingestion"},
        {"Pu-239", "decay"},
        {"Cs-137", "risk-ingestion"},
        {"Cs-137", "decay"}}},
      {{"Tc-99m,Tc-99m", "external"}, {}, {{"Tc-99m", "external"}, {"Tc-99m", "external"}}},
      {{"Cs-137", "inhalation-mono,inhalation-30day-mono"},
       {"--ad", "2"},
       {{"Cs-137", "inhalation-mono"}, {"Cs-137", "inhalation-30day-mono"}}},
      {{"all", "decay"}, {}, every_decay},
      {{"all", "all"}, {}, every_nuclide_all},
      {{"Kr-85", "all"},
       {},
       {{"Kr-85", "decay"}, {"Kr-85", "external"}, {"Kr-85", "risk-external"}}},
      {{"Cs-137", "all"},
       {"--amad", "1"},
       {{"Cs-137", "decay"},
        {"Cs-137", "external"},
        {"Cs-137", "ingestion"},
        {"Cs-137", "inhalation-icrp"},
        {"Cs-137", "ingestion-30day"},
        {"Cs-137", "inhalation-30day-icrp"},
        {"Cs-137", "risk-external"},
        {"Cs-137", "risk-ingestion"},
        {"Cs-137", "risk-inhalation"}}},
      {{"Pu-239", "all"},
       {"--amad", "3", "--sg", "2"},
       {{"Pu-239", "decay"},
        {"Pu-239", "external"},
        {"Pu-239", "ingestion"},
        {"Pu-239", "inhalation-icrp"},
        {"Pu-239", "inhalation-lognormal"},
        {"Pu-239", "ingestion-30day"},
        {"Pu-239", "inhalation-30day-icrp"},
        {"Pu-239", "inhalation-30day-lognormal"},
        {"Pu-239", "risk-external"},
        {"Pu-239", "risk-ingestion"},
        {"Pu-239", "risk-inhalation"}}},
      {{"Kr-85,Cs-137", "all"},
       {"--ad", "2", "--aerosol-file", "aerosol.inp"},
       {{"Kr-85", "decay"},
        {"Kr-85", "external"},
        {"Kr-85", "risk-external"},
        {"Cs-137", "decay"},
        {"Cs-137", "external"},
        {"Cs-137", "ingestion"},
        {"Cs-137", "inhalation-mono"},
        {"Cs-137", "inhalation-arbitrary"},
        {"Cs-137", "ingestion-30day"},
        {"Cs-137", "inhalation-30day-mono"},
        {"Cs-137", "inhalation-30day-arbitrary"},
        {"Cs-137", "risk-external"},
        {"Cs-137", "risk-ingestion"},
        {"Cs-137", "risk-inhalation"}}},
  };
  for (const auto& c : cases) {
    const std::string shown = ::testing::PrintToString(c.args);
    // The expected bytes come from the command itself, one report at a time; what a single report
    // should hold is checked against golden files in other tests.
    std::string expected;
    for (const auto& [nuclide, set] : c.reports) {
      std::vector<std::string> single = {nuclide, set};
      // A single run takes only the size options its data set needs.
      if (set.starts_with("inhalation-")) {
        // Walks the options in pairs, name then value. With --amad 3 --sg 2, inhalation-30day-icrp
        // takes --amad alone, since --sg would be refused there, and inhalation-30day-lognormal
        // takes both.
        for (std::size_t i = 0; i + 1 < c.size.size(); i += 2) {
          const bool lognormal = set.ends_with("-lognormal");
          const bool wanted = (c.size[i] == "--ad" && set.ends_with("-mono")) ||
                              (c.size[i] == "--amad" && (set.ends_with("-icrp") || lognormal)) ||
                              (c.size[i] == "--sg" && lognormal) ||
                              (c.size[i] == "--aerosol-file" && set.ends_with("-arbitrary"));
          if (wanted) single.insert(single.end(), {c.size[i], c.size[i + 1]});
        }
      }
      const Result one = RunOnRoot(single);
      ASSERT_EQ(one.status, 0) << ::testing::PrintToString(single) << one.err;
      // Two empty outputs would agree and prove nothing.
      ASSERT_FALSE(one.out.empty());
      expected += one.out;
    }
    std::vector<std::string> args = c.args;
    args.insert(args.end(), c.size.begin(), c.size.end());
    const Result r = RunOnRoot(args);
    // `all` as the nuclide includes Ce-144, whose reports fail: the run exits 1 and names it, yet
    // the output must still hold the other reports in full.
    if (c.args[0] == "all") {
      EXPECT_EQ(r.status, 1) << shown;
      EXPECT_NE(r.err.find("the decay report of Ce-144 could not be made; skipped\n"),
                std::string::npos)
          << r.err;
    } else {
      EXPECT_EQ(r.status, 0) << shown << r.err;
      EXPECT_EQ(r.err, "") << shown;
    }
    // EXPECT_TRUE with the sizes, not EXPECT_EQ, so that a failure does not print whole reports.
    EXPECT_TRUE(r.out == expected)
        << shown << ": " << r.out.size() << " bytes, not " << expected.size();
  }
}

// What cannot be had is said, one line each, and skipped; the rest is written; exit 1.
TEST_F(BatchCommandTest, SkipsWhatCannotBeHadAndWritesTheRest) {
  // Makes the expected text of one report and checks that it can be made alone. It is called while
  // the table below is being built, before the runs under test. The mono set gets the same --ad 1
  // as its case in the table.
  const auto single = [&](const char* nuclide, const char* set) {
    std::vector<std::string> args = {nuclide, set};
    if (std::string_view(set).starts_with("inhalation")) args.insert(args.end(), {"--ad", "1"});
    const Result r = RunOnRoot(args);
    EXPECT_EQ(r.status, 0) << nuclide << " " << set << ": " << r.err;
    return r.out;
  };
  // Ce-144's records point past the ends of the files: its reports fail.
  const struct {
    std::vector<std::string> args;
    std::string expected_out;
    std::vector<std::string> said;  // the skip lines, in order
  } cases[] = {
      {{"Cs-137,Xx-999,Kr-85", "decay,ingestion"},
       single("Cs-137", "decay") + single("Cs-137", "ingestion") + single("Kr-85", "decay"),
       {"radikon-report: no nuclide 'Xx-999' in DATA/RADIKON.NDX; skipped: decay, ingestion\n",
        "radikon-report: Kr-85 has no ingestion data (it has external and decay data only); "
        "skipped\n"}},
      {{"Ce-144,Cs-137", "inhalation-mono,decay", "--ad", "1"},
       single("Cs-137", "inhalation-mono") + single("Cs-137", "decay"),
       {"radikon-report: the inhalation-mono report of Ce-144 could not be made; skipped\n",
        "radikon-report: the decay report of Ce-144 could not be made; skipped\n"}},
      {{"Xx-999,Cs-137", "all"},
       "",  // not compared: Cs-137's whole menu
       {"radikon-report: no nuclide 'Xx-999' in DATA/RADIKON.NDX; skipped: all\n"}},
  };
  for (const auto& c : cases) {
    const std::string shown = ::testing::PrintToString(c.args);
    const Result r = RunOnRoot(c.args);
    EXPECT_EQ(r.status, 1) << shown;
    // An empty expected_out marks a case whose output is only checked for being there.
    if (!c.expected_out.empty()) {
      EXPECT_TRUE(r.out == c.expected_out) << shown;
    }
    EXPECT_FALSE(r.out.empty()) << shown;
    // Each search starts after the line found before, so the lines must come in this order, while
    // other messages, such as a report's own reason, may stand between them. A line that is not
    // found leaves the position where it was.
    std::size_t at = 0;
    for (const auto& line : c.said) {
      const std::size_t found = r.err.find(line, at);
      EXPECT_NE(found, std::string::npos) << shown << ": " << line << " in\n" << r.err;
      if (found != std::string::npos) at = found + line.size();
    }
    EXPECT_NE(r.err.find("skipped"), std::string::npos);
  }
  // With all, a data set the nuclide does not have is not asked for: nothing is skipped.
  const Result r = RunOnRoot({"Kr-85,Cs-137", "all", "--amad", "1"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
}

// --lf gives the same reports with LF line ends, for pipes.
TEST_F(BatchCommandTest, LfWritesTheReportsWithLfLineEnds) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"all", "decay"}, {"Cs-137,Pu-239", "all", "--amad", "1"}}) {
    const Result crlf = RunOnRoot(args);
    // Without a CRLF in the default output the comparison below would prove nothing.
    ASSERT_NE(crlf.out.find("\r\n"), std::string::npos);
    std::string expected;
    for (std::size_t i = 0; i < crlf.out.size(); ++i) {
      // Drops a CR only before an LF, so "a\r\nb" becomes "a\nb". A lone CR would stay and fail
      // the last check of this loop.
      if (crlf.out[i] == '\r' && i + 1 < crlf.out.size() && crlf.out[i + 1] == '\n') continue;
      expected += crlf.out[i];
    }
    std::vector<std::string> with_lf = args;
    with_lf.push_back("--lf");
    const Result lf = RunOnRoot(with_lf);
    // The first run skips Ce-144 and exits 1, so the status is compared with that of the CRLF run,
    // not with 0.
    EXPECT_EQ(lf.status, crlf.status);
    EXPECT_TRUE(lf.out == expected) << ::testing::PrintToString(args);
    EXPECT_EQ(lf.out.find('\r'), std::string::npos);
  }
}

TEST_F(BatchCommandTest, OutputFileIsAppendedOrReplacedWhole) {
  const fs::path folder = dir_.Path() / "out";
  fs::create_directory(folder);
  const fs::path file = folder / "report.TXT";
  const std::string earlier = "earlier report\r\n";
  // Reference bytes from runs without -o, so that the checks below depend only on what happens to
  // the file.
  const std::string two = RunOnRoot({"Cs-137,Kr-85", "decay"}).out;
  const std::string cs_decay = RunOnRoot({"Cs-137", "decay"}).out;
  ASSERT_FALSE(two.empty());
  // True when the folder holds this one name and nothing else, so a temporary file left there
  // shows. It looks at names, not kinds, and so still works further down, where report.TXT is a
  // folder.
  const auto only_the_file = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    return names == std::vector<std::string>{"report.TXT"};
  };

  // Appending adds the run's reports; --overwrite puts them in the file's place, keeping its
  // permissions.
  testing::WriteFile(file, earlier);
  Result r = RunOnRoot({"-o", file.string(), "Cs-137,Kr-85", "decay"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(testing::ReadFile(file) == earlier + two);
  // The group may read and others may not, which is not what a new file gets under the common
  // default, so permissions lost in the replacement would show.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  r = RunOnRoot({"-o", file.string(), "--overwrite", "Cs-137,Kr-85", "decay"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(testing::ReadFile(file) == two);
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(only_the_file());
  // A run with something skipped still writes the others.
  r = RunOnRoot({"-o", file.string(), "--overwrite", "Xx-999,Cs-137", "decay"});
  EXPECT_EQ(r.status, 1);
  // The file is replaced although the run exits 1: its new text is the one report that could be
  // made.
  EXPECT_TRUE(testing::ReadFile(file) == cs_decay);
  EXPECT_TRUE(only_the_file());

  // Runs that make nothing, or cannot put their output in place, leave the file as it was and
  // no temporary file behind.
  const std::vector<std::vector<std::string>> failing = {
      {"Xx-999,Yy-1", "decay"},
      {"Ce-144", "inhalation-mono,inhalation-30day-mono", "--ad", "1"},
      {"Kr-85", "ingestion,risk-ingestion"},
  };
  for (const auto& args : failing) {
    // Both ways of writing must hold back. The file is reset before each run so that one failure
    // does not carry over to the next.
    for (const bool overwrite : {false, true}) {
      testing::WriteFile(file, earlier);
      std::vector<std::string> with_file = {"-o", file.string()};
      if (overwrite) with_file.push_back("--overwrite");
      with_file.insert(with_file.end(), args.begin(), args.end());
      r = RunOnRoot(with_file);
      EXPECT_EQ(r.status, 1) << ::testing::PrintToString(with_file);
      EXPECT_EQ(testing::ReadFile(file), earlier) << ::testing::PrintToString(with_file);
      EXPECT_TRUE(only_the_file()) << ::testing::PrintToString(with_file);
    }
  }
  // A folder where the file should be: the reports are made, the rename fails.
  fs::remove(file);
  // Renaming a file onto a folder fails whatever the user's rights, so this case works even when
  // the tests run as root.
  fs::create_directory(file);
  r = RunOnRoot({"-o", file.string(), "--overwrite", "Cs-137", "decay,external"});
  EXPECT_EQ(r.status, kExitNotWritten);
  std::string cannot = "cannot write the reports to ";
  cannot += file.string();
  EXPECT_NE(r.err.find(cannot), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("left as it was"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::is_directory(file));
  // The temporary file must not have been moved into the folder.
  EXPECT_TRUE(fs::is_empty(file));
  EXPECT_TRUE(only_the_file());
  // A folder that is not there: nothing is made.
  r = RunOnRoot({"-o", (folder / "none" / "x.TXT").string(), "--overwrite", "Cs-137", "decay"});
  EXPECT_EQ(r.status, kExitNotWritten);
  EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
  // The missing folder is not created to suit the path.
  EXPECT_FALSE(fs::exists(folder / "none"));
}

TEST_F(BatchCommandTest, OutputDashIsStandardOutput) {
  const Result plain = RunOnRoot({"Cs-137,I-131", "decay,external"});
  ASSERT_EQ(plain.status, 0);
  const Result dash = RunOnRoot({"-o", "-", "Cs-137,I-131", "decay,external"});
  EXPECT_EQ(dash.status, 0) << dash.err;
  EXPECT_TRUE(dash.out == plain.out);
  // A "-" taken as a file name would make a file in the directory the tests run in.
  EXPECT_FALSE(fs::exists("-"));
}

// Usage is checked as a whole before anything is looked up or written.
TEST_F(BatchCommandTest, BadListsAndOptionsAreBadUsage) {
  // The message shows which check spoke. "Xx-999,Cs-137" with "decay,bogus" must complain of the
  // data set with exit 2, not of the unknown nuclide with exit 1, since the words are checked
  // before the index is asked.
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"Cs-137", "decay,nonsense"}, "unknown data set 'nonsense'"},
      {{"Xx-999,Cs-137", "decay,bogus"}, "unknown data set 'bogus'"},
      {{"Cs-137,,Pu-239", "decay"}, "an empty NUCLIDE in 'Cs-137,,Pu-239'"},
      {{",Cs-137", "decay"}, "an empty NUCLIDE"},
      {{"Cs-137", "decay,"}, "an empty DATASET in 'decay,'"},
      {{"all,Cs-137", "decay"}, "'all' stands alone"},
      {{"Cs-137", "decay,all"}, "'all' stands alone"},
      {{"Cs-137", "decay,ingestion", "--ad", "1"}, "--ad does not apply to decay, ingestion"},
      {{"all", "all", "--sg", "2"}, "--sg does not apply to all"},
      {{"Cs-137", "inhalation-mono,inhalation-icrp", "--ad", "1"}, "inhalation-icrp needs --amad"},
      {{"Cs-137", "decay,inhalation-30day-arbitrary"}, "needs --aerosol-file"},
      {{"Cs-137", "all", "--amad", "0"}, "--amad must be a number from 2E-5 to 300 um"},
      {{"all", "all", "--amad", "1", "--sg", "1.001"}, "counts 2.62 % of this aerosol"},
      {{"Cs-137", "decay", "--overwrite"}, "--overwrite needs -o FILE"},
      {{"Cs-137", "decay", "-o", "-", "--overwrite"}, "--overwrite needs -o FILE"},
  };
  const fs::path file = dir_.Path() / "untouched.TXT";
  for (const auto& c : cases) {
    const std::string shown = ::testing::PrintToString(c.args);
    std::vector<std::string> args = c.args;
    // Gives an output file to the cases without --overwrite, to see that a refused run does not
    // create it. The --overwrite cases are left alone, as an added -o FILE would cure the very
    // mistake they test.
    if (std::find(args.begin(), args.end(), "--overwrite") == args.end()) {
      args.insert(args.end(), {"-o", file.string()});
    }
    const Result r = RunOnRoot(args);
    EXPECT_EQ(r.status, 2) << shown;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << shown << r.err;
    EXPECT_NE(r.err.find("Usage:"), std::string::npos) << shown;
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fs::exists(file)) << shown;
  }
}

// The installed program, run as users run it: exit status and the exact bytes on stdout.
TEST_F(BatchCommandTest, TheProgramItself) {
  const fs::path out = dir_.Path() / "stdout.bin";
  const fs::path err = dir_.Path() / "stderr.txt";
  // Runs the program through the shell and returns its exit status. The paths are in single quotes
  // so that spaces survive; `args` is not, so the shell splits it into words.
  const auto run = [&](const std::string& args) {
    const std::string command = std::string(RADIKON_REPORT_BINARY) + " --root '" +
                                dir_.Path().string() + "' " + args + " >'" + out.string() +
                                "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    // std::system gives a wait status, not an exit code. The -1 for a run that did not exit
    // normally matches no expected status.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  };
  EXPECT_EQ(run("Pu-239 ingestion-30day"), 0);
  EXPECT_TRUE(testing::MatchesGolden(testing::ReadFile(out), "Pu-239_ingestion-30day.TXT"));
  EXPECT_EQ(run("Pu-239 nothing"), 2);
  // Np-237 is a proper name whose report the fixture cannot give, hence 1, where the unknown data
  // set above gives 2.
  EXPECT_EQ(run("Np-237 decay"), 1);
  EXPECT_NE(testing::ReadFile(err).find("Np-237"), std::string::npos);

  // A write cut short by a file-size limit (1 KiB; the report has 13 KB) is taken back: the
  // file keeps what it had, and the command says so and exits 1.
  const fs::path file = dir_.Path() / "limited.TXT";
  testing::WriteFile(file, "earlier report\r\n");
  // ulimit runs inside its own sh, so the limit ends with that shell. The paths keep their single
  // quotes within the double quotes of the sh -c call.
  const std::string limited = "ulimit -f 1; " + std::string(RADIKON_REPORT_BINARY) + " --root '" +
                              dir_.Path().string() + "' -o '" + file.string() +
                              "' Pu-239 ingestion-30day 2>'" + err.string() + "'";
  const int raw = std::system(("sh -c \"" + limited + "\"").c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), kExitNotWritten);
  EXPECT_EQ(testing::ReadFile(file), "earlier report\r\n");
  const std::string said = testing::ReadFile(err);
  // One report was asked for, so the message says "the report"; runs of several say "the reports".
  EXPECT_NE(said.find("radikon-report: cannot write the report to " + file.string()),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("left as it was"), std::string::npos) << said;
}

}  // namespace
}  // namespace radikon

#include <nlohmann/json.hpp>

namespace radikon {
namespace {

// getline drops each LF and gives no empty line after the last one, so the number of lines is the
// number of rows plus the header. A CR would stay at the end of its line.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// As data, a run of several reports is one CSV with one header, or one JSON document, holding
// the rows of each report in the order of the text reports; the text output stays the default.
TEST_F(BatchCommandTest, FormatsGiveOneTableOrDocumentForTheWholeRun) {
  const Result text = RunOnRoot({"Cs-137,I-131", "ingestion"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(RunOnRoot({"--format", "text", "Cs-137,I-131", "ingestion"}).out, text.out);

  const Result csv = RunOnRoot({"--format", "csv", "Cs-137,I-131", "ingestion"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.out.find('\r'), std::string::npos);
  const auto lines = LinesOf(csv.out);
  // ASSERT, since lines[0] is read next and must exist.
  ASSERT_GT(lines.size(), 2u);
  // rfind from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(lines[0].rfind("nuclide,data_set,", 0), 0u) << lines[0];
  std::size_t headers = 0;
  std::size_t cs = 0;
  std::size_t iodine = 0;
  for (const std::string& line : lines) {
    // The comparison adds 1 or 0. The header must be counted once: a run that merely joined single
    // CSVs would repeat it before I-131.
    headers += line.rfind("nuclide,", 0) == 0;
    if (line.rfind("Cs-137,ingestion,", 0) == 0) {
      EXPECT_EQ(iodine, 0u) << "Cs-137's rows come first, as its report does";
      ++cs;
    }
    iodine += line.rfind("I-131,ingestion,", 0) == 0;
  }
  EXPECT_EQ(headers, 1u);
  EXPECT_GT(cs, 0u);
  EXPECT_GT(iodine, 0u);
  // The rows of the two nuclides and the header account for all lines, so there is no stray or
  // blank row.
  EXPECT_EQ(cs + iodine + 1, lines.size());
  // Each nuclide alone gives its own rows under the same header.
  const auto alone = LinesOf(RunOnRoot({"--format", "csv", "I-131", "ingestion"}).out);
  EXPECT_EQ(alone.size(), iodine + 1);

  const Result json = RunOnRoot({"--format", "json", "Cs-137,I-131", "ingestion"});
  ASSERT_EQ(json.status, 0) << json.err;
  const auto document = nlohmann::json::parse(json.out);
  // The JSON must hold as many values as the CSV has rows, which checks the two formats against
  // each other.
  EXPECT_EQ(document["values"].size(), cs + iodine);
  EXPECT_EQ(document["provenance"]["program"], "radikon-report");
  EXPECT_FALSE(document["provenance"]["files"].empty());

  const Result bad = RunOnRoot({"--format", "xml", "Cs-137", "ingestion"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_TRUE(bad.out.empty());
}

}  // namespace
}  // namespace radikon

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

#include "batch_destination.h"

namespace radikon {
namespace {

// Runs `body` in a child process under a file-size limit (none for 0), the way a full disk
// would cut a write short; the child's exit status.
template <typename Body>
int UnderFileSizeLimit(std::uintmax_t limit, Body body) {
  // The limit is set in a child so that the test process can still write freely afterwards. What
  // `body` changes in memory is lost with the child, so it must report through its return value,
  // of which the exit status keeps 0 to 255.
  const pid_t child = ::fork();
  // The child leaves by _exit, so it does not run on into the rest of the test or flush output
  // buffers copied from the parent.
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of ending the process
    if (limit != 0) {
      // The present limits are read first to keep the hard one; just the soft one is lowered.
      rlimit small{};
      ::getrlimit(RLIMIT_FSIZE, &small);
      small.rlim_cur = static_cast<rlim_t>(limit);
      // 99 lies outside the codes that `append` returns below (0 to 5), so a failure to set the
      // limit is not taken for a result.
      if (::setrlimit(RLIMIT_FSIZE, &small) != 0) ::_exit(99);
    }
    ::_exit(body());
  }
  int raw = 0;
  // The order matters: after a failed fork `child` is -1, and waitpid with -1 would wait for any
  // child. A child ended by a signal gives -1 too.
  if (child < 0 || ::waitpid(child, &raw, 0) != child || !WIFEXITED(raw)) return -1;
  return WEXITSTATUS(raw);
}

// A run larger than any one piece goes to the file through a temporary file: appended whole,
// or, when the append fails part way, not at all, and no temporary file stays behind.
TEST(BatchDestinationTest, ALargeAppendIsWholeOrNothing) {
  const testing::TempDir dir;
  const fs::path file = dir.Path() / "run.TXT";
  // 3 MiB of one letter, to which a run of at least 2 MiB is added. The run's lines are numbered,
  // so a piece lost or out of order changes the text.
  const std::string earlier(3 << 20, 'e');
  std::string run;
  for (int i = 0; run.size() < (2u << 20); ++i) run += "report " + std::to_string(i) + "\r\n";
  // Runs in the child, so each step that can fail has its own code: 3 for Begin, 4 for Add, 1 for
  // a Finish that fails with EFBIG and 5 for one that fails otherwise. The calls go in the order
  // Begin, Add for each piece, Finish.
  const auto append = [&] {
    std::ostringstream unused;
    BatchDestination destination(BatchDestination::Kind::kAppend, unused, file);
    if (!destination.Begin()) return 3;
    // Pieces of 10000 bytes; substr shortens the last one, so the end of the run is neither lost
    // nor passed.
    for (std::size_t at = 0; at < run.size(); at += 10000) {
      if (!destination.Add(std::string_view(run).substr(at, 10000))) return 4;
    }
    if (destination.Finish()) return 0;
    return destination.Error() == EFBIG ? 1 : 5;
  };
  // The second limit is about 3 MiB + 1 MiB = 4 MiB. The temporary file of 2 MiB fits, so Add
  // succeeds, but the finished file would need 5 MiB. The append therefore breaks about half way
  // through the run, and the old bytes must be back afterwards: status 1, not 4.
  const struct {
    std::uintmax_t limit;
    int status;
    bool appended;
  } cases[] = {
      {0, 0, true},
      // Room for the temporary file, not for the file's old bytes and the run.
      {earlier.size() + run.size() / 2, 1, false},
  };
  for (const auto& c : cases) {
    // The case before may have left the file longer, so each starts again from the old bytes.
    testing::WriteFile(file, earlier);
    EXPECT_EQ(UnderFileSizeLimit(c.limit, append), c.status) << c.limit;
    EXPECT_TRUE(testing::ReadFile(file) == (c.appended ? earlier + run : earlier)) << c.limit;
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(dir.Path())) left.push_back(entry.path());
    EXPECT_EQ(left, std::vector<fs::path>{file}) << c.limit;
  }
}

// The text with the time a JSON document was made taken out: runs a second apart differ there.
std::string Undated(std::string text) {
  const std::string key = "\"generated_at\": \"";
  // Text and CSV without this key come back unchanged. In JSON the characters between the value's
  // quotes go, so "generated_at": "T" becomes "generated_at": "". Only the first such key is
  // treated, which is enough for one document.
  const std::size_t at = text.find(key);
  if (at != std::string::npos)
    text.erase(at + key.size(), text.find('"', at + key.size()) - at - key.size());
  return text;
}

// Through the program, in each format: an append cut short part way by a file-size limit is
// taken back, and the command says so.
TEST_F(BatchCommandTest, AnAppendCutShortPartWayIsTakenBackInEveryFormat) {
  const fs::path file = dir_.Path() / "limited.out";
  const fs::path err = dir_.Path() / "stderr.txt";
  for (const char* format : {"text", "csv", "json"}) {
    const Result alone = RunOnRoot({"--format", format, "Cs-137,I-131", "ingestion"});
    ASSERT_EQ(alone.status, 0) << alone.err;
    // ulimit -f counts blocks of 512 bytes: room for the run alone, not for it after the
    // file's old bytes.
    const std::size_t blocks = alone.out.size() / 512 + 2;
    // For a run of 10000 bytes, blocks is 19 + 2 = 21 and the limit 10752 bytes. The old text is
    // then 10752 - 5000 = 5752 bytes, so the whole file would need 15752 and the append is cut
    // about half way through the run.
    const std::string earlier(blocks * 512 - alone.out.size() / 2, 'e');
    testing::WriteFile(file, earlier);
    const std::string command = "ulimit -f " + std::to_string(blocks) + "; " +
                                std::string(RADIKON_REPORT_BINARY) + " --root '" +
                                dir_.Path().string() + "' --format " + format + " -o '" +
                                file.string() + "' Cs-137,I-131 ingestion 2>'" + err.string() + "'";
    const int raw = std::system(("sh -c \"" + command + "\"").c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << format;
    EXPECT_EQ(WEXITSTATUS(raw), kExitNotWritten) << format;
    EXPECT_TRUE(testing::ReadFile(file) == earlier) << format;
    const std::string said = testing::ReadFile(err);
    EXPECT_NE(said.find("cannot write the reports to " + file.string()), std::string::npos) << said;
    EXPECT_NE(said.find("left as it was"), std::string::npos) << said;

    // Without the limit the same run is appended after the old bytes.
    const Result appended =
        RunOnRoot({"--format", format, "-o", file.string(), "Cs-137,I-131", "ingestion"});
    EXPECT_EQ(appended.status, 0) << appended.err;
    // The two runs are made at different times, so the date is taken out on both sides. The
    // expected text is a plain joining: an append adds the run complete, with its own CSV header
    // or as its own JSON document.
    EXPECT_TRUE(Undated(testing::ReadFile(file)) == Undated(earlier + alone.out)) << format;
  }
}

// A report that stops part way has pushed rows already; none of them reach the output, and the
// reports around it give the rows they give alone.
TEST_F(BatchCommandTest, AReportNotMadeLeavesNoRowsInTheData) {
  // The vapour file goes missing: I-131's dose tables are made, its report ends short.
  fs::remove(dir_.Path() / "DATA" / "RK_VAPOR.HDB");
  // The reports that can still be made, in the order of the run: nuclide by nuclide, and the data
  // sets within each. I-131's inhalation-mono is left out, being the one that fails.
  const std::vector<std::string> reports[] = {
      {"I-131", "ingestion"}, {"Cs-137", "ingestion"}, {"Cs-137", "inhalation-mono"}};
  const std::vector<std::string> run = {"I-131,Cs-137", "ingestion,inhalation-mono", "--ad", "1"};
  for (const std::string format : {"csv", "json"}) {
    const auto with = [&](std::vector<std::string> args) {
      args.insert(args.begin(), {"--format", format});
      // A single ingestion report would refuse --ad, so the size is added just to the mono one.
      // `run` ends in the "1" of its own --ad and gets no second one.
      if (args.back() == "inhalation-mono") args.insert(args.end(), {"--ad", "1"});
      return RunOnRoot(args);
    };
    const Result r = with(run);
    EXPECT_EQ(r.status, 1) << format;
    EXPECT_NE(r.err.find("the inhalation-mono report of I-131 could not be made"),
              std::string::npos)
        << r.err;
    std::string csv_rows;
    nlohmann::json json_rows = nlohmann::json::array();
    for (const auto& report : reports) {
      const Result alone = with(report);
      // I-131's ingestion report must succeed without the vapour file, or the expected rows would
      // be incomplete.
      ASSERT_EQ(alone.status, 0) << format << " " << report[0] << " " << alone.err;
      if (format == "csv") {
        // Cuts off the header, which the joined run writes once.
        csv_rows += alone.out.substr(alone.out.find('\n') + 1);
      } else {
        const auto document = nlohmann::json::parse(alone.out);
        for (const auto& row : document.at("values")) json_rows.push_back(row);
      }
    }
    if (format == "csv") {
      ASSERT_FALSE(csv_rows.empty());
      EXPECT_TRUE(r.out.substr(r.out.find('\n') + 1) == csv_rows);
      // Looked for by name as well, so that a leaked row of the failed report is pointed out
      // plainly.
      EXPECT_EQ(r.out.find("I-131,inhalation-mono,"), std::string::npos);
    } else {
      ASSERT_FALSE(json_rows.empty());
      // Parsing also shows that the document is well formed to its end although a report failed
      // within the run.
      EXPECT_TRUE(nlohmann::json::parse(r.out).at("values") == json_rows);
    }
  }
}

}  // namespace
}  // namespace radikon
