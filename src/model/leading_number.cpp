#include "model/leading_number.h"

#include <charconv>
#include <cmath>

#include "data/ascii.h"

namespace radikon {

namespace {

// The power of ten of the first significant digit of a decimal number's text ("0.0012" -3,
// "12e5" 6); `number` is the text from_chars has read, of a number that is not zero.
long DecimalOrder(std::string_view number) {
  std::size_t at = 0;
  if (at < number.size() && number[at] == '-') ++at;
  long order = 0;
  bool significant = false;
  long integer_digits = 0;
  long leading_fraction_zeros = 0;
  for (; at < number.size() && IsAsciiDigit(number[at]); ++at) {
    if (number[at] != '0') significant = true;
    if (significant) ++integer_digits;
  }
  if (at < number.size() && number[at] == '.') {
    for (++at; at < number.size() && IsAsciiDigit(number[at]); ++at) {
      if (!significant && number[at] == '0') ++leading_fraction_zeros;
      if (number[at] != '0') significant = true;
    }
  }
  order = integer_digits > 0 ? integer_digits - 1 : -(leading_fraction_zeros + 1);
  if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
    ++at;
    bool negative = false;
    if (at < number.size() && (number[at] == '-' || number[at] == '+')) {
      negative = number[at] == '-';
      ++at;
    }
    long exponent = 0;
    for (; at < number.size() && IsAsciiDigit(number[at]); ++at) {
      // Past a million the exact size no longer matters, only the sign.
      if (exponent < 1000000) exponent = exponent * 10 + (number[at] - '0');
    }
    order += negative ? -exponent : exponent;
  }
  return order;
}

}  // namespace

LeadingNumber ReadLeadingNumber(std::string_view text) {
  LeadingNumber number;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  number.length = static_cast<std::size_t>(end - text.data());
  if (error == std::errc::result_out_of_range) {
    // from_chars says the same of 1e400 and of 1e-400; which it is shows in the digits.
    number.status = DecimalOrder(text.substr(0, number.length)) < 0
                        ? LeadingNumber::Status::kTooSmall
                        : LeadingNumber::Status::kTooLarge;
    return number;
  }
  if (error != std::errc() || number.length == 0) {
    number.length = 0;
    return number;
  }
  number.value = value;
  number.status =
      std::isfinite(value) ? LeadingNumber::Status::kRead : LeadingNumber::Status::kNotFinite;
  return number;
}

}  // namespace radikon
