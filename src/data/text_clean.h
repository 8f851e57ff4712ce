#pragma once

#include <string>
#include <string_view>

namespace radikon {

// Removes leading and trailing spaces (code 32) only; tabs and other characters stay.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// Every "|" becomes a space: the data files write blanks inside names and lines as bars.
std::string ReplaceBars(std::string_view text);

}  // namespace radikon
