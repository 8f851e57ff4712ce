#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace radikon {

// One nuclide of an inventory as the user gave it: the name as written, the activity at time 0
// (as written and in Bq) and where it was given ("command line", "line 3").
struct InventoryItem {
  std::string nuclide;
  std::string activity;
  double becquerel = 0;
  std::string where;
};

// The items of NUCLIDE=ACTIVITY words ("Cs-137=10kBq", "Mo-99=1 GBq"), in order. Returns nothing
// with the problem in `problem` for a word without "=", an empty name, and an activity that
// ParseActivity refuses (a missing or unknown unit, a negative or non-finite number).
std::optional<std::vector<InventoryItem>> InventoryOfWords(std::span<const std::string> words,
                                                           std::string* problem);

// The items of an inventory file: a header row naming the columns nuclide and activity (any
// order, any case; other columns are refused), then one nuclide per row, read as CsvTableReader
// reads a table (',' or ';' between the fields, a decimal comma in the activity as
// DecimalPointField takes it; a row with more or fewer fields than the header is refused). Each item's `where`
// is "line N". Returns nothing with the first problem as "line N, column 'activity': ..." (or
// "line N: ..." for one of the whole row), values quoted as ShownValue shows them.
std::optional<std::vector<InventoryItem>> InventoryOfCsv(std::string_view text,
                                                         std::string* problem);

}  // namespace radikon
