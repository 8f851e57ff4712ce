#include "platform/console.h"

namespace radikon {

void Console::PrintWarningLine(std::string_view text) {
  SetColors(kYellow, kBlue);
  PrintLine(text);
  SetColors(kBrightWhite, kBlue);
}

}  // namespace radikon
