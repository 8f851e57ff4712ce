#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "doses/intake.h"

namespace radikon {

// One record of a CSV text and the line it begins on.
struct CsvRecord {
  int line = 0;
  std::vector<std::string> fields;
};

// Splits RFC 4180 text (quoted fields with "" for a quote, commas and line ends inside quotes,
// CR LF or LF) into records; blank lines are left out. Returns nothing with the reason,
// "line N: …", in `problem` for a quote left open or text after a closing quote.
std::optional<std::vector<CsvRecord>> ReadCsvRecords(std::string_view text, std::string* problem);

// The intakes of an intakes file: a header row naming the columns (nuclide, route, activity,
// and any of amad, type, f1, form, depth, in any order, any case), then one intake per row. Empty
// optional fields are left out. Returns nothing with "line N: …" in `problem` for the first bad
// row; the intakes' route and choices are checked by CheckIntake afterwards.
std::optional<std::vector<Intake>> ReadIntakes(std::string_view text, std::string* problem);

}  // namespace radikon
