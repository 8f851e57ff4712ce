#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radikon {

// How a CSV text separates its fields. A spreadsheet set up for a language that writes a decimal
// comma saves CSV with ';' between the fields; then a number may have a decimal comma or a
// decimal point. With ',' between the fields a decimal comma can only stand inside quotes.
struct CsvDialect {
  char separator = ',';
};

// One record of a CSV text and the line it begins on.
struct CsvRecord {
  int line = 0;
  std::vector<std::string> fields;
};

// What is wrong with a CSV text, and where: the line and the field (from 0) it is in, or
// kWholeRecord for a problem of the line as a whole.
struct CsvProblem {
  static constexpr std::size_t kWholeRecord = static_cast<std::size_t>(-1);
  int line = 0;
  std::size_t field = 0;
  std::string what;
};

// Reads RFC 4180 text record by record, as a spreadsheet saves it: a UTF-8 byte-order mark at
// the start is skipped ("CSV UTF-8"); lines end in CR LF, LF or CR (the last one may have no
// line end); quoted fields hold "" for a quote and separators and line ends as they are. Blank
// lines are left out. The separator is the one the header uses outside quotes (the first line
// that holds a value): ';' when
// it holds semicolons and no comma, else ','. A first line "sep=;" (or "sep=,"), which a
// spreadsheet may write, names it and is not a record.
class CsvReader {
 public:
  explicit CsvReader(std::string_view text);

  // The next record. False at the end of the text, and on a problem (a quoted field left open,
  // text after a closing quote, a header line with both separators), which is then in
  // `problem` with a `what`.
  bool Next(CsvRecord* record, CsvProblem* problem);

  const CsvDialect& Dialect() const { return dialect_; }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  CsvDialect dialect_;
  std::string dialect_problem_;  // why the separator cannot be told; said by the first Next
  int dialect_line_ = 0;         // the line of that first record
};

// A table in CSV: a header record, then rows that each have as many fields as the header.
// Records with no value at all (",,," as a spreadsheet writes a row left empty) are left out
// whatever their length, before the header too; any other row with more or fewer fields than the
// header is a problem of its line.
class CsvTableReader {
 public:
  explicit CsvTableReader(std::string_view text) : reader_(text) {}

  // The header record first, then each row. False at the end and on a problem, as CsvReader.
  bool Next(CsvRecord* record, CsvProblem* problem);

  const CsvDialect& Dialect() const { return reader_.Dialect(); }

 private:
  CsvReader reader_;
  std::optional<std::size_t> header_fields_;
  bool failed_ = false;
};

// Every record of a CSV text, as CsvReader reads them. Returns nothing with the reason,
// "line N, field F: …" (F from 1), in `problem` for the first problem.
std::optional<std::vector<CsvRecord>> ReadCsvRecords(std::string_view text, std::string* problem);

// The help's sentence on the CSV files a command reads: the dialects and the rule of the rows.
std::string_view CsvFileHelp();

// A field without the blanks and tabs around it.
std::string TrimmedField(std::string_view field);

// A field that holds a number (with a unit after it or not) written with a decimal point: a
// decimal comma between two digits becomes a point ("1,5 kBq" -> "1.5 kBq"); a field without a
// comma is returned as it is. Refused, with the reason in `problem`: a field with more than one
// comma, or with a comma and a point; and where ',' separates the fields, a comma that could be
// one an English spreadsheet writes between thousands ("1,500", "12,500"; not "0,125").
std::optional<std::string> DecimalPointField(std::string_view field, const CsvDialect& dialect,
                                             std::string* problem);

}  // namespace radikon
