/*
 * Tests the Filguard command as its user meets it: exit status, printed lines and prompt. Most
 * tests call RunFilguard in process through RunWith, which feeds it string streams and returns
 * everything it wrote and left unread. Two tests start the built program through a shell instead,
 * because they need a real standard output or working directory. The statuses are 0 for no
 * problems, 1 for problems, 2 for bad usage and 3 for a result that could not be written.
 */
#include "filguard_command.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "clean_root.h"
#include "fixture/fixture_root.h"

namespace radikon {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status;
  std::string out;
  std::string err;
  // What the command did not read of its input; this shows whether it waited for Enter and how
  // much it took.
  std::string input_left;
};

Outcome RunWith(std::vector<std::string> args, bool interactive, const std::string& input = "") {
  // The first argument is the program name, as in argv, so the tests pass only what follows it.
  args.insert(args.begin(), "Filguard");
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunFilguard(args, in, out, err, interactive);
  std::string left;
  // With '\0' as the delimiter, getline takes the rest of the input, newlines included.
  std::getline(in, left, '\0');
  return Outcome{status, out.str(), err.str(), left};
}

// A final newline adds no empty line: "a\nb\n" gives two entries, so lines.back() is the last line
// with text.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class FilguardCommandTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so no test sees another's files.
  testing::TempDir dir_;
};

TEST_F(FilguardCommandTest, ACleanRootPassesWithStatus0) {
  filguard::testing::WriteCleanFixtureRoot(dir_.Path());
  const Outcome r = RunWith({"--root", dir_.Path().string()}, false);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const auto lines = Lines(r.out);
  // Stops the test before lines[1] is read from too short an output.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), "Filguard: checking the data files in " + dir_.Path().string());
  EXPECT_EQ(lines[1], "DATA/RADIKON.NDX: OK");
  // 39 files of DATA/ and the fixture's three aerosol files.
  EXPECT_EQ(lines.back(), "42 files checked: no problems.");
  // One heading, 42 file lines and the summary make 44.
  EXPECT_EQ(lines.size(), 44u);  // no line but the file lines between the first and the last
}

TEST_F(FilguardCommandTest, ProblemsGiveStatus1WithAFileLineAndALinePerProblem) {
  testing::WriteFixtureRoot(dir_.Path());
  fs::remove(dir_.Path() / "DATA" / "Vapors.TXT");
  const Outcome r = RunWith({"--root", dir_.Path().string()}, false);
  EXPECT_EQ(r.status, 1);
  const auto lines = Lines(r.out);
  const auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has("DATA/AI.HDB: 1 problem"));
  // The whole message is compared here, where the data root tests look only for pieces of it.
  // Three inhalation sets span records 100021 to 100038, which is 18 records or 6 per set.
  EXPECT_TRUE(
      has("  DATA/AI.HDB record 100021: Ce-144 (index record 3) would read record 100021 "
          "(of records 100021 to 100038) through InhDoseRec = 100021, InhSetCount = 3, "
          "but the file ends at record 146"));
  EXPECT_TRUE(has("DATA/RK_VAPOR.HDB: OK"));
  // A missing file keeps its line in the report, so the total below stays at 42 files.
  EXPECT_TRUE(has("DATA/Vapors.TXT: 1 problem"));
  EXPECT_TRUE(
      has("  DATA/Vapors.TXT: the file is missing; the vapour tables and the inhalation "
          "risk report (descriptions of the vapour forms) cannot work without it"));
  // Ce-144's 31 reads past the ends, the 89 elements without nuclides, the missing file.
  EXPECT_EQ(lines.back(), "42 files checked: 121 problems.");
}

TEST_F(FilguardCommandTest, WarningsAloneLeaveStatus0) {
  filguard::testing::WriteCleanFixtureRoot(dir_.Path());
  fs::remove_all(dir_.Path() / "Input");
  const Outcome r = RunWith({"--root", dir_.Path().string()}, false);
  EXPECT_EQ(r.status, 0);
  const auto lines = Lines(r.out);
  // Counted from the end, because the file lines before it do not matter here.
  EXPECT_EQ(lines[lines.size() - 3], "Input/*.inp: OK, 1 warning");
  EXPECT_EQ(lines[lines.size() - 2],
            "  Input/*.inp: warning: there is no Input folder, so the Arbitrary size case has no "
            "aerosol definition files to offer");
  EXPECT_EQ(lines.back(), "40 files checked: no problems, 1 warning.");
}

TEST_F(FilguardCommandTest, OnATerminalItWaitsForEnterAtTheEnd) {
  filguard::testing::WriteCleanFixtureRoot(dir_.Path());
  // The input holds an empty line, which is the Enter, and a second line that must be left for
  // whoever reads the same input next.
  const Outcome waiting = RunWith({"--root", dir_.Path().string()}, true, "\nnext line\n");
  EXPECT_EQ(waiting.status, 0);
  EXPECT_TRUE(waiting.out.ends_with("no problems.\nPress Enter to return."));
  EXPECT_EQ(waiting.input_left, "next line\n");  // one line read, no more

  // Without a terminal there is no prompt and no read; otherwise a script that runs the command
  // would lose a line of its input.
  const Outcome piped = RunWith({"--root", dir_.Path().string()}, false, "\nnext line\n");
  EXPECT_EQ(piped.out.find("Press Enter"), std::string::npos);
  EXPECT_EQ(piped.input_left, "\nnext line\n");
}

TEST_F(FilguardCommandTest, BadUsageGivesStatus2) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--bogus"}, {"extra"}, {"--root"}}) {
    SCOPED_TRACE(args.front());
    // Interactive on purpose: the empty output checked below shows that a usage error ends without
    // the prompt.
    const Outcome r = RunWith(args, true, "\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("Usage: Filguard [--root DIR]"), std::string::npos) << r.err;
  }
  // Help that was asked for goes to standard output with status 0, unlike the usage text after an
  // error, which goes to stderr.
  const Outcome help = RunWith({"--help"}, true);
  EXPECT_EQ(help.status, 0);
  // The options, the exit statuses and the list of what is checked.
  for (const char* said :
       {"--root DIR", "Exit status", "3 the result could not be written", "CR LF",
        "every pointer and count", "3 or 6 inhalation sets", "no NaN or Infinity",
        "fractions from 0 to 1", "Input/*.inp", "after 20 of one kind"}) {
    EXPECT_NE(help.out.find(said), std::string::npos) << said;
  }
}

TEST_F(FilguardCommandTest, ARootWithoutDataFolderIsNamedAsSuch) {
  // The temporary folder is still empty here, so the root exists but has no DATA in it.
  const Outcome r = RunWith({"--root", dir_.Path().string()}, false);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("There is no DATA folder here"), std::string::npos);
}

// A result nobody can read is no pass: a full disk gives status 3 and a line on stderr.
TEST_F(FilguardCommandTest, AResultThatCannotBeWrittenGivesStatus3) {
  filguard::testing::WriteCleanFixtureRoot(dir_.Path());
  const fs::path err = dir_.Path() / "err.txt";
  // Linux fails each write to /dev/full as if the disk were full, which a string stream cannot
  // imitate. The quotes keep a path with spaces together for the shell, and input from /dev/null
  // keeps the program from waiting.
  const std::string command = "'" FILGUARD_BINARY "' --root '" + dir_.Path().string() +
                              "' < /dev/null > /dev/full 2> '" + err.string() + "'";
  const int status = std::system(command.c_str());
  // std::system returns a wait status; the exit code in it is valid only if the process ended
  // normally.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_EQ(testing::ReadFile(err),
            "Filguard: the result could not be written to standard output\n");
}

// Control characters in a file name reach the terminal escaped.
TEST_F(FilguardCommandTest, ControlCharactersInNamesArePrintedEscaped) {
  filguard::testing::WriteCleanFixtureRoot(dir_.Path());
  // The text has no markers, so the file is sure to have a problem and its name is printed in the
  // file line and in the finding.
  testing::WriteFile(dir_.Path() / "Input" / "bad\x1b[2Jname\a.inp", "no markers\r\n");
  const Outcome r = RunWith({"--root", dir_.Path().string()}, false);
  EXPECT_EQ(r.status, 1);
  // The raw bytes must not occur anywhere in the output, not only in the line compared below.
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
  EXPECT_EQ(r.out.find('\a'), std::string::npos);
  const auto lines = Lines(r.out);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Input/bad\\x1b[2Jname\\x07.inp: 1 problem"),
            lines.end())
      << r.out;
}

// RADIKON runs Filguard with no arguments in its data root, and looks for it next to its own
// executable first.
TEST_F(FilguardCommandTest, TheProgramChecksItsWorkingDirectoryAndLiesNextToRadikon) {
  EXPECT_EQ(fs::path(FILGUARD_BINARY).parent_path(), fs::path(RADIKON_BINARY).parent_path());
  filguard::testing::WriteCleanFixtureRoot(dir_.Path());
  // One missing file gives exactly one problem, which shows that the files in this folder were the
  // ones checked.
  fs::remove(dir_.Path() / "DATA" / "RK_VAPOR.INT");
  const fs::path out = dir_.Path() / "out.txt";
  // No --root is given: the program has to take the folder that the shell changed to. Both output
  // streams go to one file, so a stray error message would show up in the first or last line.
  const std::string command = "cd '" + dir_.Path().string() +
                              "' && '" FILGUARD_BINARY "' < /dev/null > '" + out.string() +
                              "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const auto lines = Lines(testing::ReadFile(out));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Filguard: checking the data files in " + dir_.Path().string());
  EXPECT_EQ(lines.back(), "42 files checked: 1 problem.");
}

}  // namespace
}  // namespace radikon
