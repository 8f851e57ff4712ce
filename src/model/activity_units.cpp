#include "model/activity_units.h"

#include <array>
#include <charconv>
#include <cmath>

#include "data/shown_value.h"

namespace radikon {

namespace {

// The curie is defined as exactly 3.7E10 Bq (SI brochure; NIST SP 811).
constexpr double kCurie = 3.7e10;

constexpr std::array<ActivityUnit, 12> kUnits = {{
    {"Bq", 1.0},
    {"kBq", 1e3},
    {"MBq", 1e6},
    {"GBq", 1e9},
    {"TBq", 1e12},
    {"Ci", kCurie},
    {"mCi", kCurie * 1e-3},
    {"\u00B5Ci", kCurie * 1e-6},  // MICRO SIGN
    {"\u03BCCi", kCurie * 1e-6},  // GREEK SMALL LETTER MU, as some keyboards type it
    {"uCi", kCurie * 1e-6},
    {"nCi", kCurie * 1e-9},
    {"pCi", kCurie * 1e-12},
}};

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::span<const ActivityUnit> ActivityUnits() {
  return kUnits;
}

std::string ActivityUnitList() {
  std::string list;
  for (const ActivityUnit& unit : kUnits) {
    if (unit.symbol == "\u03BCCi") continue;  // the same as µCi on screen
    if (!list.empty()) list += ", ";
    list += unit.symbol;
  }
  return list;
}

std::optional<Activity> ParseActivity(std::string_view written, std::string* problem) {
  const std::string_view text = Trimmed(written);
  if (text.empty()) {
    *problem = "no activity given";
    return std::nullopt;
  }
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc::result_out_of_range) {
    *problem = "the activity '";
    *problem += ShownValue(text);
    *problem += "' is out of range";
    return std::nullopt;
  }
  if (error != std::errc() || end == text.data()) {
    *problem = "the activity '";
    *problem += ShownValue(text);
    *problem += "' does not begin with a number";
    return std::nullopt;
  }
  if (!std::isfinite(number)) {
    *problem = "the activity '";
    *problem += ShownValue(text);
    *problem += "' is not a finite number";
    return std::nullopt;
  }
  const std::string_view symbol = Trimmed(text.substr(static_cast<std::size_t>(end - text.data())));
  if (symbol.empty()) {
    *problem = "the activity '";
    *problem += ShownValue(text);
    *problem += "' has no unit (one of ";
    *problem += ActivityUnitList();
    *problem += ")";
    return std::nullopt;
  }
  if (number < 0) {
    *problem = "the activity '";
    *problem += ShownValue(text);
    *problem += "' is negative";
    return std::nullopt;
  }
  if (number == 0) number = 0;  // no "-0 Bq"
  for (const ActivityUnit& unit : kUnits) {
    if (unit.symbol != symbol) continue;
    Activity activity;
    activity.becquerel = number * unit.becquerel;
    activity.text = text;
    if (!std::isfinite(activity.becquerel)) {
      *problem = "the activity '";
      *problem += ShownValue(text);
      *problem += "' is too large";
      return std::nullopt;
    }
    return activity;
  }
  *problem = "unknown activity unit '";
  *problem += ShownValue(symbol);
  *problem += "' (the units are ";
  *problem += ActivityUnitList();
  *problem += ")";
  return std::nullopt;
}

std::optional<Activity> ParseAmount(std::string_view written, std::string* problem) {
  const std::string_view text = Trimmed(written);
  for (const std::string_view per : {"m3", "m2", "kg"}) {
    std::string suffix = " s/";
    suffix += per;
    if (!text.ends_with(suffix)) continue;
    auto activity = ParseActivity(text.substr(0, text.size() - suffix.size()), problem);
    if (!activity) return std::nullopt;
    activity->text = text;
    activity->per = per;
    return activity;
  }
  return ParseActivity(text, problem);
}

std::string AmountUnit(const Activity& amount) {
  std::string unit = "Bq";
  if (!amount.per.empty()) {
    unit += " s/";
    unit += amount.per;
  }
  return unit;
}

}  // namespace radikon
