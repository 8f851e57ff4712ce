#include "dose_output.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <variant>

#include "dose_text.h"
#include "reports/illustrative_data.h"
#include "reports/report_context.h"

namespace radikon {

namespace {

constexpr std::size_t kQuantityWidth = 22;
constexpr std::size_t kCellWidth = 12;

// Characters as a terminal shows them: a UTF-8 sequence ("µ") is one.
std::size_t ShownWidth(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

void PadRight(std::string& line, std::string_view text, std::size_t width) {
  line += text;
  for (std::size_t w = ShownWidth(text); w < width; ++w) line += ' ';
}

void PadLeft(std::string& line, std::string_view text, std::size_t width) {
  for (std::size_t w = ShownWidth(text); w < width; ++w) line += ' ';
  line += text;
}

// A cell of the table: the quantity, the age group, the dose in Sv, and a mark.
struct Cell {
  std::string quantity;
  std::string age_group;
  double dose;
  bool partial = false;  // a total some intakes do not give
};

std::string Label(const std::string& quantity) {
  return quantity == "EFFECTIVE" ? std::string("Effective dose") : quantity;
}

// The age groups the cells have, in the data's order; external doses, of no age group, last.
std::vector<std::string> AgeColumns(const std::vector<Cell>& cells) {
  std::vector<std::string> ages;
  for (const auto name : kAgeGroupNames) {
    if (std::any_of(cells.begin(), cells.end(),
                    [&](const Cell& c) { return c.age_group == name; })) {
      ages.emplace_back(name);
    }
  }
  if (std::any_of(cells.begin(), cells.end(), [](const Cell& c) { return c.age_group.empty(); })) {
    ages.emplace_back();
  }
  return ages;
}

void WriteTable(const std::vector<Cell>& cells, bool committed, bool rem, std::ostream& out) {
  const auto ages = AgeColumns(cells);
  std::string line;
  std::string heading = committed ? "Committed dose" : "Dose";
  heading += rem ? " (rem)" : " (Sv)";
  PadRight(line, heading, kQuantityWidth);
  for (const auto& age : ages) PadLeft(line, age.empty() ? "Any age" : age, kCellWidth);
  out << line << '\n';
  std::vector<std::string> quantities;
  for (const Cell& cell : cells) {
    if (std::find(quantities.begin(), quantities.end(), cell.quantity) == quantities.end()) {
      quantities.push_back(cell.quantity);
    }
  }
  for (const auto& quantity : quantities) {
    line.clear();
    std::string label = Label(quantity);
    PadRight(line, label, kQuantityWidth);
    for (const auto& age : ages) {
      const auto cell = std::find_if(cells.begin(), cells.end(), [&](const Cell& c) {
        return c.quantity == quantity && c.age_group == age;
      });
      std::string text;
      if (cell != cells.end()) {
        text += rem ? RemText(cell->dose) : DoseText(cell->dose);
        if (cell->partial) text += '*';
      } else {
        text += '-';
      }
      PadLeft(line, text, kCellWidth);
    }
    out << line << '\n';
  }
}

// `committed`: only intakes, no external exposure, are behind the cells.
void WriteTables(const std::vector<Cell>& cells, bool committed, bool rem, std::ostream& out) {
  WriteTable(cells, committed, false, out);
  if (rem) {
    out << '\n';
    WriteTable(cells, committed, true, out);
  }
}

bool IsExternal(const IntakeDoses& intake) {
  return intake.data_set == "external";
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

std::string AerosolText(const Intake& intake) {
  std::string text;
  if (intake.route != "inhalation") return text;
  if (intake.ad) {
    text += ", mono-dispersed AD ";
    text += Number(*intake.ad);
  } else if (intake.amad) {
    text += ", AMAD ";
    text += Number(*intake.amad);
  }
  text += " \u00B5m";
  return text;
}

// A row of the CSV and JSON: text, or a number (empty optional: none).
using Field = std::variant<std::string, std::optional<double>>;

std::optional<double> Value(double value) {
  if (std::isnan(value)) return std::nullopt;
  return value;
}

std::vector<std::vector<Field>> IntakeRows(int n, const IntakeDoses& i, bool rem) {
  std::vector<std::vector<Field>> rows;
  for (const DoseValue& d : i.doses) {
    std::vector<Field> row = {std::string("intake"),
                              std::optional<double>(static_cast<double>(n)),
                              i.intake.where,
                              i.nuclide,
                              i.intake.route,
                              i.intake.activity.text,
                              std::optional<double>(i.intake.activity.becquerel),
                              AmountUnit(i.intake.activity),
                              i.data_set,
                              i.table,
                              i.form,
                              i.intake.amad && !i.intake.ad ? i.intake.amad : std::nullopt,
                              i.intake.ad,
                              std::string(d.age_group),
                              std::string(d.quantity),
                              std::string(d.measure),
                              Value(d.coefficient),
                              std::string(d.coefficient_unit),
                              Value(d.dose)};
    if (rem) row.emplace_back(Value(SievertToRem(d.dose)));
    row.emplace_back(std::optional<double>(1.0));
    row.emplace_back(i.origin.label == DataLabel::kIllustrative
                         ? std::string(kIllustrativeReportLine)
                         : std::string());
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::vector<Field>> TotalRows(const DoseRunSummary& run) {
  std::vector<std::vector<Field>> rows;
  for (const TotalDose& t : run.totals) {
    std::vector<Field> row = {std::string("total"),
                              std::optional<double>(),
                              std::string(),
                              std::string(),
                              std::string(),
                              std::string(),
                              std::optional<double>(),
                              std::string(),
                              std::string(),
                              std::string(),
                              std::string(),
                              std::optional<double>(),
                              std::optional<double>(),
                              t.age_group,
                              t.quantity,
                              t.measure,
                              std::optional<double>(),
                              std::string(),
                              Value(t.dose)};
    if (run.rem) row.emplace_back(Value(SievertToRem(t.dose)));
    row.emplace_back(std::optional<double>(static_cast<double>(t.intakes)));
    row.emplace_back(run.illustrative ? std::string(kIllustrativeReportLine) : std::string());
    rows.push_back(std::move(row));
  }
  return rows;
}

void WriteCsvRows(const std::vector<std::vector<Field>>& rows, std::ostream& out) {
  for (const auto& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c) out << ',';
      if (const auto* text = std::get_if<std::string>(&row[c])) {
        out << CsvField(*text);
      } else if (const auto& number = std::get<std::optional<double>>(row[c])) {
        out << ExactNumberText(*number);
      }
    }
    out << '\n';
  }
}

nlohmann::json OptionalNumber(const std::optional<double>& value) {
  if (!value || !std::isfinite(*value)) return nullptr;
  return *value;
}

}  // namespace

void NoteIntake(const IntakeDoses& intake, DoseRunSummary& run) {
  ++run.intakes;
  run.illustrative = run.illustrative || intake.origin.label == DataLabel::kIllustrative;
  run.any_external = run.any_external || IsExternal(intake);
  std::vector<std::string_view> ages;
  for (const DoseValue& d : intake.doses) {
    if (std::find(ages.begin(), ages.end(), d.age_group) == ages.end()) ages.push_back(d.age_group);
  }
  for (const std::string_view age : ages) ++run.intakes_of_age[std::string(age)];
}

void WriteDoseTextHead(const DoseRunSummary& run, std::ostream& out) {
  if (run.illustrative) out << kIllustrativeReportLine << "\n\n";
}

void WriteDoseTextIntake(int n, const IntakeDoses& i, const DoseRunSummary& run,
                         std::ostream& out) {
  out << "Intake " << n << " (" << i.intake.where << "): " << i.nuclide << ", " << i.intake.route
      << ", " << i.intake.activity.text << " = " << Number(i.intake.activity.becquerel) << ' '
      << AmountUnit(i.intake.activity) << AerosolText(i.intake) << '\n';
  out << "Coefficients: " << i.data_set << ", " << i.table;
  if (!i.form.empty()) out << " (" << i.form << ')';
  out << '\n';
  std::vector<Cell> cells;
  for (const DoseValue& d : i.doses) cells.push_back(Cell{std::string(d.quantity), std::string(d.age_group), d.dose});
  WriteTables(cells, !IsExternal(i), run.rem, out);
  out << '\n';
}

void WriteDoseTextTotals(const DoseRunSummary& run, std::ostream& out) {
  // One intake is its own total.
  if (run.intakes == 1) return;
  out << "Total of " << run.intakes << (run.intakes == 1 ? " intake" : " intakes") << '\n';
  // A total is partial when an intake of its age group (or, external, of none) lacks it.
  std::vector<Cell> cells;
  bool partial = false;
  for (const TotalDose& t : run.totals) {
    const auto of_age = run.intakes_of_age.find(t.age_group);
    const bool lacking = of_age != run.intakes_of_age.end() && t.intakes < of_age->second;
    cells.push_back(Cell{t.quantity, t.age_group, t.dose, lacking});
    partial = partial || lacking;
  }
  WriteTables(cells, !run.any_external, run.rem, out);
  if (partial) out << "* the sum of the intakes whose data give this organ, not of all of them\n";
}

std::vector<std::string> DoseColumnNames(bool rem) {
  std::vector<std::string> names = {
      "kind",        "intake",        "where",    "nuclide", "route",       "activity",
      "activity_bq", "activity_unit", "data_set", "table",   "form",        "amad",
      "ad",          "age_group",     "quantity", "measure", "coefficient", "coefficient_unit",
      "dose_sv"};
  if (rem) names.emplace_back("dose_rem");
  names.emplace_back("intakes");
  names.emplace_back("note");
  return names;
}

void WriteDoseCsvHead(const DoseRunSummary& run, std::ostream& out) {
  const auto names = DoseColumnNames(run.rem);
  for (std::size_t c = 0; c < names.size(); ++c) out << (c ? "," : "") << names[c];
  out << '\n';
}

void WriteDoseCsvIntake(int n, const IntakeDoses& intake, const DoseRunSummary& run,
                        std::ostream& out) {
  WriteCsvRows(IntakeRows(n, intake, run.rem), out);
}

void WriteDoseCsvTotals(const DoseRunSummary& run, std::ostream& out) {
  WriteCsvRows(TotalRows(run), out);
}

// The document is written in pieces laid out as nlohmann's dump with an indent of 2 lays out a
// whole one, its members in the same (sorted) order.
void DoseJsonWriter::Begin(const DoseRunSummary& run) {
  any_ = false;
  out_ << "{\n  \"illustrative\": " << (run.illustrative ? "true" : "false")
       << ",\n  \"inputs\": {\n    \"age\": "
       << (run.age ? nlohmann::json(*run.age) : nlohmann::json(nullptr)).dump()
       << ",\n    \"intakes\": [";
}

void DoseJsonWriter::Input(const Intake& in) {
  const nlohmann::json object = {
      {"where", in.where},
      {"nuclide", in.nuclide},
      {"route", in.route},
      {"activity", in.activity.text},
      {"activity_bq", in.activity.becquerel},
      {"activity_unit", AmountUnit(in.activity)},
      {"depth", in.depth ? nlohmann::json(*in.depth) : nlohmann::json(nullptr)},
      {"amad", OptionalNumber(in.ad ? std::nullopt : in.amad)},
      {"ad", OptionalNumber(in.ad)},
      {"type", in.type ? nlohmann::json(*in.type) : nlohmann::json(nullptr)},
      {"f1", in.f1 ? nlohmann::json(*in.f1) : nlohmann::json(nullptr)},
      {"form", in.form ? nlohmann::json(*in.form) : nlohmann::json(nullptr)}};
  out_ << (any_ ? ",\n      " : "\n      ") << DumpedJson(object, "      ");
  any_ = true;
}

void DoseJsonWriter::Values(const DoseRunSummary& run, const Provenance& provenance) {
  nlohmann::json files = nlohmann::json::array();
  for (const FileFacts& f : provenance.files) {
    files.push_back(
        {{"path", f.shown_path}, {"title", f.title}, {"size", f.size}, {"modified", f.modified}});
  }
  const nlohmann::json described = {
      {"program", provenance.program}, {"version", provenance.version},
      {"root", provenance.root},       {"titles", provenance.titles},
      {"files", std::move(files)},     {"generated_at", provenance.generated_at}};
  out_ << (any_ ? "\n    ]" : "]") << ",\n    \"rem\": " << (run.rem ? "true" : "false")
       << "\n  },\n  \"provenance\": " << DumpedJson(described, "  ") << ",\n  \"values\": [";
  any_ = false;
}

void DoseJsonWriter::WriteRows(const std::vector<std::vector<Field>>& rows, bool rem) {
  const auto names = DoseColumnNames(rem);
  for (const auto& row : rows) {
    nlohmann::json object = nlohmann::json::object();
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (const auto* text = std::get_if<std::string>(&row[c])) {
        object[names[c]] = *text;
      } else {
        object[names[c]] = OptionalNumber(std::get<std::optional<double>>(row[c]));
      }
    }
    out_ << (any_ ? ",\n    " : "\n    ") << DumpedJson(object, "    ");
    any_ = true;
  }
}

void DoseJsonWriter::IntakeValues(int n, const IntakeDoses& intake, const DoseRunSummary& run) {
  WriteRows(IntakeRows(n, intake, run.rem), run.rem);
}

void DoseJsonWriter::End(const DoseRunSummary& run) {
  WriteRows(TotalRows(run), run.rem);
  out_ << (any_ ? "\n  ]" : "]") << "\n}\n";
}

}  // namespace radikon
