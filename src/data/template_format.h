#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace radikon {

// A value for a template field: a number for "#" fields, a text for "\  \" fields.
using TemplateValue = std::variant<double, std::string_view>;

// Fills a report template with values, one per field, in order; characters outside the fields
// are copied as they stand. Fields:
//   "\   \" (a backslash, n spaces, a backslash) and "\\": the text left-aligned in n + 2 (or 2)
//       characters, cut when longer, padded with spaces when shorter;
//   "###.##" (fixed form): the number rounded to as many decimals as there are "#" after the
//       point, right-aligned, "-" in front of a negative number, a single "0" before the point
//       when the integer part is 0;
//   "##.##^^^^" (exponent form): the first "#" holds the sign (space or "-"), the other "#"
//       before the point the leading digits of the mantissa (the first not zero), then the
//       decimals, "E", the exponent's sign and at least two exponent digits.
// Rounding is to nearest, ties to even, on the exact decimal value of the double. A number that
// needs more room than its field (a three-digit exponent, more integer digits) is written in
// full and widens the piece. When there are more values than fields, the template is used
// again from its start, and output stops at the first field that has no value.
std::string FormatTemplate(std::string_view tmpl, std::initializer_list<TemplateValue> values);

// Shorthands for the common single-field case.
std::string FormatNumber(std::string_view tmpl, double value);
std::string FormatText(std::string_view tmpl, std::string_view text);

}  // namespace radikon
