#include "platform/posix_services.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "data/ascii.h"
#include "platform/display_check.h"

extern char** environ;

namespace radikon {

namespace {

bool IsExecutable(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}


bool Graphical() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x != nullptr && *x != '\0') || (w != nullptr && *w != '\0');
}

enum class Ended { kSucceeded, kFailed, kStillRunning };

// Waits at most `limit` for the process to end, and says how it ended.
Ended WaitWithLimit(pid_t pid, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (true) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Ended::kSucceeded : Ended::kFailed;
    }
    if (done < 0 && errno != EINTR) return Ended::kFailed;
    if (std::chrono::steady_clock::now() >= end) return Ended::kStillRunning;
    ::usleep(10000);
  }
}

}  // namespace

std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

std::string FindProgram(const std::string& name, bool next_to_executable_first) {
  if (next_to_executable_first) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
      const std::string candidate = (self.parent_path() / name).string();
      if (IsExecutable(candidate)) return candidate;
    }
  }
  // PATH is split at colons only: a folder name may hold blanks.
  const char* path = std::getenv("PATH");
  const std::string dirs = path == nullptr ? "" : path;
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string dir = dirs.substr(start, end - start);
    if (!dir.empty()) {
      const std::string candidate = dir + "/" + name;
      if (IsExecutable(candidate)) return candidate;
    }
    start = end + 1;
  }
  return {};
}

namespace {

// Starts a program with the signals of `to_default` (if any) back at their default action; with
// `quiet`, its standard input and output go to /dev/null, so that a viewer started beside the
// full-screen program cannot write over its screen.
int SpawnWithDefaults(const std::vector<std::string>& argv, const sigset_t* to_default,
                      bool quiet = false) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawnattr_t attr;
  if (::posix_spawnattr_init(&attr) != 0) return -1;
  if (to_default != nullptr) {
    ::posix_spawnattr_setsigdefault(&attr, to_default);
    ::posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  }
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  if (quiet) {
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = -1;
  const int failed = ::posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  ::posix_spawnattr_destroy(&attr);
  return failed != 0 ? -1 : pid;
}

}  // namespace

int Spawn(const std::vector<std::string>& argv) {
  return SpawnWithDefaults(argv, nullptr);
}

void WaitFor(int pid) {
  if (pid <= 0) return;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

void PosixServices::RunInTerminal(const std::vector<std::string>& argv) {
  if (suspend_) suspend_();
  // The program shares the terminal: Ctrl+C or Ctrl+\ in it (in a pager, say) is meant for it,
  // not for this program, which waits with them ignored, as system() does; the program gets
  // them back at their default action. On Ctrl+Z this program simply stops with it: the
  // full-screen mode's own stop handling would draw the screen over the program on `fg`.
  struct sigaction ignore {};
  sigemptyset(&ignore.sa_mask);
  ignore.sa_handler = SIG_IGN;
  struct sigaction stop_default = ignore;
  stop_default.sa_handler = SIG_DFL;
  struct sigaction old_int {};
  struct sigaction old_quit {};
  struct sigaction old_stop {};
  sigaction(SIGINT, &ignore, &old_int);
  sigaction(SIGQUIT, &ignore, &old_quit);
  sigaction(SIGTSTP, nullptr, &old_stop);
  const bool stop_changed = old_stop.sa_handler != SIG_IGN && old_stop.sa_handler != SIG_DFL;
  if (stop_changed) sigaction(SIGTSTP, &stop_default, nullptr);
  sigset_t to_default;
  sigemptyset(&to_default);
  if (old_int.sa_handler != SIG_IGN) sigaddset(&to_default, SIGINT);
  if (old_quit.sa_handler != SIG_IGN) sigaddset(&to_default, SIGQUIT);
  WaitFor(SpawnWithDefaults(argv, &to_default));
  sigaction(SIGINT, &old_int, nullptr);
  sigaction(SIGQUIT, &old_quit, nullptr);
  if (stop_changed) sigaction(SIGTSTP, &old_stop, nullptr);
  if (resume_) resume_();
  console_.DiscardInput();
}

void PosixServices::OpenWithViewer(const std::string& shown_path) {
  const std::string path = (root_ / shown_path).string();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return;  // nothing to show: no effect
  // A graphical session's variables may outlive the session (a terminal multiplexer reattached
  // over ssh): the desktop's viewer is used only when the display answers and the opener says
  // it could hand the file over; otherwise the pager shows it here.
  if (Graphical() && DisplayAnswers(DisplayEnvironmentFromProcess())) {
    const std::string opener = FindProgram("xdg-open", false);
    const int pid = opener.empty() ? -1 : SpawnWithDefaults({opener, path}, nullptr, true);
    if (pid > 0) {
      const Ended ended = WaitWithLimit(pid, opener_answer_limit_);
      if (ended == Ended::kStillRunning) ++viewers_running_;  // reaped while the main loop pauses
      if (ended != Ended::kFailed) return;
    }
  }
  std::string text_path = path;
  if (EndsWithIgnoringAsciiCase(path, ".pdf")) {
    // Without a desktop, a document's text twin stands in for it.
    text_path = path.substr(0, path.size() - 4) + ".txt";
    if (!std::filesystem::is_regular_file(text_path, ec)) {
      text_path = path.substr(0, path.size() - 4) + ".TXT";
    }
    if (!std::filesystem::is_regular_file(text_path, ec)) {
      console_.MessageBox("Open " + path + " with a PDF viewer to read it.", "RADIKON");
      return;
    }
  }
  const char* pager = std::getenv("PAGER");
  std::vector<std::string> argv = SplitWords(pager != nullptr ? pager : "");
  if (argv.empty()) argv.push_back("less");  // unset, empty or only blanks
  argv.push_back(text_path);
  RunInTerminal(argv);
}

void PosixServices::RunChecker() {
  const std::string checker = FindProgram("Filguard", true);
  if (checker.empty()) return;  // a checker that cannot be started has no effect
  RunInTerminal({checker, "--root", root_.string()});
}

void PosixServices::PauseMilliseconds(int ms) {
  if (viewers_running_ > 0) {
    int status = 0;
    while (::waitpid(-1, &status, WNOHANG) > 0) --viewers_running_;
  }
  // The pointer moves only with input, and input (or a resize signal) ends the wait at once;
  // so an idle screen may wait longer than the loop asks without ever lagging behind the user,
  // and the machine is left alone meanwhile.
  constexpr int kIdleWaitMs = 30;
  pollfd fd{STDIN_FILENO, POLLIN, 0};
  ::poll(&fd, 1, ms < kIdleWaitMs ? kIdleWaitMs : ms);
}

}  // namespace radikon
