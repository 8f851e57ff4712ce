#include "dose_output.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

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
  const std::size_t shown = ShownWidth(text);
  if (shown < width) line.append(width - shown, ' ');
}

void PadLeft(std::string& line, std::string_view text, std::size_t width) {
  const std::size_t shown = ShownWidth(text);
  if (shown < width) line.append(width - shown, ' ');
  line += text;
}

// A cell of the table: the quantity, the age group, the dose in Sv, and a mark.
struct Cell {
  std::string_view quantity;
  std::string_view age_group;
  double dose;
  bool partial = false;  // a total some intakes do not give
};

std::string_view Label(std::string_view quantity) {
  return quantity == "EFFECTIVE" ? std::string_view("Effective dose") : quantity;
}

// The column of an age group: the data's order, then external doses (of no age group); none
// for a name that is neither.
std::optional<std::size_t> AgeIndex(std::string_view age_group) {
  if (age_group.empty()) return kAgeGroupCount;
  // The doses name their age groups with the table's own texts: the same text, mostly.
  for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
    const std::string_view name = kAgeGroupNames[a];
    const bool same_text = name.data() == age_group.data() && name.size() == age_group.size();
    if (same_text || name == age_group) return a;
  }
  return std::nullopt;
}

DoseTableLayout LayOut(const std::vector<Cell>& cells) {
  DoseTableLayout layout;
  std::array<bool, kAgeGroupCount + 1> has_age{};
  std::vector<std::optional<std::size_t>> age_of(cells.size());
  for (std::size_t c = 0; c < cells.size(); ++c) {
    age_of[c] = AgeIndex(cells[c].age_group);
    if (age_of[c]) has_age[*age_of[c]] = true;
  }
  std::array<std::size_t, kAgeGroupCount + 1> column{};
  for (std::size_t a = 0; a <= kAgeGroupCount; ++a) {
    if (!has_age[a]) continue;
    column[a] = layout.ages.size();
    layout.ages.push_back(a);
  }
  const std::size_t columns = layout.ages.size();
  // Cells of one quantity mostly come together: the last row is tried first.
  for (std::size_t c = 0; c < cells.size(); ++c) {
    const Cell& cell = cells[c];
    std::size_t r = layout.rows.size();
    if (!layout.rows.empty() && layout.rows.back() == cell.quantity) {
      r = layout.rows.size() - 1;
    } else {
      r = static_cast<std::size_t>(
          std::find(layout.rows.begin(), layout.rows.end(), cell.quantity) - layout.rows.begin());
      if (r == layout.rows.size()) {
        layout.rows.push_back(cell.quantity);
        layout.grid.resize(layout.grid.size() + columns);
      }
    }
    if (!age_of[c]) continue;
    auto& place = layout.grid[r * columns + column[*age_of[c]]];
    if (!place) place = c;
  }
  return layout;
}

void WriteTable(const DoseTableLayout& layout, const std::vector<Cell>& cells, bool committed,
                bool rem, std::string& out) {
  std::string heading = committed ? "Committed dose" : "Dose";
  heading += rem ? " (rem)" : " (Sv)";
  PadRight(out, heading, kQuantityWidth);
  for (const std::size_t a : layout.ages) {
    PadLeft(out, a == kAgeGroupCount ? "Any age" : kAgeGroupNames[a], kCellWidth);
  }
  out += '\n';
  const std::size_t columns = layout.ages.size();
  std::string text;
  for (std::size_t r = 0; r < layout.rows.size(); ++r) {
    PadRight(out, Label(layout.rows[r]), kQuantityWidth);
    for (std::size_t k = 0; k < columns; ++k) {
      const auto& place = layout.grid[r * columns + k];
      text.clear();
      if (place) {
        const Cell& cell = cells[*place];
        text += rem ? RemText(cell.dose) : DoseText(cell.dose);
        if (cell.partial) text += '*';
      } else {
        text += '-';
      }
      PadLeft(out, text, kCellWidth);
    }
    out += '\n';
  }
}

// `committed`: only intakes, no external exposure, are behind the cells.
void WriteTables(const DoseTableLayout& layout, const std::vector<Cell>& cells, bool committed,
                 bool rem, std::string& out) {
  WriteTable(layout, cells, committed, false, out);
  if (rem) {
    out += '\n';
    WriteTable(layout, cells, committed, true, out);
  }
}

bool IsExternal(const IntakeDoses& intake) {
  return intake.data_set == "external";
}

// As printf's %.6g writes it.
std::string Number(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
  return std::string(text, result.ptr);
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

}  // namespace

// The rows of the CSV and JSON: a value per column of DoseColumnNames, text or a number (NaN:
// none). Views of the intake, its doses and the run, made and written one at a time.
struct OutputField {
  std::string_view text;
  double number = std::numeric_limits<double>::quiet_NaN();
  bool is_number = false;
};
constexpr std::size_t kMostColumns = 22;
struct OutputRow {
  std::array<OutputField, kMostColumns> fields;
  std::size_t count = 0;
  void Text(std::string_view text) { fields[count++] = OutputField{text}; }
  void Number(double value) { fields[count++] = OutputField{{}, value, true}; }
  void Number(const std::optional<double>& value) {
    Number(value ? *value : std::numeric_limits<double>::quiet_NaN());
  }
};

namespace {

std::string_view NoteOf(bool illustrative) {
  return illustrative ? kIllustrativeReportLine : std::string_view();
}

// The note of an intake's doses: what its coefficients are (decision of the file titles).
std::string_view NoteOf(const IntakeDoses& i) {
  if (i.origin == DataLabel::kComputed) return i.origin_source;
  return NoteOf(i.origin == DataLabel::kIllustrative);
}

// The intake's row of one dose; `unit` is its activity unit (AmountUnit).
OutputRow IntakeRow(int n, const IntakeDoses& i, const DoseValue& d, bool rem,
                    std::string_view unit) {
  const Intake& in = *i.intake;
  OutputRow row;
  row.Text("intake");
  row.Number(static_cast<double>(n));
  row.Text(in.where);
  row.Text(i.nuclide);
  row.Text(in.route);
  row.Text(in.activity.text);
  row.Number(in.activity.becquerel);
  row.Text(unit);
  row.Text(i.data_set);
  row.Text(i.table);
  row.Text(i.form);
  row.Number(in.amad && !in.ad ? in.amad : std::nullopt);
  row.Number(in.ad);
  row.Text(d.age_group);
  row.Text(d.quantity);
  row.Text(d.measure);
  row.Number(d.coefficient);
  row.Text(d.coefficient_unit);
  row.Number(d.dose);
  if (rem) row.Number(SievertToRem(d.dose));
  row.Number(1.0);
  row.Text(NoteOf(i));
  return row;
}

OutputRow TotalRow(const TotalDose& t, const DoseRunSummary& run) {
  OutputRow row;
  row.Text("total");
  row.Number(std::nullopt);
  for (int k = 0; k < 4; ++k) row.Text({});  // where, nuclide, route, activity
  row.Number(std::nullopt);
  for (int k = 0; k < 4; ++k) row.Text({});  // activity_unit, data_set, table, form
  row.Number(std::nullopt);
  row.Number(std::nullopt);
  row.Text(t.age_group);
  row.Text(t.quantity);
  row.Text(t.measure);
  row.Number(std::nullopt);
  row.Text({});
  row.Number(t.dose);
  if (run.rem) row.Number(SievertToRem(t.dose));
  row.Number(static_cast<double>(t.intakes));
  row.Text(NoteOf(run.illustrative));
  return row;
}

void AppendCsvRow(const OutputRow& row, std::string& out) {
  for (std::size_t c = 0; c < row.count; ++c) {
    if (c) out += ',';
    const OutputField& field = row.fields[c];
    if (field.is_number) {
      AppendShortest(field.number, out);
    } else {
      AppendCsvField(field.text, out);
    }
  }
  out += '\n';
}

// The columns in the order of their names: the order in which the dump of an object lists its
// members.
std::vector<std::size_t> ByName(const std::vector<std::string>& names) {
  std::vector<std::size_t> order(names.size());
  for (std::size_t c = 0; c < order.size(); ++c) order[c] = c;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return names[a] < names[b]; });
  return order;
}

void WriteOut(const std::string& text, std::ostream& out) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

void NoteIntake(const IntakeDoses& intake, DoseRunSummary& run) {
  ++run.intakes;
  run.illustrative = run.illustrative || intake.origin == DataLabel::kIllustrative;
  if (intake.origin == DataLabel::kComputed && run.computed.empty()) {
    run.computed = intake.origin_source;
  }
  run.any_external = run.any_external || IsExternal(intake);
  std::vector<std::string_view> ages;
  for (const DoseValue& d : intake.doses) {
    if (std::find(ages.begin(), ages.end(), d.age_group) == ages.end()) ages.push_back(d.age_group);
  }
  for (const std::string_view age : ages) ++run.intakes_of_age[std::string(age)];
}

DoseTextWriter::DoseTextWriter(const DoseRunSummary& run, std::ostream& out)
    : run_(run), out_(out) {}

DoseTextWriter::~DoseTextWriter() = default;

void DoseTextWriter::Head() {
  if (run_.illustrative) out_ << kIllustrativeReportLine << "\n";
  if (!run_.computed.empty()) {
    for (const std::string& line : WrappedLines(run_.computed, kOriginLineWidth)) {
      out_ << line << "\n";
    }
  }
  if (run_.illustrative || !run_.computed.empty()) out_ << "\n";
}

void DoseTextWriter::Intake(int n, const IntakeDoses& i) {
  const radikon::Intake& in = *i.intake;
  std::string text = "Intake ";
  text += std::to_string(n);
  text += " (";
  text += in.where;
  text += "): ";
  text += i.nuclide;
  text += ", ";
  text += in.route;
  text += ", ";
  text += in.activity.text;
  text += " = ";
  text += Number(in.activity.becquerel);
  text += ' ';
  text += AmountUnit(in.activity);
  text += AerosolText(in);
  text += "\nCoefficients: ";
  text += i.data_set;
  text += ", ";
  text += i.table;
  if (!i.form.empty()) {
    text += " (";
    text += i.form;
    text += ')';
  }
  text += '\n';
  std::vector<Cell> cells;
  cells.reserve(i.doses.size());
  for (const DoseValue& d : i.doses) cells.push_back(Cell{d.quantity, d.age_group, d.dose});
  // Intakes of one layout have tables of one layout.
  const DoseTableLayout* layout = nullptr;
  if (i.layout) {
    auto known = layouts_.find(i.layout);
    if (known == layouts_.end()) known = layouts_.emplace(i.layout, LayOut(cells)).first;
    layout = &known->second;
  }
  WriteTables(layout ? *layout : LayOut(cells), cells, !IsExternal(i), run_.rem, text);
  text += '\n';
  WriteOut(text, out_);
}

void DoseTextWriter::Totals() {
  const DoseRunSummary& run = run_;
  // One intake is its own total.
  if (run.intakes == 1) return;
  std::string text = "Total of ";
  text += std::to_string(run.intakes);
  text += run.intakes == 1 ? " intake\n" : " intakes\n";
  // A total is partial when an intake of its age group (or, external, of none) lacks it.
  std::vector<Cell> cells;
  bool partial = false;
  for (const TotalDose& t : run.totals) {
    const auto of_age = run.intakes_of_age.find(t.age_group);
    const bool lacking = of_age != run.intakes_of_age.end() && t.intakes < of_age->second;
    cells.push_back(Cell{t.quantity, t.age_group, t.dose, lacking});
    partial = partial || lacking;
  }
  WriteTables(LayOut(cells), cells, !run.any_external, run.rem, text);
  if (partial) text += "* the sum of the intakes whose data give this organ, not of all of them\n";
  WriteOut(text, out_);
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
  const std::string unit = AmountUnit(intake.intake->activity);
  std::string text;
  for (const DoseValue& d : intake.doses)
    AppendCsvRow(IntakeRow(n, intake, d, run.rem, unit), text);
  WriteOut(text, out);
}

void WriteDoseCsvTotals(const DoseRunSummary& run, std::ostream& out) {
  std::string text;
  for (const TotalDose& t : run.totals) AppendCsvRow(TotalRow(t, run), text);
  WriteOut(text, out);
}

// The document is written in pieces laid out as nlohmann's dump with an indent of 2 lays out a
// whole one, its members in the same (sorted) order.
void DoseJsonWriter::Begin(const DoseRunSummary& run) {
  any_ = false;
  names_ = DoseColumnNames(run.rem);
  order_ = ByName(names_);
  out_ << "{\n  \"computed\": "
       << (run.computed.empty() ? nlohmann::json(nullptr) : nlohmann::json(run.computed)).dump()
       << ",\n  \"illustrative\": " << (run.illustrative ? "true" : "false")
       << ",\n  \"inputs\": {\n    \"age\": "
       << (run.age ? nlohmann::json(*run.age) : nlohmann::json(nullptr)).dump()
       << ",\n    \"intakes\": [";
}

// The intake's members in the order of their names, as in the dump of an object.
void DoseJsonWriter::Input(const Intake& in) {
  using namespace std::string_view_literals;
  std::string text(any_ ? ",\n      {"sv : "\n      {"sv);
  const auto name = [&](std::string_view member) {
    text += member == "activity" ? "\n        \""sv : ",\n        \""sv;
    text += member;
    text += "\": "sv;
  };
  const auto string = [&](std::string_view member, const std::optional<std::string>& value) {
    name(member);
    if (value) {
      AppendJsonString(*value, text);
    } else {
      text += "null"sv;
    }
  };
  const auto number = [&](std::string_view member, const std::optional<double>& value) {
    name(member);
    AppendJsonNumber(value ? *value : std::numeric_limits<double>::quiet_NaN(), text);
  };
  string("activity", in.activity.text);
  number("activity_bq", in.activity.becquerel);
  string("activity_unit", AmountUnit(in.activity));
  number("ad", in.ad);
  number("amad", in.ad ? std::nullopt : in.amad);
  string("depth", in.depth);
  string("f1", in.f1);
  string("form", in.form);
  string("nuclide", in.nuclide);
  string("route", in.route);
  string("type", in.type);
  string("where", in.where);
  text += "\n      }"sv;
  WriteOut(text, out_);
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

void DoseJsonWriter::AppendRow(const OutputRow& row, std::string& text) {
  using namespace std::string_view_literals;
  text += any_ ? ",\n    {"sv : "\n    {"sv;
  bool first = true;
  for (const std::size_t c : order_) {
    text += first ? "\n      \""sv : ",\n      \""sv;
    first = false;
    text += names_[c];
    text += "\": "sv;
    const OutputField& field = row.fields[c];
    if (field.is_number) {
      AppendJsonNumber(field.number, text);
    } else {
      AppendJsonString(field.text, text);
    }
  }
  text += "\n    }"sv;
  any_ = true;
}

void DoseJsonWriter::IntakeValues(int n, const IntakeDoses& intake, const DoseRunSummary& run) {
  const std::string unit = AmountUnit(intake.intake->activity);
  std::string text;
  for (const DoseValue& d : intake.doses) {
    AppendRow(IntakeRow(n, intake, d, run.rem, unit), text);
  }
  WriteOut(text, out_);
}

void DoseJsonWriter::End(const DoseRunSummary& run) {
  std::string text;
  for (const TotalDose& t : run.totals) AppendRow(TotalRow(t, run), text);
  text += any_ ? "\n  ]" : "]";
  text += "\n}\n";
  WriteOut(text, out_);
}

}  // namespace radikon
