#pragma once

#include <string>

namespace radikon {

// Whether curses can run the console on standard input and output: both a terminal, and a
// terminal type (TERM) that is set, known to terminfo, and can place the cursor. Writes nothing
// to the terminal; false with the reason, one short sentence, in `problem`.
bool TerminalUsable(std::string* problem);

}  // namespace radikon
