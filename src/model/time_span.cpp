#include "model/time_span.h"

#include <array>
#include <charconv>
#include <cmath>

#include "data/shown_value.h"

namespace radikon {

namespace {

constexpr double kDay = 86400.0;

constexpr std::array<TimeUnit, 7> kUnits = {{
    {"us", 1e-6},
    {"ms", 1e-3},
    {"s", 1.0},
    {"m", 60.0},
    {"h", 3600.0},
    {"d", kDay},
    {"y", 365.25 * kDay},
}};

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Quoted(std::string_view text) {
  std::string quoted = "the time '";
  quoted += ShownValue(text);
  quoted += '\'';
  return quoted;
}

}  // namespace

std::span<const TimeUnit> TimeUnits() {
  return kUnits;
}

std::optional<double> SecondsPerUnit(std::string_view symbol) {
  for (const TimeUnit& unit : kUnits) {
    if (unit.symbol == symbol) return unit.seconds;
  }
  return std::nullopt;
}

std::string TimeUnitList() {
  std::string list;
  for (const TimeUnit& unit : kUnits) {
    if (!list.empty()) list += ", ";
    list += unit.symbol;
  }
  return list;
}

std::optional<TimeSpan> ParseTimeSpan(std::string_view written, std::string* problem) {
  const std::string_view text = Trimmed(written);
  if (text.empty()) {
    *problem = "no time given";
    return std::nullopt;
  }
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc::result_out_of_range || (error == std::errc() && !std::isfinite(number))) {
    *problem = Quoted(text) + " is not a finite number";
    return std::nullopt;
  }
  if (error != std::errc() || end == text.data()) {
    *problem = Quoted(text) + " does not begin with a number";
    return std::nullopt;
  }
  if (number < 0) {
    *problem = Quoted(text) + " is negative";
    return std::nullopt;
  }
  const std::string_view symbol = Trimmed(text.substr(static_cast<std::size_t>(end - text.data())));
  TimeSpan span;
  span.text = text;
  if (symbol.empty()) {
    if (number == 0) return span;  // no time is no time in any unit
    *problem = Quoted(text) + " has no unit (one of " + TimeUnitList() + ")";
    return std::nullopt;
  }
  const auto seconds = SecondsPerUnit(symbol);
  if (!seconds) {
    *problem = Quoted(text) + " has an unknown unit (one of " + TimeUnitList() + ")";
    return std::nullopt;
  }
  span.seconds = number * *seconds;
  if (!std::isfinite(span.seconds)) {
    *problem = Quoted(text) + " is too long to compute with";
    return std::nullopt;
  }
  return span;
}

std::optional<std::vector<TimeSpan>> ParseTimeList(std::string_view text, std::string* problem) {
  std::vector<TimeSpan> spans;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const auto span = ParseTimeSpan(
        text.substr(start, comma == std::string_view::npos ? comma : comma - start), problem);
    if (!span) return std::nullopt;
    spans.push_back(*span);
    if (comma == std::string_view::npos) return spans;
    start = comma + 1;
  }
}

}  // namespace radikon
