// Mouse reports that curses leaves undecoded (a terminal description that names X10 reports
// while the terminal sends SGR ones, as under screen and tmux).
#include "platform/mouse_report.h"

#include <gtest/gtest.h>

#include <string>

namespace radikon {
namespace {

// Builds the report as it looks after ESC. Each value is sent as one byte, raised by 32 to keep
// clear of control characters: code 0 at column 5, row 20 gives a blank, '%' (37) and '4' (52).
// Column 95 gives 127, the largest value a signed char holds.
std::string X10(int code, int column, int row) {
  std::string text = "[M";
  text += static_cast<char>(code + 32);
  text += static_cast<char>(column + 32);
  text += static_cast<char>(row + 32);
  return text;
}

// Covers both encodings. In the SGR form a final 'm' marks a release and the code still names the
// button; the X10 form has no such ending and uses code 3, which names none. Adding 32 to a code
// means motion, and 64 and 65 are the wheel.
TEST(MouseReportTest, CompleteReportsGiveTheCellAndWhatHappened) {
  const struct {
    std::string text;  // what followed ESC
    MouseAction action;
    int button;
    int column;
    int row;
  } cases[] = {
      {"[<0;5;20M", MouseAction::kPress, 1, 5, 20},
      {"[<2;97;44M", MouseAction::kPress, 3, 97, 44},
      {"[<1;3;4M", MouseAction::kPress, 2, 3, 4},
      {"[<0;5;20m", MouseAction::kRelease, 1, 5, 20},
      {"[<35;12;7M", MouseAction::kMotion, 0, 12, 7},
      {"[<32;12;7M", MouseAction::kMotion, 0, 12, 7},  // dragging with the left button
      {"[<64;1;1M", MouseAction::kWheelUp, 0, 1, 1},
      {"[<65;150;60M", MouseAction::kWheelDown, 0, 150, 60},
      {"[<66;1;1M", MouseAction::kOther, 0, 1, 1},  // sideways
      {X10(0, 5, 20), MouseAction::kPress, 1, 5, 20},
      {X10(2, 95, 44), MouseAction::kPress, 3, 95, 44},
      {X10(3, 5, 20), MouseAction::kRelease, 0, 5, 20},
      {X10(35, 1, 2), MouseAction::kMotion, 0, 1, 2},
      {X10(65, 1, 2), MouseAction::kWheelDown, 0, 1, 2},
  };
  for (const auto& c : cases) {
    MouseReport report;
    ASSERT_EQ(ParseMouseReport(c.text, &report), MouseReportParse::kComplete) << c.text;
    EXPECT_EQ(ActionOf(report), c.action) << c.text;
    // The button is compared for presses alone, so the button column in the other rows of the
    // table is not checked.
    if (c.action == MouseAction::kPress) {
      EXPECT_EQ(ButtonOf(report), c.button) << c.text;
    }
    EXPECT_EQ(report.column, c.column) << c.text;
    EXPECT_EQ(report.row, c.row) << c.text;
  }
}

// Text is incomplete while more bytes could still make it a report, and no mouse report once none
// could. An empty number, a missing or fourth number, a wrong final letter, a six-digit number or
// a byte after the end rules it out. In the X10 form, \x1f is 31, below the offset of 32, so it is
// rejected without waiting for the other two bytes.
TEST(MouseReportTest, BeginningsWaitAndOtherInputIsNoReport) {
  const struct {
    std::string text;
    MouseReportParse parse;
  } cases[] = {
      {"", MouseReportParse::kIncomplete},
      {"[", MouseReportParse::kIncomplete},
      {"[<", MouseReportParse::kIncomplete},
      {"[<35;5", MouseReportParse::kIncomplete},
      {"[<35;5;20", MouseReportParse::kIncomplete},
      {"[M", MouseReportParse::kIncomplete},
      {"[M" + std::string(2, '!'), MouseReportParse::kIncomplete},
      {"x", MouseReportParse::kNotMouse},   // Alt+x
      {"[A", MouseReportParse::kNotMouse},  // a cursor key curses did not know
      {"[<;5;20M", MouseReportParse::kNotMouse},
      {"[<35;;20M", MouseReportParse::kNotMouse},
      {"[<35;5;20;1M", MouseReportParse::kNotMouse},
      {"[<35;5M", MouseReportParse::kNotMouse},
      {"[<35;5;20X", MouseReportParse::kNotMouse},
      {"[<123456;5;20M", MouseReportParse::kNotMouse},
      {"[<35;5;20Mx", MouseReportParse::kNotMouse},
      {"[M\x1f", MouseReportParse::kNotMouse},
  };
  for (const auto& c : cases) {
    MouseReport report;
    EXPECT_EQ(ParseMouseReport(c.text, &report), c.parse) << c.text;
  }
}

}  // namespace
}  // namespace radikon
