#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace radikon {

// A unit of time as ICRP 107 writes its half-lives and as users write times: "us", "ms", "s",
// "min" or "m" (minute), "h", "d" and "y", the Julian year of 365.25 days that ICRP 107's
// half-lives use.
struct TimeUnit {
  std::string_view symbol;
  double seconds;
};

std::span<const TimeUnit> TimeUnits();

// How many seconds one of the unit is; nothing for a symbol that is none (case counts: "M" is
// not "m").
std::optional<double> SecondsPerUnit(std::string_view symbol);
// The unit of that symbol, or nothing.
const TimeUnit* FindTimeUnit(std::string_view symbol);

// "us, ms, s, min or m, h, d, y" for messages and the help.
std::string TimeUnitList();

// The help's sentence on how a time is written.
std::string TimeHelp();

// A time read from text such as "24 h", "1.5y" or "0".
struct TimeSpan {
  double seconds = 0;
  std::string text;         // as written, blanks at the ends removed
  TimeUnit unit{"s", 1.0};  // the unit it is written in; seconds for a bare 0
};

// Reads a number, optional blanks and a unit; 0 needs no unit. Returns nothing, with the reason
// in `problem` (the text quoted as ShownValue shows it), for a missing number, a missing or
// unknown unit, a negative or non-finite number, and a number too large or (not zero, yet read
// as 0) too small for a double.
std::optional<TimeSpan> ParseTimeSpan(std::string_view text, std::string* problem);

// Comma-separated times ("1 h,1 d,30 y"), in the order given. An empty item ("1d," or "1d,,2d")
// is refused as one, saying where it is.
std::optional<std::vector<TimeSpan>> ParseTimeList(std::string_view text, std::string* problem);

}  // namespace radikon
