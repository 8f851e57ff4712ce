#include "platform/terminal_restore.h"

#include <curses.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace radikon {
namespace {

// The mouse modes the console switches on (see MouseReportingOn), and every one off again.
constexpr char kMouseOn[] = "\033[?1000h\033[?1002h\033[?1003h\033[?1006h";
constexpr char kMouseOff[] = "\033[?1003l\033[?1002l\033[?1000l\033[?1006l";
constexpr char kAttributesOff[] = "\033[0m";

constexpr std::size_t kSequenceSize = 128;
char g_cursor_normal[kSequenceSize] = "\033[?25h";
char g_normal_screen[kSequenceSize] = "\033[?1049l";
// The keypad's and cursor keys' application mode off (curses switches it on with keypad()).
char g_keypad_off[kSequenceSize] = "";
// The resize request back to the size found at start; empty when none was asked for.
char g_size_back[kSequenceSize] = "";

volatile std::sig_atomic_t g_armed = 0;
bool g_prepared = false;
int g_modes_fd = STDIN_FILENO;
bool g_have_modes = false;
struct termios g_saved_modes;
// The stop handler curses installed (Ctrl+Z), which ours wraps.
struct sigaction g_curses_stop;
bool g_chain_stop = false;

// Only async-signal-safe calls from here down to the handlers.
void WriteAll(const char* text) {
  std::size_t length = 0;
  while (text[length] != '\0') ++length;
  while (length > 0) {
    const ssize_t written = write(STDOUT_FILENO, text, length);
    if (written < 0) {
      if (errno == EINTR) continue;
      return;
    }
    text += written;
    length -= static_cast<std::size_t>(written);
  }
}

void RestoreFromSignal() {
  if (g_armed == 0) return;
  g_armed = 0;
  WriteAll(kMouseOff);
  WriteAll(kAttributesOff);
  WriteAll(g_keypad_off);
  WriteAll(g_cursor_normal);
  WriteAll(g_normal_screen);
  WriteAll(g_size_back);
  if (g_have_modes) tcsetattr(g_modes_fd, TCSADRAIN, &g_saved_modes);
}

void EndOnSignal(int signal_number) {
  RestoreFromSignal();
  _exit(128 + signal_number);
}

// Installed with SA_RESETHAND: the default action is back in place, and the raised signal takes
// it once this handler returns.
void FailOnSignal(int signal_number) {
  RestoreFromSignal();
  raise(signal_number);
}

// Ctrl+Z: curses puts the screen away and back; the mouse modes it does not know of go with it.
void StopOnSignal(int signal_number) {
  const int saved_errno = errno;
  const bool armed = g_armed != 0;
  if (armed) WriteAll(kMouseOff);
  if (g_chain_stop) g_curses_stop.sa_handler(signal_number);
  if (armed && g_armed != 0) WriteAll(kMouseOn);
  errno = saved_errno;
}

// A terminfo string without its padding, or the fallback.
void CopySequence(const char* capability, char* out) {
  const char* value = tigetstr(capability);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return;
  std::size_t n = 0;
  for (const char* p = value; *p != '\0' && n + 1 < kSequenceSize; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      while (*p != '\0' && *p != '>') ++p;
      if (*p == '\0') break;
      continue;
    }
    out[n++] = *p;
  }
  out[n] = '\0';
}

void Install(int signal_number, void (*handler)(int), int flags) {
  struct sigaction old_action;
  if (sigaction(signal_number, nullptr, &old_action) == 0 && old_action.sa_handler == SIG_IGN) {
    return;  // ignored when we started (nohup, for one): leave it so
  }
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigaction(signal_number, &action, nullptr);
}

}  // namespace

void RestoreTerminal() {
  if (g_armed == 0) return;
  g_armed = 0;
  WriteAll(kMouseOff);
  curs_set(1);
  WriteAll(g_keypad_off);  // endwin switches it off too, though not every curses does
  endwin();                // the cursor, the normal screen and the terminal modes
  WriteAll(g_size_back);
}

void RestoreSizeAtExit(int rows, int columns) {
  // Written here, not in a handler: formatting numbers is no async-signal-safe work.
  char text[kSequenceSize];
  const int n = std::snprintf(text, sizeof text, "\033[8;%d;%dt", rows, columns);
  if (n <= 0 || static_cast<std::size_t>(n) >= sizeof text) return;
  // The first byte last: a signal in between finds the request empty, never half-made.
  g_size_back[0] = '\0';
  std::atomic_signal_fence(std::memory_order_seq_cst);
  std::memcpy(g_size_back + 1, text + 1, static_cast<std::size_t>(n));
  std::atomic_signal_fence(std::memory_order_seq_cst);
  g_size_back[0] = text[0];
}

void MouseReportingOn() {
  WriteAll(kMouseOn);
}

void MouseReportingOff() {
  WriteAll(kMouseOff);
}

void PrepareTerminalRestore() {
  if (g_prepared) return;
  g_prepared = true;
  g_modes_fd = isatty(STDOUT_FILENO) ? STDOUT_FILENO : STDIN_FILENO;
  g_have_modes = tcgetattr(g_modes_fd, &g_saved_modes) == 0;
  std::atexit(RestoreTerminal);
  for (const int s : {SIGINT, SIGTERM, SIGHUP}) Install(s, EndOnSignal, 0);
  for (const int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS}) {
    Install(s, FailOnSignal, SA_RESETHAND | SA_NODEFER);
  }
}

void ArmTerminalRestore() {
  CopySequence("cnorm", g_cursor_normal);
  CopySequence("rmcup", g_normal_screen);
  CopySequence("rmkx", g_keypad_off);
  struct sigaction current;
  if (!g_chain_stop && sigaction(SIGTSTP, nullptr, &current) == 0 &&
      (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler != SIG_DFL &&
      current.sa_handler != SIG_IGN && current.sa_handler != StopOnSignal) {
    g_curses_stop = current;
    g_chain_stop = true;
    struct sigaction action = current;
    action.sa_handler = StopOnSignal;
    sigaction(SIGTSTP, &action, nullptr);
  }
  g_armed = 1;  // first: a signal right after the next write must still switch tracking off
  WriteAll(kMouseOn);
}

}  // namespace radikon
