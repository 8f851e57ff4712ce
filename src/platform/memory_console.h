#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/console.h"

namespace radikon {

// An in-memory console for tests: scripted input goes in, the screen cells and the cursor come
// back out. It behaves like the terminal: writing wraps at the right edge, and the screen scrolls
// when the cursor passes the bottom row.
class MemoryConsole final : public Console {
 public:
  struct Cell {
    char ch = ' ';
    int foreground = kBrightWhite;
    int background = kBlue;
  };

  MemoryConsole();

  // Scripted input, consumed in order. A typed line is its characters followed by Enter.
  void TypeLine(std::string_view line);
  void PressKey(int key);
  // The answer the next list box gives (a row number or row text, or empty text for cancel).
  void AnswerListBox(std::string answer);
  // The same, with lines the user types once this list box has answered (the dialogs a chosen
  // data set opens), so that input dropped when the list box closes does not take them.
  void AnswerListBox(std::string answer, std::vector<std::string> then_typed);
  // An event for ReadEvent (keys typed with PressKey or TypeLine come out as key events too).
  void PushEvent(const ConsoleEvent& event);

  void MoveTo(int row, int column) override;
  int Row() const override { return row_; }
  int Column() const override { return column_; }
  void Print(std::string_view text) override;
  void EndLine() override;
  void SetColors(int foreground, int background) override;
  void ShowCursor(bool visible) override { cursor_visible_ = visible; }
  void Clear() override;
  std::string ReadLine() override;
  void WaitForKey() override;
  void DiscardInput() override {
    input_.clear();
    events_.clear();
  }
  std::string ListBox(const ListBoxRequest& request) override;
  ConsoleEvent ReadEvent() override;
  void SetTitle(std::string_view title) override { title_ = std::string(title); }
  void MessageBox(std::string_view text, std::string_view title) override {
    message_boxes_.emplace_back(std::string(text), std::string(title));
  }
  const std::string& Title() const { return title_; }
  // Whether scripted keys or events are still waiting to be read.
  bool HasPendingInput() const { return !input_.empty() || !events_.empty(); }
  // Every message box shown so far: (text, title).
  const std::vector<std::pair<std::string, std::string>>& MessageBoxes() const {
    return message_boxes_;
  }

  // The text of screen row `row` (1-based), trailing blanks removed.
  std::string RowText(int row) const;
  const Cell& CellAt(int row, int column) const;
  bool CursorVisible() const { return cursor_visible_; }
  int KeyWaits() const { return key_waits_; }
  // Every list box shown so far.
  const std::vector<ListBoxRequest>& ListBoxes() const { return list_boxes_; }
  // Every line of the screen that holds text, top to bottom.
  std::vector<std::string> NonEmptyRows() const;

  static constexpr int kEnter = '\r';
  static constexpr int kBackspace = 8;

 private:
  void NewLine();
  Cell& At(int row, int column);

  std::vector<Cell> cells_;
  int row_ = 1;
  int column_ = 1;
  int foreground_ = kBrightWhite;
  int background_ = kBlue;
  bool cursor_visible_ = true;
  int key_waits_ = 0;
  std::deque<int> input_;
  std::deque<std::pair<std::string, std::vector<std::string>>> list_box_answers_;
  std::deque<ConsoleEvent> events_;
  std::string title_;
  std::vector<std::pair<std::string, std::string>> message_boxes_;
  std::vector<ListBoxRequest> list_boxes_;
};

}  // namespace radikon
