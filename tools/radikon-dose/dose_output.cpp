/*
 * Turns the doses of intakes into text tables, CSV records or a JSON document. NoteIntake first
 * folds each intake into a DoseRunSummary; the writers then go through the intakes again and read
 * that summary, so it has to be complete before the head of any format is written. For text, doses
 * become Cells, LayOut gives each a row and a column, and WriteTable prints the grid. CSV and JSON
 * share the rows of IntakeRow and TotalRow, whose fields go by position and so must keep the order
 * of DoseColumnNames. Output is gathered in a string and passed to the stream in blocks, apart
 * from the text's opening lines.
 */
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

// The widest line of a table: 22 + 4 x 12 = 70 columns, within a terminal's 80.
constexpr std::size_t kQuantityWidth = 22;
constexpr std::size_t kCellWidth = 12;
constexpr std::size_t kColumnsPerTable = 4;
// What the doses' lines are wrapped to.
constexpr std::size_t kTerminalWidth = 80;

// Characters as a terminal shows them: a UTF-8 sequence ("µ") is one.
std::size_t ShownWidth(std::string_view text) {
  // Continuation bytes of UTF-8 have the form 10xxxxxx and are left out of the count: "µSv" is 4
  // bytes, of which 3 are counted.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

void PadRight(std::string& line, std::string_view text, std::size_t width) {
  line += text;
  // The widths are unsigned, so the difference is taken only when the text is narrower; a text as
  // wide as the column or wider goes in whole, with no blank after it.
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
  // A view, as is the age group: the texts behind them must outlive the cell and any layout made
  // from it.
  std::string_view quantity;
  QuantityKind kind;
  std::string_view age_group;
  double dose;
  bool partial = false;  // a total some intakes do not give
};

std::string_view Label(std::string_view quantity, QuantityKind kind) {
  return kind == QuantityKind::kEffective ? std::string_view("Effective dose") : quantity;
}

// The column of an age group: the data's order, then external doses (of no age group); none
// for a name that is neither.
std::optional<std::size_t> AgeIndex(std::string_view age_group) {
  // One past the last named age group, so that external doses sort into the last column.
  if (age_group.empty()) return kAgeGroupCount;
  // The doses name their age groups with the table's own texts: the same text, mostly.
  for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
    const std::string_view name = kAgeGroupNames[a];
    // Comparing address and length first spares the comparison of characters when the text is the
    // table's own; an equal text stored elsewhere is still found by the second test.
    const bool same_text = name.data() == age_group.data() && name.size() == age_group.size();
    if (same_text || name == age_group) return a;
  }
  return std::nullopt;
}

// Works in two passes, since the number of columns must be known before the grid can be addressed:
// first the age groups present, then a row and a place for each cell. The grid holds indexes into
// `cells`, not doses, so one layout also serves other cells that have the same quantities and age
// groups in the same order.
DoseTableLayout LayOut(const std::vector<Cell>& cells) {
  DoseTableLayout layout;
  std::array<bool, kAgeGroupCount + 1> has_age{};
  std::vector<std::optional<std::size_t>> age_of(cells.size());
  for (std::size_t c = 0; c < cells.size(); ++c) {
    age_of[c] = AgeIndex(cells[c].age_group);
    if (age_of[c]) has_age[*age_of[c]] = true;
  }
  // From age group index to column, packed: if just the groups 1 and 5 occur, column[1] is 0 and
  // column[5] is 1. Columns thus follow the age order, whatever the order of the cells.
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
        layout.kinds.push_back(cell.kind);
        // Adds one row of empty places at the end. The grid is stored row by row, so with 3
        // columns the second row takes places 3 to 5 and the earlier ones stay where they are.
        layout.grid.resize(layout.grid.size() + columns);
      }
    }
    // A cell whose age group is not known has no column, but its quantity has already got a row,
    // which shows '-' wherever no other cell fills it.
    if (!age_of[c]) continue;
    auto& place = layout.grid[r * columns + column[*age_of[c]]];
    if (!place) place = c;
  }
  return layout;
}

// The columns of a table in groups narrow enough for an 80-column terminal, as even as they go:
// six age groups as two tables of three, with external doses' column four and three.
std::vector<std::pair<std::size_t, std::size_t>> ColumnGroups(std::size_t columns) {
  std::vector<std::pair<std::size_t, std::size_t>> groups;
  // Without columns there is still one group, an empty one, so the heading and the quantities'
  // labels are printed.
  if (columns == 0) {
    groups.emplace_back(0, 0);
    return groups;
  }
  // Both divisions round up. 7 columns: (7 + 3) / 4 = 2 tables, (7 + 1) / 2 = 4 columns each,
  // giving 0 to 4 and 4 to 7. 5 columns: 2 tables of 3 and 2. The end of the last group is held to
  // the number of columns.
  const std::size_t count = (columns + kColumnsPerTable - 1) / kColumnsPerTable;
  const std::size_t each = (columns + count - 1) / count;
  for (std::size_t first = 0; first < columns; first += each) {
    groups.emplace_back(first, std::min(columns, first + each));
  }
  return groups;
}

// The quantity's label in its column, cut to fit (a data file's organ names are short).
void PadLabel(std::string& line, std::string_view label) {
  // One less than the column's width, so that at least one blank follows the label.
  std::string cut(label.substr(0, kQuantityWidth - 1));
  PadRight(line, cut, kQuantityWidth);
}

void WriteTable(const DoseTableLayout& layout, const std::vector<Cell>& cells, bool committed,
                bool rem, std::string& out) {
  // The longest heading, "Committed dose (rem)", has 20 characters and so fits the 22 of the label
  // column; it is not cut as the labels are.
  std::string heading = committed ? "Committed dose" : "Dose";
  heading += rem ? " (rem)" : " (Sv)";
  const std::size_t columns = layout.ages.size();
  const auto groups = ColumnGroups(columns);
  std::string text;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (g > 0) out += '\n';
    const auto [first, last] = groups[g];
    PadRight(out, heading, kQuantityWidth);
    for (std::size_t k = first; k < last; ++k) {
      const std::size_t a = layout.ages[k];
      PadLeft(out, a == kAgeGroupCount ? "Any age" : kAgeGroupNames[a], kCellWidth);
    }
    out += '\n';
    for (std::size_t r = 0; r < layout.rows.size(); ++r) {
      PadLabel(out, Label(layout.rows[r], layout.kinds[r]));
      for (std::size_t k = first; k < last; ++k) {
        // `k` counts the columns of the whole layout, not of this group, so the second table of a
        // split finds its own places without an offset.
        const auto& place = layout.grid[r * columns + k];
        text.clear();
        if (place) {
          const Cell& cell = cells[*place];
          text += rem ? RemText(cell.dose) : DoseText(cell.dose);
          // The mark is part of the text that is aligned right, so a marked dose stands one column
          // further left than an unmarked one.
          if (cell.partial) text += '*';
        } else {
          text += '-';
        }
        PadLeft(out, text, kCellWidth);
      }
      out += '\n';
    }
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

// `line` and its line end, broken at blanks into lines that fit the terminal where it is wider
// (a long file name, a chemical form's description).
std::string FittedLines(const std::string& line) {
  if (ShownWidth(line) <= kTerminalWidth) return line + '\n';
  std::string text;
  for (const std::string& part : WrappedLines(line, kTerminalWidth)) {
    text += part;
    text += '\n';
  }
  return text;
}

// The data set's name alone tells external exposure from an intake; it decides whether a heading
// may say "Committed".
bool IsExternal(const IntakeDoses& intake) {
  return intake.data_set == "external";
}

// As printf's %.6g writes it.
std::string Number(double value) {
  // Six significant digits with sign, point and exponent take far fewer than 32 characters, so the
  // conversion cannot run out of room. 37000 gives "37000", 37000000 gives "3.7e+07". Unlike
  // printf, to_chars does not depend on the locale.
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
  return std::string(text, result.ptr);
}

std::string AerosolText(const Intake& intake) {
  std::string text;
  if (intake.route != "inhalation") return text;
  // A given AD goes before an AMAD; IntakeRow and DoseJsonWriter::Input make the same choice, so
  // the formats agree on the size shown.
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

namespace {

// The note of an intake's doses: what its coefficients are, and where its aerosol's size lies
// outside the deposition table, the report's line that says so.
std::string NoteOfIntake(const IntakeDoses& i) {
  std::string note(NoteOf(i.origin, i.origin_source));
  // The separator goes in just between two parts, so a size note on its own does not begin with ";
  // ".
  if (i.size && !i.size->size_note.empty()) {
    if (!note.empty()) note += "; ";
    note += i.size->size_note;
  }
  return note;
}

// The intake's row of one dose; `unit` is its activity unit (AmountUnit), `note` its
// NoteOfIntake.
ExportRow IntakeRow(int n, const IntakeDoses& i, const DoseValue& d, bool rem,
                    std::string_view unit, std::string_view note) {
  const Intake& in = *i.intake;
  ExportRow row;
  // Fields carry no names: each call fills the next column. A new column needs its place here, in
  // TotalRow and in DoseColumnNames alike.
  row.Text("intake");
  row.Count(n);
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
  // Present under the same condition as the column's name in DoseColumnNames; otherwise the count
  // and the note would slip by one column.
  if (rem) row.Number(SievertToRem(d.dose));
  // The number of intakes behind the dose: one here, the number summed in a total's row.
  row.Count(1);
  row.Text(note);
  return row;
}

ExportRow TotalRow(const TotalDose& t, const DoseRunSummary& run) {
  ExportRow row;
  row.Text("total");
  // What has no single value for a sum is added as an empty field, not skipped, because the fields
  // after it are placed by position.
  row.Count(std::nullopt);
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
  row.Count(t.intakes);
  // The total takes the note of its own age group, so a more cautious label among the doses of
  // another group does not affect it. An age group not in the summary gets an empty note.
  const auto origin = run.origin_of_age.find(t.age_group);
  row.Text(origin == run.origin_of_age.end() ? std::string_view() : NoteOf(origin->second));
  return row;
}

void WriteOut(const std::string& text, std::ostream& out) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

// To be called once per intake, since each call raises the counts that Totals compares with.
void NoteIntake(const IntakeDoses& intake, DoseRunSummary& run) {
  ++run.intakes;
  run.illustrative = run.illustrative || intake.origin == DataLabel::kIllustrative;
  // An empty source text leaves `computed` empty, so the next computed intake can still fill it.
  if (intake.origin == DataLabel::kComputed && run.computed.empty()) {
    run.computed = intake.origin_source;
  }
  run.any_external = run.any_external || IsExternal(intake);
  // The distinct age groups of this intake. An intake with 2 quantities in 3 age groups has 6
  // doses but must raise each group's count by 1, not 2, or Totals would mark complete sums as
  // partial.
  std::vector<std::string_view> ages;
  for (const DoseValue& d : intake.doses) {
    if (std::find(ages.begin(), ages.end(), d.age_group) == ages.end()) ages.push_back(d.age_group);
  }
  const DataOrigin origin{intake.origin, std::string(intake.origin_source)};
  for (const std::string_view age : ages) {
    ++run.intakes_of_age[std::string(age)];
    DataOrigin& of_age = run.origin_of_age[std::string(age)];
    // Combines the result so far with this intake's origin; for an age group met for the first
    // time, the result so far is the default DataOrigin that the map has just made. The array
    // holds copies, so assigning to `of_age` does not disturb its own input.
    const DataOrigin both[] = {of_age, origin};
    of_age = CombinedOrigin(both);
  }
}

// Keeps references to both arguments, so the summary and the stream must outlive the writer.
DoseTextWriter::DoseTextWriter(const DoseRunSummary& run, std::ostream& out)
    : run_(run), out_(out) {}

DoseTextWriter::~DoseTextWriter() = default;

void DoseTextWriter::Head() {
  if (run_.illustrative) out_ << kIllustrativeReportLine << "\n";
  if (!run_.computed.empty()) {
    for (const std::string& line : WrappedLines(run_.computed, kTerminalWidth)) {
      out_ << line << "\n";
    }
  }
  // The blank line parts the notices from the first intake, and is left out when there are none.
  if (run_.illustrative || !run_.computed.empty()) out_ << "\n";
}

void DoseTextWriter::Intake(int n, const IntakeDoses& i) {
  // Qualified because inside this class the name Intake means the method.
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
  std::string coefficients = "Coefficients: ";
  coefficients += i.data_set;
  coefficients += ", ";
  coefficients += i.table;
  if (!i.form.empty()) {
    coefficients += " (";
    coefficients += i.form;
    coefficients += ')';
  }
  // The two lines are wrapped before the tables are added, so the wrapping cannot break up the
  // aligned columns.
  text = FittedLines(text);
  text += FittedLines(coefficients);
  std::vector<Cell> cells;
  cells.reserve(i.doses.size());
  for (const DoseValue& d : i.doses) cells.push_back(Cell{d.quantity, d.kind, d.age_group, d.dose});
  // Intakes of one layout have tables of one layout.
  const DoseTableLayout* layout = nullptr;
  if (i.layout) {
    // The first intake of a layout has its table worked out and kept; later ones reuse the grid's
    // indexes on their own cells, which relies on equal layouts listing their doses in the same
    // order. The kept rows are views of the first intake's quantity names, so those texts must
    // live as long as the writer. An intake without a layout is laid out afresh.
    auto known = layouts_.find(*i.layout);
    if (known == layouts_.end()) known = layouts_.emplace(*i.layout, LayOut(cells)).first;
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
    // Measured against the intakes that give this age group, not against all of the run: if 3
    // intakes give the group and 2 of them the organ, 2 < 3 marks the total. An intake without the
    // age group does not make it partial.
    const bool lacking = of_age != run.intakes_of_age.end() && t.intakes < of_age->second;
    cells.push_back(Cell{t.quantity, t.kind, t.age_group, t.dose, lacking});
    partial = partial || lacking;
  }
  // A single external exposure in the run is enough for the totals' heading to be "Dose" instead
  // of "Committed dose".
  WriteTables(LayOut(cells), cells, !run.any_external, run.rem, text);
  if (partial) text += "* the sum of the intakes whose data give this organ, not of all of them\n";
  WriteOut(text, out_);
}

// Gives 21 names, or 22 with rem. The head and the rows must be written with the same `rem`, or
// names and values no longer line up.
std::vector<std::string_view> DoseColumnNames(bool rem) {
  namespace n = export_name;
  std::vector<std::string_view> names = {
      n::kKind,        n::kIntake,          n::kWhere,      n::kNuclide,
      n::kRoute,       n::kActivity,        n::kActivityBq, n::kActivityUnit,
      n::kDataSet,     n::kTable,           n::kForm,       n::kAmadUm,
      n::kAdUm,        n::kAgeGroup,        n::kQuantity,   n::kMeasure,
      n::kCoefficient, n::kCoefficientUnit, n::kDoseSv};
  if (rem) names.push_back(n::kDoseRem);
  names.push_back(n::kIntakes);
  names.push_back(n::kNote);
  return names;
}

void WriteDoseCsvHead(const DoseRunSummary& run, std::ostream& out) {
  std::string text;
  AppendCsvHeader(DoseColumnNames(run.rem), text);
  WriteOut(text, out);
}

void WriteDoseCsvIntake(int n, const IntakeDoses& intake, const DoseRunSummary& run,
                        std::ostream& out) {
  // Unit and note are the same for every dose of an intake, so they are worked out once, before
  // the loop. An intake without doses adds no record.
  const std::string unit = AmountUnit(intake.intake->activity);
  const std::string note = NoteOfIntake(intake);
  std::string text;
  for (const DoseValue& d : intake.doses) {
    AppendCsvRecord(IntakeRow(n, intake, d, run.rem, unit, note), text);
  }
  WriteOut(text, out);
}

void WriteDoseCsvTotals(const DoseRunSummary& run, std::ostream& out) {
  std::string text;
  // Written for a run of one intake too, where the text output leaves the totals out.
  for (const TotalDose& t : run.totals) AppendCsvRecord(TotalRow(t, run), text);
  WriteOut(text, out);
}

void DoseJsonWriter::Begin(const DoseRunSummary& run) {
  any_ = false;
  // `json_` appends to `text_`, the same string the hand-written pieces go to, so the order of the
  // calls is the order of the document.
  json_.Begin("radikon-dose");
  json_.OpenMember(export_name::kInputs);
  text_ += "{\n    \"age\": ";
  if (run.age) {
    AppendJsonString(*run.age, text_);
  } else {
    text_ += "null";
  }
  text_ += ",\n    \"rem\": ";
  text_ += run.rem ? "true" : "false";
  text_ += ",\n    \"intakes\": [";
  Flush();
}

// The intake as it was given, its members in the order of the CSV's columns.
void DoseJsonWriter::Input(const Intake& in) {
  namespace n = export_name;
  bool first = true;
  // The comma goes before every intake but the first, because on writing one it is not known
  // whether another follows; `first` does the same for the members below.
  text_ += any_ ? ",\n      {" : "\n      {";
  const auto name = [&](std::string_view member) {
    text_ += first ? "\n        " : ",\n        ";
    first = false;
    AppendJsonString(member, text_);
    text_ += ": ";
  };
  const auto string = [&](std::string_view member, const std::optional<std::string>& value) {
    name(member);
    if (value) {
      AppendJsonString(*value, text_);
    } else {
      text_ += "null";
    }
  };
  const auto number = [&](std::string_view member, const std::optional<double>& value) {
    name(member);
    // An absent value is handed on as NaN, a value for which JSON has no number.
    AppendJsonNumber(value ? *value : std::numeric_limits<double>::quiet_NaN(), text_);
  };
  string(n::kWhere, in.where);
  string(n::kNuclide, in.nuclide);
  string(n::kRoute, in.route);
  string(n::kActivity, in.activity.text);
  number(n::kActivityBq, in.activity.becquerel);
  string(n::kActivityUnit, AmountUnit(in.activity));
  string(n::kForm, in.form);
  // Named here by hand, as is "depth": these inputs have no column in the CSV.
  string("type", in.type);
  string("f1", in.f1);
  number(n::kAmadUm, in.ad ? std::nullopt : in.amad);
  number(n::kAdUm, in.ad);
  string("depth", in.depth);
  text_ += "\n      }";
  any_ = true;
  Flush();
}

void DoseJsonWriter::Values(const DoseRunSummary& run) {
  // Closes the array of intakes and the inputs object. With no intake the bracket follows
  // directly, giving [] on one line.
  text_ += any_ ? "\n    ]\n  }" : "]\n  }";
  json_.BeginValues(DoseColumnNames(run.rem));
  Flush();
}

void DoseJsonWriter::IntakeValues(int n, const IntakeDoses& intake, const DoseRunSummary& run) {
  const std::string unit = AmountUnit(intake.intake->activity);
  const std::string note = NoteOfIntake(intake);
  for (const DoseValue& d : intake.doses) json_.Row(IntakeRow(n, intake, d, run.rem, unit, note));
  Flush();
}

void DoseJsonWriter::End(const DoseRunSummary& run, const Provenance& provenance) {
  // The totals are rows of the same values array as the intakes, told apart by their first field,
  // so they have to come before EndValues.
  for (const TotalDose& t : run.totals) json_.Row(TotalRow(t, run));
  json_.EndValues();
  json_.WriteProvenance(provenance);
  json_.End();
  Flush();
}

void DoseJsonWriter::Flush() {
  WriteOut(text_, out_);
  // Emptied so that no piece is written twice, and so that at most one piece is held in memory.
  // `json_` was given this very string, so it is cleared in place.
  text_.clear();
}

}  // namespace radikon
