#pragma once

// Input decoding for the terminal console: curses keys, mouse reports (from curses, or SGR and
// X10 bytes that curses left undecoded), resizes and a terminal that hung up, sorted into one
// kind of input; other escape sequences that curses left undecoded are dropped, never read as
// Esc. Used only inside the terminal console.

#include <chrono>

#include "platform/mouse_report.h"

namespace radikon {

// One input from the terminal, sorted.
struct TerminalInput {
  enum class Type { kNothing, kChar, kKey, kPress, kWheel, kResize, kHangUp, kOther };
  Type type = Type::kNothing;
  int code = 0;    // kChar: the character (0..255); kKey: the KEY_* code; kWheel: -1 up, +1 down
  int button = 0;  // kPress: 1, 2 or 3
  bool double_click = false;
  int row = 0;  // kPress, kWheel: the terminal cell (the session makes it the console's)
  int column = 0;
};

inline constexpr int kEscapeKey = 27;

// Enter, whichever way the terminal sends it.
bool IsEnter(const TerminalInput& in);
bool IsCharacter(const TerminalInput& in, int code);
// The key as ApplyLineKey takes it: Enter as '\r', every kind of Backspace as 8, a character as
// itself; 0 for input that types nothing.
int LineEditingKey(const TerminalInput& in);

// Reads the terminal's input through curses and keeps what decoding needs between inputs: where
// the pointer is, and the last press for telling a double click.
class TerminalInputReader {
 public:
  // The next input: waits up to `timeout_ms` (-1: as long as it takes, 0: not at all).
  TerminalInput Next(int timeout_ms);
  // The terminal cell under the pointer as of the input read so far; false while it is unknown.
  bool PointerCell(int* row, int* column) const;

 private:
  TerminalInput FromCursesMouse();
  // After an ESC that curses did not decode: a mouse report, kOther for a sequence or Alt with a
  // key (dropped), or the Esc key itself; what does not belong to the ESC is put back.
  TerminalInput AfterEscape();
  TerminalInput FromReport(const MouseReport& report);
  // A press of `button` at a cell; `double_click` when the terminal already said so.
  TerminalInput Press(int button, int row, int column, bool double_click);
  void NotePointer(int row, int column);

  bool pointer_known_ = false;
  int pointer_row_ = 0;
  int pointer_column_ = 0;
  bool have_press_ = false;
  int press_button_ = 0;
  int press_row_ = 0;
  int press_column_ = 0;
  std::chrono::steady_clock::time_point press_time_;
};

}  // namespace radikon
