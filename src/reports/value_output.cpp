#include "reports/value_output.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

namespace radikon {

namespace {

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

std::optional<double> ValueOf(double value) {
  if (std::isnan(value)) return std::nullopt;
  return value;
}

const SizeParameters& NoSize() {
  static const SizeParameters kNone;
  return kNone;
}

// A row object's members in the order the dump of an object puts them (by name), at the depth
// of a row: for each, the text before its value as one literal (the opening quote of a text
// value with it), handed to `text` or `number` with the value.
template <typename Text, typename Number>
void WriteMembers(const ValueRow& row, const SizeParameters& size, bool first_row, Text&& text,
                  Number&& number) {
  using namespace std::string_view_literals;
  number(!first_row ? ",\n    {\n      \"ad\": "sv : "\n    {\n      \"ad\": "sv, size.ad);
  text(",\n      \"aerosol_file\": \""sv, size.aerosol_file);
  text(",\n      \"age_group\": \""sv, row.age_group);
  number(",\n      \"amad\": "sv, size.amad);
  text(",\n      \"data_set\": \""sv, row.data_set);
  text(",\n      \"form\": \""sv, row.form);
  text(",\n      \"let\": \""sv, row.let);
  number(",\n      \"mean\": "sv, size.mean);
  text(",\n      \"measure\": \""sv, row.measure);
  number(",\n      \"median\": "sv, size.median);
  text(",\n      \"nuclide\": \""sv, row.nuclide);
  text(",\n      \"quantity\": \""sv, row.quantity);
  number(",\n      \"sg\": "sv, size.sg);
  text(",\n      \"size_case\": \""sv, size.size_case);
  text(",\n      \"table\": \""sv, row.table);
  text(",\n      \"text\": \""sv, row.text);
  text(",\n      \"unit\": \""sv, row.unit);
  number(",\n      \"value\": "sv, ValueOf(row.value));
}

}  // namespace

void AppendCsvField(std::string_view text, std::string& out) {
  const bool plain = std::none_of(text.begin(), text.end(), [](char c) {
    return c == ',' || c == '"' || c == '\r' || c == '\n';
  });
  if (plain) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void AppendShortest(double value, std::string& out) {
  if (std::isnan(value)) return;
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  out.append(text, result.ptr);
}

// nlohmann writes a number's shortest decimal digits d1 d2 ... dk times 10^(n-k) as
// d1...dk[0...].0 when k <= n <= 15, d1..dn.dn+1..dk when 0 < n < k, 0.[0...]d1...dk when
// -4 < n <= 0, and otherwise d1[.d2...dk]e+XX with at least two exponent digits.
namespace {

// Room enough for any number JsonNumberAt writes ("-2.2250738585072014e-308", "null").
constexpr std::size_t kJsonNumberRoom = 32;

// Writes the number at `out` (kJsonNumberRoom bytes of room) as AppendJsonNumber lays it out;
// returns the end.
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

bool IsPlainJson(std::string_view text) {
  bool plain = true;
  for (const char c : text) plain &= kPlainJsonBytes[static_cast<unsigned char>(c)];
  return plain;
}

}  // namespace

void AppendJsonNumber(double value, std::string& out) {
  char text[kJsonNumberRoom];
  out.append(text, JsonNumberAt(value, text));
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

std::string CsvField(std::string_view text) {
  std::string field;
  AppendCsvField(text, field);
  return field;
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

void NoteSize(const SizeParameters& size, std::vector<SizeParameters>* sizes) {
  const bool known = std::any_of(sizes->begin(), sizes->end(),
                                 [&](const SizeParameters& s) { return SameSize(s, size); });
  if (!known) sizes->push_back(size);
}

const std::vector<std::string>& ValueColumnNames() {
  static const std::vector<std::string> kNames = {
      "nuclide",   "data_set", "table", "form",         "measure", "quantity",
      "age_group", "let",      "value", "unit",         "text",    "size_case",
      "ad",        "amad",     "sg",    "aerosol_file", "mean",    "median"};
  return kNames;
}

std::string ExactNumberText(double value) {
  std::string text;
  AppendShortest(value, text);
  return text;
}

std::string JsonNumberText(double value) {
  std::string text;
  AppendJsonNumber(value, text);
  return text;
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
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i) out_ += ',';
    out_ += names[i];
  }
  out_ += '\n';
}

void CsvRowWriter::Write(const ValueRow& row) {
  const auto text = [&](std::string_view field) { AppendCsvField(field, out_); };
  const auto number = [&](const std::optional<double>& value) {
    out_ += ',';
    if (value) AppendShortest(*value, out_);
  };
  text(row.nuclide);
  for (const std::string_view field :
       {row.data_set, row.table, row.form, row.measure, row.quantity, row.age_group, row.let}) {
    out_ += ',';
    text(field);
  }
  number(ValueOf(row.value));
  out_ += ',';
  text(row.unit);
  out_ += ',';
  text(row.text);
  const SizeParameters& size = row.size ? *row.size : NoSize();
  out_ += ',';
  text(size.size_case);
  number(size.ad);
  number(size.amad);
  number(size.sg);
  out_ += ',';
  text(size.aerosol_file);
  number(size.mean);
  number(size.median);
  out_ += '\n';
}

// The document is laid out as nlohmann's dump with an indent of 2 would lay it out whole, so
// that it reads the same as one made in one piece.
void JsonRowWriter::Begin() {
  any_row_ = false;
  out_ += "{\n  \"values\": [";
}

// The row written straight into room made for it, when all its texts are plain (nearly every
// row): the same bytes as Write's member by member, without a check of room for each piece.
bool JsonRowWriter::WritePlain(const ValueRow& row, const SizeParameters& size) {
  using namespace std::string_view_literals;
  const std::string_view texts[] = {size.aerosol_file, row.age_group, row.data_set, row.form,
                                    row.let,           row.measure,   row.nuclide,  row.quantity,
                                    size.size_case,    row.table,     row.text,     row.unit};
  std::size_t room = 512 + 6 * kJsonNumberRoom;  // the members' names and punctuation, numbers
  for (const std::string_view text : texts) {
    if (!IsPlainJson(text)) return false;
    room += text.size();
  }
  const std::size_t start = out_.size();
  out_.resize(start + room);
  char* at = out_.data() + start;
  // An empty view may have no data at all: nothing is copied from it.
  const auto put = [&](std::string_view text) { at = std::copy(text.begin(), text.end(), at); };
  const auto text = [&](std::string_view before, std::string_view value) {
    put(before);
    put(value);
    *at++ = '"';
  };
  const auto number = [&](std::string_view before, const std::optional<double>& value) {
    put(before);
    at = JsonNumberAt(value ? *value : std::numeric_limits<double>::quiet_NaN(), at);
  };
  WriteMembers(row, size, !any_row_, text, number);
  put("\n    }"sv);
  out_.resize(static_cast<std::size_t>(at - out_.data()));
  any_row_ = true;
  return true;
}

// The row member by member, each text through nlohmann's escaping where it needs any.
void JsonRowWriter::Write(const ValueRow& row) {
  using namespace std::string_view_literals;
  const SizeParameters& size = row.size ? *row.size : NoSize();
  if (WritePlain(row, size)) return;
  const auto text = [&](std::string_view before, std::string_view value) {
    out_ += before;
    AppendJsonStringTail(value, out_);
  };
  const auto number = [&](std::string_view before, const std::optional<double>& value) {
    out_ += before;
    AppendJsonNumber(value ? *value : std::numeric_limits<double>::quiet_NaN(), out_);
  };
  WriteMembers(row, size, !any_row_, text, number);
  out_ += "\n    }"sv;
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
  out_ += any_row_ ? "\n  ]" : "]";
  out_ += ",\n  \"provenance\": ";
  out_ += DumpedJson(described, "  ");
  out_ += "\n}\n";
}

void WrittenValueRows::BeginReport() {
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
  report_.text = 0;
}

void WrittenValueRows::Finish(const Provenance& provenance) {
  if (begun_ && format_ == Format::kJson) json_.End(provenance);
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
  writer.Begin();
  for (const StoredValueRow& row : rows) writer.Write(row.View());
  out << text;
}

void WriteJson(const std::vector<StoredValueRow>& rows, const Provenance& provenance,
               std::ostream& out) {
  std::string text;
  JsonRowWriter writer(text);
  writer.Begin();
  for (const StoredValueRow& row : rows) writer.Write(row.View());
  writer.End(provenance);
  out << text;
}

}  // namespace radikon
