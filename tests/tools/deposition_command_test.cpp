// radikon-deposition run in-process: its usage errors, the two tables it writes and the one case
// it prints.

#include "deposition_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "data/data_files.h"
#include "data/problem.h"
#include "deposition/model/icrp66_model.h"
#include "fixture/fixture_root.h"

namespace radikon {
namespace {

namespace fs = std::filesystem;
namespace dm = deposition_model;

// The reference tables are found through RADIKON_SOURCE_DIR, which the build must define as a
// string, and not through the working directory. The comparisons below are byte for byte, so a
// change to what the command writes also needs these files written anew.
const fs::path kSampleData = fs::path(RADIKON_SOURCE_DIR) / "sample" / "DATA";

// Compared as the exact end of standard error, last line feed included, so a change to the
// command's usage text has to be made here as well.
constexpr std::string_view kUsageText =
    "Usage:\n"
    "  radikon-deposition [--root DIR] dep [OUT]\n"
    "  radikon-deposition [--root DIR] icrp66 [OUT]\n"
    "  radikon-deposition region --age AGE (--diameter UM | --amad UM)\n"
    "Run 'radikon-deposition --help' for more.\n";

struct Result {
  int status;
  std::string out;
  std::string err;
};

// Puts the program's name in front, where a main function would have it. The arguments are taken
// by value, so the insertion leaves a caller's list as it was, and both streams are new for each
// call, so no text carries over from an earlier run.
Result RunDeposition(std::vector<std::string> args) {
  args.insert(args.begin(), "radikon-deposition");
  std::ostringstream out, err;
  const int status = RunDepositionCommand(args, out, err);
  return Result{status, out.str(), err.str()};
}

TEST(DepositionCommandTest, UsageErrorsSayWhyAndEndWithTheUsage) {
  const testing::TempDir dir;
  // Some rows hold rules that are easy to break. In "--root icrp icrp" the first word is the
  // root's value and the second the subcommand, and the bad subcommand is reported although that
  // root was never made. A number must fill its whole argument, so "1um" is not a number, while
  // "nan" and the overflowing "1e999" count as numbers out of range.
  const struct {
    std::vector<std::string> args;
    int status;
    std::string message;  // the first line on standard error
  } cases[] = {
      {{},
       2,
       "radikon-deposition: command line: no subcommand named: give one of dep, icrp66 or "
       "region"},
      {{"table"},
       2,
       "radikon-deposition: command line: unknown subcommand 'table' (the subcommands are dep, "
       "icrp66 and region)"},
      {{"--root", "icrp", "icrp"},
       2,
       "radikon-deposition: command line: unknown subcommand 'icrp' (the subcommands are dep, "
       "icrp66 and region; did you mean icrp66?)"},
      {{"dep", "a", "b"}, 2, "radikon-deposition: The following argument was not expected: b"},
      {{"region", "--amad", "1"}, 2, "radikon-deposition: --age is required"},
      {{"region", "--age", "Child", "--amad", "1"},
       2,
       "radikon-deposition: unknown age group \"Child\""},
      // Names are as the tables write them, case and all.
      {{"region", "--age", "adult", "--amad", "1"},
       2,
       "radikon-deposition: unknown age group \"adult\""},
      {{"region", "--age", "7", "--amad", "1"}, 2, "radikon-deposition: unknown age group \"7\""},
      {{"region", "--age", "Adult"}, 2, "radikon-deposition: give --diameter or --amad"},
      {{"region", "--age", "Adult", "--amad", "1", "--diameter", "2"},
       2,
       "radikon-deposition: --diameter excludes --amad"},
      {{"region", "--age", "Adult", "--amad", "1um"},
       2,
       "radikon-deposition: --amad: '1um' is not a number"},
      {{"region", "--age", "Adult", "--diameter", "nan"},
       2,
       "radikon-deposition: --diameter: 'nan' is outside 1E-5 to 1000 um"},
      {{"region", "--age", "Adult", "--amad", "1e9"},
       2,
       "radikon-deposition: --amad: '1e9' is outside 1E-5 to 1000 um"},
      {{"region", "--age", "Adult", "--amad", "1e999"},
       2,
       "radikon-deposition: --amad: '1e999' is outside 1E-5 to 1000 um"},
      {{"region", "--age", "Adult", "--amad", "0.000009"},
       2,
       "radikon-deposition: --amad: '0.000009' is outside 1E-5 to 1000 um"},
      // A data root that is not there is no usage error: the tables have nowhere to go.
      {{"--root", (dir.Path() / "none").string(), "dep"},
       1,
       "radikon-deposition: " + (dir.Path() / "none").string() + " does not exist"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& arg : c.args) shown += arg + " ";
    const Result r = RunDeposition(c.args);
    EXPECT_EQ(r.status, c.status) << shown << "\n" << r.err;
    EXPECT_EQ(r.out, "") << shown;
    // Only the first line is compared, since the usage follows it. Without a line feed, find gives
    // npos and substr takes the whole text.
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.message) << shown << "\n" << r.err;
    // The missing data root ends with 1 and is left out here: its arguments were well formed.
    if (c.status == 2) {
      EXPECT_TRUE(r.err.ends_with(kUsageText)) << shown << "\n" << r.err;
    }
  }
  // Nothing was written anywhere.
  EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST(DepositionCommandTest, WritesTheTablesOfTheSampleByteForByte) {
  const testing::TempDir dir;
  const fs::path dep = dir.Path() / "RADIKON.DEP";
  const fs::path icrp = dir.Path() / "ICRP66.TXT";
  Result r = RunDeposition({"dep", dep.string()});
  EXPECT_EQ(r.status, 0) << r.err;
  // A successful run is silent; joining the two streams checks both at once.
  EXPECT_EQ(r.out + r.err, "");
  r = RunDeposition({"icrp66", icrp.string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out + r.err, "");
  // The sample's tables are this command's output (tools/sample-data writes them the same way).
  EXPECT_TRUE(testing::ReadFile(dep) == testing::ReadFile(kSampleData / "RADIKON.DEP"))
      << "RADIKON.DEP differs from sample/DATA/RADIKON.DEP";
  EXPECT_TRUE(testing::ReadFile(icrp) == testing::ReadFile(kSampleData / "ICRP66.TXT"))
      << "ICRP66.TXT differs from sample/DATA/ICRP66.TXT";
  // A check that does not lean on the sample: the file is exactly 66 records of fixed length, with
  // nothing after the last.
  EXPECT_EQ(fs::file_size(dep), 66 * kDepositionFile.record_length);
}

TEST(DepositionCommandTest, WithoutOutTheTablesGoIntoTheDataRoot) {
  const testing::TempDir dir;
  // The root holds nothing but this folder, so both tables must come out without any coefficient
  // files. RADIKON.DEP is created new, while ICRP66.TXT takes the place of a longer-lived file,
  // and one leftover 'x' would break its comparison.
  fs::create_directories(dir.Path() / "DATA");
  // An older table is replaced whole.
  testing::WriteFile(dir.Path() / "DATA" / "ICRP66.TXT", std::string(100000, 'x'));
  Result r = RunDeposition({"--root", dir.Path().string(), "dep"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out + r.err, "");
  r = RunDeposition({"--root", dir.Path().string(), "icrp66"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out + r.err, "");
  EXPECT_TRUE(testing::ReadFile(dir.Path() / "DATA" / "RADIKON.DEP") ==
              testing::ReadFile(kSampleData / "RADIKON.DEP"));
  EXPECT_TRUE(testing::ReadFile(dir.Path() / "DATA" / "ICRP66.TXT") ==
              testing::ReadFile(kSampleData / "ICRP66.TXT"));
}

TEST(DepositionCommandTest, AFileThatCannotBeWrittenEndsWithItsOwnStatus) {
  const testing::TempDir dir;
  for (const std::string table : {"dep", "icrp66"}) {
    // The parent folder is missing, so the file cannot be opened, and the command must report that
    // instead of making the folder.
    const fs::path out = dir.Path() / "no such folder" / "table";
    const Result r = RunDeposition({table, out.string()});
    EXPECT_EQ(r.status, kExitNotWritten) << table;
    EXPECT_EQ(r.out, "") << table;
    EXPECT_EQ(r.err, "radikon-deposition: cannot write " + out.string() + "\n") << table;
  }
  // A full device: the text goes into the buffer and fails when it is flushed.
  if (fs::exists("/dev/full")) {
    // Opening this device succeeds and only writing fails, so a command that checked just the
    // opening would end with 0 here.
    const Result r = RunDeposition({"dep", "/dev/full"});
    EXPECT_EQ(r.status, kExitNotWritten);
    EXPECT_EQ(r.err, "radikon-deposition: cannot write /dev/full\n");
  }
}

// The fractions of one printed line: "ET1      1.23456E-01".
double LineValue(const std::string& text, std::string_view name) {
  std::string label(name);
  // Padding to the column's width makes the name match whole: "bb" cannot find a longer name that
  // begins with it. A name over nine characters would be cut.
  label.resize(9, ' ');
  // The line feed ties the label to the start of a line, so the heading, which has none before it,
  // is never matched. The first line with the label wins.
  const auto at = text.find("\n" + label);
  if (at == std::string::npos) {
    // Fails the test without ending it, as an ASSERT cannot be used in a function that returns a
    // value.
    ADD_FAILURE() << "no line " << name << " in\n" << text;
    return 0;
  }
  // Skips the line feed (1) and the label (9); in the line above, that lands on the '1' of
  // 1.23456E-01.
  return std::strtod(text.c_str() + at + 1 + 9, nullptr);
}

TEST(DepositionCommandTest, ARegionCaseIsPrintedLineByLine) {
  const Result r = RunDeposition({"region", "--age", "Adult", "--diameter", "0.5"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // A heading, a blank line, nine source regions and their sum, a blank line, the five regions
  // and their total: 19 lines.
  EXPECT_TRUE(r.out.starts_with("Adult, mono-dispersed, aerodynamic diameter 0.5 um\n\nAI  "))
      << r.out;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 19) << r.out;
  EXPECT_NE(r.out.find("\nSUM     "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\n\nET1     "), std::string::npos) << r.out;
  // Index 5 here is the group the command line calls Adult or 6, as it counts from one.
  const dm::AgeGroup& adult = dm::ReferenceAgeGroup(5);
  // The expected values come from the model itself, so this checks the command's arguments and
  // printing, not the model's numbers.
  const dm::CaseDeposit model = dm::MonoDeposit(*adult.subject, adult.budget, 0.5, {});
  double sum = 0;
  for (int s = 0; s < kRegionCount; ++s) {
    // Rounding to six digits shifts a value by at most 5e-6 of itself: 1.23456E-01 may be off by
    // 5e-7, and the tolerance is about 6.2e-7. A fraction of zero must be printed as exactly zero.
    const double expected = model.sources[static_cast<std::size_t>(s)];
    // Printed with six significant digits.
    EXPECT_NEAR(LineValue(r.out, kRegionCodes[static_cast<std::size_t>(s)]), expected,
                5e-6 * expected)
        << kRegionCodes[static_cast<std::size_t>(s)];
    // Adds the unrounded values, since the roundings of nine printed lines could add up to more
    // than the tolerance.
    sum += expected;
  }
  EXPECT_NEAR(LineValue(r.out, "SUM"), sum, 5e-6 * sum);
  EXPECT_NEAR(LineValue(r.out, "TOTAL"), model.regions.Total(), 5e-6 * model.regions.Total());
  EXPECT_NEAR(LineValue(r.out, "bb"), model.regions.bronchiolar, 5e-6 * model.regions.bronchiolar);

  // By number, and the worker, with a default aerosol.
  const Result by_number = RunDeposition({"region", "--age", "6", "--diameter", "0.5"});
  // The whole output is compared, so the heading must say Adult even when the group was given by
  // number.
  EXPECT_EQ(by_number.out, r.out);
  const Result worker = RunDeposition({"region", "--age", "Worker", "--amad", "5"});
  ASSERT_EQ(worker.status, 0) << worker.err;
  EXPECT_TRUE(worker.out.starts_with("Worker, ICRP 66 default aerosol, AMAD 5 um, GSD 2.498\n\n"))
      << worker.out;
}

TEST(DepositionCommandTest, HelpAndVersion) {
  Result r = RunDeposition({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("Exit status: 0 done, 1 no data root, 2 bad usage, 3 a file could not be "
                       "written."),
            std::string::npos)
      << r.out;
  // One help shows the subcommands' options too.
  EXPECT_NE(r.out.find("--diameter"), std::string::npos) << r.out;
  // Only the name is checked, so a new version number does not break the test.
  r = RunDeposition({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.out.starts_with("radikon-deposition ")) << r.out;
}

}  // namespace
}  // namespace radikon
