// What follows an ESC that curses left undecoded: a mouse report to use, a sequence or Alt with a
// key to drop whole (never an Esc, which closes boxes), or nothing that belongs to the ESC.
#include "platform/escape_sequence.h"

#include <gtest/gtest.h>

#include <string>

namespace radikon {
namespace {

TEST(EscapeSequenceTest, WholeSequencesAreDroppedOrUsedWithTheirLength) {
  const struct {
    std::string text;  // what followed ESC
    EscapeSequenceParse parse;
    std::size_t length;
  } cases[] = {
      {"[1;5P", EscapeSequenceParse::kUnknown, 5},  // Ctrl+F1 that the description lacks
      {"[200~", EscapeSequenceParse::kUnknown, 5},  // bracketed paste marks
      {"[201~", EscapeSequenceParse::kUnknown, 5},
      {"[I", EscapeSequenceParse::kUnknown, 2},      // focus in
      {"[O", EscapeSequenceParse::kUnknown, 2},      // focus out: a CSI, not an SS3
      {"[?1;2c", EscapeSequenceParse::kUnknown, 6},  // a device attributes answer
      {"[2 q", EscapeSequenceParse::kUnknown, 4},    // an intermediate byte
      {"[A", EscapeSequenceParse::kUnknown, 2},      // a cursor key curses did not know
      {"Ox", EscapeSequenceParse::kUnknown, 2},      // SS3
      {"OP", EscapeSequenceParse::kUnknown, 2},
      {"O5P", EscapeSequenceParse::kUnknown, 3},  // SS3 with a modifier
      {"x", EscapeSequenceParse::kUnknown, 1},    // Alt+x
      {"Q", EscapeSequenceParse::kUnknown, 1},
      {" ", EscapeSequenceParse::kUnknown, 1},
      {"\r", EscapeSequenceParse::kUnknown, 1},    // Alt+Enter
      {"\x7f", EscapeSequenceParse::kUnknown, 1},  // Alt+Backspace
      {"[<0;5;20M", EscapeSequenceParse::kMouse, 9},
      {"[<35;97;44m", EscapeSequenceParse::kMouse, 11},
      {"[M !5", EscapeSequenceParse::kMouse, 5},  // X10: press at column 1, row 21
      // A CSI that looks like a report but is none is still a whole sequence.
      {"[<35;5M", EscapeSequenceParse::kUnknown, 7},
      {"[<1;2;3;4M", EscapeSequenceParse::kUnknown, 10},
      // A byte that cannot continue a sequence ends it and is input of its own.
      {"[1;\033", EscapeSequenceParse::kUnknown, 3},
      {"[\r", EscapeSequenceParse::kUnknown, 1},  // Alt+[ and then Enter
      {"O\033", EscapeSequenceParse::kUnknown, 1},
      {"[2 1q", EscapeSequenceParse::kUnknown, 3},  // a parameter after an intermediate
      {"[M\x1f", EscapeSequenceParse::kUnknown, 2},
      {"\033", EscapeSequenceParse::kNotSequence, 0},  // Esc, then another ESC of its own
      {"\033[<35;5;20M", EscapeSequenceParse::kNotSequence, 0},
      {"[" + std::string(63, '1'), EscapeSequenceParse::kUnknown, 64},  // too long for any
  };
  for (const auto& c : cases) {
    MouseReport report;
    std::size_t length = 99;
    const std::string shown = c.text.substr(0, 12);
    ASSERT_EQ(ParseEscapeSequence(c.text, &report, &length), c.parse) << shown;
    EXPECT_EQ(length, c.length) << shown;
  }
}

TEST(EscapeSequenceTest, ReportsGiveTheirCell) {
  MouseReport report;
  std::size_t length = 0;
  ASSERT_EQ(ParseEscapeSequence("[<2;97;44M", &report, &length), EscapeSequenceParse::kMouse);
  EXPECT_EQ(ActionOf(report), MouseAction::kPress);
  EXPECT_EQ(ButtonOf(report), 3);
  EXPECT_EQ(report.column, 97);
  EXPECT_EQ(report.row, 44);
  ASSERT_EQ(ParseEscapeSequence("[M`%3", &report, &length), EscapeSequenceParse::kMouse);
  EXPECT_EQ(ActionOf(report), MouseAction::kWheelUp);  // 96 - 32 = 64
  EXPECT_EQ(report.column, 5);
  EXPECT_EQ(report.row, 19);
}

TEST(EscapeSequenceTest, BeginningsWaitForTheRest) {
  for (const std::string text :
       {"", "[", "[1", "[1;5", "[<35;5;2", "[M", "[M !", "[2 ", "O", "O5", "[?1;2"}) {
    MouseReport report;
    std::size_t length = 99;
    EXPECT_EQ(ParseEscapeSequence(text, &report, &length), EscapeSequenceParse::kIncomplete)
        << text;
  }
}

}  // namespace
}  // namespace radikon
