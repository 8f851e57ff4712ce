#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace radikon {

// The console on a real terminal, drawn with curses: the 97 x 44 screen is kept in memory (a
// ScreenBuffer) and drawn centred on a terminal that holds it, or in part, following the cursor,
// on a smaller one (from 80 x 24; see TerminalDrawing), so that it can be drawn again whole after
// a resize. Mouse clicks, the wheel and pointer motion come from the terminal's mouse reporting.
// While the terminal is too small, a message asks for a larger one; giving up there (q or Esc)
// ends the program through QuitStatus, as a terminal that hangs up does. Only one may exist at a
// time, and only the main thread may use it. Everything it switches on in the terminal is
// switched off again on every way out (see terminal_restore.h).
class TerminalConsole final : public Console {
 public:
  // Starts curses on standard input and output; empty, with the reason in `problem`, when there
  // is no usable terminal.
  static std::unique_ptr<TerminalConsole> Open(std::string* problem);
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  void MoveTo(int row, int column) override;
  int Row() const override;
  int Column() const override;
  void Print(std::string_view text) override;
  void EndLine() override;
  void SetColors(int foreground, int background) override;
  void ShowCursor(bool visible) override;
  void Clear() override;
  std::string ReadLine() override;
  std::optional<std::string> ReadAnswer() override;
  void WaitForKey() override;
  void DiscardInput() override;
  std::optional<int> ListBox(const ListBoxRequest& request) override;
  ListBoxAnswer ChooseInListBox(const ListBoxRequest& request) override;
  bool ShowsUnicode() const override;
  // The lines over the whole terminal (not only the console's part of it), UTF-8 where the
  // locale has it; any key, a click or a resize ends it, and the console is drawn again.
  void ShowPicture(const std::vector<std::string>& lines) override;
  // A resize is drawn at once and reported as kResize. While the terminal is too small, this
  // waits for it to be enlarged; kQuit when the user gives up there instead.
  ConsoleEvent ReadEvent() override;
  void SetTitle(std::string_view title) override;
  void MessageBox(std::string_view text, std::string_view title) override;
  std::optional<int> QuitStatus() const override;
  ViewSize View() const override;

  // The console cell under the mouse pointer as of the input read so far (ReadEvent and
  // DiscardInput take in the motion reports); false while it is unknown or off the console.
  bool PointerCell(int* row, int* column) const;
  // Draws the whole screen again.
  void Redraw();
  // Leaves the full-screen mode (mouse reporting off, normal terminal) for a program that takes
  // the terminal, such as a pager or the data-file checker; Resume takes it back and redraws.
  void Suspend();
  void Resume();

 private:
  struct Impl;
  explicit TerminalConsole(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace radikon
