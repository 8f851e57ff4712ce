/*
 * Turns a typed activity such as "10 kBq" into becquerels, or gives a sentence saying why it is
 * refused. ParseAmount takes off a suffix such as " s/m3" and leaves the rest to ParseActivity,
 * which reads the number, looks the unit up with FindActivityUnit and multiplies by its factor. A
 * refusal comes back as an empty or null result with the reason in *problem, so that pointer must
 * be valid; on success *problem is left as it was. One unit table serves the lookup, the lists in
 * messages and the help text.
 */
#include "model/activity_units.h"

#include <array>
#include <cmath>

#include "data/ascii.h"
#include "data/shown_value.h"
#include "model/leading_number.h"

namespace radikon {

namespace {

// The curie is defined as exactly 3.7E10 Bq (SI brochure; NIST SP 811).
constexpr double kCurie = 3.7e10;

// The second member is the number of becquerels in one unit. The order here is also the order of
// the printed list. FindActivityUnit hands out pointers into this table, which stay valid for the
// whole run.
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
  // Text of blanks alone must leave here, as substr throws when given npos as its start.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// What an m or M before Bq or Ci would make of the unit, for a message.
struct PrefixReading {
  std::string_view symbol;
  std::string_view name;
};
constexpr std::array<PrefixReading, 4> kPrefixReadings = {{
    {"MBq", "megabecquerel"},
    {"mBq", "millibecquerel"},
    {"mCi", "millicurie"},
    {"MCi", "megacurie"},
}};

// Matches the exact letter case, since case alone separates the two readings of a pair; other
// symbols give an empty name.
std::string_view NameOfReading(std::string_view symbol) {
  for (const PrefixReading& reading : kPrefixReadings) {
    if (reading.symbol == symbol) return reading.name;
  }
  return {};
}

}  // namespace

// The order of the tests matters. An exact match comes first, so that MBq and mCi are taken before
// the tests on m and M; the lookup in any letter case comes last, when no spelling that could be
// milli or mega is left.
const ActivityUnit* FindActivityUnit(std::string_view symbol, std::string* problem) {
  for (const ActivityUnit& unit : kUnits) {
    if (unit.symbol == symbol) return &unit;
  }
  // A millibecquerel and a megacurie are units no intake or inventory here is given in; written
  // so, they are far more likely a slip of the shift key (MBq, mCi) than meant, and a slip read
  // as written would be off by a factor of 1E9.
  if (symbol == "mBq" || symbol == "MCi") {
    const std::string_view other = symbol == "mBq" ? "MBq" : "mCi";
    *problem = "the unit " + std::string(symbol) + " (" + std::string(NameOfReading(symbol)) +
               ") is not taken; for " + std::string(NameOfReading(other)) + " write " +
               std::string(other);
    return nullptr;
  }
  // Every other letter may be written in either case: only m and M say different things.
  const std::string lower = AsciiLower(symbol);
  // The four exact spellings have returned by now, so this catches mixed ones such as "mbq", "MBQ"
  // or "Mci".
  if (lower == "mbq" || lower == "mci") {
    const bool becquerel = lower == "mbq";
    const std::string_view mega = becquerel ? "MBq" : "MCi";
    const std::string_view milli = becquerel ? "mBq" : "mCi";
    *problem = "the unit '" + ShownValue(symbol) + "' could be " + std::string(mega) + " (" +
               std::string(NameOfReading(mega)) + ") or " + std::string(milli) + " (" +
               std::string(NameOfReading(milli)) + "): write M or m as meant";
    return nullptr;
  }
  // For example, "KBQ" and the table's "kBq" both become "kbq". No two entries are equal once
  // lowered, so at most one can match.
  for (const ActivityUnit& unit : kUnits) {
    if (AsciiLower(unit.symbol) == lower) return &unit;
  }
  *problem = "unknown activity unit '";
  *problem += ShownValue(symbol);
  *problem += "' (the units are ";
  *problem += ActivityUnitList();
  *problem += ")";
  return nullptr;
}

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

std::string ActivityHelp() {
  std::string help =
      "ACTIVITY is a number and a unit, with or without a blank (10kBq, \"10 kBq\", "
      "1e3Bq); the units are ";
  help += ActivityUnitList();
  help +=
      " (1 Ci = 3.7E10 Bq exactly), in any letter case "
      "(kbq, KBQ) but for m and M: a spelling that could be milli or mega (mbq, MBQ, mci) is "
      "refused, and so are mBq and MCi, which are far likelier a slip for MBq and mCi than meant. "
      "Zero is accepted; a negative or non-finite activity is not.";
  return help;
}

std::optional<Activity> ParseActivity(std::string_view written, std::string* problem) {
  const std::string_view text = Trimmed(written);
  if (text.empty()) {
    *problem = "no activity given";
    return std::nullopt;
  }
  // The value and length are used only after the switch below has let kRead through.
  const LeadingNumber read = ReadLeadingNumber(text);
  const auto say = [&](std::string_view what) {
    *problem = "the activity '";
    *problem += ShownValue(text);
    *problem += "' ";
    *problem += what;
    return std::nullopt;
  };
  switch (read.status) {
    case LeadingNumber::Status::kNone:
      return say("does not begin with a number");
    case LeadingNumber::Status::kTooLarge:
      return say("is too large");
    case LeadingNumber::Status::kTooSmall:
      return say("is too small to compute with: its number underflows to 0");
    case LeadingNumber::Status::kNotFinite:
      return say("is not a finite number");
    case LeadingNumber::Status::kRead:
      break;
  }
  double number = read.value;
  // What follows the number is the unit; trimming it makes "10kBq" and "10 kBq" the same.
  const std::string_view symbol = Trimmed(text.substr(read.length));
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
  // A typed -0 passes the test for negatives and compares equal to 0, so this assignment drops its
  // sign.
  if (number == 0) number = 0;  // no "-0 Bq"
  std::string why;
  const ActivityUnit* unit = FindActivityUnit(symbol, &why);
  if (!unit) {
    *problem = std::move(why);
    return std::nullopt;
  }
  Activity activity;
  activity.becquerel = number * unit->becquerel;
  activity.text = text;
  // A finite number can still overflow once scaled: 1e300 TBq would be 1e312 Bq, beyond the range
  // of a double.
  if (!std::isfinite(activity.becquerel)) {
    *problem = "the activity '";
    *problem += ShownValue(text);
    *problem += "' is too large";
    return std::nullopt;
  }
  // Only pCi has a factor below 1 (0.037), so it is the one unit that can turn a tiny nonzero
  // number into 0. A typed zero is let through.
  if (number != 0 && activity.becquerel == 0) {
    return say("is too small to compute with: in Bq it underflows to 0");
  }
  return activity;
}

// For "5 kBq s/m3" the suffix " s/m3" is cut off, "5 kBq" gives 5000, and per becomes "m3". The
// suffix must match exactly, with its blank and lower-case letters; otherwise the whole text goes
// to ParseActivity, which refuses the leftover as part of an unknown unit.
std::optional<Activity> ParseAmount(std::string_view written, std::string* problem) {
  const std::string_view text = Trimmed(written);
  for (const std::string_view per : {"m3", "m2", "kg"}) {
    std::string suffix = " s/";
    suffix += per;
    if (!text.ends_with(suffix)) continue;
    auto activity = ParseActivity(text.substr(0, text.size() - suffix.size()), problem);
    if (!activity) return std::nullopt;
    // ParseActivity stored the text without its suffix, so the full entry is put back.
    activity->text = text;
    activity->per = per;
    return activity;
  }
  return ParseActivity(text, problem);
}

// Names the unit of the converted value, not the one typed: "Bq", or "Bq s/m3" when per is "m3".
std::string AmountUnit(const Activity& amount) {
  std::string unit = "Bq";
  if (!amount.per.empty()) {
    unit += " s/";
    unit += amount.per;
  }
  return unit;
}

}  // namespace radikon
