#pragma once

#include <string_view>

namespace radikon {

// What report logic needs of a console: its messages, line by line, and a wait until the user
// has read them. The terminal, the in-memory console and the batch command's standard error all
// give it; only the interactive program needs more (see Console).
class MessageConsole {
 public:
  virtual ~MessageConsole() = default;

  virtual void Print(std::string_view text) = 0;
  virtual void EndLine() = 0;
  // Waits for one key press or mouse click; at once where nobody reads (the batch command).
  virtual void WaitForKey() = 0;

  void PrintLine(std::string_view text) {
    Print(text);
    EndLine();
  }

  // A line asking for a key, then the wait: for messages that must stay on the screen until they
  // have been read. Where nobody reads (the batch command) neither the line nor the wait.
  virtual void PromptForKey(std::string_view prompt) {
    PrintLine(prompt);
    WaitForKey();
  }

  // A line the user should heed though the report goes on: in yellow where there are colours.
  virtual void PrintWarningLine(std::string_view text) { PrintLine(text); }
};

}  // namespace radikon
