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
void WriteTables(const std::vector<Cell>& cells, bool committed, const DoseResults& results,
                 std::ostream& out) {
  WriteTable(cells, committed, false, out);
  if (results.rem) {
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

std::vector<std::vector<Field>> DataRows(const DoseResults& results) {
  std::vector<std::vector<Field>> rows;
  for (std::size_t n = 0; n < results.intakes.size(); ++n) {
    const IntakeDoses& i = results.intakes[n];
    for (const DoseValue& d : i.doses) {
      std::vector<Field> row = {std::string("intake"),
                                std::optional<double>(static_cast<double>(n + 1)),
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
                                d.age_group,
                                d.quantity,
                                d.measure,
                                Value(d.coefficient),
                                d.coefficient_unit,
                                Value(d.dose)};
      if (results.rem) row.emplace_back(Value(SievertToRem(d.dose)));
      row.emplace_back(std::optional<double>(1.0));
      row.emplace_back(i.origin.label == DataLabel::kIllustrative
                           ? std::string(kIllustrativeReportLine)
                           : std::string());
      rows.push_back(std::move(row));
    }
  }
  const bool illustrative = AnyIllustrative(results);
  for (const TotalDose& t : results.totals) {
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
    if (results.rem) row.emplace_back(Value(SievertToRem(t.dose)));
    row.emplace_back(std::optional<double>(static_cast<double>(t.intakes)));
    row.emplace_back(illustrative ? std::string(kIllustrativeReportLine) : std::string());
    rows.push_back(std::move(row));
  }
  return rows;
}

nlohmann::json OptionalNumber(const std::optional<double>& value) {
  if (!value || !std::isfinite(*value)) return nullptr;
  return *value;
}

}  // namespace

bool AnyIllustrative(const DoseResults& results) {
  return std::any_of(results.intakes.begin(), results.intakes.end(), [](const IntakeDoses& i) {
    return i.origin.label == DataLabel::kIllustrative;
  });
}

void WriteDoseText(const DoseResults& results, std::ostream& out) {
  if (AnyIllustrative(results)) out << kIllustrativeReportLine << "\n\n";
  for (std::size_t n = 0; n < results.intakes.size(); ++n) {
    const IntakeDoses& i = results.intakes[n];
    out << "Intake " << (n + 1) << " (" << i.intake.where << "): " << i.nuclide << ", "
        << i.intake.route << ", " << i.intake.activity.text << " = "
        << Number(i.intake.activity.becquerel) << ' ' << AmountUnit(i.intake.activity)
        << AerosolText(i.intake) << '\n';
    out << "Coefficients: " << i.data_set << ", " << i.table;
    if (!i.form.empty()) out << " (" << i.form << ')';
    out << '\n';
    std::vector<Cell> cells;
    for (const DoseValue& d : i.doses) cells.push_back(Cell{d.quantity, d.age_group, d.dose});
    WriteTables(cells, !IsExternal(i), results, out);
    out << '\n';
  }
  const int count = static_cast<int>(results.intakes.size());
  // One intake is its own total.
  if (count == 1) return;
  out << "Total of " << count << (count == 1 ? " intake" : " intakes") << '\n';
  // A total is partial when an intake of its age group (or, external, of none) lacks it.
  auto intakes_of_age = [&](const std::string& age) {
    return std::count_if(results.intakes.begin(), results.intakes.end(), [&](const auto& i) {
      return std::any_of(i.doses.begin(), i.doses.end(),
                         [&](const DoseValue& d) { return d.age_group == age; });
    });
  };
  std::vector<Cell> cells;
  bool partial = false;
  for (const TotalDose& t : results.totals) {
    const bool lacking = t.intakes < intakes_of_age(t.age_group);
    cells.push_back(Cell{t.quantity, t.age_group, t.dose, lacking});
    partial = partial || lacking;
  }
  WriteTables(cells, std::none_of(results.intakes.begin(), results.intakes.end(), IsExternal),
              results, out);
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

void WriteDoseCsv(const DoseResults& results, std::ostream& out) {
  const auto names = DoseColumnNames(results.rem);
  for (std::size_t c = 0; c < names.size(); ++c) out << (c ? "," : "") << names[c];
  out << '\n';
  for (const auto& row : DataRows(results)) {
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

void WriteDoseJson(const DoseResults& results, const Provenance& provenance, std::ostream& out) {
  nlohmann::json files = nlohmann::json::array();
  for (const FileFacts& f : provenance.files) {
    files.push_back(
        {{"path", f.shown_path}, {"title", f.title}, {"size", f.size}, {"modified", f.modified}});
  }
  nlohmann::json intakes = nlohmann::json::array();
  for (const IntakeDoses& i : results.intakes) {
    const Intake& in = i.intake;
    intakes.push_back({{"where", in.where},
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
                       {"form", in.form ? nlohmann::json(*in.form) : nlohmann::json(nullptr)}});
  }
  nlohmann::json values = nlohmann::json::array();
  const auto names = DoseColumnNames(results.rem);
  for (const auto& row : DataRows(results)) {
    nlohmann::json object = nlohmann::json::object();
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (const auto* text = std::get_if<std::string>(&row[c])) {
        object[names[c]] = *text;
      } else {
        object[names[c]] = OptionalNumber(std::get<std::optional<double>>(row[c]));
      }
    }
    values.push_back(std::move(object));
  }
  const nlohmann::json document = {
      {"provenance",
       {{"program", provenance.program},
        {"version", provenance.version},
        {"root", provenance.root},
        {"titles", provenance.titles},
        {"files", std::move(files)},
        {"generated_at", provenance.generated_at}}},
      {"illustrative", AnyIllustrative(results)},
      {"inputs",
       {{"age", results.age ? nlohmann::json(*results.age) : nlohmann::json(nullptr)},
        {"rem", results.rem},
        {"intakes", std::move(intakes)}}},
      {"values", std::move(values)}};
  out << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace radikon
