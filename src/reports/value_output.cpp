#include "reports/value_output.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <variant>

namespace radikon {

namespace {

// A row's fields in column order: text, or a number (empty optional: no value).
using Field = std::variant<std::string, std::optional<double>>;

std::optional<double> ValueOf(double value) {
  if (std::isnan(value)) return std::nullopt;
  return value;
}

std::vector<Field> FieldsOf(const ValueRow& row) {
  const SizeParameters none;
  const SizeParameters& size = row.size ? *row.size : none;
  return {row.nuclide,       row.data_set,   row.table,  row.form,           row.measure,
          row.quantity,      row.age_group,  row.let,    ValueOf(row.value), row.unit,
          row.text,          size.size_case, size.ad,    size.amad,          size.sg,
          size.aerosol_file, size.mean,      size.median};
}

std::string ModifiedTime(const std::filesystem::path& path) {
  std::error_code error;
  const auto time = std::filesystem::last_write_time(path, error);
  if (error) return {};
  return UtcTimestamp(std::chrono::time_point_cast<std::chrono::system_clock::duration>(
      std::chrono::file_clock::to_sys(time)));
}

bool SameSize(const SizeParameters& a, const SizeParameters& b) {
  return a.size_case == b.size_case && a.ad == b.ad && a.amad == b.amad && a.sg == b.sg &&
         a.aerosol_file == b.aerosol_file && a.mean == b.mean && a.median == b.median;
}

nlohmann::json OptionalNumber(const std::optional<double>& value) {
  if (!value || !std::isfinite(*value)) return nullptr;
  return *value;
}

nlohmann::json SizeJson(const SizeParameters& size) {
  return {{"size_case", size.size_case},          {"ad", OptionalNumber(size.ad)},
          {"amad", OptionalNumber(size.amad)},    {"sg", OptionalNumber(size.sg)},
          {"aerosol_file", size.aerosol_file},    {"mean", OptionalNumber(size.mean)},
          {"median", OptionalNumber(size.median)}};
}

}  // namespace

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string UtcTimestamp(std::chrono::system_clock::time_point time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm utc{};
  if (!gmtime_r(&seconds, &utc)) return {};
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return std::string(text, length);
}

Provenance DescribeValues(std::string program, std::string version, const DataRoot& root,
                          const std::vector<FileRead>& files, std::vector<SizeParameters> sizes,
                          std::chrono::system_clock::time_point now) {
  Provenance p;
  p.program = std::move(program);
  p.version = std::move(version);
  p.root = root.Path().string();
  for (const FileRead& file : files) {
    FileFacts facts;
    facts.shown_path = file.shown_path;
    facts.title = file.title;
    std::error_code error;
    const auto size = std::filesystem::file_size(file.path, error);
    if (!error) facts.size = size;
    facts.modified = ModifiedTime(file.path);
    p.files.push_back(std::move(facts));
    if (!file.title.empty() &&
        std::find(p.titles.begin(), p.titles.end(), file.title) == p.titles.end()) {
      p.titles.push_back(file.title);
    }
  }
  p.sizes = std::move(sizes);
  p.generated_at = UtcTimestamp(now);
  return p;
}

Provenance DescribeValues(std::string program, std::string version, const DataRoot& root,
                          const ValueRows& values, std::chrono::system_clock::time_point now) {
  std::vector<SizeParameters> sizes;
  NoteSizes(values.Rows(), &sizes);
  return DescribeValues(std::move(program), std::move(version), root, values.FilesRead(),
                        std::move(sizes), now);
}

void NoteSizes(const std::vector<ValueRow>& rows, std::vector<SizeParameters>* sizes) {
  for (const ValueRow& row : rows) {
    if (!row.size) continue;
    const bool known = std::any_of(sizes->begin(), sizes->end(),
                                   [&](const SizeParameters& s) { return SameSize(s, *row.size); });
    if (!known) sizes->push_back(*row.size);
  }
}

const std::vector<std::string>& ValueColumnNames() {
  static const std::vector<std::string> kNames = {
      "nuclide",   "data_set", "table", "form",         "measure", "quantity",
      "age_group", "let",      "value", "unit",         "text",    "size_case",
      "ad",        "amad",     "sg",    "aerosol_file", "mean",    "median"};
  return kNames;
}

std::string ExactNumberText(double value) {
  if (std::isnan(value)) return {};
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// `value` as dump(2) writes it, its lines after the first indented by `indent`: the depth it
// stands at in the document. Data files may hold bytes that are not UTF-8; they become U+FFFD
// rather than stop the output.
std::string DumpedJson(const nlohmann::json& value, std::string_view indent) {
  const std::string text = value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string indented;
  indented.reserve(text.size() + text.size() / 8);
  for (const char c : text) {
    indented += c;
    if (c == '\n') indented += indent;
  }
  return indented;
}

void CsvRowWriter::Begin() {
  const auto& names = ValueColumnNames();
  for (std::size_t i = 0; i < names.size(); ++i) out_ << (i ? "," : "") << names[i];
  out_ << '\n';
}

void CsvRowWriter::Write(const ValueRow& row) {
  const auto fields = FieldsOf(row);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) out_ << ',';
    if (const auto* text = std::get_if<std::string>(&fields[i])) {
      out_ << CsvField(*text);
    } else if (const auto& number = std::get<std::optional<double>>(fields[i])) {
      out_ << ExactNumberText(*number);
    }
  }
  out_ << '\n';
}

// The document is laid out as nlohmann's dump with an indent of 2 would lay it out whole, so
// that it reads the same as one made in one piece.
void JsonRowWriter::Begin() {
  any_row_ = false;
  out_ << "{\n  \"values\": [";
}

void JsonRowWriter::Write(const ValueRow& row) {
  nlohmann::json object = nlohmann::json::object();
  const auto& names = ValueColumnNames();
  const auto fields = FieldsOf(row);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (const auto* text = std::get_if<std::string>(&fields[i])) {
      object[names[i]] = *text;
    } else {
      object[names[i]] = OptionalNumber(std::get<std::optional<double>>(fields[i]));
    }
  }
  out_ << (any_row_ ? ",\n    " : "\n    ") << DumpedJson(object, "    ");
  any_row_ = true;
}

void JsonRowWriter::End(const Provenance& provenance) {
  nlohmann::json files = nlohmann::json::array();
  for (const FileFacts& f : provenance.files) {
    files.push_back(
        {{"path", f.shown_path}, {"title", f.title}, {"size", f.size}, {"modified", f.modified}});
  }
  nlohmann::json sizes = nlohmann::json::array();
  for (const SizeParameters& size : provenance.sizes) sizes.push_back(SizeJson(size));
  const nlohmann::json described = {{"program", provenance.program},
                                    {"version", provenance.version},
                                    {"root", provenance.root},
                                    {"titles", provenance.titles},
                                    {"files", std::move(files)},
                                    {"sizes", std::move(sizes)},
                                    {"generated_at", provenance.generated_at}};
  out_ << (any_row_ ? "\n  ]" : "]") << ",\n  \"provenance\": " << DumpedJson(described, "  ")
       << "\n}\n";
}

void WriteCsv(const std::vector<ValueRow>& rows, std::ostream& out) {
  CsvRowWriter writer(out);
  writer.Begin();
  for (const ValueRow& row : rows) writer.Write(row);
}

void WriteJson(const std::vector<ValueRow>& rows, const Provenance& provenance, std::ostream& out) {
  JsonRowWriter writer(out);
  writer.Begin();
  for (const ValueRow& row : rows) writer.Write(row);
  writer.End(provenance);
}

}  // namespace radikon
