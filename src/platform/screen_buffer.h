#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace radikon {

// One character cell of the console with its palette colours.
struct ScreenCell {
  char ch = ' ';
  int foreground = kBrightWhite;
  int background = kBlue;
  bool operator==(const ScreenCell&) const = default;
};

// The 97 x 44 console screen as the program writes it: cells, the colours in use and the cursor,
// rows and columns from 1. Both the terminal console (which draws it into curses) and the
// in-memory console of the tests (which reads it back) keep their screen here, so that what the
// tests see is what the terminal shows.
class ScreenBuffer {
 public:
  ScreenBuffer();

  // Moves the cursor; positions off the screen are taken to its nearest edge.
  void MoveTo(int row, int column);
  int Row() const { return row_; }
  int Column() const { return column_; }

  // Colours for what is written from now on (palette numbers 0..15).
  void SetColors(int foreground, int background);
  int Foreground() const { return foreground_; }
  int Background() const { return background_; }

  // Writes at the cursor. Writing the last column moves the cursor on to column 1 of the next
  // row at once, and past the bottom row the screen scrolls up one row.
  void Print(std::string_view text);
  // Column 1 of the next row, scrolling at the bottom.
  void EndLine();
  // Blanks the screen in the current colours; the cursor goes to the top left.
  void Clear();
  // Backspace over text typed at the cursor: blanks the cell before the cursor and moves the
  // cursor onto it. From column 1 that is the last column of the row above, where the text
  // wrapped from; at the top left there is nothing before the cursor and nothing changes.
  void EraseBack();

  const ScreenCell& CellAt(int row, int column) const;
  // The text of a row, trailing blanks removed.
  std::string RowText(int row) const;

  // Whether a row has changed since the last ForgetChanges: a terminal draws only those again.
  bool RowChanged(int row) const;
  void ForgetChanges();

 private:
  ScreenCell& At(int row, int column);
  void Put(char ch);
  void NewLine();
  void MarkAll();

  std::vector<ScreenCell> cells_;
  std::vector<bool> changed_rows_;
  int row_ = 1;
  int column_ = 1;
  int foreground_ = kBrightWhite;
  int background_ = kBlue;
};

// The longest line ReadLine takes; keys past it are ignored.
inline constexpr std::size_t kMaxTypedLineLength = 10000;

// One key typed into the line being read at the cursor, echoed on the screen. Enter ('\r' or
// '\n') ends the line and moves the cursor to column 1 of the next row; Backspace (8 or 127)
// takes back the last character, on the screen too (over a wrap if need be); characters 32..126
// and 160..255 are added; anything else is ignored. Returns true when the key ended the line.
bool ApplyLineKey(ScreenBuffer& screen, std::string* line, int key);

}  // namespace radikon
