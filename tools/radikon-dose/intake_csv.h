#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/csv_reader.h"
#include "doses/intake.h"

namespace radikon {

// The intakes of an intakes file: a header row naming the columns (nuclide, route, activity,
// and any of amad, type, f1, form, depth, in any order, any case; columns without a name are
// left empty), then one intake per row, read as CsvTableReader reads a table (',' or ';'
// between the fields; rows with no value at all left out, a row with more or fewer fields than
// the header refused); the activity, amad and f1 may have a decimal comma as DecimalPointField
// takes it. Empty optional fields are left out. Returns nothing for the first problem, in `problem`
// as "line N, column 'activity': …" (a column without a name or past the header's by its number,
// "column 5"; "line N: …" for a problem of the whole file), every value quoted in it as
// ShownValue shows it. A value holding a control character, a character that does not show or
// bytes that are not UTF-8 is refused here. Each intake's `where` is "line N" and its
// `from_file` is set; the route and choices are checked by CheckIntake afterwards.
std::optional<std::vector<Intake>> ReadIntakes(std::string_view text, std::string* problem);

// The same one intake at a time, as the rows are read, so that a long file need not be held as
// intakes: `each` gets every intake in order. Returns false at the first bad row (with the
// reason in `problem`, as ReadIntakes) or when `each` returns false (`problem` untouched).
bool ForEachIntake(std::string_view text, const std::function<bool(Intake&)>& each,
                   std::string* problem);

}  // namespace radikon
