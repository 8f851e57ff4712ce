#pragma once

#include <string_view>

namespace radikon {

// The element's default lung absorption type ("F", "M" or "S") from the first two characters of
// the nuclide name, or " " when the element has none. Case-sensitive.
char DefaultAbsorptionType(std::string_view nuclide_name);

}  // namespace radikon
