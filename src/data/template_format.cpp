#include "data/template_format.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <vector>

#include "data/number_text.h"

namespace radikon {

namespace {

enum class FieldKind { kText, kFixed, kExponent };

struct Field {
  FieldKind kind;
  std::size_t start;
  std::size_t length;
  int int_digits = 0;  // "#" before the point
  int decimals = 0;    // "#" after the point
  bool has_point = false;
};

// Finds the field that starts at position i, if one does.
bool FieldAt(std::string_view t, std::size_t i, Field* field) {
  if (t[i] == '\\') {
    std::size_t j = i + 1;
    while (j < t.size() && t[j] == ' ') ++j;
    if (j < t.size() && t[j] == '\\') {
      *field = Field{FieldKind::kText, i, j - i + 1};
      return true;
    }
    return false;
  }
  const bool starts_number = t[i] == '#' || (t[i] == '.' && i + 1 < t.size() && t[i + 1] == '#');
  if (!starts_number) return false;
  Field f{FieldKind::kFixed, i, 0};
  std::size_t j = i;
  while (j < t.size() && t[j] == '#') {
    ++f.int_digits;
    ++j;
  }
  if (j < t.size() && t[j] == '.' && (j + 1 >= t.size() || t[j + 1] == '#' || t[j + 1] == '^')) {
    f.has_point = true;
    ++j;
    while (j < t.size() && t[j] == '#') {
      ++f.decimals;
      ++j;
    }
  }
  if (t.substr(j, 4) == "^^^^") {
    f.kind = FieldKind::kExponent;
    j += 4;
  }
  f.length = j - i;
  *field = f;
  return true;
}

std::string FormatFixed(const Field& f, double x) {
  if (!std::isfinite(x)) return std::isnan(x) ? "nan" : (x < 0 ? "-inf" : "inf");
  // to_chars rounds the exact binary value to nearest, ties to even, as printf does. Room for
  // the 309 integer digits of the largest double, the point and every decimal asked for.
  std::string buf(320 + static_cast<std::size_t>(f.decimals), '\0');
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x),
                               std::chars_format::fixed, f.decimals);
  std::string digits(buf.data(), r.ec == std::errc() ? r.ptr : buf.data());
  if (!f.has_point) {
    // No point in the template: no point in the output (decimals is 0 here).
  } else if (f.decimals == 0) {
    digits += '.';
  }
  if (std::signbit(x) && x != 0) digits.insert(digits.begin(), '-');
  if (digits.size() < f.length) digits.insert(0, f.length - digits.size(), ' ');
  return digits;
}

std::string FormatExponent(const Field& f, double x) {
  if (!std::isfinite(x)) return std::isnan(x) ? "nan" : (x < 0 ? "-inf" : "inf");
  // The first "#" is the sign position; the rest hold leading digits of the mantissa.
  int lead = f.int_digits > 1 ? f.int_digits - 1 : 0;
  if (lead + f.decimals == 0) lead = 1;  // "#^^^^" still shows one digit
  const int significant = lead + f.decimals;
  std::string mantissa;
  int exponent = 0;
  if (x == 0) {
    mantissa.assign(static_cast<std::size_t>(significant), '0');
  } else {
    // Room for every significant digit asked for, the point and the exponent.
    std::string buf(static_cast<std::size_t>(significant) + 16, '\0');
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x),
                                 std::chars_format::scientific, significant - 1);
    const std::string_view s(buf.data(), static_cast<std::size_t>(r.ptr - buf.data()));
    const std::size_t e = s.find('e');
    for (std::size_t k = 0; k < e; ++k) {
      if (s[k] != '.') mantissa += s[k];
    }
    // to_chars puts one digit before its point; the template puts `lead` there.
    int written_exponent = 0;
    std::size_t p = e + 1;
    const bool negative = s[p] == '-';
    if (s[p] == '-' || s[p] == '+') ++p;
    std::from_chars(s.data() + p, s.data() + s.size(), written_exponent);
    exponent = (negative ? -written_exponent : written_exponent) - (lead - 1);
  }
  std::string out;
  out += (x < 0) ? '-' : ' ';
  out.append(mantissa, 0, static_cast<std::size_t>(lead));
  if (f.has_point) out += '.';
  out.append(mantissa, static_cast<std::size_t>(lead), std::string::npos);
  out += 'E';
  out += exponent < 0 ? '-' : '+';
  const std::string magnitude = std::to_string(std::abs(exponent));
  if (magnitude.size() < 2) out += '0';
  out += magnitude;
  return out;
}

std::string FormatField(const Field& f, std::string_view tmpl, const TemplateValue& value) {
  switch (f.kind) {
    case FieldKind::kText: {
      std::string text;
      if (const auto* s = std::get_if<std::string_view>(&value)) text = std::string(*s);
      text.resize(f.length, ' ');
      return text;
    }
    case FieldKind::kFixed:
    case FieldKind::kExponent: {
      double x = 0;
      if (const auto* d = std::get_if<double>(&value)) {
        x = *d;
      } else {
        x = NumberFromText(std::get<std::string_view>(value));
      }
      return f.kind == FieldKind::kFixed ? FormatFixed(f, x) : FormatExponent(f, x);
    }
  }
  return std::string(tmpl.substr(f.start, f.length));
}

}  // namespace

std::string FormatTemplate(std::string_view tmpl, std::initializer_list<TemplateValue> values) {
  std::string out;
  auto next = values.begin();
  bool used_a_field = false;
  while (true) {
    std::size_t i = 0;
    while (i < tmpl.size()) {
      Field f{};
      if (FieldAt(tmpl, i, &f)) {
        if (next == values.end()) return out;
        out += FormatField(f, tmpl, *next++);
        used_a_field = true;
        i += f.length;
      } else {
        out += tmpl[i++];
      }
    }
    // Another pass only when values remain and the template has fields to take them.
    if (next == values.end() || !used_a_field) return out;
  }
}

std::string FormatNumber(std::string_view tmpl, double value) {
  return FormatTemplate(tmpl, {value});
}

std::string FormatText(std::string_view tmpl, std::string_view text) {
  return FormatTemplate(tmpl, {text});
}

}  // namespace radikon
