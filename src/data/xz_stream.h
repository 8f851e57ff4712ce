#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace radikon {

// Unpacks an xz stream in memory. On a damaged or truncated stream returns nothing and says why
// in *reason.
std::optional<std::string> DecompressXz(std::string_view packed, std::string* reason);

}  // namespace radikon
