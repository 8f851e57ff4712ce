#pragma once

#include <cstddef>
#include <string_view>

namespace radikon {

// A number at the start of what a user wrote ("2.5kBq", "1e-400s"), in the C locale's form
// (a point for the decimals, an optional exponent; no leading "+").
struct LeadingNumber {
  enum class Status {
    kRead,       // `value` holds it
    kNone,       // the text does not begin with a number
    kTooLarge,   // it is larger than a double holds (1e400)
    kTooSmall,   // it is not zero, but smaller than a double holds: it would read as 0 (1e-400)
    kNotFinite,  // "inf", "nan"
  };
  Status status = Status::kNone;
  double value = 0;
  std::size_t length = 0;  // the characters of the number
};

LeadingNumber ReadLeadingNumber(std::string_view text);

}  // namespace radikon
