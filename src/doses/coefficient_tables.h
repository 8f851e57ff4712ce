#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/external_coefficients.h"
#include "model/ingestion_coefficients.h"
#include "model/inhalation_coefficients.h"
#include "model/vocabulary.h"

namespace radikon {

// One committed-dose coefficient a dose can be computed from.
struct DoseCoefficient {
  Quantity quantity;  // the effective dose, the remainder, or the organ as the data name it
  Measure measure = Measure::kEquivalentDose;  // or kEffectiveDose, kEffectiveDoseEquivalent
  std::optional<AgeGroup> age;                 // none for external exposure
  double value = 0;                            // NaN where the data hold none
};

// One table of committed dose coefficients: the coefficients of one f1 value (ingestion), one
// absorption type of one chemical form or one vapour form (inhalation), or one exposure mode
// (external).
struct CoefficientTable {
  std::string label;  // "f1=5.0E-04", "type F", "vapour: Methane", "air submersion"
  std::optional<AbsorptionType> type;         // inhalation particles only
  std::vector<double> f1;                     // ingestion: the f1 value of each age group's column
  std::string form;                           // the chemical form's description, or empty
  std::string_view unit;                      // of every coefficient: "Sv/Bq", "Sv per Bq s/m3"
  std::vector<DoseCoefficient> coefficients;  // effective dose first where the data list it so
};

// "f1=5.0E-04 (Nitrates)", "type S (Oxides)".
std::string Describe(const CoefficientTable& table);

// The tables of a nuclide's data, in the order of its reports.
std::vector<CoefficientTable> IngestionTables(const IngestionCoefficients& coefficients);
// Absorption types per chemical form, then the vapour forms.
std::vector<CoefficientTable> InhalationTables(const InhalationCoefficients& coefficients);
CoefficientTable ExternalTable(const ExternalCoefficients& coefficients, ExposureMode mode);

// What the user asked for of the tables; nothing where they left the choice open.
struct TableWish {
  std::optional<AbsorptionType> type;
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
// absorption type `default_type` (' ' when the data name none), for ingestion the first f1
// table, and the first form. Returns nothing, with the reason in `problem`, when no table fits,
// or when an inhalation type is needed and the data name no default.
std::optional<TableChoice> ChooseTable(const std::vector<CoefficientTable>& tables,
                                       const TableWish& wish, bool inhalation, char default_type,
                                       std::string* problem);

}  // namespace radikon
