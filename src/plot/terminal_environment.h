#pragma once

#include <string>
#include <string_view>

#include "plot/terminal_plot.h"

namespace radikon::plot {

// What the terminal in front of a plot command can show, as plain values: the command reads
// them from its process (TerminalEnvironmentOf), the tests write them down.
struct TerminalEnvironment {
  bool is_terminal = false;   // the output goes to a terminal
  bool no_color = false;      // NO_COLOR is set to something (https://no-color.org)
  std::string term;           // TERM
  std::string locale;         // the first set of LC_ALL, LC_CTYPE and LANG
  int columns = 0, rows = 0;  // the window's size; 0 when unknown
};

// The environment of this process for output on file descriptor `fd` (STDOUT_FILENO): the
// variables above, isatty and the window size the terminal reports.
TerminalEnvironment TerminalEnvironmentOf(int fd);

// Whether a locale name says UTF-8 ("C.UTF-8", "en_US.utf8").
bool LocaleIsUtf8(std::string_view locale);

// How to draw for that terminal: braille in a UTF-8 locale, ASCII marks otherwise; colour on a
// terminal unless NO_COLOR is set or TERM is unset or "dumb"; the window's width, and one line
// less than its height so the shell's prompt after the plot does not push the title out of
// sight (80 x 23 when the size is unknown).
TerminalCanvasOptions CanvasOptionsFor(const TerminalEnvironment& environment);

}  // namespace radikon::plot
