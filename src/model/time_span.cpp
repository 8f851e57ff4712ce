/*
 * Turns written times such as "10 min" into seconds and explains in words why a text is refused.
 * One table of units drives the lookup, the list in the messages and the conversion. Parsing trims
 * the text, reads the leading number, takes what is left as the unit symbol and multiplies,
 * checking the range both before and after the multiplication. A list is cut at its commas and
 * each item goes through the same parser, until the first failure ends it.
 */
#include "model/time_span.h"

#include <array>
#include <cmath>

#include "data/shown_value.h"
#include "model/leading_number.h"

namespace radikon {

namespace {

constexpr double kDay = 86400.0;

// "min" must stand directly before "m": the unit list joins the two with "or" as one pair. Lookup
// compares whole symbols, so "m" cannot be taken for the start of "min" or "ms".
constexpr std::array<TimeUnit, 8> kUnits = {{
    {"us", 1e-6},
    {"ms", 1e-3},
    {"s", 1.0},
    {"min", 60.0},
    {"m", 60.0},
    {"h", 3600.0},
    {"d", kDay},
    {"y", 365.25 * kDay},
}};

// Returns a view into the caller's text, so it lives no longer than that text. Only blanks and
// tabs are removed; the early return keeps an all-blank text from reaching substr with a start of
// npos.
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

// The pointer refers to the constant table, so it stays valid for the whole run.
const TimeUnit* FindTimeUnit(std::string_view symbol) {
  for (const TimeUnit& unit : kUnits) {
    if (unit.symbol == symbol) return &unit;
  }
  return nullptr;
}

std::optional<double> SecondsPerUnit(std::string_view symbol) {
  if (const TimeUnit* unit = FindTimeUnit(symbol)) return unit->seconds;
  return std::nullopt;
}

std::string TimeUnitList() {
  std::string list;
  for (const TimeUnit& unit : kUnits) {
    if (!list.empty()) list += unit.symbol == "m" ? " or " : ", ";
    list += unit.symbol;
  }
  return list;
}

std::string TimeHelp() {
  return "A time is a number and a unit, with or without a blank (24h, \"10 min\"): " +
         TimeUnitList() +
         " (min and m are minutes; y is the Julian year of 365.25 days, as ICRP 107's "
         "half-lives use; the letter case counts: M is no unit); 0 needs no unit. A time too "
         "long for a double, or so short that it would read as 0, is refused as such.";
}

std::optional<TimeSpan> ParseTimeSpan(std::string_view written, std::string* problem) {
  const std::string_view text = Trimmed(written);
  if (text.empty()) {
    *problem = "no time given";
    return std::nullopt;
  }
  // The reader's status separates a text without a number from one whose number does not fit a
  // double, so each gets its own reason.
  const LeadingNumber read = ReadLeadingNumber(text);
  switch (read.status) {
    case LeadingNumber::Status::kNone:
      *problem = Quoted(text) + " does not begin with a number";
      return std::nullopt;
    case LeadingNumber::Status::kTooLarge:
      *problem = Quoted(text) + " is too long to compute with";
      return std::nullopt;
    case LeadingNumber::Status::kTooSmall:
      *problem = Quoted(text) + " is too short to compute with: its number underflows to 0";
      return std::nullopt;
    case LeadingNumber::Status::kNotFinite:
      *problem = Quoted(text) + " is not a finite number";
      return std::nullopt;
    case LeadingNumber::Status::kRead:
      break;
  }
  const double number = read.value;
  if (number < 0) {
    *problem = Quoted(text) + " is negative";
    return std::nullopt;
  }
  // Whatever follows the number must be the unit as a whole: "5 h 3" leaves "h 3", which matches
  // no symbol and is refused.
  const std::string_view symbol = Trimmed(text.substr(read.length));
  TimeSpan span;
  span.text = text;
  if (symbol.empty()) {
    // A bare zero keeps the defaults of the span, 0 seconds in the unit "s". Zero with a unit goes
    // on below, so "0 h" keeps h as its unit and "0 x" is still refused.
    if (number == 0) return span;  // no time is no time in any unit
    *problem = Quoted(text) + " has no unit (one of " + TimeUnitList() + ")";
    return std::nullopt;
  }
  const TimeUnit* unit = FindTimeUnit(symbol);
  if (!unit) {
    *problem = Quoted(text) + " has an unknown unit (one of " + TimeUnitList() + ")";
    return std::nullopt;
  }
  span.unit = *unit;
  // A number that fits a double may not fit once in seconds: 1e305 years is about 3e312 s, which
  // becomes infinite and is caught next.
  span.seconds = number * unit->seconds;
  if (!std::isfinite(span.seconds)) {
    *problem = Quoted(text) + " is too long to compute with";
    return std::nullopt;
  }
  // The opposite case: 1e-320 times the 1e-6 of "us" lies below the smallest double and gives 0. A
  // written zero is let through, since its 0 seconds is exact.
  if (number != 0 && span.seconds == 0) {
    *problem = Quoted(text) + " is too short to compute with: in seconds it underflows to 0";
    return std::nullopt;
  }
  return span;
}

std::optional<std::vector<TimeSpan>> ParseTimeList(std::string_view text, std::string* problem) {
  std::vector<TimeSpan> spans;
  // A wholly blank text is answered here, so that in the loop an empty item at position 0 always
  // has a comma after it.
  if (Trimmed(text).empty()) {
    *problem = "no time given";
    return std::nullopt;
  }
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string_view item =
        text.substr(start, comma == std::string_view::npos ? comma : comma - start);
    // For "1d,,2d" the second item starts and ends at position 3, with one span stored, hence
    // "after item 1". For "1d," the start equals the text's length, which substr allows, and the
    // empty rest is reported as after the last comma.
    if (Trimmed(item).empty()) {
      // Where the empty item is, so that a stray comma can be found in a long list.
      *problem = "the list '" + ShownValue(Trimmed(text)) + "' has an empty item " +
                 (start == 0                        ? std::string("before its first comma")
                  : comma == std::string_view::npos ? std::string("after its last comma")
                                                    : "after item " + std::to_string(spans.size()));
      return std::nullopt;
    }
    const auto span = ParseTimeSpan(item, problem);
    // One bad item refuses the whole list; the reason is the one the item's parser has just
    // written.
    if (!span) return std::nullopt;
    spans.push_back(*span);
    if (comma == std::string_view::npos) return spans;
    start = comma + 1;
  }
}

}  // namespace radikon
