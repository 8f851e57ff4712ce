// Fuzzes the report template formatter: FormatTemplate, FormatNumber and FormatText.
//
// Input, by lines (LF): the first line is the template, each further line one value (at most
// six): "T" and a text, "N" and a number as text (read by NumberFromText), or "X" and the 16 hex
// digits of a double's bits (NaN, infinities, subnormals). Another first letter gives no value.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "data/number_text.h"
#include "data/template_format.h"

namespace {

using namespace radikon;

std::optional<TemplateValue> ValueOf(std::string_view line) {
  if (line.empty()) return std::nullopt;
  const std::string_view rest = line.substr(1);
  switch (line[0]) {
    case 'T':
      return TemplateValue(rest);
    case 'N':
      return TemplateValue(NumberFromText(rest));
    case 'X': {
      if (rest.size() < 16) return std::nullopt;
      std::uint64_t bits = 0;
      for (std::size_t i = 0; i < 16; ++i) {
        const char c = rest[i];
        const int v = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
        if (v < 0) return std::nullopt;
        bits = bits << 4 | static_cast<std::uint64_t>(v);
      }
      return TemplateValue(std::bit_cast<double>(bits));
    }
    default:
      return std::nullopt;
  }
}

// FormatTemplate takes an initializer list: the values are passed by their count.
std::string Format(std::string_view tmpl, const std::vector<TemplateValue>& v) {
  switch (v.size()) {
    case 0:
      return FormatTemplate(tmpl, {});
    case 1:
      return FormatTemplate(tmpl, {v[0]});
    case 2:
      return FormatTemplate(tmpl, {v[0], v[1]});
    case 3:
      return FormatTemplate(tmpl, {v[0], v[1], v[2]});
    case 4:
      return FormatTemplate(tmpl, {v[0], v[1], v[2], v[3]});
    case 5:
      return FormatTemplate(tmpl, {v[0], v[1], v[2], v[3], v[4]});
    default:
      return FormatTemplate(tmpl, {v[0], v[1], v[2], v[3], v[4], v[5]});
  }
}

// A number written into a lone numeric field reads back as the number, to the field's precision.
void CheckNumberField(int int_digits, int decimals, bool exponent, double x) {
  std::string tmpl(static_cast<std::size_t>(int_digits), '#');
  tmpl += '.';
  tmpl.append(static_cast<std::size_t>(decimals), '#');
  if (exponent) tmpl += "^^^^";
  const std::string out = FormatNumber(tmpl, x);
  if (!std::isfinite(x)) return;
  FUZZ_CHECK(out.size() >= tmpl.size());
  const double back = NumberFromText(out);
  if (exponent) {
    // The first "#" holds the sign, the others and the decimals are significant digits.
    const int lead = int_digits > 1 ? int_digits - 1 : (decimals == 0 ? 1 : 0);
    const int digits = lead + decimals;
    FUZZ_CHECK(out[0] == (x < 0 ? '-' : ' '));
    FUZZ_CHECK(std::fabs(back - x) <= std::fabs(x) * (0.5 * std::pow(10.0, 1 - digits) + 1e-15));
  } else if (std::fabs(x) < 1e15) {
    FUZZ_CHECK(std::fabs(back - x) <=
               0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + std::fabs(x) * 1e-15);
  }
}

// A text field of n blanks between backslashes holds n + 2 characters of the text, padded.
void CheckTextField(std::size_t blanks, std::string_view text) {
  std::string tmpl = "\\";
  tmpl.append(blanks, ' ');
  tmpl += '\\';
  std::string expected(text.substr(0, blanks + 2));
  expected.resize(blanks + 2, ' ');
  FUZZ_CHECK(FormatText(tmpl, text) == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t eol = input.find('\n');
  const std::string_view tmpl = input.substr(0, eol);
  std::vector<TemplateValue> values;
  for (std::size_t at = eol; at != std::string_view::npos && values.size() < 6;) {
    const std::size_t next = input.find('\n', at + 1);
    const auto value =
        ValueOf(input.substr(at + 1, next == std::string_view::npos ? next : next - at - 1));
    if (value) values.push_back(*value);
    at = next;
  }

  const std::string out = Format(tmpl, values);
  // No value: the template up to its first field.
  if (values.empty()) FUZZ_CHECK(tmpl.substr(0, out.size()) == out);
  // A template without fields is copied as it stands, whatever the values.
  if (tmpl.find_first_of("#\\") == std::string_view::npos &&
      tmpl.find(".#") == std::string_view::npos) {
    FUZZ_CHECK(out == tmpl);
  }

  // Lone fields of the sizes reports use, from the first two bytes, with every value given.
  if (size >= 2) {
    int int_digits = data[0] % 8;
    const int decimals = data[1] % 8;
    if (int_digits + decimals == 0) int_digits = 1;  // "." alone is no field
    const bool exponent = (data[0] & 0x80) != 0;
    for (const TemplateValue& v : values) {
      if (const auto* x = std::get_if<double>(&v)) {
        CheckNumberField(int_digits, decimals, exponent, *x);
      } else {
        CheckTextField(static_cast<std::size_t>(data[1] % 16), std::get<std::string_view>(v));
      }
    }
  }
  return 0;
}
