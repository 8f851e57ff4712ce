#pragma once

// What follows an ESC that curses did not turn into a key: a mouse report, another control
// sequence (CSI or SS3) that the console has no use for, Alt with a key, or nothing that belongs
// to the ESC, which then is the Esc key.

#include <cstddef>
#include <string_view>

#include "platform/mouse_report.h"

namespace radikon {

enum class EscapeSequenceParse {
  kIncomplete,   // `after_esc` may still grow into a sequence
  kMouse,        // a mouse report, in `report`
  kUnknown,      // a whole sequence (or Alt with a key) to be dropped
  kNotSequence,  // the ESC stands alone: the Esc key
};

// `after_esc` is what followed ESC so far. For kMouse and kUnknown, `length` is how many of its
// bytes belong to the sequence; the rest is input of its own. For kNotSequence it is 0.
//   CSI: "[", parameter bytes 0x30-0x3F, intermediate bytes 0x20-0x2F, a final byte 0x40-0x7E;
//        "[<" b ";" x ";" y "M"/"m" is an SGR mouse report, "[M" and three bytes an X10 one.
//   SS3: "O", then a final byte 0x40-0x7E (some terminals put a modifier digit before it).
//   Any other byte but ESC: Alt with that key.
// A byte that cannot continue a sequence ends it: what came before is the sequence (an "O" or
// "[" alone is Alt with that key).
EscapeSequenceParse ParseEscapeSequence(std::string_view after_esc, MouseReport* report,
                                        std::size_t* length);

}  // namespace radikon
