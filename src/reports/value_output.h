#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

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

// The same from the files read and the sizes noted (NoteSizes), for rows that have been written
// out and dropped as they came.
Provenance DescribeValues(std::string program, std::string version, const DataRoot& root,
                          const std::vector<FileRead>& files, std::vector<SizeParameters> sizes,
                          std::chrono::system_clock::time_point now);

// Adds to `sizes` the aerosol sizes of `rows` it does not hold yet, in the order first met.
void NoteSizes(const std::vector<ValueRow>& rows, std::vector<SizeParameters>* sizes);

// "2026-12-15T19:21:52Z".
std::string UtcTimestamp(std::chrono::system_clock::time_point time);

// A CSV field as RFC 4180 writes it: quoted, with its quotes doubled, when it holds a comma, a
// quote or a line break.
std::string CsvField(std::string_view text);

// The CSV header's column names, in order.
const std::vector<std::string>& ValueColumnNames();

// A double as the shortest text that reads back to the same value; empty for NaN.
std::string ExactNumberText(double value);

// RFC 4180 written as the rows come: the header row at Begin, then one record per row; LF line
// ends. Nothing is kept but the stream.
class CsvRowWriter {
 public:
  explicit CsvRowWriter(std::ostream& out) : out_(out) {}
  void Begin();
  void Write(const ValueRow& row);

 private:
  std::ostream& out_;
};

// {"values": [{...}, ...], "provenance": {...}} written as the rows come, the values under the
// CSV's column names, null where a row has no value. The provenance closes the document because
// the files read are known only once the last row is.
class JsonRowWriter {
 public:
  explicit JsonRowWriter(std::ostream& out) : out_(out) {}
  void Begin();
  void Write(const ValueRow& row);
  void End(const Provenance& provenance);

 private:
  std::ostream& out_;
  bool any_row_ = false;
};

// `value` as nlohmann's dump with an indent of 2 lays it out, each line after the first indented
// by `indent` more: for a piece of a document written piece by piece. Bytes that are not UTF-8
// become U+FFFD.
std::string DumpedJson(const nlohmann::json& value, std::string_view indent);

// The rows at once, through the writers above.
void WriteCsv(const std::vector<ValueRow>& rows, std::ostream& out);
void WriteJson(const std::vector<ValueRow>& rows, const Provenance& provenance, std::ostream& out);

}  // namespace radikon
