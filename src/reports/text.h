#pragma once

#include <string>
#include <string_view>

#include "data/number_text.h"
#include "data/text_clean.h"

namespace radikon {

// A letter at the start of the text or after a non-letter becomes upper case, every other letter
// lower case: "R_MARROW" -> "R_Marrow", "LLI WALL" -> "Lli Wall", "ET1" -> "Et1".
std::string ProperCase(std::string_view text);

std::string Spaces(int n);
std::string Dashes(int n);

// Cut to `width` or padded with spaces to it.
std::string PadRight(std::string_view text, std::size_t width);

}  // namespace radikon
