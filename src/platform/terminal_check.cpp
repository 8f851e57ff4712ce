/*
 * Tests the terminal step by step and stops at the first failure: both streams are terminals, TERM
 * has a value, terminfo knows it, and its entry can place the cursor.
 */
#include "platform/terminal_check.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

namespace radikon {

bool TerminalUsable(std::string* problem) {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    *problem = "standard input and output must be a terminal";
    return false;
  }
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    *problem = "the terminal type is not set (TERM); set it, for example TERM=xterm-256color";
    return false;
  }
  // setupterm only reads the description; newterm, later, is what writes to the terminal.
  int found = 0;
  // Passing `found` makes setupterm return its error; with a null pointer it would print a message
  // and exit the program.
  if (setupterm(term, STDOUT_FILENO, &found) != OK) {
    *problem = found == -1 ? "no terminal descriptions (terminfo) found for the terminal type \""
                           : "unknown terminal type \"";
    *problem += term;
    *problem += '"';
    return false;
  }
  // tigetstr returns null for an absent capability and -1 for a name that is not a string
  // capability. The result is noted before del_curterm frees the description.
  const char* cup = tigetstr("cup");
  const bool places_cursor = cup != nullptr && cup != reinterpret_cast<const char*>(-1);
  del_curterm(cur_term);
  if (!places_cursor) {
    *problem = "the terminal type \"";
    *problem += term;
    *problem += "\" cannot place the cursor; use a terminal such as xterm-256color";
    return false;
  }
  return true;
}

}  // namespace radikon
