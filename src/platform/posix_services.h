#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/graphic_area.h"

namespace radikon {

// The system services on a POSIX system. Programs are started with an argument vector, never
// through a shell. Text files are shown in the desktop's viewer (xdg-open) in a graphical
// session whose display answers (see DisplayAnswers) when xdg-open takes the file (it ends with
// status 0, or is still busy after `opener_answer_limit`), otherwise in $PAGER (default less)
// in this terminal; the full-screen mode is left around anything that takes the terminal
// (`suspend` / `resume`).
class PosixServices final : public SystemServices {
 public:
  // How long the desktop's opener may take to say whether it could show a file; one still busy
  // after that is taken to be showing it.
  static constexpr std::chrono::milliseconds kOpenerAnswerLimit{3000};

  // Paths given to OpenWithViewer are relative to `root`, the folder that holds DATA/. The
  // program keeps the default `opener_answer_limit`; tests give a short one.
  PosixServices(std::filesystem::path root, Console& console, std::function<void()> suspend,
                std::function<void()> resume,
                std::chrono::milliseconds opener_answer_limit = kOpenerAnswerLimit)
      : root_(std::move(root)),
        console_(console),
        suspend_(std::move(suspend)),
        resume_(std::move(resume)),
        opener_answer_limit_(opener_answer_limit) {}

  std::chrono::milliseconds OpenerAnswerLimit() const { return opener_answer_limit_; }

  void OpenWithViewer(const std::string& path) override;
  void RunChecker() override;
  // Waits until input arrives on standard input, for at most `ms` or a short idle time,
  // whichever is longer, so that the main loop neither spins nor lags behind a click; reaps
  // finished viewers.
  void PauseMilliseconds(int ms) override;

 private:
  void RunInTerminal(const std::vector<std::string>& argv);

  std::filesystem::path root_;
  Console& console_;
  std::function<void()> suspend_;
  std::function<void()> resume_;
  std::chrono::milliseconds opener_answer_limit_;
  int viewers_running_ = 0;
};

// Splits $PAGER-style text into words on blanks (no shell quoting).
std::vector<std::string> SplitWords(const std::string& text);
// The full path of a program found next to this executable, else on PATH; empty when none.
std::string FindProgram(const std::string& name, bool next_to_executable_first);
// Starts a program; returns its process id, or -1.
int Spawn(const std::vector<std::string>& argv);
// Waits for a process to end.
void WaitFor(int pid);

}  // namespace radikon
