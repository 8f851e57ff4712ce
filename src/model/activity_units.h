#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace radikon {

// An activity unit and what one of it is in becquerel.
struct ActivityUnit {
  std::string_view symbol;  // as written: "kBq", "uCi", "µCi"
  double becquerel;
};

// Every unit an activity may be given in, becquerel and curie multiples.
std::span<const ActivityUnit> ActivityUnits();

// The unit `symbol` names: a symbol of ActivityUnits() as written, or with its letters in
// another case ("kbq", "KBQ", "uci"), except where the case of an m says milli or mega. A
// spelling that could be either ("mbq", "MBQ", "mci") is refused naming both readings, and so
// are mBq and MCi, which are not taken. Nothing, with the reason in `problem`, for those and for
// an unknown symbol.
const ActivityUnit* FindActivityUnit(std::string_view symbol, std::string* problem);

// "Bq, kBq, MBq, …" for messages and the help.
std::string ActivityUnitList();

// The help's sentence on how an activity is written: the units and their letter case.
std::string ActivityHelp();

// An activity read from text such as "10kBq", "10 kBq" or "1e3 Bq".
struct Activity {
  double becquerel = 0;
  std::string text;  // as written, blanks at the ends removed
  // Empty for an activity; "m3", "m2" or "kg" for an integrated concentration ("5 kBq s/m3"),
  // whose becquerel are then Bq s per that.
  std::string per;
};

// Reads a number, optional blanks and a unit (as FindActivityUnit reads it). Returns nothing with
// the reason in `problem` for a missing number or unit, a unit FindActivityUnit refuses, a negative
// or non-finite number, the text quoted in it as ShownValue shows it. Zero is accepted.
std::optional<Activity> ParseActivity(std::string_view text, std::string* problem);

// An activity, or an integrated concentration: an activity, blanks and "s/m3", "s/m2" or "s/kg"
// ("5 kBq s/m3"). The same problems as ParseActivity.
std::optional<Activity> ParseAmount(std::string_view text, std::string* problem);

// "Bq", "Bq s/m3": the unit of an amount's `becquerel`.
std::string AmountUnit(const Activity& amount);

}  // namespace radikon
