/*
 * Checks an in-memory text screen of 44 rows by 97 columns, with rows and columns counted from 1,
 * by printing to it and reading back its rows, cells and cursor. Input is scripted: keys, lines,
 * events and list box answers are queued first, and the read calls then take them in order,
 * echoing typed text at the cursor. So a test has to queue its input before it reads, and an
 * exhausted script gives empty or absent answers rather than blocking. The later tests cover
 * giving up, a state that lasts once a read has met it.
 */
#include "support/memory_console.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace radikon {
namespace {

// The digits repeat every ten characters, so a wrap at the wrong column shows up as a shifted
// digit at the start of the next row.
std::string Digits(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += static_cast<char>('0' + i % 10);
  return text;
}

constexpr int kBack = MemoryConsole::kBackspace;

// Only queues the keys; their effect on the line and the screen appears when a later ReadLine
// takes them.
void Press(MemoryConsole& console, std::initializer_list<int> keys) {
  for (const int key : keys) console.PressKey(key);
}

// Of 100 characters, 97 fill row 1 and 3 go to row 2, which leaves the cursor in column 4.
TEST(MemoryConsoleTest, PrintWrapsAtTheRightEdge) {
  MemoryConsole console;
  const std::string text = Digits(100);
  console.Print(text);
  EXPECT_EQ(console.RowText(1), text.substr(0, 97));
  EXPECT_EQ(console.RowText(2), text.substr(97));
  EXPECT_EQ(console.Row(), 2);
  EXPECT_EQ(console.Column(), 4);
}

// The wrap happens as soon as column 97 is filled, not when the next character arrives. An EndLine
// after such text would therefore start from row 6 already.
TEST(MemoryConsoleTest, TextEndingInTheLastColumnMovesTheCursorToTheNextRow) {
  MemoryConsole console;
  console.MoveTo(5, 90);
  console.Print("ABCDEFGH");  // columns 90..97
  EXPECT_EQ(console.RowText(5), std::string(89, ' ') + "ABCDEFGH");
  EXPECT_EQ(console.Row(), 6);
  EXPECT_EQ(console.Column(), 1);
  EXPECT_EQ(console.RowText(6), "");
}

TEST(MemoryConsoleTest, EndLineGoesToColumnOneOfTheNextRow) {
  MemoryConsole console;
  console.MoveTo(3, 10);
  console.PrintLine("Cs-137");
  EXPECT_EQ(console.Row(), 4);
  EXPECT_EQ(console.Column(), 1);
  console.Print("next");
  // The list skips the two untouched rows above and keeps leading blanks: nine of them stand for
  // columns 1 to 9.
  EXPECT_EQ(console.NonEmptyRows(), (std::vector<std::string>{"         Cs-137", "next"}));
}

// EndLine in row 44 has no row to go to, so the contents move up by one: "top" is lost, "second"
// goes from row 2 to row 1, and the cursor stays in row 44.
TEST(MemoryConsoleTest, ScrollsUpPastTheBottomRow) {
  MemoryConsole console;
  console.Print("top");
  console.MoveTo(2, 1);
  console.Print("second");
  console.MoveTo(44, 1);
  console.SetColors(kYellow, kBlack);
  console.Print("bottom");
  console.EndLine();
  EXPECT_EQ(console.Row(), 44);
  EXPECT_EQ(console.Column(), 1);
  EXPECT_EQ(console.RowText(1), "second");
  EXPECT_EQ(console.RowText(43), "bottom");
  EXPECT_EQ(console.RowText(44), "");
  // The new bottom row takes the colours in use.
  EXPECT_EQ(console.CellAt(44, 1).foreground, kYellow);
  EXPECT_EQ(console.CellAt(44, 97).background, kBlack);
  // Colours move up together with their text, so the yellow of "bottom" is now found in row 43.
  EXPECT_EQ(console.CellAt(43, 1).foreground, kYellow);
}

// X and Y take columns 96 and 97. Filling the last cell scrolls at once, so XY is already in row
// 43 when Z is written to column 1 of the emptied row 44.
TEST(MemoryConsoleTest, WrapInTheBottomRowScrolls) {
  MemoryConsole console;
  console.MoveTo(44, 96);
  console.Print("XYZ");
  EXPECT_EQ(console.RowText(43), std::string(95, ' ') + "XY");
  EXPECT_EQ(console.RowText(44), "Z");
  EXPECT_EQ(console.Row(), 44);
  EXPECT_EQ(console.Column(), 2);
}

TEST(MemoryConsoleTest, LongTextScrollsTheWholeScreen) {
  MemoryConsole console;
  for (int line = 1; line <= 50; ++line) console.PrintLine("line " + std::to_string(line));
  // 50 lines and the empty row the cursor stands in: the last 43 lines stay.
  EXPECT_EQ(console.RowText(1), "line 8");
  EXPECT_EQ(console.RowText(43), "line 50");
  EXPECT_EQ(console.RowText(44), "");
  EXPECT_EQ(console.NonEmptyRows().size(), 43u);
}

// Positions outside the screen are clamped to the nearest edge, each coordinate by itself, instead
// of being refused.
TEST(MemoryConsoleTest, MoveToStaysOnTheScreen) {
  MemoryConsole console;
  console.MoveTo(0, 0);
  EXPECT_EQ(console.Row(), 1);
  EXPECT_EQ(console.Column(), 1);
  console.MoveTo(99, 200);
  EXPECT_EQ(console.Row(), 44);
  EXPECT_EQ(console.Column(), 97);
}

// SetColors affects only what is printed afterwards. The first and third cells show the colours a
// new console starts with, bright white on blue.
TEST(MemoryConsoleTest, ColoursGoWithTheText) {
  MemoryConsole console;
  console.Print("a");
  console.SetColors(kYellow, kBlue);
  console.Print("b");
  EXPECT_EQ(console.CellAt(1, 1).foreground, kBrightWhite);
  EXPECT_EQ(console.CellAt(1, 1).background, kBlue);
  EXPECT_EQ(console.CellAt(1, 2).foreground, kYellow);
  EXPECT_EQ(console.CellAt(1, 3).foreground, kBrightWhite);  // untouched cell
}

TEST(MemoryConsoleTest, ClearBlanksTheScreenInTheCurrentColours) {
  MemoryConsole console;
  console.MoveTo(10, 10);
  console.Print("text");
  console.SetColors(kBrightWhite, kBlack);
  console.Clear();
  EXPECT_TRUE(console.NonEmptyRows().empty());
  EXPECT_EQ(console.Row(), 1);
  EXPECT_EQ(console.Column(), 1);
  EXPECT_EQ(console.CellAt(10, 10).ch, ' ');
  EXPECT_EQ(console.CellAt(10, 10).background, kBlack);
  EXPECT_EQ(console.CellAt(44, 97).background, kBlack);
}

// A warning keeps to the columns the terminal shows, broken between words, in yellow; a word
// longer than a whole line is cut.
TEST(MemoryConsoleTest, WarningLinesKeepToTheView) {
  // The text is 84 characters long, so it fits the 97 columns of a full console but not a view of
  // 80.
  const std::string warning =
      "Warning: AMAD 50 um is above ICRP66.TXT (0.001 to 20 um): values of its 20 um column";
  MemoryConsole wide;
  wide.PrintWarningLine(warning);
  EXPECT_EQ(wide.NonEmptyRows(), std::vector<std::string>{warning});
  MemoryConsole narrow;
  narrow.SetView({24, 80});
  narrow.PrintWarningLine(warning);
  EXPECT_EQ(narrow.NonEmptyRows(),
            (std::vector<std::string>{
                "Warning: AMAD 50 um is above ICRP66.TXT (0.001 to 20 um): values of its 20 um",
                "  column"}));
  // A continuation line is indented by two blanks, so column 3 holds the first letter of "column".
  EXPECT_EQ(narrow.CellAt(2, 3).foreground, kYellow);
  EXPECT_EQ(narrow.Row(), 3);
  MemoryConsole one_word;
  one_word.SetView({24, 80});
  one_word.PrintWarningLine(std::string(100, 'x'));
  // Lines stop at 79 characters in a view of 80 columns, so the 100 characters split into 79 and
  // 21. The second line's indent comes on top of its 21.
  EXPECT_EQ(one_word.NonEmptyRows(),
            (std::vector<std::string>{std::string(79, 'x'), "  " + std::string(21, 'x')}));
}

// Esc leaves a question read with ReadAnswer; ReadLine takes no notice of it.
TEST(MemoryConsoleTest, EscLeavesAnAnswer) {
  MemoryConsole console;
  console.TypeLine("1.5");
  console.PressKey('2');
  console.PressKey(MemoryConsole::kEscape);
  console.TypeLine("3");
  EXPECT_EQ(console.ReadAnswer(), std::optional<std::string>("1.5"));
  // The 2 typed before Esc is thrown away with the question; were it left in the queue, the next
  // read would return "23".
  EXPECT_EQ(console.ReadAnswer(), std::nullopt);
  EXPECT_EQ(console.ReadLine(), "3");
  // A script that has run out leaves the question too, rather than answer it.
  EXPECT_EQ(console.ReadAnswer(), std::nullopt);
}

// Both lines are queued up front, yet each read takes just one, up to its Enter, and echoes it
// where the cursor then stands.
TEST(MemoryConsoleTest, ReadLineEchoesAndEndsTheRow) {
  MemoryConsole console;
  console.MoveTo(3, 1);
  console.Print("AMAD (um)? ");
  console.TypeLine("5.5");
  console.TypeLine("second");
  EXPECT_EQ(console.ReadLine(), "5.5");
  EXPECT_EQ(console.RowText(3), "AMAD (um)? 5.5");
  EXPECT_EQ(console.Row(), 4);
  EXPECT_EQ(console.Column(), 1);
  EXPECT_EQ(console.ReadLine(), "second");
  EXPECT_EQ(console.RowText(4), "second");
}

TEST(MemoryConsoleTest, BackspaceEditsTheLineAndTheScreen) {
  MemoryConsole console;
  console.MoveTo(3, 1);
  console.Print("> ");
  Press(console, {'a', 'b', 'c', kBack, 'd', MemoryConsole::kEnter});
  EXPECT_EQ(console.ReadLine(), "abd");
  EXPECT_EQ(console.RowText(3), "> abd");

  // More Backspaces than characters: the prompt stays.
  console.Print("> ");
  // Three of the five Backspaces erase x, y and z; the other two find the line empty and must not
  // eat into the "> " printed before the read.
  Press(console, {'x', 'y', 'z', kBack, kBack, kBack, kBack, kBack, 'q', MemoryConsole::kEnter});
  EXPECT_EQ(console.ReadLine(), "q");
  EXPECT_EQ(console.RowText(4), "> q");
}

TEST(MemoryConsoleTest, BackspaceLeavesTheErasedCellsBlank) {
  MemoryConsole console;
  console.Print("? ");
  Press(console, {'1', '2', '3', kBack, kBack, MemoryConsole::kEnter});
  EXPECT_EQ(console.ReadLine(), "1");
  EXPECT_EQ(console.RowText(1), "? 1");
}

TEST(MemoryConsoleTest, BackspaceAfterAWrapErasesTheLastTypedCell) {
  // The typing wraps at the right edge; Backspace takes back the cell in the next row, and then
  // goes back over the wrap into the last column of the row above.
  MemoryConsole console;
  console.MoveTo(5, 95);
  // A, B and C fill columns 95 to 97 of row 5, D and E wrap to row 6, and Backspace removes E.
  // Enter then ends row 6, so the cursor lands in row 7.
  Press(console, {'A', 'B', 'C', 'D', 'E', kBack, MemoryConsole::kEnter});
  EXPECT_EQ(console.ReadLine(), "ABCD");
  EXPECT_EQ(console.RowText(5), std::string(94, ' ') + "ABC");
  EXPECT_EQ(console.RowText(6), "D");
  EXPECT_EQ(console.Row(), 7);
  EXPECT_EQ(console.Column(), 1);

  console.MoveTo(10, 95);
  // C fills column 97 and the cursor moves to row 11. The first Backspace must return to row 10 to
  // erase C, the second erases B, and x takes its place in column 96.
  Press(console, {'A', 'B', 'C', kBack, kBack, 'x', MemoryConsole::kEnter});
  EXPECT_EQ(console.ReadLine(), "Ax");
  EXPECT_EQ(console.RowText(10), std::string(94, ' ') + "Ax");
  EXPECT_EQ(console.RowText(11), "");
}

// A line without Enter is returned as far as it was typed. Both reads end their row, even the
// empty one, which brings the cursor from row 1 to row 3.
TEST(MemoryConsoleTest, ReadLineReturnsWhenTheScriptRunsOut) {
  MemoryConsole console;
  console.PressKey('7');
  EXPECT_EQ(console.ReadLine(), "7");
  EXPECT_EQ(console.ReadLine(), "");
  EXPECT_EQ(console.Row(), 3);
}

TEST(MemoryConsoleTest, WaitForKeyCountsAndConsumesOneKey) {
  MemoryConsole console;
  console.PressKey('x');
  console.TypeLine("7");
  console.WaitForKey();
  EXPECT_EQ(console.KeyWaits(), 1);
  EXPECT_EQ(console.ReadLine(), "7");
  console.WaitForKey();  // nothing scripted: counted, and does not block
  EXPECT_EQ(console.KeyWaits(), 2);
}

TEST(MemoryConsoleTest, DiscardInputDropsWhatIsWaiting) {
  MemoryConsole console;
  console.TypeLine("typed ahead");
  console.DiscardInput();
  EXPECT_EQ(console.ReadLine(), "");
}

TEST(MemoryConsoleTest, OnceTheUserGivesUpEveryWaitReturnsAtOnce) {
  MemoryConsole console;
  ConsoleEvent quit;
  quit.kind = ConsoleEvent::Kind::kQuit;
  quit.exit_status = 0;
  console.PushEvent(quit);
  // The quit event survives the discard, but QuitStatus stays empty until a read actually reaches
  // the event.
  console.DiscardInput();  // giving up is no typing that may be dropped
  EXPECT_FALSE(console.QuitStatus().has_value());
  EXPECT_EQ(console.ReadEvent().kind, ConsoleEvent::Kind::kQuit);
  EXPECT_EQ(console.QuitStatus(), 0);

  // Input still scripted is not taken any more.
  console.TypeLine("typed");
  // The queued answer must stay unused: the list box returns nothing and is not even recorded
  // among the boxes shown.
  console.AnswerListBox(1);
  EXPECT_EQ(console.ReadLine(), "");
  EXPECT_EQ(console.ListBox(ListBoxRequest{}), std::nullopt);
  EXPECT_TRUE(console.ListBoxes().empty());
  const ConsoleEvent again = console.ReadEvent();
  EXPECT_EQ(again.kind, ConsoleEvent::Kind::kQuit);
  EXPECT_EQ(again.exit_status, 0);
}

TEST(MemoryConsoleTest, AScriptCanEndWithTheUserGivingUp) {
  MemoryConsole console;
  // The status takes effect only when a read finds the script empty. The line queued afterwards is
  // still delivered, and the second ReadLine is the one that gives up with 129.
  console.QuitWhenScriptEnds(129);
  console.TypeLine("7");
  EXPECT_EQ(console.ReadLine(), "7");
  EXPECT_FALSE(console.QuitStatus().has_value());
  EXPECT_EQ(console.ReadLine(), "");
  EXPECT_EQ(console.QuitStatus(), 129);
  EXPECT_EQ(console.ReadEvent().exit_status, 129);
}

}  // namespace
}  // namespace radikon
