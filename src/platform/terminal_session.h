#pragma once

// What the terminal console and its boxes share while curses runs: the console's screen, the
// drawing, the input, and the waits that any of them may need (for a usable size, and the end
// of the program when the user gives up or the terminal hangs up). Used only inside the
// terminal console.

#include <optional>

#include "platform/list_box_layout.h"
#include "platform/screen_buffer.h"
#include "platform/terminal_drawing.h"
#include "platform/terminal_input.h"

namespace radikon {

struct TerminalSession {
  ScreenBuffer screen;
  TerminalDrawing drawing;
  TerminalInputReader input;
  bool cursor_visible = true;
  // Set once the program should end (see Console::QuitStatus); never changes after that.
  std::optional<int> quit_status;

  // Draws what changed on the console and puts the terminal's cursor where the console's is.
  void Show();
  // The whole console again (or the size message).
  void ShowAll();
  // The next input; a terminal that hung up ends the program as SIGHUP would have.
  TerminalInput Next(int timeout_ms);
  // While the terminal is too small: the size message, until the user enlarges it (true) or
  // gives up with q or Esc, which ends the program with status 0 (false). False at once when the
  // program is already ending.
  bool WaitForUsableSize();
  // After a resize inside a wait: the screen again, or the size message until it fits; false
  // when the program is to end.
  bool AfterResize();
  // Puts the console's cells back over a box that is going away.
  void Uncover(const BoxRect& box);
  void Quit(int status);
};

}  // namespace radikon
