/*
 * Turns a nuclide's ingestion, inhalation and external coefficients into one common shape, a
 * labelled table, and picks the table a dose is computed from. The three builders do not depend on
 * each other and keep the order of their input, which matters because ChooseTable settles an open
 * choice by taking the first table that fits. ChooseTable first filters by the wish, then fills in
 * what the wish left open, and answers with an index into the vector it was given, so that vector
 * must keep its order while the index is in use.
 */
#include "doses/coefficient_tables.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "data/ascii.h"
#include "data/text_clean.h"

namespace radikon {

namespace {

// A missing coefficient is NaN rather than zero, because every product with it is NaN again and
// cannot pass for a dose of zero.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

DoseCoefficient Coefficient(Quantity quantity, Measure measure, std::optional<AgeGroup> age,
                            double value) {
  // An effective-dose column of an equivalent-dose table is an effective dose.
  if (quantity.IsEffective() && measure == Measure::kEquivalentDose) {
    measure = Measure::kEffectiveDose;
  }
  return {std::move(quantity), measure, age, value};
}

bool SameF1(double a, double b) {
  // The tables print f1 with two digits; what the user types is compared at that precision.
  return std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), std::fabs(b));
}

// The wish is a substring in any case, so an empty one fits every table. A vapour table has
// neither type nor f1 and carries its description in the label, so the label is searched too:
// "methane" finds "vapour: Methane". Tables with a type or f1 values are searched by form only.
bool FitsForm(const CoefficientTable& table, const std::optional<std::string>& form) {
  if (!form) return true;
  const std::string wanted = AsciiLower(*form);
  return AsciiLower(table.form).find(wanted) != std::string::npos ||
         (!table.type && table.f1.empty() &&
          AsciiLower(table.label).find(wanted) != std::string::npos);
}

std::string Others(const std::vector<CoefficientTable>& tables, std::size_t used) {
  std::string others;
  for (std::size_t t = 0; t < tables.size(); ++t) {
    if (t == used) continue;
    if (!others.empty()) others += "; ";
    others += Describe(tables[t]);
  }
  return others;
}

std::string AllTables(const std::vector<CoefficientTable>& tables) {
  // No table has the index tables.size(), so nothing is left out.
  return Others(tables, tables.size());
}

}  // namespace

std::string Describe(const CoefficientTable& table) {
  std::string text = table.label;
  if (!table.form.empty()) {
    text += " (";
    text += table.form;
    text += ')';
  }
  return text;
}

std::vector<CoefficientTable> IngestionTables(const IngestionCoefficients& coefficients) {
  std::vector<CoefficientTable> tables;
  for (std::size_t f = 0; f < coefficients.sets.size(); ++f) {
    const DoseSet& set = coefficients.sets[f];
    CoefficientTable table;
    table.unit = "Sv/Bq";
    // With a single set there is nothing to tell apart; the form then stays empty and Describe
    // gives the f1 label alone.
    if (coefficients.sets.size() > 1) table.form = Trim(coefficients.descriptions[f]);
    // "f1=5.0E-03/5.0E-04" where the age groups differ.
    for (std::size_t a = 0; a < kAgeGroupCount && a < set.rows.size(); ++a) {
      const std::string value = Trim(set.rows[a].label);
      table.f1.push_back(set.rows[a].f1);
      // The f1 vector gets an entry for every age group, repeats included, but the label only text
      // it does not hold yet: 5.0E-03, 5.0E-04, 5.0E-04 gives "f1=5.0E-03/5.0E-04".
      if (table.label.empty()) {
        table.label += "f1=";
        table.label += value;
      } else if (table.label.find(value) == std::string::npos) {
        table.label += '/';
        table.label += value;
      }
    }
    for (std::size_t k = 0; k < coefficients.columns.size(); ++k) {
      // Hidden columns are skipped, not removed: k goes on counting them, because values[k] is
      // laid out by the full column list.
      if (IsHiddenColumnName(coefficients.columns[k])) continue;
      const Quantity quantity = QuantityOfLabel(coefficients.columns[k]);
      for (std::size_t a = 0; a < kAgeGroupCount && a < set.rows.size(); ++a) {
        table.coefficients.push_back(
            Coefficient(quantity, Measure::kEquivalentDose, AgeGroupAt(a), set.rows[a].values[k]));
      }
    }
    tables.push_back(std::move(table));
  }
  return tables;
}

std::vector<CoefficientTable> InhalationTables(const InhalationCoefficients& coefficients) {
  std::vector<CoefficientTable> tables;
  const RegionDoses& regions = coefficients.regions;
  for (std::size_t t = 0; t < regions.f1.size(); ++t) {
    CoefficientTable table;
    table.type = TypeOfSet(t);
    table.label += "type ";
    table.label += LetterOf(*table.type);
    table.form = FormOfSet(coefficients, t);
    table.unit = "Sv/Bq";
    for (std::size_t k = 0; k < regions.labels.size(); ++k) {
      if (IsHiddenColumnName(regions.labels[k])) continue;
      for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
        // Organ doses are stored as set, age group, column. The remainder and the effective dose
        // come from arrays of their own, without a column, and are appended after the organs.
        table.coefficients.push_back({QuantityOfLabel(regions.labels[k]), Measure::kEquivalentDose,
                                      AgeGroupAt(a), coefficients.organs.low[t][a][k]});
      }
    }
    for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
      table.coefficients.push_back({{QuantityKind::kRemainder, {}},
                                    Measure::kEquivalentDose,
                                    AgeGroupAt(a),
                                    coefficients.effective.remainder[t][a]});
    }
    // The effective dose ends up last here; IntakeDoseCalculator::Load moves it to the front.
    for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
      table.coefficients.push_back({{QuantityKind::kEffective, {}},
                                    Measure::kEffectiveDose,
                                    AgeGroupAt(a),
                                    coefficients.effective.effective[t][a]});
    }
    tables.push_back(std::move(table));
  }
  // Vapour tables follow the particles and get no type. ChooseTable relies on that to tell the two
  // apart.
  if (!coefficients.vapour) return tables;
  const VapourDoses& vapour = *coefficients.vapour;
  for (std::size_t v = 0; v < vapour.forms.size(); ++v) {
    CoefficientTable table;
    table.label += "vapour: ";
    table.label += Trim(vapour.descriptions[v]);
    table.unit = "Sv/Bq";
    for (std::size_t k = 0; k < vapour.columns.size(); ++k) {
      if (IsHiddenColumnName(vapour.columns[k])) continue;
      const Quantity quantity = QuantityOfLabel(vapour.columns[k]);
      // A vapour form may hold fewer rows than there are age groups; those without a row get no
      // coefficient.
      for (std::size_t a = 0; a < vapour.forms[v].rows.size() && a < kAgeGroupCount; ++a) {
        table.coefficients.push_back(Coefficient(quantity, Measure::kEquivalentDose, AgeGroupAt(a),
                                                 vapour.forms[v].rows[a].values[k]));
      }
    }
    tables.push_back(std::move(table));
  }
  return tables;
}

CoefficientTable ExternalTable(const ExternalCoefficients& coefficients, ExposureMode mode) {
  const ExposureModeNames& names = NamesOf(mode);
  const auto m = static_cast<std::size_t>(mode);
  CoefficientTable table;
  table.label = names.name;
  table.unit = names.unit;
  // The order list holds 1-based column numbers, hence the k - 1: an entry of 3 reads columns[2]
  // and values[m][2].
  for (const int k : kExternalRowOrder) {
    const auto column = static_cast<std::size_t>(k - 1);
    const auto& value = coefficients.values[m][column];
    Quantity quantity = QuantityOfLabel(coefficients.columns[column]);
    // The effective column of the external tables is the ICRP 26 effective dose equivalent.
    const Measure measure =
        quantity.IsEffective() ? Measure::kEffectiveDoseEquivalent : Measure::kEquivalentDose;
    // Coefficient changes only kEquivalentDose, so the effective dose equivalent chosen above
    // passes through as it is.
    table.coefficients.push_back(
        Coefficient(std::move(quantity), measure, std::nullopt, value ? *value : kNoValue));
  }
  return table;
}

std::optional<TableChoice> ChooseTable(const std::vector<CoefficientTable>& tables,
                                       const TableWish& wish, bool inhalation, char default_type,
                                       std::string* problem) {
  if (tables.empty()) {
    *problem = "the report holds no dose coefficients";
    return std::nullopt;
  }
  // Indices into `tables`, in rising order, so that front() is the first table that fits.
  std::vector<std::size_t> fitting;
  for (std::size_t t = 0; t < tables.size(); ++t) {
    const CoefficientTable& table = tables[t];
    if (!FitsForm(table, wish.form)) continue;
    // A table without a type differs from every type asked for, so a wish for a type also rules
    // out the vapour forms.
    if (wish.type && table.type != wish.type) continue;
    // One age group's f1 is enough: "f1=5.0E-03/5.0E-04" fits a wish for either value. A table
    // without f1 values fits no such wish.
    if (wish.f1 && std::none_of(table.f1.begin(), table.f1.end(),
                                [&](double f1) { return SameF1(f1, *wish.f1); })) {
      continue;
    }
    fitting.push_back(t);
  }
  if (fitting.empty()) {
    *problem = "no table ";
    if (wish.type) {
      *problem += "of type ";
      *problem += LetterOf(*wish.type);
      *problem += ' ';
    }
    if (wish.f1) {
      *problem += "with f1 ";
      char text[32];
      // Written like the labels but with one more digit: 0.0005 becomes 5.00E-04.
      std::snprintf(text, sizeof text, "%.2E", *wish.f1);
      *problem += text;
      *problem += ' ';
    }
    if (wish.form) {
      *problem += "of a form '";
      *problem += *wish.form;
      *problem += "' ";
    }
    *problem += "in the data; the tables are: ";
    *problem += AllTables(tables);
    return std::nullopt;
  }

  TableChoice choice;
  std::string left_open;  // what was chosen for the user
  // Looks only at the tables still fitting. When the form asked for leaves nothing but vapours, no
  // default type is needed and the first of them is taken.
  const bool typed = std::any_of(fitting.begin(), fitting.end(),
                                 [&](std::size_t t) { return tables[t].type.has_value(); });
  if (inhalation && !wish.type && typed) {
    // Without a choice, the particles of the default absorption type.
    if (default_type == ' ') {
      *problem =
          "the data name no default absorption type; choose one with --type (the tables "
          "are: ";
      *problem += AllTables(tables);
      *problem += ')';
      return std::nullopt;
    }
    const std::string type(1, default_type);
    const auto wanted = AbsorptionTypeFromLetter(type);
    // Takes the first fitting table of the type, so the chemical form listed first wins when
    // several have it.
    const auto of_type = std::find_if(fitting.begin(), fitting.end(),
                                      [&](std::size_t t) { return tables[t].type == wanted; });
    if (of_type == fitting.end()) {
      *problem = "no table of the default absorption type ";
      *problem += type;
      *problem += " in the data; choose one with --type (the tables are: ";
      *problem += AllTables(tables);
      *problem += ')';
      return std::nullopt;
    }
    choice.index = *of_type;
    left_open += "the default absorption type of the element";
  } else {
    choice.index = fitting.front();
    if (!inhalation && !wish.f1 && fitting.size() > 1) left_open += "the first f1 table";
  }
  // Applies only when neither branch above has given a more exact reason, as when a type was asked
  // for and several forms have it.
  if (fitting.size() > 1 && left_open.empty()) left_open += "the first table that fits";
  // With a single table there was no choice to report. Otherwise the note reads like "used
  // f1=5.0E-04, the first f1 table; the others: f1=5.0E-05", and the others include tables that
  // did not fit the wish.
  if (tables.size() > 1 && !left_open.empty()) {
    choice.note += "used ";
    choice.note += Describe(tables[choice.index]);
    choice.note += ", ";
    choice.note += left_open;
    choice.note += "; the others: ";
    choice.note += Others(tables, choice.index);
  }
  return choice;
}

}  // namespace radikon
