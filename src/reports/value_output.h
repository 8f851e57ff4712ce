#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_root.h"
#include "reports/value_rows.h"

namespace radikon {

// A data file as the provenance lists it.
struct FileFacts {
  std::string shown_path;  // "DATA/RK_ING.HDB"
  std::string title;       // record 1, where the file has one
  std::uintmax_t size = 0;
  std::string modified;  // UTC, ISO 8601; empty when unknown
};

// Where values came from, for the head of a JSON file.
struct Provenance {
  std::string program;
  std::string version;
  std::string root;
  std::vector<std::string> titles;  // the titles of the files read, each once
  std::vector<FileFacts> files;
  std::vector<SizeParameters> sizes;  // the aerosol sizes the rows were computed for, each once
  std::string generated_at;           // UTC, ISO 8601
};

// Fills the provenance from what the reports read and computed: the files' sizes and
// modification times are looked up now.
Provenance DescribeValues(std::string program, std::string version, const DataRoot& root,
                          const ValueRows& values, std::chrono::system_clock::time_point now);

// "2026-12-15T19:21:52Z".
std::string UtcTimestamp(std::chrono::system_clock::time_point time);

// A CSV field as RFC 4180 writes it: quoted, with its quotes doubled, when it holds a comma, a
// quote or a line break.
std::string CsvField(std::string_view text);

// The CSV header's column names, in order.
const std::vector<std::string>& ValueColumnNames();

// A double as the shortest text that reads back to the same value; empty for NaN.
std::string ExactNumberText(double value);

// RFC 4180: a header row, then one record per row; LF line ends.
void WriteCsv(const std::vector<ValueRow>& rows, std::ostream& out);

// {"provenance": {...}, "values": [{...}, ...]}, the values under the CSV's column names, null
// where a row has no value.
void WriteJson(const std::vector<ValueRow>& rows, const Provenance& provenance, std::ostream& out);

}  // namespace radikon
