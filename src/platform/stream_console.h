#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "platform/console.h"

namespace radikon {

// The batch command's console: what reports print goes to a stream (standard error), one line
// per console line, each line that has text starting with `line_prefix` (the program's name, as
// command-line tools say who speaks); there is no screen, no keyboard, and key waits return at
// once. Typed answers never come from here: the batch command answers the dialogs from its
// options.
class StreamConsole final : public Console {
 public:
  explicit StreamConsole(std::ostream& out, std::string line_prefix = {})
      : out_(out), line_prefix_(std::move(line_prefix)) {}

  void MoveTo(int row, int column) override;
  int Row() const override { return row_; }
  int Column() const override { return column_; }
  void Print(std::string_view text) override;
  void EndLine() override;
  void SetColors(int, int) override {}
  void ShowCursor(bool) override {}
  void Clear() override {}
  std::string ReadLine() override { return {}; }
  void WaitForKey() override {}
  void PromptForKey(std::string_view) override {}
  // Standard error has no width: a warning stays one line, as scripts read it.
  void PrintWarningLine(std::string_view text) override { PrintLine(text); }
  void DiscardInput() override {}
  std::optional<int> ListBox(const ListBoxRequest&) override { return std::nullopt; }
  ConsoleEvent ReadEvent() override { return {}; }
  std::optional<int> QuitStatus() const override { return std::nullopt; }
  void SetTitle(std::string_view) override {}
  void MessageBox(std::string_view text, std::string_view) override {
    Print(text);
    EndLine();
  }

 private:
  std::ostream& out_;
  std::string line_prefix_;
  int row_ = 1;
  int column_ = 1;
};

}  // namespace radikon
