#include "platform/posix_services.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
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

// A graphical session whose display is a socket the test makes: a fake xdg-open (first on
// PATH) and a pager script both note the file they get, so a test sees which one showed it.
class GraphicalSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    saved_path_ = path != nullptr ? path : "";
    const auto bin = dir_.Path() / "bin";
    std::filesystem::create_directories(bin);
    ::setenv("PATH", (bin.string() + ":" + saved_path_).c_str(), 1);
    UsePagerScript(dir_, "printf '%s\\n' \"$1\" >> \"" + pager_log_.string() + "\"\n");
    ::setenv("WAYLAND_DISPLAY", socket_.c_str(), 1);
    testing::WriteFile(dir_.Path() / "OutPut" / "r.TXT", "report\r\n");
  }
  void TearDown() override {
    ::setenv("PATH", saved_path_.c_str(), 1);
    ::unsetenv("PAGER");
    ::unsetenv("WAYLAND_DISPLAY");
  }

  // xdg-open notes its argument and its process id, then runs `then`.
  void UseOpener(const std::string& then) {
    const auto opener = dir_.Path() / "bin" / "xdg-open";
    testing::WriteFile(opener, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" + opener_log_.string() +
                                   "\"\necho $$ > \"" + opener_pid_.string() + "\"\n" + then +
                                   "\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  }

  // Listens on the display socket until the returned descriptor is closed.
  int Listen() {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket_.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::listen(fd, 4), 0);
    return fd;
  }

  std::string Log(const std::filesystem::path& log) const {
    return std::filesystem::exists(log) ? testing::ReadFile(log) : std::string();
  }
  std::string Shown() const { return (dir_.Path() / "OutPut" / "r.TXT").string() + "\n"; }

  testing::TempDir dir_;
  std::string saved_path_;
  std::string socket_ = (dir_.Path() / "wayland-0").string();
  std::filesystem::path pager_log_ = dir_.Path() / "pager.log";
  std::filesystem::path opener_log_ = dir_.Path() / "opener.log";
  std::filesystem::path opener_pid_ = dir_.Path() / "opener.pid";
  MemoryConsole console_;
  PosixServices services_{dir_.Path(), console_, nullptr, nullptr};
};

// The display answers and xdg-open takes the file: the pager is not started.
TEST_F(GraphicalSessionTest, TheDesktopViewerShowsTheFileWhenItCan) {
  const int fd = Listen();
  UseOpener("exit 0");
  services_.OpenWithViewer("OutPut/r.TXT");
  ::close(fd);
  EXPECT_EQ(Log(opener_log_), Shown());
  EXPECT_EQ(Log(pager_log_), "");
}

// xdg-open fails (no viewer for text, no desktop behind the display): the pager shows the file.
TEST_F(GraphicalSessionTest, AFailingOpenerFallsBackToThePager) {
  const int fd = Listen();
  for (const char* then : {"exit 3", "kill -KILL $$"}) {
    SCOPED_TRACE(then);
    std::filesystem::remove(pager_log_);
    std::filesystem::remove(opener_log_);
    UseOpener(then);
    services_.OpenWithViewer("OutPut/r.TXT");
    EXPECT_EQ(Log(opener_log_), Shown());
    EXPECT_EQ(Log(pager_log_), Shown());
  }
  ::close(fd);
}

// A display left over from a session that is gone (its socket file, or nothing at all): xdg-open
// is not even tried.
TEST_F(GraphicalSessionTest, AStaleDisplayGoesStraightToThePager) {
  UseOpener("exit 0");
  services_.OpenWithViewer("OutPut/r.TXT");  // no socket file
  ::close(Listen());                         // a socket file nobody listens on
  services_.OpenWithViewer("OutPut/r.TXT");
  ::unsetenv("WAYLAND_DISPLAY");
  ::setenv("DISPLAY", "unix:59000", 1);  // an X display that is not there
  services_.OpenWithViewer("OutPut/r.TXT");
  ::unsetenv("DISPLAY");
  EXPECT_EQ(Log(opener_log_), "");
  EXPECT_EQ(Log(pager_log_), Shown() + Shown() + Shown());
}

// An opener still busy after its time limit is taken to be showing the file; it is not waited
// for any longer. The program waits 3 s; the test gives a short limit so as not to wait it out.
TEST_F(GraphicalSessionTest, AnOpenerStillBusyAfterTheLimitCountsAsShowing) {
  EXPECT_EQ(services_.OpenerAnswerLimit(), std::chrono::seconds(3));  // the program's default
  const auto limit = std::chrono::milliseconds(250);
  PosixServices services(dir_.Path(), console_, nullptr, nullptr, limit);
  EXPECT_EQ(services.OpenerAnswerLimit(), limit);
  const int fd = Listen();
  UseOpener("exec sleep 30");
  const auto start = std::chrono::steady_clock::now();
  services.OpenWithViewer("OutPut/r.TXT");
  const auto took = std::chrono::steady_clock::now() - start;
  ::close(fd);
  // The opener notes its process id once it runs, which may be after the short limit.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!(std::filesystem::exists(opener_pid_) && !testing::ReadFile(opener_pid_).empty()) &&
         std::chrono::steady_clock::now() < deadline) {
    ::usleep(10000);
  }
  ASSERT_TRUE(std::filesystem::exists(opener_pid_));
  const int pid = std::stoi(testing::ReadFile(opener_pid_));
  ::kill(pid, SIGKILL);
  services.PauseMilliseconds(0);  // reaps it
  EXPECT_LT(took, std::chrono::seconds(10));
  EXPECT_GE(took, limit);
  EXPECT_EQ(Log(pager_log_), "");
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
