/*
 * Keeps a whole console in memory: queues hold scripted keys, events and list box answers, and one
 * flat vector holds the screen cells. Print writes at the cursor and leaves wrapping and scrolling
 * to NewLine; ReadLine echoes what it reads through the same Print. ReadEvent, ReadLine and
 * WaitForKey take from one key queue, so the order of calls decides which of them gets a key. None
 * of the readers blocks: with its queue empty, each returns a default at once.
 */
#include "platform/memory_console.h"

#include <algorithm>

namespace radikon {

MemoryConsole::MemoryConsole() : cells_(static_cast<std::size_t>(kConsoleRows * kConsoleColumns)) {}

void MemoryConsole::TypeLine(std::string_view line) {
  // Without the cast a byte from 128 up would be negative where char is signed, and ReadLine would
  // drop it: 0xE4 must be queued as 228, not -28.
  for (char c : line) input_.push_back(static_cast<unsigned char>(c));
  input_.push_back(kEnter);
}

void MemoryConsole::PressKey(int key) {
  input_.push_back(key);
}

void MemoryConsole::AnswerListBox(std::string answer) { AnswerListBox(std::move(answer), {}); }

void MemoryConsole::AnswerListBox(std::string answer, std::vector<std::string> then_typed) {
  list_box_answers_.emplace_back(std::move(answer), std::move(then_typed));
}

void MemoryConsole::PushEvent(const ConsoleEvent& event) {
  events_.push_back(event);
}

ConsoleEvent MemoryConsole::ReadEvent() {
  // Queued events come out before any typed key, whichever was scripted first.
  if (!events_.empty()) {
    ConsoleEvent event = events_.front();
    events_.pop_front();
    return event;
  }
  if (!input_.empty()) {
    ConsoleEvent event;
    event.kind = ConsoleEvent::Kind::kKey;
    event.key = input_.front();
    input_.pop_front();
    return event;
  }
  return {};
}

std::string MemoryConsole::ListBox(const ListBoxRequest& request) {
  list_boxes_.push_back(request);
  // No scripted answer left: cancel, so that a test cannot hang here.
  if (list_box_answers_.empty()) return {};
  // Taken out before pop_front destroys the element it lives in.
  auto [answer, typed] = std::move(list_box_answers_.front());
  list_box_answers_.pop_front();
  // Whatever the user typed before the box closed is gone; the new typing comes after.
  input_.clear();
  for (const auto& line : typed) TypeLine(line);
  return answer;
}

MemoryConsole::Cell& MemoryConsole::At(int row, int column) {
  // Cells lie row by row and positions count from 1, so row 2, column 1 is index kConsoleColumns.
  // Nothing is range-checked here; MoveTo and NewLine keep the cursor inside.
  return cells_[static_cast<std::size_t>((row - 1) * kConsoleColumns + (column - 1))];
}

const MemoryConsole::Cell& MemoryConsole::CellAt(int row, int column) const {
  return cells_[static_cast<std::size_t>((row - 1) * kConsoleColumns + (column - 1))];
}

void MemoryConsole::MoveTo(int row, int column) {
  row_ = std::clamp(row, 1, kConsoleRows);
  column_ = std::clamp(column, 1, kConsoleColumns);
}

void MemoryConsole::NewLine() {
  column_ = 1;
  if (row_ < kConsoleRows) {
    ++row_;
    return;
  }
  // Scroll up one row; the new bottom row takes the current colours.
  std::move(cells_.begin() + kConsoleColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kConsoleColumns, cells_.end(), Cell{' ', foreground_, background_});
}

void MemoryConsole::Print(std::string_view text) {
  for (char c : text) {
    At(row_, column_) = Cell{c, foreground_, background_};
    // The wrap comes with the last column, not with the next character: text that exactly fills a
    // row leaves the cursor on the following one, and an EndLine after it skips a further row.
    if (column_ < kConsoleColumns) {
      ++column_;
    } else {
      NewLine();
    }
  }
}

void MemoryConsole::EndLine() {
  NewLine();
}

void MemoryConsole::SetColors(int foreground, int background) {
  foreground_ = foreground;
  background_ = background;
}

void MemoryConsole::Clear() {
  std::fill(cells_.begin(), cells_.end(), Cell{' ', foreground_, background_});
  row_ = 1;
  column_ = 1;
}

std::string MemoryConsole::ReadLine() {
  std::string line;
  const int start_row = row_;
  const int start_column = column_;
  while (!input_.empty()) {
    const int key = input_.front();
    input_.pop_front();
    if (key == kEnter) {
      NewLine();
      return line;
    }
    if (key == kBackspace) {
      if (!line.empty()) {
        line.pop_back();
        MoveTo(start_row, start_column + static_cast<int>(line.size()));
        Print(" ");
        // Printing the blank moved the cursor on, so it has to be placed again.
        MoveTo(start_row, start_column + static_cast<int>(line.size()));
      }
      continue;
    }
    // Other control codes and keys from 256 up are consumed without any effect on the line or the
    // screen.
    if (key >= 32 && key < 256 && key != 127) {
      line += static_cast<char>(key);
      Print(std::string(1, static_cast<char>(key)));
    }
  }
  // The script ran out: treat it as Enter, so that a test cannot hang here.
  NewLine();
  return line;
}

void MemoryConsole::WaitForKey() {
  // Counted even when no key is queued, so the total is the number of waits asked for, not of keys
  // used.
  ++key_waits_;
  if (!input_.empty()) input_.pop_front();
}

std::string MemoryConsole::RowText(int row) const {
  std::string text;
  for (int c = 1; c <= kConsoleColumns; ++c) text += CellAt(row, c).ch;
  const auto last = text.find_last_not_of(' ');
  // A blank row gives an empty string, which is how NonEmptyRows knows to skip it.
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::vector<std::string> MemoryConsole::NonEmptyRows() const {
  std::vector<std::string> rows;
  for (int r = 1; r <= kConsoleRows; ++r) {
    std::string text = RowText(r);
    if (!text.empty()) rows.push_back(std::move(text));
  }
  return rows;
}

}  // namespace radikon
