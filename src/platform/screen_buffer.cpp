/*
 * Holds a screen of coloured characters with a cursor, and remembers which rows have changed since
 * ForgetChanges, so that a drawing routine can repaint just those. Single characters go through
 * Put, which marks their row, while scrolling and clearing mark every row. ApplyLineKey builds on
 * this to edit a typed line one key at a time, keeping the text and its echo in step.
 */
#include "platform/screen_buffer.h"

#include <algorithm>
#include <cstddef>

namespace radikon {

// All rows start out marked as changed, so a first drawing covers the whole screen.
ScreenBuffer::ScreenBuffer()
    : cells_(static_cast<std::size_t>(kConsoleRows * kConsoleColumns)),
      changed_rows_(static_cast<std::size_t>(kConsoleRows), true) {}

ScreenCell& ScreenBuffer::At(int row, int column) {
  // Row and column count from 1 and must be in range; nothing is checked here.
  return cells_[static_cast<std::size_t>((row - 1) * kConsoleColumns + (column - 1))];
}

const ScreenCell& ScreenBuffer::CellAt(int row, int column) const {
  return cells_[static_cast<std::size_t>((row - 1) * kConsoleColumns + (column - 1))];
}

void ScreenBuffer::MoveTo(int row, int column) {
  row_ = std::clamp(row, 1, kConsoleRows);
  column_ = std::clamp(column, 1, kConsoleColumns);
}

void ScreenBuffer::SetColors(int foreground, int background) {
  // Keeps the low four bits, so colours stay within 0 to 15: 17 becomes 1.
  foreground_ = foreground & 15;
  background_ = background & 15;
}

void ScreenBuffer::MarkAll() {
  std::fill(changed_rows_.begin(), changed_rows_.end(), true);
}

void ScreenBuffer::NewLine() {
  column_ = 1;
  if (row_ < kConsoleRows) {
    ++row_;
    return;
  }
  // Scroll up one row; the new bottom row takes the current colours.
  std::move(cells_.begin() + kConsoleColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kConsoleColumns, cells_.end(),
            ScreenCell{' ', foreground_, background_});
  // Each row now shows what stood below it, so none can be left out of the next drawing.
  MarkAll();
}

void ScreenBuffer::Put(char ch) {
  At(row_, column_) = ScreenCell{ch, foreground_, background_};
  // Marked even if the cell already held the same character and colours.
  changed_rows_[static_cast<std::size_t>(row_ - 1)] = true;
}

void ScreenBuffer::Print(std::string_view text) {
  for (const char c : text) {
    Put(c);
    if (column_ < kConsoleColumns) {
      ++column_;
    } else {
      NewLine();
    }
  }
}

void ScreenBuffer::EndLine() {
  NewLine();
}

void ScreenBuffer::Clear() {
  std::fill(cells_.begin(), cells_.end(), ScreenCell{' ', foreground_, background_});
  row_ = 1;
  column_ = 1;
  MarkAll();
}

// Steps back one cell, from column 1 to the last column of the row above, and blanks it. Put does
// not move the cursor, so it stays on the blanked cell, ready for the next character. At the top
// left corner nothing happens.
void ScreenBuffer::EraseBack() {
  if (column_ > 1) {
    --column_;
  } else if (row_ > 1) {
    --row_;
    column_ = kConsoleColumns;
  } else {
    return;
  }
  Put(' ');
}

std::string ScreenBuffer::RowText(int row) const {
  std::string text;
  for (int c = 1; c <= kConsoleColumns; ++c) text += CellAt(row, c).ch;
  const auto last = text.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

bool ScreenBuffer::RowChanged(int row) const {
  return changed_rows_[static_cast<std::size_t>(row - 1)];
}

void ScreenBuffer::ForgetChanges() {
  std::fill(changed_rows_.begin(), changed_rows_.end(), false);
}

// Returns true only for Enter; until then the caller passes the same line again with each key.
bool ApplyLineKey(ScreenBuffer& screen, std::string* line, int key) {
  if (key == '\r' || key == '\n') {
    screen.EndLine();
    return true;
  }
  if (key == 8 || key == 127) {
    // The cursor stands right after the last typed character however the text wrapped or
    // scrolled, so the cell before it is the one to blank.
    if (!line->empty()) {
      // Guarded by the line's length, so that backspace cannot eat into a prompt printed before
      // the typed text.
      line->pop_back();
      screen.EraseBack();
    }
    return false;
  }
  // Codes 128 to 159 are left out: they are control codes in Latin-1.
  const bool printable = (key >= 32 && key < 127) || (key >= 160 && key <= 255);
  // In a full line a further character is neither stored nor echoed, while backspace and Enter
  // still work.
  if (printable && line->size() < kMaxTypedLineLength) {
    const char c = static_cast<char>(key);
    *line += c;
    screen.Print(std::string_view(&c, 1));
  }
  return false;
}

}  // namespace radikon
