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

// Fills the provenance from the files the reports read and the sizes they computed for (each
// once): the files' sizes and modification times are looked up now.
Provenance DescribeValues(std::string program, std::string version, const DataRoot& root,
                          const std::vector<FileRead>& files, std::vector<SizeParameters> sizes,
                          std::chrono::system_clock::time_point now);

// Adds `size` to `sizes` unless they hold it already.
void NoteSize(const SizeParameters& size, std::vector<SizeParameters>* sizes);

// "2026-12-15T19:21:52Z".
std::string UtcTimestamp(std::chrono::system_clock::time_point time);

// A CSV field as RFC 4180 writes it: quoted, with its quotes doubled, when it holds a comma, a
// quote or a line break.
std::string CsvField(std::string_view text);

// The CSV header's column names, in order.
const std::vector<std::string>& ValueColumnNames();

// A double as the shortest text that reads back to the same value; empty for NaN.
std::string ExactNumberText(double value);

// A finite double as a JSON number, in the layout nlohmann's dump gives one ("2.0", "0.001",
// "1e-05", "-0.0", "6.02e+23"), its digits the shortest that read back to the same value;
// "null" for NaN and the infinities, which JSON cannot hold.
std::string JsonNumberText(double value);

// The same, appended to `out`, for writers that build their text themselves.
void AppendCsvField(std::string_view text, std::string& out);
void AppendShortest(double value, std::string& out);  // nothing for NaN
void AppendJsonNumber(double value, std::string& out);
// A JSON string, quoted and escaped as nlohmann's dump escapes it (bytes that are not UTF-8
// become U+FFFD); AppendJsonStringTail leaves out the opening quote.
void AppendJsonString(std::string_view text, std::string& out);
void AppendJsonStringTail(std::string_view text, std::string& out);

// RFC 4180 written as the rows come, appended to `out`: the header row at Begin, then one
// record per row; LF line ends. Nothing is kept but the text.
class CsvRowWriter {
 public:
  explicit CsvRowWriter(std::string& out) : out_(out) {}
  void Begin();
  void Write(const ValueRow& row);

 private:
  std::string& out_;
};

// {"values": [{...}, ...], "provenance": {...}} written as the rows come, appended to `out`: the
// values under the CSV's column names, null where a row has no value, laid out as nlohmann's
// dump with an indent of 2 lays out the whole document. The provenance closes the document
// because the files read are known only once the last row is.
class JsonRowWriter {
 public:
  explicit JsonRowWriter(std::string& out) : out_(out) {}
  void Begin();
  void Write(const ValueRow& row);
  void End(const Provenance& provenance);
  // Whether a row has been written since Begin; set back when rows are taken back.
  bool AnyRow() const { return any_row_; }
  void SetAnyRow(bool any_row) { any_row_ = any_row; }

 private:
  bool WritePlain(const ValueRow& row, const SizeParameters& size);

  std::string& out_;
  bool any_row_ = false;
};

// Rows written as CSV or JSON as they come. The document begins with the first report and its
// text waits, a report at a time, until the caller takes it; a dropped report's rows (and the
// beginning, when it was the first) are taken back. The sizes met are kept for the provenance.
class WrittenValueRows final : public ValueRows {
 public:
  enum class Format { kCsv, kJson };
  explicit WrittenValueRows(Format format) : format_(format) {}

  void BeginReport() override;
  void DropReport() override;
  // The text written since the last ClearText, valid until the next row.
  std::string_view Text() const { return text_; }
  // Forgets the text written so far (it has been handed on), keeping its room for the next.
  void ClearText();
  // Whether the document has begun: some report has been added and not dropped.
  bool Begun() const { return begun_; }
  // Ends a begun JSON document with its provenance; nothing for CSV.
  void Finish(const Provenance& provenance);
  const std::vector<SizeParameters>& Sizes() const { return sizes_; }

 protected:
  void Take(const ValueRow& row) override;

 private:
  struct Mark {
    std::size_t text = 0;
    std::size_t sizes = 0;
    bool begun = false;
    bool any_row = false;
  };

  Format format_;
  std::string text_;
  CsvRowWriter csv_{text_};
  JsonRowWriter json_{text_};
  bool begun_ = false;
  std::vector<SizeParameters> sizes_;
  Mark report_;
};

// `value` as nlohmann's dump with an indent of 2 lays it out, each line after the first indented
// by `indent` more: for a piece of a document written piece by piece. Bytes that are not UTF-8
// become U+FFFD.
std::string DumpedJson(const nlohmann::json& value, std::string_view indent);

// The rows at once, through the writers above.
void WriteCsv(const std::vector<StoredValueRow>& rows, std::ostream& out);
void WriteJson(const std::vector<StoredValueRow>& rows, const Provenance& provenance,
               std::ostream& out);

}  // namespace radikon
