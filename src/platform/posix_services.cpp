#include "platform/posix_services.h"

#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

extern char** environ;

namespace radikon {

namespace {

bool IsExecutable(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

bool EndsWithIgnoringCase(const std::string& text, const std::string& end) {
  if (text.size() < end.size()) return false;
  for (std::size_t i = 0; i < end.size(); ++i) {
    const char a = static_cast<char>(
        std::tolower(static_cast<unsigned char>(text[text.size() - end.size() + i])));
    if (a != end[i]) return false;
  }
  return true;
}

bool Graphical() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x != nullptr && *x != '\0') || (w != nullptr && *w != '\0');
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
  const char* path = std::getenv("PATH");
  for (const auto& dir : SplitWords(path == nullptr ? "" : [&] {
         std::string p(path);
         for (char& c : p) {
           if (c == ':') c = ' ';
         }
         return p;
       }())) {
    const std::string candidate = dir + "/" + name;
    if (IsExecutable(candidate)) return candidate;
  }
  return {};
}

int Spawn(const std::vector<std::string>& argv) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  if (::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
  return pid;
}

void WaitFor(int pid) {
  if (pid <= 0) return;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

void PosixServices::RunInTerminal(const std::vector<std::string>& argv) {
  if (suspend_) suspend_();
  WaitFor(Spawn(argv));
  if (resume_) resume_();
  console_.DiscardInput();
}

void PosixServices::OpenWithViewer(const std::string& shown_path) {
  const std::string path = (root_ / shown_path).string();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return;  // nothing to show: no effect
  if (Graphical()) {
    const std::string opener = FindProgram("xdg-open", false);
    if (!opener.empty()) {
      if (Spawn({opener, path}) > 0) ++viewers_running_;  // reaped while the main loop pauses
      return;
    }
  }
  std::string text_path = path;
  if (EndsWithIgnoringCase(path, ".pdf")) {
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
  std::vector<std::string> argv = SplitWords(pager != nullptr && *pager != '\0' ? pager : "less");
  argv.push_back(text_path);
  RunInTerminal(argv);
}

void PosixServices::RunChecker() {
  const std::string checker = FindProgram("Filguard", true);
  if (checker.empty()) return;  // a checker that cannot be started has no effect
  RunInTerminal({checker});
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
