#pragma once

#include <string_view>

namespace radikon::filguard {

// True when the text is one decimal number and nothing else: an optional sign, digits with at
// most one decimal point, an optional exponent ("E" or "e", optional sign, digits). The reports
// refuse a value field that holds anything else, and so do the checks (the same rule,
// IsPlainNumber).
bool IsNumberText(std::string_view text);

}  // namespace radikon::filguard
