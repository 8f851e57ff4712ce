/*
 * Matches a typed age group against two parallel lists of names, ignoring case, and builds the
 * list of accepted names for messages; one index runs through both lists, so they must keep the
 * same length and order.
 */
#include "age_choice.h"

#include <array>

#include "data/ascii.h"
#include "reports/report_context.h"

namespace radikon {

namespace {

// The short names, in the order of kAgeGroupNames.
constexpr std::array<std::string_view, 6> kShortNames = {"infant", "1y",  "5y",
                                                         "10y",    "15y", "adult"};

}  // namespace

std::optional<std::string> AgeGroupFromName(std::string_view name) {
  const std::string wanted = AsciiLower(name);
  for (std::size_t a = 0; a < kAgeGroupNames.size(); ++a) {
    // The short names are compared unchanged because they are stored in lower case: "1Y" becomes
    // "1y" and returns "1 y old".
    if (wanted == AsciiLower(kAgeGroupNames[a]) || wanted == kShortNames[a]) {
      return std::string(kAgeGroupNames[a]);
    }
  }
  return std::nullopt;
}

// Gives "Newborn" (infant), "1 y old" (1y) and so on, the data's names in quotes.
std::string AgeGroupNameList() {
  std::string list;
  for (std::size_t a = 0; a < kAgeGroupNames.size(); ++a) {
    if (!list.empty()) list += ", ";
    list += '"';
    list += kAgeGroupNames[a];
    list += "\" (";
    list += kShortNames[a];
    list += ')';
  }
  return list;
}

}  // namespace radikon
