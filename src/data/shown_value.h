#pragma once

#include <string>
#include <string_view>

namespace radikon {

// A value from an intakes file or the command line as a message shows it, so that what is
// wrong with it can be seen: a control byte as "\x1b" (as ShownText shows the data files' text),
// a character that prints as nothing or as a plain blank as "\ufeff" (the byte-order mark, the
// no-break space, the soft hyphen, C1 controls, zero-width and direction marks), and a byte that
// is not part of UTF-8 text as "\xb5" (a file saved in another encoding). All other text, UTF-8
// letters and signs such as "µ" too, stays as it is.
std::string ShownValue(std::string_view text);

// Why `text` cannot be shown as it is ("holds a control character", "holds a character that
// does not show", "is not UTF-8 text"), for the first such character; empty when ShownValue
// leaves it unchanged.
std::string_view HiddenCharacterProblem(std::string_view text);

}  // namespace radikon
