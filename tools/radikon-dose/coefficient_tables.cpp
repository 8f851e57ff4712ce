/*
 * Sorts the flat value rows of a dose report back into separate coefficient tables and picks one
 * of them for an intake. The three builders keep the rows IsDose accepts, in their order:
 * ingestion tables split where the first line comes again, inhalation tables group by type or
 * vapour and form, and an external table is picked by name. A table that a builder returns holds
 * at least one row. ChooseTable filters such a list by the user's wish, settles what was left open
 * and returns an index into that same list.
 */
#include "coefficient_tables.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace radikon {

namespace {

// The prefix leaves the end of the unit open, so "Sv per Bq s/m2" and "Sv per Bq s/m3" both pass;
// rows of other measures or units are left out of the tables.
bool IsDose(const ValueRow& row) {
  return (row.measure == "equivalent dose" || row.measure == "effective dose") &&
         (row.unit == "Sv/Bq" || row.unit.starts_with("Sv per Bq s/"));
}

// The number after "f1=", NaN when there is none.
double F1Of(const std::string& table) {
  // The 3 used below is the length of "f1=". A NaN result still takes its place in a table's f1
  // list but fits no wish, as SameF1 is false for it.
  if (!table.starts_with("f1=")) return std::nan("");
  char* end = nullptr;
  const double value = std::strtod(table.c_str() + 3, &end);
  return end == table.c_str() + 3 ? std::nan("") : value;
}

// The cast to unsigned char is needed: std::tolower is undefined for the negative values a plain
// char can have in non-ASCII text.
std::string Lower(std::string_view text) {
  std::string lower;
  for (const char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The tolerance is relative, a millionth of the larger value: 0.0001 matches 1.0E-04, while
// 5.0E-04 and 5.1E-04, 2 % apart, differ.
bool SameF1(double a, double b) {
  // The tables print f1 with two digits; what the user types is compared at that precision.
  return std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), std::fabs(b));
}

// A vapour's chemical form stands in its label, as InhalationTables leaves its form field empty. A
// table without type and f1 is therefore searched by label too, so that "methane" finds "vapour:
// Methane".
bool FitsForm(const CoefficientTable& table, const std::optional<std::string>& form) {
  if (!form) return true;
  const std::string wanted = Lower(*form);
  return Lower(table.form).find(wanted) != std::string::npos ||
         (table.type.empty() && table.f1.empty() &&
          Lower(table.label).find(wanted) != std::string::npos);
}

// Joins the descriptions of all tables except the one at index used.
std::string Others(const std::vector<CoefficientTable>& tables, std::size_t used) {
  std::string others;
  for (std::size_t t = 0; t < tables.size(); ++t) {
    if (t == used) continue;
    if (!others.empty()) others += "; ";
    others += Describe(tables[t]);
  }
  return others;
}

// An index past the end equals none of the tables, so nothing is skipped.
std::string AllTables(const std::vector<CoefficientTable>& tables) {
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

std::vector<CoefficientTable> IngestionTables(const std::vector<ValueRow>& rows) {
  std::vector<CoefficientTable> tables;
  // The first row of the current table. It points into rows, which stays unchanged here, so
  // growing tables does not disturb it.
  const ValueRow* first = nullptr;
  for (const ValueRow& row : rows) {
    if (!IsDose(row)) continue;
    // Quantity, age group and let together mark the repeat. The other age groups of the first line
    // share its quantity but not its age group, so they do not start a table.
    const bool again = first && row.quantity == first->quantity &&
                       row.age_group == first->age_group && row.let == first->let;
    // The very first dose row always opens a table, which makes tables.back() valid below.
    if (!first || again) {
      first = &row;
      tables.emplace_back();
      tables.back().form = row.form;
    }
    CoefficientTable& table = tables.back();
    // Each age group's f1, once, from the rows of the first line.
    if (row.quantity == first->quantity && row.let == first->let) {
      // One entry per row of the first line; ChooseTable accepts a table when any of these equals
      // the wished f1.
      table.f1.push_back(F1Of(row.table));
      // "f1=5.0E-03/5.0E-04" where the age groups differ.
      const std::string value = row.table.starts_with("f1=") ? row.table.substr(3) : row.table;
      if (table.label.empty()) {
        table.label += "f1=";
        table.label += value;
      } else if (table.label.find(value) == std::string::npos) {
        table.label += '/';
        table.label += value;
      }
    }
    table.rows.push_back(row);
  }
  return tables;
}

std::vector<CoefficientTable> InhalationTables(const std::vector<ValueRow>& rows) {
  std::vector<CoefficientTable> tables;
  for (const ValueRow& row : rows) {
    if (!IsDose(row)) continue;
    // The key is the first row's table and form, since a vapour's form is not copied into its
    // CoefficientTable. Each new table gets its row before the next search, so front() always has
    // one. Rows of one table need not stand together.
    auto table = std::find_if(tables.begin(), tables.end(), [&](const CoefficientTable& t) {
      return t.rows.front().table == row.table && t.rows.front().form == row.form;
    });
    if (table == tables.end()) {
      CoefficientTable added;
      const bool type = row.table == "F" || row.table == "M" || row.table == "S";
      if (type) {
        added.type = row.table;
        added.label += "type ";
        added.label += row.table;
        added.form = row.form;
      } else {
        // The type stays empty for a vapour, and ChooseTable tells vapours from particles by that.
        added.label += "vapour: ";
        added.label += row.table;
      }
      tables.push_back(std::move(added));
      // push_back may move the vector's storage and so invalidate the iterator; it is taken again
      // from the new end.
      table = tables.end() - 1;
    }
    table->rows.push_back(row);
  }
  return tables;
}

std::vector<CoefficientTable> ExternalTables(const std::vector<ValueRow>& rows,
                                             const std::string& table) {
  CoefficientTable found;
  found.label = table;
  for (const ValueRow& row : rows) {
    if (IsDose(row) && row.table == table) found.rows.push_back(row);
  }
  // An empty list, not a table without rows, so that ChooseTable reports that there are no
  // coefficients.
  if (found.rows.empty()) return {};
  return {std::move(found)};
}

// First collects the tables that meet every wish given, then settles what is open: by default type
// for inhalation, else by order. The note is filled only when the code, not the user, made the
// choice.
std::optional<TableChoice> ChooseTable(const std::vector<CoefficientTable>& tables,
                                       const TableWish& wish, bool inhalation, char default_type,
                                       std::string* problem) {
  if (tables.empty()) {
    *problem = "the report holds no dose coefficients";
    return std::nullopt;
  }
  // Indices into tables rather than copies, so that the result holds for the caller's list.
  std::vector<std::size_t> fitting;
  for (std::size_t t = 0; t < tables.size(); ++t) {
    const CoefficientTable& table = tables[t];
    if (!FitsForm(table, wish.form)) continue;
    if (wish.type && table.type != *wish.type) continue;
    // A table without f1 values, such as an inhalation one, never fits a wished f1.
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
      *problem += *wish.type;
      *problem += ' ';
    }
    if (wish.f1) {
      *problem += "with f1 ";
      // Room enough for the format's result, such as 1.00E-04.
      char text[32];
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
  // False when only vapours fit, for example after a wish for the form "methane"; then no
  // absorption type is needed and a missing default is no problem.
  const bool typed = std::any_of(fitting.begin(), fitting.end(),
                                 [&](std::size_t t) { return !tables[t].type.empty(); });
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
    // The first hit in report order, so among several forms of the default type the first is used.
    const auto of_type = std::find_if(fitting.begin(), fitting.end(),
                                      [&](std::size_t t) { return tables[t].type == type; });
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
  // Covers what the reasons above do not, such as --type S where two forms have a type S table.
  if (fitting.size() > 1 && left_open.empty()) left_open += "the first table that fits";
  // With a single table there was nothing to choose, so no note. Otherwise it reads like "used
  // type S (Oxides), the default absorption type of the element; the others: type M (Nitrates)".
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
