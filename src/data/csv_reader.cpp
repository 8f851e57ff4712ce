#include "data/csv_reader.h"

#include <algorithm>

#include "data/shown_value.h"

namespace radikon {

namespace {

// What a spreadsheet's "CSV UTF-8" puts before the text; CsvReader skips it.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(const CsvRecord& record) {
  return record.fields.size() == 1 && TrimmedField(record.fields[0]).empty();
}

bool HasNoValue(const CsvRecord& record) {
  return std::all_of(record.fields.begin(), record.fields.end(),
                     [](const std::string& field) { return TrimmedField(field).empty(); });
}

// The length of the line end `text` begins with: 2 for CR LF, 1 for LF or CR alone, else 0.
std::size_t LineEndLength(std::string_view text) {
  if (text.starts_with("\r\n")) return 2;
  return text.starts_with('\n') || text.starts_with('\r') ? 1 : 0;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The separators of the header line, the first that holds a value (a spreadsheet may write rows
// left empty, ",,,", above it), outside quotes: how many commas and semicolons it holds.
struct SeparatorCount {
  std::size_t commas = 0;
  std::size_t semicolons = 0;
  int lines_before = 0;  // the lines above it
};

SeparatorCount CountSeparators(std::string_view text) {
  SeparatorCount count;
  bool quoted = false;
  bool value = false;  // the line holds something but separators and blanks
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      quoted = !quoted;  // a doubled quote inside quotes toggles twice
      value = true;
    } else if (quoted) {
      continue;
    } else if (c == '\n' || c == '\r') {
      if (value) break;
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      count = SeparatorCount{0, 0, count.lines_before + 1};
    } else if (c == ',') {
      ++count.commas;
    } else if (c == ';') {
      ++count.semicolons;
    } else if (c != ' ' && c != '\t') {
      value = true;
    }
  }
  return count;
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
  const std::string_view rest = text_.substr(at_);
  for (const char separator : {',', ';'}) {
    const std::string hint = std::string("sep=") + separator;
    if (!rest.starts_with(hint)) continue;
    const std::string_view after = rest.substr(hint.size());
    const std::size_t end = LineEndLength(after);
    if (end == 0 && !after.empty()) continue;  // "sep=;x" is a record like any other
    dialect_.separator = separator;
    at_ += hint.size() + end;
    line_ = 2;
    return;
  }
  const SeparatorCount count = CountSeparators(rest);
  if (count.semicolons > 0 && count.commas == 0) {
    dialect_.separator = ';';
  } else if (count.semicolons > 0) {
    dialect_line_ = line_ + count.lines_before;
    dialect_problem_ =
        "the header line holds both commas and semicolons outside quotes, so it cannot be told "
        "which one separates the fields";
  }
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
  if (!dialect_problem_.empty()) {
    return fail(dialect_line_, CsvProblem::kWholeRecord, dialect_problem_);
  }
  const char separator = dialect_.separator;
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
      if (c == separator) {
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

bool CsvTableReader::Next(CsvRecord* record, CsvProblem* problem) {
  if (failed_) return false;
  while (reader_.Next(record, problem)) {
    if (HasNoValue(*record)) continue;
    if (!header_fields_) {
      header_fields_ = record->fields.size();
      return true;
    }
    const std::size_t fields = record->fields.size();
    if (fields == *header_fields_) return true;
    std::string what = std::to_string(fields);
    what += fields == 1 ? " field" : " fields";
    what += " where the header has ";
    what += std::to_string(*header_fields_);
    if (fields > *header_fields_) {
      what += reader_.Dialect().separator == ','
                  ? " (a value that holds a comma, such as a decimal comma, must be in quotes)"
                  : " (a value that holds a semicolon must be in quotes)";
    }
    *problem = CsvProblem{record->line, CsvProblem::kWholeRecord, what};
    failed_ = true;  // nothing more is read after a problem
    return false;
  }
  return false;
}

std::string_view CsvFileHelp() {
  return "The file is CSV as a spreadsheet saves it (RFC 4180): the fields separated by commas "
         "or by semicolons, as the header line has them; with semicolons a number may have a "
         "decimal comma (1,5 kBq), with commas only inside quotes (\"1,5 kBq\"; \"1,500\" is "
         "refused: it could be a comma between thousands); a byte-order mark, CR LF or LF line "
         "ends, blank lines and rows left empty are taken. A row with more or fewer fields than "
         "the header is refused with its line.";
}

std::optional<std::string> DecimalPointField(std::string_view field, const CsvDialect& dialect,
                                             std::string* problem) {
  const std::size_t comma = field.find(',');
  if (comma == std::string_view::npos) return std::string(field);
  const auto refuse = [&](std::string_view why) {
    // Appended piece by piece to one string: g++ 12 at -O3 sees a restrict overlap that cannot
    // happen in the assignment-then-append form.
    std::string message(1, '\'');
    message.append(ShownValue(field));
    message.append("' ");
    message.append(why);
    *problem = std::move(message);
    return std::nullopt;
  };
  if (field.find(',', comma + 1) != std::string_view::npos) {
    return refuse("holds more than one comma");
  }
  if (field.find('.') != std::string_view::npos) {
    return refuse("holds both a comma and a point: write the number with one decimal mark");
  }
  if (comma == 0 || comma + 1 == field.size() || !IsDigit(field[comma - 1]) ||
      !IsDigit(field[comma + 1])) {
    return std::string(field);  // no decimal comma: the number's reader says what is wrong
  }
  std::size_t digits = 0;
  while (comma + 1 + digits < field.size() && IsDigit(field[comma + 1 + digits])) ++digits;
  std::size_t whole_digits = 0;
  while (whole_digits < comma && IsDigit(field[comma - 1 - whole_digits])) ++whole_digits;
  // Thousands are grouped as 1,500 or 12,500 or 999,999: three digits after the comma, and one
  // to three before it that do not begin with 0. Anything else ("0,125", "1,5", "1234,567")
  // can only be a decimal comma.
  const bool could_be_thousands =
      digits == 3 && whole_digits <= 3 && field[comma - whole_digits] != '0';
  if (dialect.separator == ',' && could_be_thousands) {
    std::string whole(field.substr(0, comma));
    whole += field.substr(comma + 1);
    std::string decimal(field);
    decimal[comma] = '.';
    return refuse("could be " + decimal + " or " + whole +
                  " (a comma between thousands): write it without the thousands comma, or as " +
                  decimal);
  }
  std::string point(field);
  point[comma] = '.';
  return point;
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
    if (csv.field != CsvProblem::kWholeRecord) {
      *problem += ", field ";
      *problem += std::to_string(csv.field + 1);
    }
    *problem += ": ";
    *problem += csv.what;
    return std::nullopt;
  }
  return records;
}

}  // namespace radikon
