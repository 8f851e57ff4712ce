#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// A field without the blanks and tabs around it.
std::string TrimmedField(std::string_view field);

}  // namespace radikon
