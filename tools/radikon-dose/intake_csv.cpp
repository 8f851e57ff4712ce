#include "intake_csv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>

#include "data/ascii.h"
#include "data/shown_value.h"

namespace radikon {

namespace {

constexpr std::array<std::string_view, 8> kColumns = {"nuclide", "route", "activity", "amad",
                                                      "type",    "f1",    "form",     "depth"};
// The columns every intakes file has: the first three of kColumns.
constexpr std::size_t kNeededColumns = 3;

std::optional<double> Number(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "'text'" with the text as a message shows it.
std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  quoted += ShownValue(text);
  quoted += '\'';
  return quoted;
}

// "line 3, column 'activity': what"; a column without a name is given by its number, from 1.
std::string CellProblem(int line, const std::vector<std::string>& names, std::size_t field,
                        std::string_view what) {
  std::string problem = "line ";
  problem += std::to_string(line);
  problem += ", column ";
  if (field == CsvProblem::kWholeRecord) {
    problem.resize(problem.size() - std::string_view(", column ").size());
    problem += ": ";
    problem += what;
    return problem;
  }
  if (field < names.size() && !names[field].empty()) {
    problem += Quoted(names[field]);
  } else {
    problem += std::to_string(field + 1);
  }
  problem += ": ";
  problem += what;
  return problem;
}

std::string ColumnList() {
  std::string list;
  for (std::size_t c = 0; c < kColumns.size(); ++c) {
    if (c > 0) list += c + 1 == kColumns.size() ? " and " : ", ";
    list += kColumns[c];
  }
  return list;
}

// The name of each column of the header row, in lower case: a name of kColumns, or empty for a
// column without a name. Returns nothing with the problem for a name that is none of kColumns,
// one named twice, or a needed column that is missing.
std::optional<std::vector<std::string>> ColumnNames(const CsvRecord& header, std::string* problem) {
  std::vector<std::string> names;
  for (std::size_t f = 0; f < header.fields.size(); ++f) {
    const std::string written = TrimmedField(header.fields[f]);
    // The name as written, so that the message shows what is wrong with it.
    std::vector<std::string> shown = names;
    shown.push_back(written);
    if (const auto hidden = HiddenCharacterProblem(written); !hidden.empty()) {
      std::string what = "the column's name ";
      what += hidden;
      *problem = CellProblem(header.line, shown, f, what);
      return std::nullopt;
    }
    const std::string name = AsciiLower(written);
    if (!name.empty() && std::find(kColumns.begin(), kColumns.end(), name) == kColumns.end()) {
      std::string what = "unknown column; the columns are ";
      what += ColumnList();
      *problem = CellProblem(header.line, shown, f, what);
      return std::nullopt;
    }
    if (const auto before = std::find(names.begin(), names.end(), name);
        !name.empty() && before != names.end()) {
      std::string what = "the header names it twice, columns ";
      what += std::to_string(before - names.begin() + 1);
      what += " and ";
      what += std::to_string(f + 1);
      *problem = CellProblem(header.line, shown, f, what);
      return std::nullopt;
    }
    names.push_back(name);
  }
  for (std::size_t c = 0; c < kNeededColumns; ++c) {
    if (std::find(names.begin(), names.end(), kColumns[c]) != names.end()) continue;
    // The missing column is named as it should be, past the header's.
    std::vector<std::string> shown = names;
    shown.emplace_back(kColumns[c]);
    *problem = CellProblem(header.line, shown, shown.size() - 1,
                           "the header row has no such column (it needs nuclide, route and "
                           "activity)");
    return std::nullopt;
  }
  return names;
}

}  // namespace

bool ForEachIntake(std::string_view text, const std::function<bool(Intake&)>& each,
                   std::string* problem) {
  // A spreadsheet's "Unicode text" is UTF-16: every other byte would be a NUL.
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
    *problem = "line 1: the file is UTF-16 text; save it as CSV UTF-8 (or CSV)";
    return false;
  }
  CsvTableReader reader(text);
  CsvRecord header;
  CsvProblem csv;
  if (!reader.Next(&header, &csv)) {
    *problem = csv.what.empty() ? std::string("the file holds no header row and no intakes")
                                : CellProblem(csv.line, {}, csv.field, csv.what);
    return false;
  }
  const auto names = ColumnNames(header, problem);
  if (!names) return false;
  // The field of each column of kColumns: -1 where the header does not name it.
  std::array<int, kColumns.size()> at;
  for (std::size_t c = 0; c < kColumns.size(); ++c) {
    const auto found = std::find(names->begin(), names->end(), kColumns[c]);
    at[c] = found == names->end() ? -1 : static_cast<int>(found - names->begin());
  }

  bool any = false;
  CsvRecord row;
  while (reader.Next(&row, &csv)) {
    const auto say = [&](std::size_t field, std::string_view what) {
      *problem = CellProblem(row.line, *names, field, what);
      return false;
    };
    for (std::size_t f = 0; f < row.fields.size(); ++f) {
      const std::string value = TrimmedField(row.fields[f]);
      if (value.empty()) continue;
      if (f >= names->size() || (*names)[f].empty()) {
        std::string what = "a value in a column the header does not name: ";
        what += Quoted(value);
        return say(f, what);
      }
      if (const auto hidden = HiddenCharacterProblem(value); !hidden.empty()) {
        std::string what = "the value ";
        what += Quoted(value);
        what += ' ';
        what += hidden;
        return say(f, what);
      }
    }
    const auto field = [&](std::size_t column) {
      const int f = at[column];
      if (f < 0 || static_cast<std::size_t>(f) >= row.fields.size()) return std::string();
      return TrimmedField(row.fields[static_cast<std::size_t>(f)]);
    };
    const auto column = [&](std::size_t c) { return static_cast<std::size_t>(at[c]); };
    Intake intake;
    intake.where = "line ";
    intake.where += std::to_string(row.line);
    intake.from_file = true;
    intake.nuclide = field(0);
    if (intake.nuclide.empty()) return say(column(0), "no nuclide given");
    intake.route = AsciiLower(field(1));
    if (intake.route.empty()) return say(column(1), "no route given");
    std::string why;
    // Numbers as the file's dialect writes them: "1,5 kBq" where ';' separates the fields.
    const auto number_field = [&](std::size_t c) {
      return DecimalPointField(field(c), reader.Dialect(), &why);
    };
    const auto activity_text = number_field(2);
    if (!activity_text) return say(column(2), why);
    const auto activity = ParseAmount(*activity_text, &why);
    if (!activity) return say(column(2), why);
    intake.activity = *activity;
    if (!field(3).empty()) {
      const auto amad = number_field(3);
      if (!amad) return say(column(3), why);
      intake.amad = Number(*amad);
      if (!intake.amad) {
        std::string what = "the AMAD ";
        what += Quoted(field(3));
        what += " is not a number";
        return say(column(3), what);
      }
    }
    if (const std::string type = field(4); !type.empty()) intake.type = AsciiUpper(type);
    if (!field(5).empty()) {
      const auto f1 = number_field(5);
      if (!f1) return say(column(5), why);
      intake.f1 = *f1;
    }
    if (const std::string form = field(6); !form.empty()) intake.form = form;
    if (const std::string depth = field(7); !depth.empty()) intake.depth = AsciiLower(depth);
    any = true;
    if (!each(intake)) return false;
  }
  if (!csv.what.empty()) {
    *problem = CellProblem(csv.line, *names, csv.field, csv.what);
    return false;
  }
  if (!any) {
    *problem = "the file holds a header row but no intakes";
    return false;
  }
  return true;
}

std::optional<std::vector<Intake>> ReadIntakes(std::string_view text, std::string* problem) {
  std::vector<Intake> intakes;
  const auto keep = [&](Intake& intake) {
    intakes.push_back(std::move(intake));
    return true;
  };
  if (!ForEachIntake(text, keep, problem)) return std::nullopt;
  return intakes;
}

}  // namespace radikon
