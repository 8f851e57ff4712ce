#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace radikon {

// The element that `written` names, 1..103, or 0 for none: its symbol in any letter case ("Cs",
// "cs", "CS"; "H" or "H-" for a one-letter symbol) or its name in any letter case, as the
// screen spells it ("Cesium", "Aluminum", "Sulphur") or in the other common spelling
// ("caesium", "aluminium", "sulfur"). Blanks around are left out.
int ElementOfWritten(std::string_view written);

// The element names and symbols nearest to `written`, for a suggestion: "Cesium (Cs)".
std::vector<std::string> NearestElements(std::string_view written);

}  // namespace radikon
