#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace radikon::plot {

// Text on a terminal line, counted in display columns: every character of the plot's texts
// (Latin letters, digits, the braille cells, the box lines) takes one column, and an SGR colour
// sequence takes none.

// The columns `text` takes: one per UTF-8 character, none for ESC [ ... m sequences.
int DisplayColumns(std::string_view text);

// `text` made safe to print: control characters and malformed UTF-8 become '?', so a name read
// from a data file cannot move the cursor or change colours; with `ascii_only`, every character
// beyond ASCII becomes '?' too (a terminal in the C locale shows them as garbage).
std::string PrintableText(std::string_view text, bool ascii_only);

// The first `columns` characters of printable text (no colour sequences in it).
std::string FirstColumns(std::string_view printable, int columns);

// Printable text broken at spaces into lines of at most `columns` characters; a word longer
// than a line is cut.
std::vector<std::string> WrapToColumns(std::string_view printable, int columns);

// Printable text centred in `columns` (left-padded; nothing trails it).
std::string Centred(std::string_view printable, int columns);

}  // namespace radikon::plot
