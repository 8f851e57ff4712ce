#include "platform/console.h"

#include <algorithm>
#include <string>

namespace radikon {

void Console::PrintWarningLine(std::string_view text) {
  SetColors(kYellow, kBlue);
  PrintLine(text);
  SetColors(kBrightWhite, kBlue);
}

std::optional<std::string> Console::ReadAnswer() {
  std::string line = ReadLine();
  if (QuitStatus()) return std::nullopt;
  return line;
}

void Console::ShowPicture(const std::vector<std::string>& lines) {
  Clear();
  for (std::size_t i = 0; i < lines.size() && i < static_cast<std::size_t>(kConsoleRows); ++i) {
    MoveTo(static_cast<int>(i) + 1, 1);
    Print(lines[i].substr(0, kConsoleColumns - 1));
  }
  WaitForKey();
  Clear();
}

void ClearRows(Console& console, int first, int last) {
  first = std::max(first, 1);
  last = std::min(last, kConsoleRows);
  for (int row = first; row <= last; ++row) {
    console.MoveTo(row, 1);
    // Writing the last column of the bottom row would scroll the screen; that cell is always
    // blank, since the scroll that any write there makes leaves a new, empty bottom row.
    console.Print(
        std::string(static_cast<std::size_t>(kConsoleColumns - (row == kConsoleRows)), ' '));
  }
  console.MoveTo(std::clamp(first, 1, kConsoleRows), 1);
}

}  // namespace radikon
