#pragma once

#include <string_view>

namespace radikon::filguard {

// True when the text is one decimal number and nothing else: an optional sign, digits with at
// most one decimal point, an optional exponent ("E" or "e", optional sign, digits). RADIKON reads
// anything else as far as it looks like a number, and a word as 0, without a complaint; the
// checks use this to catch such fields.
bool IsNumberText(std::string_view text);

}  // namespace radikon::filguard
