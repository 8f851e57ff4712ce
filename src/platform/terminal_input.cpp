#include "platform/terminal_input.h"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/escape_sequence.h"

namespace radikon {
namespace {

constexpr int kDoubleClickMs = 400;
// How long the rest of an escape sequence may take to arrive once its start is there.
constexpr int kSequenceRestMs = 25;

}  // namespace

bool IsEnter(const TerminalInput& in) {
  return (in.type == TerminalInput::Type::kChar && (in.code == '\r' || in.code == '\n')) ||
         (in.type == TerminalInput::Type::kKey && in.code == KEY_ENTER);
}

bool IsCharacter(const TerminalInput& in, int code) {
  return in.type == TerminalInput::Type::kChar && in.code == code;
}

int LineEditingKey(const TerminalInput& in) {
  if (IsEnter(in)) return '\r';
  if (in.type == TerminalInput::Type::kKey) return in.code == KEY_BACKSPACE ? 8 : 0;
  if (in.type != TerminalInput::Type::kChar) return 0;
  return in.code == 127 ? 8 : in.code;
}

bool TerminalInputReader::PointerCell(int* row, int* column) const {
  if (!pointer_known_) return false;
  *row = pointer_row_;
  *column = pointer_column_;
  return true;
}

void TerminalInputReader::NotePointer(int row, int column) {
  pointer_known_ = row >= 1 && column >= 1;
  pointer_row_ = row;
  pointer_column_ = column;
}

TerminalInput TerminalInputReader::Press(int button, int row, int column, bool double_click) {
  // A second press of the same button on the same cell soon after the first.
  const auto now = std::chrono::steady_clock::now();
  if (!double_click && have_press_ && press_button_ == button && press_row_ == row &&
      press_column_ == column && now - press_time_ <= std::chrono::milliseconds(kDoubleClickMs)) {
    double_click = true;
  }
  have_press_ = !double_click;
  press_button_ = button;
  press_row_ = row;
  press_column_ = column;
  press_time_ = now;
  TerminalInput in;
  in.type = TerminalInput::Type::kPress;
  in.button = button;
  in.double_click = double_click;
  in.row = row;
  in.column = column;
  return in;
}

TerminalInput TerminalInputReader::FromCursesMouse() {
  TerminalInput in;
  in.type = TerminalInput::Type::kOther;
  MEVENT event;
  if (getmouse(&event) != OK) return in;
  in.row = event.y + 1;
  in.column = event.x + 1;
  NotePointer(in.row, in.column);
  const mmask_t state = event.bstate;
  if ((state & REPORT_MOUSE_POSITION) != 0) return in;  // motion only
  if ((state & BUTTON4_PRESSED) != 0) {
    in.type = TerminalInput::Type::kWheel;
    in.code = -1;
    return in;
  }
  if ((state & BUTTON5_PRESSED) != 0) {
    in.type = TerminalInput::Type::kWheel;
    in.code = 1;
    return in;
  }
  if ((state & (BUTTON1_PRESSED | BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED)) != 0) {
    return Press(1, in.row, in.column, (state & BUTTON1_DOUBLE_CLICKED) != 0);
  }
  if ((state & (BUTTON3_PRESSED | BUTTON3_CLICKED | BUTTON3_DOUBLE_CLICKED)) != 0) {
    return Press(3, in.row, in.column, (state & BUTTON3_DOUBLE_CLICKED) != 0);
  }
  if ((state & (BUTTON2_PRESSED | BUTTON2_CLICKED | BUTTON2_DOUBLE_CLICKED)) != 0) {
    return Press(2, in.row, in.column, false);
  }
  return in;  // a release
}

TerminalInput TerminalInputReader::FromReport(const MouseReport& report) {
  NotePointer(report.row, report.column);
  TerminalInput in;
  in.type = TerminalInput::Type::kOther;
  in.row = report.row;
  in.column = report.column;
  switch (ActionOf(report)) {
    case MouseAction::kPress:
      return Press(ButtonOf(report), report.row, report.column, false);
    case MouseAction::kWheelUp:
      in.type = TerminalInput::Type::kWheel;
      in.code = -1;
      return in;
    case MouseAction::kWheelDown:
      in.type = TerminalInput::Type::kWheel;
      in.code = 1;
      return in;
    default:
      return in;  // motion, a release
  }
}

TerminalInput TerminalInputReader::AfterEscape() {
  // What follows the ESC: (curses result, character) as read, to be put back when it turns out
  // not to belong to the ESC.
  std::vector<std::pair<int, wint_t>> read;
  std::string text;
  MouseReport report;
  std::size_t length = 0;
  EscapeSequenceParse parse = EscapeSequenceParse::kIncomplete;
  bool alt_wide = false;  // Alt with a character beyond ASCII
  while (parse == EscapeSequenceParse::kIncomplete) {
    // A lone Esc has already waited for what might follow it (curses's escape delay); the rest
    // of a sequence that has begun is on its way.
    wtimeout(stdscr, text.empty() ? 0 : kSequenceRestMs);
    wint_t ch = 0;
    const int result = wget_wch(stdscr, &ch);
    if (result == ERR) break;
    read.emplace_back(result, ch);
    // A key of its own, or a character no sequence holds (bytes beyond ASCII only as X10
    // coordinates); right after the ESC, such a character is Alt with it.
    if (result != OK || ch > 255 || (text.empty() && ch > 127)) {
      alt_wide = result == OK && text.empty();
      break;
    }
    text += static_cast<char>(ch);
    parse = ParseEscapeSequence(text, &report, &length);
  }
  TerminalInput in;
  in.type = TerminalInput::Type::kOther;
  std::size_t used = 0;  // of `read`
  switch (parse) {
    case EscapeSequenceParse::kIncomplete:
      // Cut short ("[" or "O" alone are Alt with that key): dropped. Nothing at all: Esc.
      used = alt_wide ? 1 : text.size();
      if (used == 0) {
        in.type = TerminalInput::Type::kChar;
        in.code = kEscapeKey;
      }
      break;
    case EscapeSequenceParse::kNotSequence:
      in.type = TerminalInput::Type::kChar;
      in.code = kEscapeKey;
      break;
    case EscapeSequenceParse::kMouse:
      used = length;
      in = FromReport(report);
      break;
    case EscapeSequenceParse::kUnknown:
      used = length;
      break;
  }
  // The input queue gives back first what was put back last.
  for (std::size_t i = read.size(); i > used; --i) {
    const auto& [result, ch] = read[i - 1];
    if (result == KEY_CODE_YES) {
      ungetch(static_cast<int>(ch));
    } else {
      unget_wch(static_cast<wchar_t>(ch));
    }
  }
  return in;
}

TerminalInput TerminalInputReader::Next(int timeout_ms) {
  wtimeout(stdscr, timeout_ms);
  wint_t ch = 0;
  const int result = wget_wch(stdscr, &ch);
  TerminalInput in;
  if (result == ERR) {
    // A terminal that hung up (its SIGHUP ignored, as under nohup) reads nothing for ever:
    // every wait would return at once and the program would spin.
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    if (::poll(&fd, 1, 0) > 0 && (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
      in.type = TerminalInput::Type::kHangUp;
    }
    return in;
  }
  if (result == KEY_CODE_YES) {
    if (ch == KEY_MOUSE) return FromCursesMouse();
    if (ch == KEY_RESIZE) {
      in.type = TerminalInput::Type::kResize;
      return in;
    }
    in.type = TerminalInput::Type::kKey;
    in.code = static_cast<int>(ch);
    return in;
  }
  if (ch == static_cast<wint_t>(kEscapeKey)) return AfterEscape();
  in.type = ch <= 255 ? TerminalInput::Type::kChar : TerminalInput::Type::kOther;
  in.code = static_cast<int>(ch);
  return in;
}

}  // namespace radikon
