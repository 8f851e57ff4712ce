#pragma once

// The terminal's mouse reports read from plain characters. curses decodes them itself only in
// the form the terminal description names (xterm-256color: SGR; screen and tmux: X10), while
// the console asks every terminal for SGR reports; whatever curses leaves undecoded comes here.

#include <string_view>

namespace radikon {

// One report: the button code as the terminal sends it (the low two bits the button, 0 left,
// 1 middle, 2 right, 3 released in X10; +32 pointer motion; +64 the wheel, 64 up and 65 down),
// and the cell, from 1.
struct MouseReport {
  int code = 0;
  int column = 0;
  int row = 0;
  bool release = false;  // SGR's final 'm'
};

enum class MouseReportParse { kIncomplete, kComplete, kNotMouse };

// `text` is what followed ESC so far: "[<" code ";" column ";" row, then "M" (press or motion)
// or "m" (release); or "[M" and three characters, each value plus 32. kIncomplete while `text`
// may still grow into a report.
MouseReportParse ParseMouseReport(std::string_view text, MouseReport* report);

// What a report means to the console.
enum class MouseAction { kMotion, kPress, kRelease, kWheelUp, kWheelDown, kOther };
MouseAction ActionOf(const MouseReport& report);
// The pressed button: 1 left, 2 middle, 3 right.
inline int ButtonOf(const MouseReport& report) {
  return (report.code & 3) + 1;
}

}  // namespace radikon
