#include "reports/export_vocabulary.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "reports/illustrative_data.h"

namespace radikon {

namespace {

std::string ModifiedTime(const std::filesystem::path& path) {
  std::error_code error;
  const auto time = std::filesystem::last_write_time(path, error);
  if (error) return {};
  return UtcTimestamp(std::chrono::time_point_cast<std::chrono::system_clock::duration>(
      std::chrono::file_clock::to_sys(time)));
}

// Room enough for any number JsonNumberAt writes ("-2.2250738585072014e-308", "null").
constexpr std::size_t kJsonNumberRoom = 32;

// nlohmann writes a number's shortest decimal digits d1 d2 ... dk times 10^(n-k) as
// d1...dk[0...].0 when k <= n <= 15, d1..dn.dn+1..dk when 0 < n < k, 0.[0...]d1...dk when
// -4 < n <= 0, and otherwise d1[.d2...dk]e+XX with at least two exponent digits.
// Writes the number at `out` (kJsonNumberRoom bytes of room) so; returns the end.
char* JsonNumberAt(double value, char* out) {
  const auto put = [&](std::string_view text) { out = std::copy(text.begin(), text.end(), out); };
  if (!std::isfinite(value)) {
    put("null");
    return out;
  }
  if (std::signbit(value)) {
    *out++ = '-';
    value = -value;
  }
  if (value == 0) {
    put("0.0");
    return out;
  }
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  const std::string_view scientific(text, static_cast<std::size_t>(result.ptr - text));
  const std::size_t e = scientific.find('e');
  char digit_text[32];
  std::size_t k = 0;
  for (const char c : scientific.substr(0, e)) {
    if (c != '.') digit_text[k++] = c;
  }
  const std::string_view digits(digit_text, k);
  int exponent = 0;
  std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1),
                  scientific.data() + scientific.size(), exponent);
  const int n = exponent + 1;  // where the decimal point stands, counted from the first digit
  const int count = static_cast<int>(k);
  constexpr int kMinExp = -4;
  constexpr int kMaxExp = 15;
  if (count <= n && n <= kMaxExp) {
    put(digits);
    out = std::fill_n(out, n - count, '0');
    put(".0");
  } else if (0 < n && n <= kMaxExp) {
    put(digits.substr(0, static_cast<std::size_t>(n)));
    *out++ = '.';
    put(digits.substr(static_cast<std::size_t>(n)));
  } else if (kMinExp < n && n <= 0) {
    put("0.");
    out = std::fill_n(out, -n, '0');
    put(digits);
  } else {
    *out++ = digits[0];
    if (k > 1) {
      *out++ = '.';
      put(digits.substr(1));
    }
    const int shown = n - 1;
    put(shown < 0 ? "e-" : "e+");
    const int magnitude = shown < 0 ? -shown : shown;
    if (magnitude < 10) *out++ = '0';
    out = std::to_chars(out, out + 4, magnitude).ptr;
  }
  return out;
}

// Bytes JSON holds in a string as they are: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> kPlainJsonBytes = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x7F; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();

// Bytes that make a CSV field quoted.
constexpr std::array<bool, 256> kCsvQuotedBytes = [] {
  std::array<bool, 256> quoted{};
  for (const char c : {',', '"', '\r', '\n'}) quoted[static_cast<unsigned char>(c)] = true;
  return quoted;
}();

bool IsPlainJson(std::string_view text) {
  bool plain = true;
  for (const char c : text) plain &= kPlainJsonBytes[static_cast<unsigned char>(c)];
  return plain;
}

void AppendCount(std::int64_t count, std::string& out) {
  char text[24];
  out.append(text, std::to_chars(text, text + sizeof text, count).ptr);
}

}  // namespace

std::string SchemaName(std::string_view program) {
  std::string schema(program);
  schema += '/';
  schema += std::to_string(kExportVocabularyVersion);
  return schema;
}

std::string_view NoteOf(DataLabel label, std::string_view computed_source) {
  switch (label) {
    case DataLabel::kIllustrative:
      return kIllustrativeReportLine;
    case DataLabel::kComputed:
      return computed_source;
    case DataLabel::kAsPublished:
      break;
  }
  return {};
}

std::string_view NoteOf(const DataOrigin& origin) {
  return NoteOf(origin.label, origin.source);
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
                          const std::vector<FileRead>& files,
                          std::chrono::system_clock::time_point now) {
  Provenance p;
  p.program = std::move(program);
  p.version = std::move(version);
  p.data_root = root.Path().string();
  for (const FileRead& file : files) {
    FileFacts facts;
    facts.shown_path = file.shown_path;
    facts.title = file.title;
    // The size through the root's disk, which may be memory; the time from the machine's disk,
    // empty for a file it does not hold.
    if (const auto source = root.Files().Open(file.path, nullptr)) facts.size = source->Size();
    facts.modified = ModifiedTime(file.path);
    p.files.push_back(std::move(facts));
    if (!file.title.empty() &&
        std::find(p.titles.begin(), p.titles.end(), file.title) == p.titles.end()) {
      p.titles.push_back(file.title);
    }
  }
  p.generated_at = UtcTimestamp(now);
  return p;
}

void AppendCsvField(std::string_view text, std::string& out) {
  bool plain = true;
  for (const char c : text) plain &= !kCsvQuotedBytes[static_cast<unsigned char>(c)];
  if (plain) {
    out += text;
    return;
  }
  // Quoted, its quotes doubled; the text between quotes goes in whole pieces (a note is long).
  out += '"';
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t quote = text.find('"', at);
    if (quote == std::string_view::npos) {
      out.append(text.substr(at));
      break;
    }
    out.append(text.substr(at, quote + 1 - at));
    out += '"';
    at = quote + 1;
  }
  out += '"';
}

std::string CsvField(std::string_view text) {
  std::string field;
  AppendCsvField(text, field);
  return field;
}

void AppendShortest(double value, std::string& out) {
  if (std::isnan(value)) return;
  char text[64];
  // The shortest text of 500000 is "5e+05": a whole number goes in plain digits, exact as it is
  // below 1E15 (and -0 stays "-0", so that it reads back to the same bits).
  constexpr double kPlainBelow = 1e15;
  const bool whole = std::isfinite(value) && std::fabs(value) < kPlainBelow &&
                     value == std::trunc(value) && value != 0;
  const auto result = whole
                          ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed)
                          : std::to_chars(text, text + sizeof text, value);
  out.append(text, result.ptr);
}

std::string ExactNumberText(double value) {
  std::string text;
  AppendShortest(value, text);
  return text;
}

void AppendJsonNumber(double value, std::string& out) {
  char text[kJsonNumberRoom];
  out.append(text, JsonNumberAt(value, text));
}

std::string JsonNumberText(double value) {
  std::string text;
  AppendJsonNumber(value, text);
  return text;
}

// A JSON string after its opening quote: the text and the closing quote. Printable ASCII
// without quote or backslash goes as it is; anything else (a control character, a byte of a
// multi-byte or broken UTF-8 sequence) goes through nlohmann's escaping, so that the document
// reads as one dumped whole.
void AppendJsonStringTail(std::string_view text, std::string& out) {
  if (IsPlainJson(text)) {
    out += text;
    out += '"';
    return;
  }
  const std::string quoted = nlohmann::json(std::string(text))
                                 .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  out.append(quoted, 1);
}

void AppendJsonString(std::string_view text, std::string& out) {
  out += '"';
  AppendJsonStringTail(text, out);
}

// Data files may hold bytes that are not UTF-8; they become U+FFFD rather than stop the output.
std::string DumpedJson(const nlohmann::ordered_json& value, std::string_view indent) {
  const std::string text = value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string indented;
  indented.reserve(text.size() + text.size() / 8);
  for (const char c : text) {
    indented += c;
    if (c == '\n') indented += indent;
  }
  return indented;
}

void AppendCsvHeader(std::span<const std::string_view> columns, std::string& out) {
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (c) out += ',';
    AppendCsvField(columns[c], out);
  }
  out += '\n';
}

void AppendCsvRecord(const ExportRow& row, std::string& out) {
  for (std::size_t c = 0; c < row.size(); ++c) {
    if (c) out += ',';
    const ExportField& field = row[c];
    switch (field.type) {
      case FieldType::kText:
        AppendCsvField(field.text, out);
        break;
      case FieldType::kNumber:
        AppendShortest(field.number, out);
        break;
      case FieldType::kCount:
        if (field.present) AppendCount(field.count, out);
        break;
      case FieldType::kFlag:
        if (field.present) out += field.count ? "true" : "false";
        break;
    }
  }
  out += '\n';
}

nlohmann::ordered_json ProvenanceJson(const Provenance& provenance) {
  nlohmann::ordered_json files = nlohmann::ordered_json::array();
  for (const FileFacts& f : provenance.files) {
    files.push_back(
        {{"path", f.shown_path}, {"title", f.title}, {"size", f.size}, {"modified", f.modified}});
  }
  nlohmann::ordered_json described = nlohmann::ordered_json::object();
  described["program"] = provenance.program;
  described["version"] = provenance.version;
  described["data_root"] = provenance.data_root;
  described["titles"] = provenance.titles;
  described["files"] = std::move(files);
  described["generated_at"] = provenance.generated_at;
  return described;
}

void JsonExportWriter::Begin(std::string_view program) {
  any_row_ = false;
  out_ += "{\n  \"";
  out_ += export_name::kSchema;
  out_ += "\": ";
  AppendJsonString(SchemaName(program), out_);
}

void JsonExportWriter::OpenMember(std::string_view name) {
  out_ += ",\n  ";
  AppendJsonString(name, out_);
  out_ += ": ";
}

void JsonExportWriter::Member(std::string_view name, const nlohmann::ordered_json& value) {
  OpenMember(name);
  out_ += DumpedJson(value, "  ");
}

void JsonExportWriter::BeginValues(std::span<const std::string_view> columns) {
  first_.clear();
  later_.clear();
  for (std::size_t c = 0; c < columns.size(); ++c) {
    std::string name;
    AppendJsonString(columns[c], name);
    name += ": ";
    first_.push_back("\n      " + name);
    later_.push_back(",\n      " + name);
  }
  any_row_ = false;
  OpenMember(export_name::kValues);
  out_ += '[';
}

void JsonExportWriter::Row(const ExportRow& row) {
  out_ += any_row_ ? ",\n    {" : "\n    {";
  for (std::size_t c = 0; c < row.size() && c < first_.size(); ++c) {
    out_ += c == 0 ? first_[c] : later_[c];
    const ExportField& field = row[c];
    switch (field.type) {
      case FieldType::kText:
        AppendJsonString(field.text, out_);
        break;
      case FieldType::kNumber:
        AppendJsonNumber(field.number, out_);
        break;
      case FieldType::kCount:
        if (field.present) {
          AppendCount(field.count, out_);
        } else {
          out_ += "null";
        }
        break;
      case FieldType::kFlag:
        out_ += !field.present ? "null" : field.count ? "true" : "false";
        break;
    }
  }
  out_ += "\n    }";
  any_row_ = true;
}

void JsonExportWriter::EndValues() {
  out_ += any_row_ ? "\n  ]" : "]";
}

void JsonExportWriter::WriteProvenance(const Provenance& provenance) {
  Member(export_name::kProvenance, ProvenanceJson(provenance));
}

void JsonExportWriter::End() {
  out_ += "\n}\n";
}

}  // namespace radikon
