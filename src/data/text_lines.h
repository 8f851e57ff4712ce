#pragma once

#include <istream>
#include <optional>
#include <string>

namespace radikon {

// One line of a text file without its line end (CR LF, LF or a lone CR); empty at the end of
// the file.
std::optional<std::string> ReadTextLine(std::istream& in);

}  // namespace radikon
