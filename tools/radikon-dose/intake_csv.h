#pragma once

#include <cstddef>
#include <functional>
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

// What is wrong with a CSV text, and where: the line and the field (from 0) it is in.
struct CsvProblem {
  int line = 0;
  std::size_t field = 0;
  std::string what;
};

// Reads RFC 4180 text record by record, as a spreadsheet saves it: a UTF-8 byte-order mark at
// the start is skipped ("CSV UTF-8"); lines end in CR LF, LF or CR (the last one may have no
// line end); quoted fields hold "" for a quote and commas and line ends as they are. Blank
// lines are left out.
class CsvReader {
 public:
  explicit CsvReader(std::string_view text);

  // The next record. False at the end of the text, and on a problem (a quoted field left open,
  // text after a closing quote), which is then in `problem` with a `what`.
  bool Next(CsvRecord* record, CsvProblem* problem);

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
};

// Every record of a CSV text, as CsvReader reads them. Returns nothing with the reason,
// "line N, field F: …" (F from 1), in `problem` for the first problem.
std::optional<std::vector<CsvRecord>> ReadCsvRecords(std::string_view text, std::string* problem);

// The intakes of an intakes file: a header row naming the columns (nuclide, route, activity,
// and any of amad, type, f1, form, depth, in any order, any case; columns without a name are
// left empty), then one intake per row; rows with no value at all are left out. Empty optional
// fields are left out. Returns nothing for the first problem, in `problem` as
// "line N, column 'activity': …" (a column without a name or past the header's by its number,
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
