#include "data/csv_reader.h"

namespace radikon {

namespace {

// What a spreadsheet's "CSV UTF-8" puts before the text; CsvReader skips it.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(const CsvRecord& record) {
  return record.fields.size() == 1 && TrimmedField(record.fields[0]).empty();
}

}  // namespace

std::string TrimmedField(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

CsvReader::CsvReader(std::string_view text) : text_(text) {
  if (text_.starts_with(kUtf8ByteOrderMark)) at_ = kUtf8ByteOrderMark.size();
}

bool CsvReader::Next(CsvRecord* record, CsvProblem* problem) {
  *problem = CsvProblem{};
  const std::size_t size = text_.size();
  // A line end at `i`: LF, CR LF or CR alone. Returns its length, 0 for none.
  const auto line_end = [&](std::size_t i) -> std::size_t {
    if (text_[i] == '\n') return 1;
    if (text_[i] != '\r') return 0;
    return i + 1 < size && text_[i + 1] == '\n' ? 2 : 1;
  };
  const auto fail = [&](int line, std::size_t field, std::string_view what) {
    *problem = CsvProblem{line, field, std::string(what)};
    at_ = size;  // nothing more is read after a problem
    return false;
  };
  while (at_ < size) {
    CsvRecord current;
    current.line = line_;
    std::string field;
    bool quoted = false;       // inside a quoted field
    bool after_quote = false;  // a quoted field has ended; only a comma or line end may follow
    int quote_line = line_;    // where the quoted field began
    while (at_ < size) {
      const char c = text_[at_];
      if (quoted) {
        if (c == '"' && at_ + 1 < size && text_[at_ + 1] == '"') {
          field += '"';
          at_ += 2;
        } else if (c == '"') {
          quoted = false;
          after_quote = true;
          ++at_;
        } else if (const std::size_t end = line_end(at_); end > 0) {
          // A line end inside quotes belongs to the field, and still starts a line of the file.
          field += text_.substr(at_, end);
          at_ += end;
          ++line_;
        } else {
          field += c;
          ++at_;
        }
        continue;
      }
      if (c == ',') {
        current.fields.push_back(std::move(field));
        field.clear();
        after_quote = false;
        ++at_;
      } else if (const std::size_t end = line_end(at_); end > 0) {
        at_ += end;
        ++line_;
        break;
      } else if (after_quote) {
        return fail(line_, current.fields.size(), "text after a closing quote");
      } else if (c == '"' && TrimmedField(field).empty()) {
        field.clear();
        quoted = true;
        quote_line = line_;
        ++at_;
      } else {
        field += c;
        ++at_;
      }
    }
    if (quoted) return fail(quote_line, current.fields.size(), "a quoted field is not closed");
    current.fields.push_back(std::move(field));
    if (IsBlank(current)) continue;
    *record = std::move(current);
    return true;
  }
  return false;
}

std::optional<std::vector<CsvRecord>> ReadCsvRecords(std::string_view text, std::string* problem) {
  std::vector<CsvRecord> records;
  CsvReader reader(text);
  CsvRecord record;
  CsvProblem csv;
  while (reader.Next(&record, &csv)) records.push_back(std::move(record));
  if (!csv.what.empty()) {
    *problem = "line ";
    *problem += std::to_string(csv.line);
    *problem += ", field ";
    *problem += std::to_string(csv.field + 1);
    *problem += ": ";
    *problem += csv.what;
    return std::nullopt;
  }
  return records;
}

}  // namespace radikon
