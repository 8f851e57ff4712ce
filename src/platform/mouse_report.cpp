/*
 * Recognises a terminal mouse report in the characters received so far and sorts its button code
 * into an action. ParseMouseReport keeps no state: it reads the text from the start on every call,
 * handing the SGR form to ParseSgr and reading the fixed-length X10 form itself. The report is
 * meaningful only after kComplete.
 */
#include "platform/mouse_report.h"

#include <cstddef>

namespace radikon {
namespace {

constexpr int kMotion = 32;
constexpr int kWheel = 64;
// Longer numbers than this are no coordinates of a console that fits a terminal.
constexpr std::size_t kMaxDigits = 5;

MouseReportParse ParseSgr(std::string_view text, MouseReport* report) {
  int numbers[3] = {0, 0, 0};
  int index = 0;
  // Counts the digits of the current number, so that an empty one, as in "0;;5M", is refused.
  std::size_t digits = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      // The limit also keeps the sum below from overflowing: no number can exceed 99999.
      if (++digits > kMaxDigits) return MouseReportParse::kNotMouse;
      numbers[index] = numbers[index] * 10 + (c - '0');
    } else if (c == ';' && digits > 0 && index < 2) {
      ++index;
      digits = 0;
    } else if ((c == 'M' || c == 'm') && digits > 0 && index == 2) {
      // For "0;12;5M" this gives code 0, column 12, row 5, a press. The fields are filled before
      // the check for trailing characters, so they may change even when the answer is kNotMouse.
      report->code = numbers[0];
      report->column = numbers[1];
      report->row = numbers[2];
      report->release = c == 'm';
      return i + 1 == text.size() ? MouseReportParse::kComplete : MouseReportParse::kNotMouse;
    } else {
      return MouseReportParse::kNotMouse;
    }
  }
  return MouseReportParse::kIncomplete;
}

}  // namespace

MouseReportParse ParseMouseReport(std::string_view text, MouseReport* report) {
  if (text.empty()) return MouseReportParse::kIncomplete;
  if (text[0] != '[') return MouseReportParse::kNotMouse;
  if (text.size() == 1) return MouseReportParse::kIncomplete;
  if (text[1] == '<') return ParseSgr(text.substr(2), report);
  if (text[1] != 'M') return MouseReportParse::kNotMouse;
  // X10: three characters, each the value plus 32.
  for (const char c : text.substr(2)) {
    // Tested before the length, so that a control character ends the attempt at once instead of
    // leaving it incomplete.
    if (static_cast<unsigned char>(c) < 32) return MouseReportParse::kNotMouse;
  }
  if (text.size() < 5) return MouseReportParse::kIncomplete;
  if (text.size() > 5) return MouseReportParse::kNotMouse;
  report->code = static_cast<unsigned char>(text[2]) - 32;
  report->column = static_cast<unsigned char>(text[3]) - 32;
  report->row = static_cast<unsigned char>(text[4]) - 32;
  report->release = false;
  return MouseReportParse::kComplete;
}

MouseAction ActionOf(const MouseReport& report) {
  // Motion goes first because its low bits still carry a button: 35 would otherwise count as a
  // release and 32 as a press.
  if ((report.code & kMotion) != 0) return MouseAction::kMotion;
  if ((report.code & kWheel) != 0) {
    switch (report.code & 3) {
      case 0:
        return MouseAction::kWheelUp;
      case 1:
        return MouseAction::kWheelDown;
      default:
        return MouseAction::kOther;  // sideways
    }
  }
  if (report.release || (report.code & 3) == 3) return MouseAction::kRelease;
  return MouseAction::kPress;
}

}  // namespace radikon
