#pragma once

#include <string_view>

#include "platform/console.h"

namespace radikon {

// Asks a yes/no question at (row, column): the prompt, then " ([Y]/N) Y" or " (Y/[N]) N" with
// the cursor on the default letter. Enter alone takes the default; otherwise the first
// non-blank character decides (Y or N, either case), and any other answer asks again at the
// same place.
bool AskYesNo(Console& console, std::string_view prompt, int row, int column, bool default_yes);

}  // namespace radikon
