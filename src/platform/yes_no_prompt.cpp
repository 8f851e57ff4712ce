#include "platform/yes_no_prompt.h"

#include <cctype>
#include <string>

namespace radikon {

bool AskYesNo(Console& console, std::string_view prompt, int row, int column, bool default_yes) {
  while (true) {
    console.MoveTo(row, column);
    console.Print(prompt);
    console.Print(default_yes ? " ([Y]/N) Y" : " (Y/[N]) N");
    console.MoveTo(console.Row(), console.Column() - 1);
    const std::string line = console.ReadLine();
    if (line.empty()) return default_yes;
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    const char answer = static_cast<char>(std::toupper(static_cast<unsigned char>(line[first])));
    if (answer == 'Y') return true;
    if (answer == 'N') return false;
  }
}

}  // namespace radikon
