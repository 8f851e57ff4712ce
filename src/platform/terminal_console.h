#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace radikon {

// The console on a real terminal, drawn with curses: the 97 x 44 screen is kept in memory and
// drawn into the terminal's top left corner, so that it can be drawn again whole after a resize.
// Mouse clicks, the wheel and pointer motion come from the terminal's mouse reporting. Only one
// may exist at a time, and only the main thread may use it. Everything it switches on in the
// terminal is switched off again on every way out (see terminal_restore.h).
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
  void WaitForKey() override;
  void DiscardInput() override;
  std::string ListBox(const ListBoxRequest& request) override;
  // A resize is drawn at once and reported as kResize; when the terminal became too small, the
  // caller may go on to WaitForUsableSize.
  ConsoleEvent ReadEvent() override;
  void SetTitle(std::string_view title) override;
  void MessageBox(std::string_view text, std::string_view title) override;

  // The console cell under the mouse pointer as of the input read so far (ReadEvent and
  // DiscardInput take in the motion reports); false while it is unknown or off the console.
  bool PointerCell(int* row, int* column) const;
  // Whether the terminal holds the whole 97 x 44 screen.
  bool SizeIsUsable() const;
  // While the terminal is too small: a line saying so, until the user enlarges it (true) or
  // gives up with q or Esc (false).
  bool WaitForUsableSize();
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
