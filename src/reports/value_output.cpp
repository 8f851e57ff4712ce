/*
 * Turns value rows into CSV or JSON text, as they arrive or all at once. ExportRowOf first
 * flattens a row into fields in the order of ValueColumnNames, and both formats are written from
 * that, so their columns agree. When streaming, the writers append to one string, and a mark taken
 * as a report begins records how far the text and the list of sizes had got, so that a dropped
 * report can be cut off again. Sizes are gathered along the way because the JSON lists them after
 * the values.
 */
#include "reports/value_output.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

namespace radikon {

namespace {

// Exact comparison, with no tolerance. values_size and size_note are left out, as they are in
// SizeJson, so sizes that differ only there share one entry.
bool SameSize(const SizeParameters& a, const SizeParameters& b) {
  return a.size_case == b.size_case && a.ad == b.ad && a.amad == b.amad && a.sg == b.sg &&
         a.aerosol_file == b.aerosol_file && a.mean == b.mean && a.median == b.median;
}

// JSON has no NaN or infinity, so those become null like a missing value.
nlohmann::ordered_json OptionalNumber(const std::optional<double>& value) {
  if (!value || !std::isfinite(*value)) return nullptr;
  return *value;
}

nlohmann::ordered_json SizeJson(const SizeParameters& size) {
  namespace n = export_name;
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json[n::kSizeCase] = size.size_case;
  json[n::kAdUm] = OptionalNumber(size.ad);
  json[n::kAmadUm] = OptionalNumber(size.amad);
  json[n::kSg] = OptionalNumber(size.sg);
  json[n::kAerosolFile] = size.aerosol_file;
  json[n::kMeanUm] = OptionalNumber(size.mean);
  json[n::kMedianUm] = OptionalNumber(size.median);
  return json;
}

// Static so that the reference stays valid. A row without a size fills its size columns from it,
// which keeps the later columns in place.
const SizeParameters& NoSize() {
  static const SizeParameters kNone;
  return kNone;
}

}  // namespace

void NoteSize(const SizeParameters& size, std::vector<SizeParameters>* sizes) {
  const bool known = std::any_of(sizes->begin(), sizes->end(),
                                 [&](const SizeParameters& s) { return SameSize(s, size); });
  if (!known) sizes->push_back(size);
}

const std::vector<std::string_view>& ValueColumnNames() {
  namespace n = export_name;
  static const std::vector<std::string_view> kNames = {
      n::kNuclide,  n::kDataSet,      n::kTable,   n::kForm,        n::kMeasure, n::kQuantity,
      n::kAgeGroup, n::kLet,          n::kValue,   n::kUnit,        n::kText,    n::kSizeCase,
      n::kAdUm,     n::kAmadUm,       n::kSg,      n::kAerosolFile, n::kMeanUm,  n::kMedianUm,
      n::kNote,     n::kValuesSizeUm, n::kSizeNote};
  return kNames;
}

// The calls follow ValueColumnNames one for one, 21 fields in all; adding or moving a column means
// changing both.
ExportRow ExportRowOf(const ValueRow& row) {
  ExportRow out;
  for (const std::string_view field : {row.nuclide, row.data_set, row.table, row.form, row.measure,
                                       row.quantity, row.age_group, row.let}) {
    out.Text(field);
  }
  out.Number(row.value);
  out.Text(row.unit);
  out.Text(row.text);
  const SizeParameters& size = row.size ? *row.size : NoSize();
  out.Text(size.size_case);
  out.Number(size.ad);
  out.Number(size.amad);
  out.Number(size.sg);
  out.Text(size.aerosol_file);
  out.Number(size.mean);
  out.Number(size.median);
  out.Text(row.note);
  out.Number(size.values_size);
  out.Text(size.size_note);
  return out;
}

void CsvRowWriter::Begin() {
  AppendCsvHeader(ValueColumnNames(), out_);
}

void CsvRowWriter::Write(const ValueRow& row) {
  AppendCsvRecord(ExportRowOf(row), out_);
}

void JsonRowWriter::Begin() {
  json_.Begin("radikon-report");
  json_.BeginValues(ValueColumnNames());
}

void JsonRowWriter::Write(const ValueRow& row) {
  json_.Row(ExportRowOf(row));
}

void JsonRowWriter::End(const std::vector<SizeParameters>& sizes, const Provenance& provenance) {
  json_.EndValues();
  nlohmann::ordered_json described = nlohmann::ordered_json::array();
  for (const SizeParameters& size : sizes) described.push_back(SizeJson(size));
  json_.Member(export_name::kSizes, described);
  json_.WriteProvenance(provenance);
  json_.End();
}

void WrittenValueRows::BeginReport() {
  // Marked before the header is written: dropping the first report also takes the header back and
  // sets begun_ to false, so the next report writes it anew.
  report_ = {text_.size(), sizes_.size(), begun_, json_.AnyRow()};
  if (begun_) return;
  if (format_ == Format::kCsv) {
    csv_.Begin();
  } else {
    json_.Begin();
  }
  begun_ = true;
}

void WrittenValueRows::DropReport() {
  text_.resize(std::min(text_.size(), report_.text));
  sizes_.resize(std::min(sizes_.size(), report_.sizes));
  begun_ = report_.begun;
  json_.SetAnyRow(report_.any_row);
}

void WrittenValueRows::ClearText() {
  text_.clear();
  // The mark is an offset into the text just cleared. Left at 500 with 200 characters written
  // since, DropReport would keep all 200; at 0 it cuts them.
  report_.text = 0;
}

void WrittenValueRows::Finish(const Provenance& provenance) {
  // Appends to the same text, so it has to come before the last Text(); if no report has begun,
  // nothing is written.
  if (begun_ && format_ == Format::kJson) json_.End(sizes_, provenance);
}

void WrittenValueRows::Take(const ValueRow& row) {
  // A report's rows share one size: only a new one is looked for among those met.
  if (row.size && (sizes_.empty() || !SameSize(sizes_.back(), *row.size))) {
    NoteSize(*row.size, &sizes_);
  }
  if (format_ == Format::kCsv) {
    csv_.Write(row);
  } else {
    json_.Write(row);
  }
}

void WriteCsv(const std::vector<StoredValueRow>& rows, std::ostream& out) {
  std::string text;
  CsvRowWriter writer(text);
  // Without rows the header is still written.
  writer.Begin();
  for (const StoredValueRow& row : rows) writer.Write(row.View());
  out << text;
}

void WriteJson(const std::vector<StoredValueRow>& rows, const Provenance& provenance,
               std::ostream& out) {
  std::string text;
  JsonRowWriter writer(text);
  writer.Begin();
  std::vector<SizeParameters> sizes;
  for (const StoredValueRow& row : rows) {
    writer.Write(row.View());
    if (row.size) NoteSize(*row.size, &sizes);
  }
  writer.End(sizes, provenance);
  out << text;
}

}  // namespace radikon
