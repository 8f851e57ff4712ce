#include "number_token.h"

#include "data/number_text.h"

namespace radikon::filguard {

// The reports refuse what this refuses: one rule for both.
bool IsNumberText(std::string_view text) {
  return IsPlainNumber(text);
}

}  // namespace radikon::filguard
