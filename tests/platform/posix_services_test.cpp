#include "platform/posix_services.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "fixture/fixture_root.h"
#include "support/memory_console.h"

namespace radikon {
namespace {

TEST(PosixServicesTest, PagerWordsAreSplitWithoutAShell) {
  EXPECT_EQ(SplitWords("less -R"), (std::vector<std::string>{"less", "-R"}));
  EXPECT_EQ(SplitWords("  more  "), (std::vector<std::string>{"more"}));
  // Shell syntax stays literal text: nothing is run through a shell.
  EXPECT_EQ(SplitWords("less; rm -rf x"), (std::vector<std::string>{"less;", "rm", "-rf", "x"}));
  EXPECT_TRUE(SplitWords("").empty());
}

TEST(PosixServicesTest, ProgramsAreFoundOnThePath) {
  EXPECT_FALSE(FindProgram("sh", false).empty());
  EXPECT_TRUE(FindProgram("no-such-program-here", false).empty());
}

// Makes a shell script in `dir` the pager, outside any graphical session.
void UsePagerScript(const testing::TempDir& dir, const std::string& body) {
  const auto script = dir.Path() / "pager.sh";
  testing::WriteFile(script, "#!/bin/sh\n" + body);
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  ::setenv("PAGER", script.c_str(), 1);
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
}

// Without a desktop a text file goes to $PAGER in this terminal, which is left and taken back
// around it; the pager gets the file as one argument.
TEST(PosixServicesTest, TextFilesGoToThePagerOutsideAGraphicalSession) {
  testing::TempDir dir;
  testing::WriteFile(dir.Path() / "OutPut" / "a b.TXT", "report\r\n");
  const auto log = dir.Path() / "pager.log";
  UsePagerScript(dir, "printf '%s\\n' \"$1\" > \"" + log.string() + "\"\n");
  MemoryConsole console;
  int suspended = 0;
  int resumed = 0;
  PosixServices services(
      dir.Path(), console, [&] { ++suspended; }, [&] { ++resumed; });
  services.OpenWithViewer("OutPut/a b.TXT");
  EXPECT_EQ(suspended, 1);
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(testing::ReadFile(log), (dir.Path() / "OutPut" / "a b.TXT").string() + "\n");
  // A missing file has no effect; a PDF without a text twin gets a message.
  services.OpenWithViewer("OutPut/none.TXT");
  EXPECT_EQ(suspended, 1);
  testing::WriteFile(dir.Path() / "DATA" / "UserGuide.pdf", "%PDF");
  services.OpenWithViewer("DATA/UserGuide.pdf");
  ASSERT_EQ(console.MessageBoxes().size(), 1u);
  EXPECT_NE(console.MessageBoxes()[0].first.find("UserGuide.pdf"), std::string::npos);
  ::unsetenv("PAGER");
}

volatile std::sig_atomic_t g_interrupted = 0;
void NoteInterrupt(int) {
  g_interrupted = 1;
}

// Ctrl+C in the pager reaches the whole foreground group: it must not end this program (which
// waits with it ignored), while the pager itself gets its default action back.
TEST(PosixServicesTest, AnInterruptInThePagerIsLeftToThePager) {
  testing::TempDir dir;
  testing::WriteFile(dir.Path() / "a.TXT", "report\n");
  const auto marker = dir.Path() / "still-running";
  UsePagerScript(dir, "kill -INT $PPID\nkill -INT $$\necho x > \"" + marker.string() + "\"\n");
  struct sigaction note {};
  sigemptyset(&note.sa_mask);
  note.sa_handler = NoteInterrupt;
  struct sigaction old {};
  sigaction(SIGINT, &note, &old);
  g_interrupted = 0;
  MemoryConsole console;
  PosixServices services(dir.Path(), console, nullptr, nullptr);
  services.OpenWithViewer("a.TXT");
  struct sigaction after {};
  sigaction(SIGINT, &old, &after);
  ::unsetenv("PAGER");
  EXPECT_EQ(g_interrupted, 0);
  EXPECT_EQ(after.sa_handler, &NoteInterrupt);    // this program's own handling is back
  EXPECT_FALSE(std::filesystem::exists(marker));  // the pager ended on its Ctrl+C
}

// $PAGER of blanks names no program: the pager falls back to less, and the file to show is
// never run as a program itself.
TEST(PosixServicesTest, ABlankPagerNeverRunsTheFileItself) {
  testing::TempDir dir;
  const auto marker = dir.Path() / "was-run";
  testing::WriteFile(dir.Path() / "a.TXT", "#!/bin/sh\necho x > \"" + marker.string() + "\"\n");
  std::filesystem::permissions(dir.Path() / "a.TXT", std::filesystem::perms::owner_all);
  std::filesystem::create_directories(dir.Path() / "empty");
  const char* path = std::getenv("PATH");
  const std::string saved_path = path != nullptr ? path : "";
  ::setenv("PATH", (dir.Path() / "empty").c_str(), 1);  // no less to be found
  ::setenv("PAGER", "   ", 1);
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  MemoryConsole console;
  PosixServices services(dir.Path(), console, nullptr, nullptr);
  services.OpenWithViewer("a.TXT");
  ::setenv("PATH", saved_path.c_str(), 1);
  ::unsetenv("PAGER");
  EXPECT_FALSE(std::filesystem::exists(marker));
}

// A PATH folder whose name holds a blank is one folder, not two (the second one relative).
TEST(PosixServicesTest, PathFoldersMayHoldBlanks) {
  testing::TempDir dir;
  const auto folder = dir.Path() / "my tools";
  testing::WriteFile(folder / "viewer-x", "#!/bin/sh\n");
  std::filesystem::permissions(folder / "viewer-x", std::filesystem::perms::owner_all);
  const char* path = std::getenv("PATH");
  const std::string saved_path = path != nullptr ? path : "";
  ::setenv("PATH", ("/nonexistent:" + folder.string()).c_str(), 1);
  const std::string found = FindProgram("viewer-x", false);
  ::setenv("PATH", saved_path.c_str(), 1);
  EXPECT_EQ(found, (folder / "viewer-x").string());
}

void NoteStop(int) {}

// While the pager runs, Ctrl+Z must stop this program plainly: a stop handler of its own (the
// full-screen mode's) would draw the screen over the pager when both continue.
TEST(PosixServicesTest, ThisProgramStopsPlainlyWhileThePagerRuns) {
  testing::TempDir dir;
  testing::WriteFile(dir.Path() / "a.TXT", "report\n");
  const auto log = dir.Path() / "caught.log";
  UsePagerScript(
      dir, "sed -n 's/^SigCgt:[[:space:]]*//p' /proc/$PPID/status > \"" + log.string() + "\"\n");
  struct sigaction note {};
  sigemptyset(&note.sa_mask);
  note.sa_handler = NoteStop;
  struct sigaction old {};
  sigaction(SIGTSTP, &note, &old);
  MemoryConsole console;
  PosixServices services(dir.Path(), console, nullptr, nullptr);
  services.OpenWithViewer("a.TXT");
  struct sigaction after {};
  sigaction(SIGTSTP, &old, &after);
  ::unsetenv("PAGER");
  const std::string caught = testing::ReadFile(log);
  ASSERT_FALSE(caught.empty());
  const unsigned long long mask = std::stoull(caught, nullptr, 16);
  EXPECT_EQ(mask & (1ULL << (SIGTSTP - 1)), 0u);
  EXPECT_EQ(after.sa_handler, &NoteStop);  // the handler is back afterwards
}

}  // namespace
}  // namespace radikon
