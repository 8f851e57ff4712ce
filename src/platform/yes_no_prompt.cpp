#include "platform/yes_no_prompt.h"

#include <string>

#include "data/ascii.h"

namespace radikon {

bool AskYesNo(Console& console, std::string_view prompt, int row, int column, bool default_yes) {
  while (true) {
    // An answer typed before (and refused) goes with the rest of the row; the bottom row's last
    // cell is left alone, as writing it would scroll the screen.
    console.MoveTo(row, column);
    const int last = kConsoleColumns - (console.Row() == kConsoleRows ? 1 : 0);
    if (last >= console.Column()) {
      console.Print(std::string(static_cast<std::size_t>(last - console.Column() + 1), ' '));
    }
    console.MoveTo(row, column);
    console.Print(prompt);
    console.Print(default_yes ? " ([Y]/N) Y" : " (Y/[N]) N");
    console.MoveTo(console.Row(), console.Column() - 1);
    const std::string line = console.ReadLine();
    if (line.empty()) return default_yes;
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    const char answer = AsciiUpper(line[first]);
    if (answer == 'Y') return true;
    if (answer == 'N') return false;
  }
}

}  // namespace radikon
