#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reports/value_rows.h"

namespace radikon {

// One table of committed dose coefficients a report prints: the rows of one f1 value
// (ingestion), one absorption type or one vapour form (inhalation), of one chemical form.
struct CoefficientTable {
  std::string label;           // "f1=5.0E-04", "type F", "vapour: Methane"
  std::string type;            // "F", "M" or "S"; empty for ingestion and vapours
  std::vector<double> f1;      // ingestion: the f1 value of each age group's column
  std::string form;            // the chemical form's description, or empty
  std::vector<ValueRow> rows;  // its equivalent and effective doses, in Sv/Bq
};

// "f1=5.0E-04 (Nitrates)", "type S (Oxides)".
std::string Describe(const CoefficientTable& table);

// The tables of an ingestion report's rows, in the report's order. A report repeats its table
// per f1 value with the same lines, so a table begins where the first line comes again.
std::vector<CoefficientTable> IngestionTables(const std::vector<ValueRow>& rows);

// The tables of a committed inhalation report's rows: absorption types per form, then vapours.
std::vector<CoefficientTable> InhalationTables(const std::vector<ValueRow>& rows);

// The one table of an external dose report's rows named `table` ("air submersion"), or none.
std::vector<CoefficientTable> ExternalTables(const std::vector<ValueRow>& rows,
                                             const std::string& table);

// What the user asked for of the tables; nothing where they left the choice open.
struct TableWish {
  std::optional<std::string> type;  // "F", "M", "S"
  std::optional<double> f1;
  std::optional<std::string> form;  // part of the form's description, any case
};

// The table used and, when there was a choice the user left open, what was used and what
// else there was (for standard error).
struct TableChoice {
  std::size_t index = 0;
  std::string note;
};

// Chooses the table of `tables` the wish names. What the wish leaves open: for inhalation the
// absorption type `default_type` ("F", "M", "S"; ' ' when the data name none), for ingestion
// the first f1 table, and the first form. Returns nothing, with the reason in `problem`, when no
// table fits, or when an inhalation type is needed and the data name no default.
std::optional<TableChoice> ChooseTable(const std::vector<CoefficientTable>& tables,
                                       const TableWish& wish, bool inhalation, char default_type,
                                       std::string* problem);

}  // namespace radikon
