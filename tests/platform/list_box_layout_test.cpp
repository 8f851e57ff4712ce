#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/list_box_layout.h"

namespace radikon {
namespace {

TEST(ListBoxLayoutTest, TabColumnsAlignAcrossRowsWithoutTabFreeLinesWideningThem) {
  const std::vector<std::string> aligned = AlignTabColumns({
      "H-3    \t Ext\t Int\t",
      "Cs-137 \t Ext\t\t Chain",
      " A group heading much longer than any first column",
      "\tIndented once",
      "\t\tIndented twice",
  });
  ASSERT_EQ(aligned.size(), 5u);
  EXPECT_EQ(aligned[0], "H-3       Ext   Int  ");
  EXPECT_EQ(aligned[1], "Cs-137    Ext         Chain");
  EXPECT_EQ(aligned[2], " A group heading much longer than any first column");
  // The first column is 7 wide: every second field starts at 9.
  EXPECT_EQ(aligned[3], std::string(9, ' ') + "Indented once");
  EXPECT_EQ(aligned[4], std::string(9 + 6, ' ') + "Indented twice");
}

TEST(ListBoxLayoutTest, LongListsScrollInsideABoxThatFitsTheConsole) {
  const ListBoxLayout layout = LayOutListBox(40, true, 100, 19, 2, 0);
  EXPECT_EQ(layout.box.height, kListBoxMaxHeight);
  EXPECT_EQ(layout.visible_rows, kListBoxMaxHeight - 4);
  EXPECT_EQ(layout.box.top, 2);
  EXPECT_EQ(layout.first_row, 5);  // frame, heading, rule
  EXPECT_EQ(layout.box.width, 44);
  EXPECT_EQ(layout.box.left, (kConsoleColumns - 44) / 2 + 1);
  // The highlight drags the view along only as far as it must.
  EXPECT_EQ(ScrollTop(0, 0, 32, 100), 0);
  EXPECT_EQ(ScrollTop(40, 0, 32, 100), 9);
  EXPECT_EQ(ScrollTop(20, 9, 32, 100), 9);
  EXPECT_EQ(ScrollTop(5, 9, 32, 100), 5);
  EXPECT_EQ(ScrollTop(99, 0, 32, 100), 68);
}

TEST(ListBoxLayoutTest, AskedForPlacesAreKeptOnTheConsole) {
  // Column 50 leaves no room for an 80-column box: it moves left to end at the last column.
  const ListBoxLayout wide = LayOutListBox(76, false, 3, 10, 40, 50);
  EXPECT_EQ(wide.box.Right(), kConsoleColumns);
  EXPECT_EQ(wide.box.Bottom(), kConsoleRows);
  EXPECT_EQ(wide.heading_row, 0);
  EXPECT_EQ(wide.first_row, wide.box.top + 1);
  // Rows wider than the console are cut, not the box.
  const ListBoxLayout huge = LayOutListBox(500, false, 3, 10, 32766, 32766);
  EXPECT_EQ(huge.box.left, 1);
  EXPECT_EQ(huge.box.width, kConsoleColumns);
  EXPECT_EQ(huge.text_width, kConsoleColumns - 4);
  EXPECT_GE(huge.button_column, huge.box.left + 1);
}

TEST(ListBoxLayoutTest, MessageTextWrapsAtBlanksAndKeepsItsOwnLineBreaks) {
  const std::string text = " To retain this information save the file in a folder of your choice.";
  EXPECT_EQ(WrapText(text, kMessageBoxTextWidth), std::vector<std::string>{text});
  EXPECT_EQ(WrapText("one two three\r\nfour", 7),
            (std::vector<std::string>{"one two", "three", "four"}));
  EXPECT_EQ(WrapText("abcdefghij kl", 4), (std::vector<std::string>{"abcd", "efgh", "ij", "kl"}));
  const MessageBoxLayout layout = LayOutMessageBox({text}, 26);
  EXPECT_EQ(layout.box.width, static_cast<int>(text.size()) + 4);
  EXPECT_EQ(layout.box.height, 5);
  EXPECT_EQ(layout.first_row, layout.box.top + 2);
}

// On a terminal of 80 x 24 the console shows in part (here rows 5..28, columns 1..80): the boxes
// stay inside that part, a long list scrolls in fewer rows, a message wraps narrower.
TEST(ListBoxLayoutTest, BoxesFitThePartOfTheConsoleTheTerminalShows) {
  const BoxRect view{5, 1, 24, 80};
  const auto inside = [&](const BoxRect& box) {
    return box.top >= view.top && box.Bottom() <= view.Bottom() && box.left >= view.left &&
           box.Right() <= view.Right();
  };
  // The data-set list: 22 rows, a heading, asked for at row 2, column 50.
  const ListBoxLayout sets = LayOutListBox(66, true, 22, 34, 2, 50, view);
  EXPECT_TRUE(inside(sets.box));
  EXPECT_EQ(sets.visible_rows, 24 - 4);
  EXPECT_EQ(sets.box.Right(), 80);  // as far right as it fits
  const ListBoxLayout huge = LayOutListBox(500, false, 3, 10, 0, 0, view);
  EXPECT_TRUE(inside(huge.box));
  EXPECT_EQ(huge.text_width, 80 - 4);
  const std::string text(150, 'x');
  const auto lines = WrapText(text + " " + text, MessageTextWidth(view));
  for (const std::string& line : lines) EXPECT_LE(line.size(), 76u);
  EXPECT_TRUE(inside(LayOutMessageBox(lines, 20, view).box));
  EXPECT_EQ(MessageTextWidth(), kMessageBoxTextWidth);
}

TEST(ListBoxLayoutTest, TypedTextJumpsToTheFirstRowItBeginsElseHolds) {
  const std::vector<std::string> rows = {
      "Cs-131    Ext  Int   No", "Cs-134    Ext  Int   No", "Cs-134m   Ext  Int   Yes",
      "Cs-137    Ext  Int   Yes", "    Mono dispersed", "    Poly dispersed - ICRP AMAD"};
  const struct {
    const char* typed;
    int row;
  } cases[] = {
      {"c", 0},       {"cs134", 1},   {"CS-134M", 2}, {"cs 137", 3},
      {"137", 3},     // no row begins with it: the first that holds it
      {"mono", 4},    {"poly", 5},    {"icrp", 5},    {"amadx", -1},
      {"", -1},       {"-", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(RowForTyped(rows, c.typed), c.row) << c.typed;
}

}  // namespace
}  // namespace radikon
