#include "platform/console.h"

#include <algorithm>
#include <string>

namespace radikon {

void Console::PrintWarningLine(std::string_view text) {
  SetColors(kYellow, kBlue);
  // A terminal narrower than the console shows its left columns only: a long warning goes on in
  // lines of their width, broken between words, the later ones indented.
  const std::size_t width =
      static_cast<std::size_t>(std::max(20, std::min(View().columns, kConsoleColumns) - 1));
  std::string_view rest = text;
  bool first = true;
  while (true) {
    const std::size_t room = first ? width : width - 2;
    if (!first) Print("  ");
    if (rest.size() <= room) {
      PrintLine(rest);
      break;
    }
    std::size_t cut = rest.rfind(' ', room);
    if (cut == std::string_view::npos || cut == 0) cut = room;
    PrintLine(rest.substr(0, cut));
    rest.remove_prefix(cut);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    first = false;
  }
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
