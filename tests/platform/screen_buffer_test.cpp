// The console screen both consoles keep: what the terminal draws is what these tests read.
#include "platform/screen_buffer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace radikon {
namespace {

// Text printed at column c reads back behind c - 1 spaces, so printing at column 95 expects
// Blanks(94) in front.
std::string Blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// One script run on a fresh screen of 44 rows by 97 columns, both counted from 1. Rows a case does
// not list go unchecked.
struct ScreenCase {
  const char* what;
  std::function<void(ScreenBuffer&)> act;
  int row;  // the cursor afterwards
  int column;
  // RowText leaves off trailing blanks, so an empty row is expected as "" and not as 97 spaces.
  std::vector<std::pair<int, std::string>> rows;  // row texts afterwards
};

TEST(ScreenBufferTest, WritingWrappingScrollingAndErasing) {
  const ScreenCase cases[] = {
      {"printing at the right edge wraps into the next row",
       [](ScreenBuffer& s) {
         s.MoveTo(5, 95);
         // A, B and C fill columns 95 to 97 of row 5; D and E land in columns 1 and 2 of row 6,
         // which leaves the cursor at column 3.
         s.Print("ABCDE");
       },
       6,
       3,
       {{5, Blanks(94) + "ABC"}, {6, "DE"}}},
      {"text ending in the last column leaves the cursor at the start of the next row",
       [](ScreenBuffer& s) {
         s.MoveTo(5, 90);
         // Eight letters from column 90 end exactly in column 97. The wrap happens at once, not
         // when the next character arrives, so the cursor is already at (6, 1).
         s.Print("ABCDEFGH");
       },
       6,
       1,
       {{5, Blanks(89) + "ABCDEFGH"}, {6, ""}}},
      {"printing past the bottom row scrolls the screen up",
       [](ScreenBuffer& s) {
         s.Print("top");
         s.MoveTo(2, 1);
         s.Print("second");
         s.MoveTo(44, 96);
         // X and Y fill row 44, and the screen scrolls before Z is placed: XY moves to row 43,
         // "second" from row 2 to row 1, and "top" is gone.
         s.Print("XYZ");
       },
       44,
       2,
       {{1, "second"}, {43, Blanks(95) + "XY"}, {44, "Z"}}},
      {"EndLine in the bottom row scrolls",
       [](ScreenBuffer& s) {
         s.MoveTo(44, 5);
         s.Print("last");
         s.EndLine();
       },
       44,
       1,
       {{43, Blanks(4) + "last"}, {44, ""}}},
      {"EndLine elsewhere goes to column 1 of the next row",
       [](ScreenBuffer& s) {
         s.MoveTo(3, 10);
         s.Print("Cs-137");
         s.EndLine();
       },
       4,
       1,
       {{3, Blanks(9) + "Cs-137"}}},
      {"erasing in a row blanks the cell before the cursor",
       [](ScreenBuffer& s) {
         s.Print("abc");
         s.EraseBack();
       },
       1,
       3,
       {{1, "ab"}}},
      {"erasing at column 1 after a wrap goes to the last column of the row above",
       [](ScreenBuffer& s) {
         s.MoveTo(5, 95);
         s.Print("ABC");
         s.EraseBack();
       },
       5,
       97,
       {{5, Blanks(94) + "AB"}, {6, ""}}},
      {"erasing after a wrap that scrolled goes to the row the text moved up to",
       [](ScreenBuffer& s) {
         s.MoveTo(44, 97);
         s.Print("Q");
         // The scroll took Q from row 44 to row 43 while the cursor went to (44, 1), so one step
         // back over the wrap still finds it.
         s.EraseBack();
       },
       43,
       97,
       {{43, ""}, {44, ""}}},
      {"at the top left there is nothing to erase",
       [](ScreenBuffer& s) {
         s.Print("x");
         s.MoveTo(1, 1);
         s.EraseBack();
       },
       1,
       1,
       {{1, "x"}}},
      {"Clear blanks everything and homes the cursor",
       [](ScreenBuffer& s) {
         s.MoveTo(10, 10);
         s.Print("text");
         s.MoveTo(44, 90);
         s.Print("more");
         s.Clear();
       },
       1,
       1,
       {{10, ""}, {44, ""}}},
      {"moves stay on the screen", [](ScreenBuffer& s) { s.MoveTo(99, 200); }, 44, 97, {}},
      {"moves before the first cell stay on the screen",
       [](ScreenBuffer& s) { s.MoveTo(0, -3); },
       1,
       1,
       {}},
  };
  for (const ScreenCase& c : cases) {
    ScreenBuffer screen;
    c.act(screen);
    EXPECT_EQ(screen.Row(), c.row) << c.what;
    EXPECT_EQ(screen.Column(), c.column) << c.what;
    for (const auto& [row, text] : c.rows) EXPECT_EQ(screen.RowText(row), text) << c.what;
  }
}

TEST(ScreenBufferTest, EveryCellKeepsTheColoursItWasWrittenIn) {
  ScreenBuffer screen;
  screen.Print("a");
  screen.SetColors(kYellow, kBlack);
  screen.Print("b");
  EXPECT_EQ(screen.CellAt(1, 1), (ScreenCell{'a', kBrightWhite, kBlue}));
  EXPECT_EQ(screen.CellAt(1, 2), (ScreenCell{'b', kYellow, kBlack}));
  EXPECT_EQ(screen.CellAt(1, 3), (ScreenCell{' ', kBrightWhite, kBlue}));  // untouched

  // An erased cell and the row scrolled in take the colours in use.
  screen.SetColors(kBlack, kBrightWhite);
  // The cursor is at column 3, so the b goes. Its cell takes the black on bright white now set,
  // not the colours the b was written in.
  screen.EraseBack();
  EXPECT_EQ(screen.CellAt(1, 2), (ScreenCell{' ', kBlack, kBrightWhite}));
  screen.MoveTo(44, 1);
  screen.EndLine();
  EXPECT_EQ(screen.CellAt(44, 97), (ScreenCell{' ', kBlack, kBrightWhite}));
  EXPECT_EQ(screen.CellAt(43, 1), (ScreenCell{' ', kBrightWhite, kBlue}));  // the old row 44

  // Clear fills the screen with the colours in use; they are palette numbers 0..15.
  screen.SetColors(kYellow + 16, kBlack + 32);
  // Numbers beyond the palette wrap around by sixteens: kYellow + 16 reads back as kYellow and
  // kBlack + 32 as kBlack.
  EXPECT_EQ(screen.Foreground(), kYellow);
  EXPECT_EQ(screen.Background(), kBlack);
  screen.Clear();
  EXPECT_EQ(screen.CellAt(1, 1), (ScreenCell{' ', kYellow, kBlack}));
  EXPECT_EQ(screen.CellAt(44, 97), (ScreenCell{' ', kYellow, kBlack}));
}

TEST(ScreenBufferTest, ChangedRowsAreWhatTheTerminalDrawsAgain) {
  ScreenBuffer screen;
  const auto changed = [&] {
    std::vector<int> rows;
    for (int r = 1; r <= kConsoleRows; ++r) {
      if (screen.RowChanged(r)) rows.push_back(r);
    }
    return rows;
  };
  EXPECT_EQ(changed().size(), static_cast<std::size_t>(kConsoleRows));  // nothing drawn yet
  // Forgetting between the steps lets a check see just the rows its own step marked.
  screen.ForgetChanges();
  EXPECT_TRUE(changed().empty());
  screen.MoveTo(3, 96);
  screen.Print("abc");  // wraps into row 4
  EXPECT_EQ(changed(), (std::vector<int>{3, 4}));
  screen.ForgetChanges();
  screen.MoveTo(10, 1);  // the cursor alone changes no cell
  screen.EndLine();
  EXPECT_TRUE(changed().empty());
  screen.MoveTo(44, 1);
  screen.EndLine();  // a scroll moves every row
  EXPECT_EQ(changed().size(), static_cast<std::size_t>(kConsoleRows));
  screen.ForgetChanges();
  screen.MoveTo(7, 2);
  // Cell (7, 1) was already blank in the same colours, and row 7 still counts as changed: an erase
  // marks its row even when it looks the same afterwards.
  screen.EraseBack();
  EXPECT_EQ(changed(), std::vector<int>{7});
  screen.ForgetChanges();
  screen.Clear();
  EXPECT_EQ(changed().size(), static_cast<std::size_t>(kConsoleRows));
}

struct LineCase {
  const char* what;
  std::string prompt;  // written before the typing, which starts right after it
  int start_row;
  int start_column;
  std::vector<int> keys;
  // What the last key returned, so a case that expects true has to end with Enter.
  bool entered;
  std::string line;
  int row;  // the cursor afterwards
  int column;
  std::vector<std::pair<int, std::string>> rows;
};

constexpr int kBs = 8;

TEST(ApplyLineKeyTest, TypingEchoesAndBackspaceTakesBackTheRightCell) {
  // In the case that scrolls, X and Y fill columns 96 and 97 of row 44, the wrap moves them up to
  // row 43, and Z goes to (44, 1). The first Backspace takes Z; the second crosses back to (43,
  // 97) and takes Y, leaving "X" in the line.
  const LineCase cases[] = {
      {"Backspace after a wrap erases the last character, in the next row",
       "",
       5,
       95,
       {'A', 'B', 'C', 'D', 'E', kBs},
       false,
       "ABCD",
       6,
       2,
       {{5, Blanks(94) + "ABC"}, {6, "D"}}},
      {"Backspace at column 1 goes back over the wrap",
       "",
       5,
       95,
       {'A', 'B', 'C', kBs},
       false,
       "AB",
       5,
       97,
       {{5, Blanks(94) + "AB"}, {6, ""}}},
      {"Backspace over a wrap that scrolled the screen",
       "",
       44,
       96,
       {'X', 'Y', 'Z', kBs, kBs},
       false,
       "X",
       43,
       97,
       {{43, Blanks(95) + "X"}, {44, ""}}},
      {"Enter ends the line at column 1 of the next row",
       "? ",
       3,
       3,
       {'5', '.', '5', '\r'},
       true,
       "5.5",
       4,
       1,
       {{3, "? 5.5"}}},
      {"a line feed is Enter too, and 127 a Backspace",
       "",
       3,
       1,
       {'a', 'b', 127, 'c', '\n'},
       true,
       "ac",
       4,
       1,
       {{3, "ac"}}},
      {"more Backspaces than characters leave the prompt",
       "> ",
       3,
       3,
       {'x', 'y', kBs, kBs, kBs},
       false,
       "",
       3,
       3,
       {{3, ">"}}},
      {"control characters, C1 codes and key codes type nothing",
       "",
       2,
       1,
       {7, 27, 0x85, 0x9f, 260, 'k'},
       false,
       "k",
       2,
       2,
       {{2, "k"}}},
      {"Latin-1 letters are typed",
       "",
       2,
       1,
       {0xe9, 0xff},
       false,
       "\xe9\xff",
       2,
       3,
       {{2, "\xe9\xff"}}},
  };
  for (const LineCase& c : cases) {
    ScreenBuffer screen;
    // Starts the prompt its own length before the typing column: for "? " and column 3 that is
    // column 1. The prompt has to fit in the row in front of the typing.
    screen.MoveTo(c.start_row, c.start_column - static_cast<int>(c.prompt.size()));
    screen.Print(c.prompt);
    ASSERT_EQ(screen.Column(), c.start_column) << c.what;
    std::string line;
    bool entered = false;
    // Line and screen go in together because a Backspace must shorten one and step the other back.
    // With the line empty it does neither, which keeps the prompt.
    for (const int key : c.keys) entered = ApplyLineKey(screen, &line, key);
    EXPECT_EQ(entered, c.entered) << c.what;
    EXPECT_EQ(line, c.line) << c.what;
    EXPECT_EQ(screen.Row(), c.row) << c.what;
    EXPECT_EQ(screen.Column(), c.column) << c.what;
    for (const auto& [row, text] : c.rows) EXPECT_EQ(screen.RowText(row), text) << c.what;
  }
}

TEST(ApplyLineKeyTest, ALineStopsGrowingAtItsLongest) {
  ScreenBuffer screen;
  std::string line;
  for (std::size_t i = 0; i < kMaxTypedLineLength + 5; ++i) ApplyLineKey(screen, &line, 'x');
  EXPECT_EQ(line.size(), kMaxTypedLineLength);
  ApplyLineKey(screen, &line, kBs);
  // The Backspace freed one place, so y is taken. The size would be the same had both keys been
  // ignored; the last character tells the two apart.
  ApplyLineKey(screen, &line, 'y');
  EXPECT_EQ(line.size(), kMaxTypedLineLength);
  EXPECT_EQ(line.back(), 'y');
}

}  // namespace
}  // namespace radikon
