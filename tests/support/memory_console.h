#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/screen_buffer.h"

namespace radikon {

// An in-memory console for tests: scripted input goes in, the screen cells and the cursor come
// back out. Its screen and its line editing are the terminal's own (ScreenBuffer), so a test of
// wrapping, scrolling or Backspace tests what the user sees.
class MemoryConsole final : public Console {
 public:
  using Cell = ScreenCell;

  // Scripted input, consumed in order. A typed line is its characters followed by Enter.
  void TypeLine(std::string_view line);
  void PressKey(int key);
  // The answer the next list box gives: the chosen row (from 1), or nullopt for Cancel.
  void AnswerListBox(std::optional<int> row);
  // The same, with lines the user types once this list box has answered (the dialogs a chosen
  // data set opens), so that input dropped when the list box closes does not take them.
  void AnswerListBox(std::optional<int> row, std::vector<std::string> then_typed);
  // The next list box ends with one of its action keys on `row` (ChooseInListBox).
  void AnswerListBoxWithKey(int row, int key);
  // An event for ReadEvent (keys typed with PressKey or TypeLine come out as key events too). A
  // kQuit event sets the quit status when it is read, and DiscardInput leaves it in place.
  void PushEvent(const ConsoleEvent& event);
  // The user gives up once the script has run out: a blocking call that finds no scripted input
  // quits with `status` instead of taking Enter, Cancel or a key.
  void QuitWhenScriptEnds(int status = 0) { quit_when_script_ends_ = status; }
  // Runs whenever a list box opens, before it gives its answer: to look at the screen as the
  // user sees it then, or to change what the next step finds on disk.
  void OnListBox(std::function<void(const ListBoxRequest&)> hook) {
    on_list_box_ = std::move(hook);
  }

  void MoveTo(int row, int column) override { screen_.MoveTo(row, column); }
  int Row() const override { return screen_.Row(); }
  int Column() const override { return screen_.Column(); }
  void Print(std::string_view text) override { screen_.Print(text); }
  void EndLine() override { screen_.EndLine(); }
  void SetColors(int foreground, int background) override {
    screen_.SetColors(foreground, background);
  }
  void ShowCursor(bool visible) override { cursor_visible_ = visible; }
  void Clear() override { screen_.Clear(); }
  std::string ReadLine() override;
  // As ReadLine, but a scripted Esc (PressKey(kEscape)) leaves the question, and so does the
  // end of the script.
  std::optional<std::string> ReadAnswer() override;
  void WaitForKey() override;
  void DiscardInput() override;
  std::optional<int> ListBox(const ListBoxRequest& request) override;
  ListBoxAnswer ChooseInListBox(const ListBoxRequest& request) override;
  bool ShowsUnicode() const override { return unicode_; }
  void SetShowsUnicode(bool unicode) { unicode_ = unicode; }
  // Keeps the picture (Pictures) and waits for a key as WaitForKey does; the screen stays.
  void ShowPicture(const std::vector<std::string>& lines) override;
  ConsoleEvent ReadEvent() override;
  void SetTitle(std::string_view title) override { title_ = std::string(title); }
  void MessageBox(std::string_view text, std::string_view title) override {
    message_boxes_.emplace_back(std::string(text), std::string(title));
  }
  std::optional<int> QuitStatus() const override { return quit_status_; }
  ViewSize View() const override { return view_; }
  // The terminal size the console pretends to be shown on (97 x 44 unless set).
  void SetView(ViewSize view) { view_ = view; }

  const std::string& Title() const { return title_; }
  // Whether scripted keys or events are still waiting to be read.
  bool HasPendingInput() const { return !input_.empty() || !events_.empty(); }
  // Every message box shown so far: (text, title).
  const std::vector<std::pair<std::string, std::string>>& MessageBoxes() const {
    return message_boxes_;
  }

  // The text of screen row `row` (1-based), trailing blanks removed.
  std::string RowText(int row) const { return screen_.RowText(row); }
  const Cell& CellAt(int row, int column) const { return screen_.CellAt(row, column); }
  bool CursorVisible() const { return cursor_visible_; }
  int KeyWaits() const { return key_waits_; }
  // Every list box shown so far.
  const std::vector<ListBoxRequest>& ListBoxes() const { return list_boxes_; }
  // Every picture shown so far.
  const std::vector<std::vector<std::string>>& Pictures() const { return pictures_; }
  // Every line of the screen that holds text, top to bottom.
  std::vector<std::string> NonEmptyRows() const;

  static constexpr int kEnter = '\r';
  static constexpr int kBackspace = 8;
  static constexpr int kEscape = 27;

 private:
  // The script has run out where the user would have to act: true when that is the user giving
  // up (QuitWhenScriptEnds), which sets the quit status.
  bool QuitAtScriptEnd();

  ScreenBuffer screen_;
  ViewSize view_{kConsoleRows, kConsoleColumns};
  bool cursor_visible_ = true;
  int key_waits_ = 0;
  std::deque<int> input_;
  struct ListBoxScript {
    std::optional<int> row;
    std::vector<std::string> then_typed;
    int key = 0;
  };
  std::deque<ListBoxScript> list_box_answers_;
  bool unicode_ = false;
  std::vector<std::vector<std::string>> pictures_;
  std::deque<ConsoleEvent> events_;
  std::optional<int> quit_when_script_ends_;
  std::optional<int> quit_status_;
  std::string title_;
  std::vector<std::pair<std::string, std::string>> message_boxes_;
  std::vector<ListBoxRequest> list_boxes_;
  std::function<void(const ListBoxRequest&)> on_list_box_;
};

}  // namespace radikon
