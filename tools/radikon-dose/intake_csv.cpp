#include "intake_csv.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace radikon {

namespace {

constexpr std::array<std::string_view, 8> kColumns = {"nuclide", "route", "activity", "amad",
                                                      "type",    "f1",    "form",     "depth"};

std::string Lower(std::string_view text) {
  std::string lower;
  for (const char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

std::string LineProblem(int line, std::string_view what) {
  std::string problem = "line ";
  problem += std::to_string(line);
  problem += ": ";
  problem += what;
  return problem;
}

bool IsBlank(const CsvRecord& record) {
  return record.fields.size() == 1 && Trimmed(record.fields[0]).empty();
}

std::optional<double> Number(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::vector<CsvRecord>> ReadCsvRecords(std::string_view text, std::string* problem) {
  std::vector<CsvRecord> records;
  CsvRecord record;
  std::string field;
  int line = 1;
  record.line = 1;
  bool quoted = false;       // inside a quoted field
  bool after_quote = false;  // a quoted field has ended; only a comma or line end may follow
  auto end_record = [&] {
    record.fields.push_back(std::move(field));
    field.clear();
    if (!IsBlank(record)) records.push_back(std::move(record));
    record = CsvRecord{};
    record.line = line;
    after_quote = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
        after_quote = true;
      } else {
        if (c == '\n') ++line;
        field += c;
      }
      continue;
    }
    if (c == ',') {
      record.fields.push_back(std::move(field));
      field.clear();
      after_quote = false;
    } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
      if (c == '\r') ++i;
      ++line;
      end_record();
    } else if (after_quote) {
      *problem = LineProblem(line, "text after a closing quote");
      return std::nullopt;
    } else if (c == '"' && Trimmed(field).empty()) {
      field.clear();
      quoted = true;
    } else {
      field += c;
    }
  }
  if (quoted) {
    *problem = LineProblem(record.line, "a quoted field is not closed");
    return std::nullopt;
  }
  if (!field.empty() || !record.fields.empty()) end_record();
  return records;
}

std::optional<std::vector<Intake>> ReadIntakes(std::string_view text, std::string* problem) {
  const auto records = ReadCsvRecords(text, problem);
  if (!records) return std::nullopt;
  if (records->empty()) {
    *problem = "the file holds no header row and no intakes";
    return std::nullopt;
  }
  // Which field each column is in: -1 where the header does not name it.
  std::array<int, kColumns.size()> at;
  at.fill(-1);
  const CsvRecord& header = records->front();
  for (std::size_t f = 0; f < header.fields.size(); ++f) {
    const std::string name = Lower(Trimmed(header.fields[f]));
    const auto known = std::find(kColumns.begin(), kColumns.end(), name);
    std::string what;
    if (known == kColumns.end()) {
      what += "unknown column '";
      what += name;
      what += "' in the header (nuclide, route, activity, amad, type, f1, form, depth)";
    } else if (at[static_cast<std::size_t>(known - kColumns.begin())] >= 0) {
      what += "the header names '";
      what += name;
      what += "' twice";
    }
    if (!what.empty()) {
      *problem = LineProblem(header.line, what);
      return std::nullopt;
    }
    at[static_cast<std::size_t>(known - kColumns.begin())] = static_cast<int>(f);
  }
  for (std::size_t c = 0; c < 3; ++c) {
    if (at[c] >= 0) continue;
    std::string what = "the header row has no '";
    what += kColumns[c];
    what += "' column (it begins nuclide,route,activity)";
    *problem = LineProblem(header.line, what);
    return std::nullopt;
  }

  std::vector<Intake> intakes;
  for (std::size_t r = 1; r < records->size(); ++r) {
    const CsvRecord& row = (*records)[r];
    if (row.fields.size() > header.fields.size()) {
      std::string what = "the row has ";
      what += std::to_string(row.fields.size());
      what += " fields, the header ";
      what += std::to_string(header.fields.size());
      *problem = LineProblem(row.line, what);
      return std::nullopt;
    }
    auto field = [&](std::size_t column) {
      const int f = at[column];
      if (f < 0 || static_cast<std::size_t>(f) >= row.fields.size()) return std::string();
      return Trimmed(row.fields[static_cast<std::size_t>(f)]);
    };
    Intake intake;
    intake.where = "line ";
    intake.where += std::to_string(row.line);
    intake.nuclide = field(0);
    intake.route = Lower(field(1));
    if (intake.nuclide.empty() || intake.route.empty()) {
      *problem = LineProblem(row.line, "a nuclide and a route are needed");
      return std::nullopt;
    }
    std::string why;
    const auto activity = ParseAmount(field(2), &why);
    if (!activity) {
      *problem = LineProblem(row.line, why);
      return std::nullopt;
    }
    intake.activity = *activity;
    if (const std::string amad = field(3); !amad.empty()) {
      intake.amad = Number(amad);
      if (!intake.amad) {
        std::string what = "the AMAD '";
        what += amad;
        what += "' is not a number";
        *problem = LineProblem(row.line, what);
        return std::nullopt;
      }
    }
    if (std::string type = field(4); !type.empty()) {
      for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      intake.type = type;
    }
    if (const std::string f1 = field(5); !f1.empty()) intake.f1 = f1;
    if (const std::string form = field(6); !form.empty()) intake.form = form;
    if (const std::string depth = field(7); !depth.empty()) intake.depth = Lower(depth);
    intakes.push_back(std::move(intake));
  }
  if (intakes.empty()) {
    *problem = "the file holds a header row but no intakes";
    return std::nullopt;
  }
  return intakes;
}

}  // namespace radikon
