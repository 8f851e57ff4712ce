#pragma once

// The one vocabulary of every command's CSV and JSON: the names of the columns (and of the JSON
// members, which are the same), what a value is (the `note` column), the provenance of a JSON
// document and the layout both formats are written in. docs/output-formats.md lists every
// command's columns; a name that means the same thing in two commands is one constant here.

#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/data_root.h"
#include "model/data_origin.h"
#include "model/loaded_data.h"

namespace radikon {

// The version of the vocabulary. It goes up when a column or member is renamed or drops out, or
// its meaning changes; columns added at the end of a row leave it as it is.
inline constexpr int kExportVocabularyVersion = 1;

// The schema member of a JSON document made by `program`: "radikon-report/1".
std::string SchemaName(std::string_view program);

// Column and member names. The unit stands in the name where a column has one unit; where the
// unit differs from row to row, a column of its own names it (value and unit).
namespace export_name {
inline constexpr std::string_view kSchema = "schema";
inline constexpr std::string_view kInputs = "inputs";
inline constexpr std::string_view kValues = "values";
inline constexpr std::string_view kSizes = "sizes";
inline constexpr std::string_view kProvenance = "provenance";

inline constexpr std::string_view kKind = "kind";  // of a row, where rows differ in kind
inline constexpr std::string_view kNuclide = "nuclide";
inline constexpr std::string_view kDataSet = "data_set";
inline constexpr std::string_view kTable = "table";
inline constexpr std::string_view kForm = "form";
inline constexpr std::string_view kMeasure = "measure";
inline constexpr std::string_view kQuantity = "quantity";
inline constexpr std::string_view kAgeGroup = "age_group";
inline constexpr std::string_view kLet = "let";
inline constexpr std::string_view kValue = "value";
inline constexpr std::string_view kUnit = "unit";
inline constexpr std::string_view kText = "text";
inline constexpr std::string_view kSizeCase = "size_case";
inline constexpr std::string_view kAdUm = "ad_um";
inline constexpr std::string_view kAmadUm = "amad_um";
inline constexpr std::string_view kSg = "sg";
inline constexpr std::string_view kAerosolFile = "aerosol_file";
inline constexpr std::string_view kMeanUm = "mean_um";
inline constexpr std::string_view kMedianUm = "median_um";
inline constexpr std::string_view kIntake = "intake";
inline constexpr std::string_view kWhere = "where";
inline constexpr std::string_view kRoute = "route";
inline constexpr std::string_view kActivity = "activity";  // as the user wrote it
inline constexpr std::string_view kActivityBq = "activity_Bq";
inline constexpr std::string_view kActivityUnit = "activity_unit";
inline constexpr std::string_view kCoefficient = "coefficient";
inline constexpr std::string_view kCoefficientUnit = "coefficient_unit";
inline constexpr std::string_view kDoseSv = "dose_Sv";
inline constexpr std::string_view kDoseRem = "dose_rem";
inline constexpr std::string_view kIntakes = "intakes";  // a count
inline constexpr std::string_view kTime = "time";        // as the user wrote it
inline constexpr std::string_view kTimeS = "time_s";
inline constexpr std::string_view kStable = "stable";
inline constexpr std::string_view kAirKermaRate = "air_kerma_rate_Gy_per_h";
inline constexpr std::string_view kNote = "note";  // what the value is: NoteOf
// Where an aerosol's size lies outside the table its values come from: the size the values
// belong to (where it is another one) and the line the report prints under the size.
inline constexpr std::string_view kValuesSizeUm = "values_size_um";
inline constexpr std::string_view kSizeNote = "size_note";
}  // namespace export_name

// What a value is, for the `note` column: empty for ICRP 107 data as such and a user's own, the
// statement of the computed tables (what from, and that they are not the published ones), and
// the illustrative-data line for illustrative values. The view lives as long as `origin`.
std::string_view NoteOf(const DataOrigin& origin);
std::string_view NoteOf(DataLabel label, std::string_view computed_source);

// Where values came from: the same members, in the same order, in every JSON document.
struct FileFacts {
  std::string shown_path;  // "DATA/RK_ING.HDB"
  std::string title;       // record 1, where the file has one
  std::uintmax_t size = 0;
  std::string modified;  // UTC, ISO 8601; empty when unknown
};
struct Provenance {
  std::string program;
  std::string version;
  std::string data_root;
  std::vector<std::string> titles;  // the titles of the files read, each once
  std::vector<FileFacts> files;
  std::string generated_at;  // UTC, ISO 8601
};

// The provenance of values made from `files`, their sizes and modification times looked up now.
Provenance DescribeValues(std::string program, std::string version, const DataRoot& root,
                          const std::vector<FileRead>& files,
                          std::chrono::system_clock::time_point now);

// "2026-12-15T19:21:52Z".
std::string UtcTimestamp(std::chrono::system_clock::time_point time);

// ---------------------------------------------------------------------------------------------
// Fields

// How a column's values are written. A number is a double at full precision; a count a whole
// number, never with an exponent; a flag true or false. An empty CSV field, or JSON's null, is
// "none" (a NaN number, a missing count or flag); a text is always itself, "" when empty.
enum class FieldType : std::uint8_t { kText, kNumber, kCount, kFlag };

// Plain data, so that a row's room costs nothing until a field is put in it.
struct ExportField {
  FieldType type;
  bool present;  // counts and flags
  std::string_view text;
  double number;       // numbers; NaN: none
  std::int64_t count;  // counts; a flag's 0 or 1
};

// One row of a CSV or a JSON document's values: a field per column, in the columns' order.
// Views, made and written one at a time.
inline constexpr std::size_t kMostExportColumns = 28;
class ExportRow {
 public:
  void Text(std::string_view text) { Push({FieldType::kText, true, text, 0, 0}); }
  void Number(double value) { Push({FieldType::kNumber, true, {}, value, 0}); }
  void Number(const std::optional<double>& value) {
    Number(value ? *value : std::numeric_limits<double>::quiet_NaN());
  }
  void Count(const std::optional<std::int64_t>& value) {
    Push({FieldType::kCount, value.has_value(), {}, 0, value.value_or(0)});
  }
  void Flag(const std::optional<bool>& value) {
    Push({FieldType::kFlag, value.has_value(), {}, 0, value.value_or(false) ? 1 : 0});
  }
  std::size_t size() const { return count_; }
  const ExportField& operator[](std::size_t i) const { return fields_[i]; }

 private:
  void Push(const ExportField& field) { fields_[count_++] = field; }

  std::array<ExportField, kMostExportColumns> fields_;
  std::size_t count_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Text of values

// A CSV field as RFC 4180 writes it: quoted, with its quotes doubled, when it holds a comma, a
// quote or a line break.
std::string CsvField(std::string_view text);
void AppendCsvField(std::string_view text, std::string& out);

// A double as CSV writes it: a whole number below 1E15 in plain digits ("500000", never
// "5e+05"), any other the shortest text that reads back to the same value; nothing for NaN.
void AppendShortest(double value, std::string& out);
std::string ExactNumberText(double value);

// A finite double as a JSON number, in the layout nlohmann's dump gives one ("2.0", "0.001",
// "1e-05", "-0.0", "6.02e+23"), its digits the shortest that read back to the same value;
// "null" for NaN and the infinities, which JSON cannot hold.
std::string JsonNumberText(double value);
void AppendJsonNumber(double value, std::string& out);

// A JSON string, quoted and escaped as nlohmann's dump escapes it (bytes that are not UTF-8
// become U+FFFD); AppendJsonStringTail leaves out the opening quote.
void AppendJsonString(std::string_view text, std::string& out);
void AppendJsonStringTail(std::string_view text, std::string& out);

// `value` as nlohmann's dump with an indent of 2 lays it out, each line after the first indented
// by `indent` more: for a piece of a document written piece by piece. Bytes that are not UTF-8
// become U+FFFD.
std::string DumpedJson(const nlohmann::ordered_json& value, std::string_view indent);

// ---------------------------------------------------------------------------------------------
// Writers

// RFC 4180 with LF line ends: the header row, then a record per row, appended to `out`.
void AppendCsvHeader(std::span<const std::string_view> columns, std::string& out);
void AppendCsvRecord(const ExportRow& row, std::string& out);

// A JSON document written as its parts are made, appended to `out`, laid out as nlohmann's
// dump with an indent of 2 lays out the whole (members in the order written, not sorted):
//   {"schema": ..., [other members ...], "values": [rows ...], [members ...], "provenance": ...}
// Begin writes the schema; Member and OpenMember the members before and after the values;
// BeginValues, Row for each row and EndValues the values, each row an object of the columns'
// names in the columns' order; End closes the document.
class JsonExportWriter {
 public:
  explicit JsonExportWriter(std::string& out) : out_(out) {}
  void Begin(std::string_view program);
  void Member(std::string_view name, const nlohmann::ordered_json& value);
  // Writes the member's name; the caller writes its value, laid out at the depth of a member.
  void OpenMember(std::string_view name);
  void BeginValues(std::span<const std::string_view> columns);
  void Row(const ExportRow& row);
  void EndValues();
  void WriteProvenance(const Provenance& provenance);
  void End();
  // Whether a row has been written since BeginValues; set back when rows are taken back.
  bool AnyRow() const { return any_row_; }
  void SetAnyRow(bool any_row) { any_row_ = any_row; }

 private:
  std::string& out_;
  std::vector<std::string> first_;  // each column's text before its value, first in a row
  std::vector<std::string> later_;  // ... after another member
  bool any_row_ = false;
};

// The provenance as the JSON documents hold it.
nlohmann::ordered_json ProvenanceJson(const Provenance& provenance);

}  // namespace radikon
