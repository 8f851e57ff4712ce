#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "data/nuclide_index.h"
#include "doses/coefficient_tables.h"
#include "doses/intake.h"
#include "model/data_origin.h"
#include "model/loaded_data.h"
#include "model/size_deposition.h"

namespace radikon {

// One dose of an intake: a coefficient of the table used times the activity (or, for an
// external exposure, times the integrated concentration).
// Its texts are views of the calculator's tables and the vocabulary: they live as long as the
// calculator that made them.
struct DoseValue {
  std::string_view quantity;   // NameOf the quantity: "EFFECTIVE" or the organ as the data name it
  std::string_view measure;    // "effective dose", "effective dose equivalent", "equivalent dose"
  std::string_view age_group;  // as the data name it; empty for external exposure
  double coefficient = 0;      // NaN where the data hold none
  std::string_view coefficient_unit;         // "Sv/Bq", "Sv per Bq s/m3"
  double dose = 0;                           // Sv
  QuantityKind kind = QuantityKind::kOrgan;  // of the quantity
};

// What an intake's doses are laid out as: which of a calculator's tables (those of one nuclide,
// route and aerosol, numbered in the order it loaded them), which table of them and which age
// group (IndexOf it; kAgeGroupCount for all of them). The intakes one calculator gives with the
// same layout have doses of the same quantities and age groups in the same order.
struct DoseLayout {
  std::size_t tables = 0;
  std::size_t table = 0;
  std::size_t age = 0;
  auto operator<=>(const DoseLayout&) const = default;
};

// The doses of one intake, with what they were computed from. Like the doses, its texts are
// views of the calculator's tables; `intake` is the caller's, handed to Compute.
struct IntakeDoses {
  const Intake* intake = nullptr;
  std::string_view nuclide;   // as the data name it
  std::string_view data_set;  // the data set's batch name: "ingestion", "inhalation-icrp"
  std::string_view table;     // "f1=5.0E-04", "type F", "vapour: …"
  std::string_view form;
  const SizeParameters* size = nullptr;        // the aerosol; none for vapours and other routes
  DataLabel origin = DataLabel::kAsPublished;  // what the coefficient files say their values are
  std::string_view origin_source;              // for computed values: what the files say they are
  std::vector<DoseValue> doses;
  // Intakes of one calculator with the same layout have doses of the same quantities and age
  // groups in the same order; none when unknown.
  std::optional<DoseLayout> layout;
};

// The sum over all intakes of one quantity and age group.
struct TotalDose {
  std::string quantity;
  QuantityKind kind = QuantityKind::kOrgan;
  std::string measure;
  std::string age_group;
  double dose = 0;  // Sv; NaN when an intake that gives it has no value
  int intakes = 0;  // how many intakes give it (the total is complete when all of them do)
};

// Why the doses of an intake cannot be had.
enum class DoseProblem {
  kData,    // the data lack the nuclide, the route, or a sound table
  kChoice,  // the tables are there, but the choice the user made (or has to make) fits none
};

// Computes intakes from the coefficient tables of a data root. Each nuclide's tables are loaded
// (and, for inhalation, combined for the aerosol) once and kept, so that a long list of intakes
// costs a multiplication each.
class IntakeDoseCalculator {
 public:
  IntakeDoseCalculator(LoadedData& data, const NuclideIndex& index) : data_(data), index_(index) {}

  // The doses of the intake for the age group `age` (every age group when empty). Nothing,
  // with the reason in `problem` and its kind in `kind`, when they cannot be had.
  // `notes` gets what the user should know of the tables (the one used where there was a
  // choice, sizes outside the deposition tables): said once per nuclide, route and aerosol.
  std::optional<IntakeDoses> Compute(const Intake& intake, std::optional<AgeGroup> age,
                                     std::vector<std::string>* notes, std::string* problem,
                                     DoseProblem* kind);

 private:
  // The tables of one nuclide, route and aerosol.
  struct Tables {
    std::size_t number = 0;  // in the order the calculator loaded them
    std::string nuclide;
    std::string data_set;
    char default_type = ' ';
    std::optional<SizeParameters> size;
    std::vector<CoefficientTable> tables;
    DataOrigin origin;
    std::vector<std::string> warnings;  // said the first time the tables are used
    std::string problem;                // why there are none; empty when there are
    // Per table, the doses per becquerel of each age group (and, last, of all of them): made
    // the first time they are asked for.
    std::vector<std::array<std::optional<std::vector<DoseValue>>, kAgeGroupCount + 1>> doses;
  };

  Tables& TablesOf(const Intake& intake);
  Tables Load(const Intake& intake);
  static const std::vector<DoseValue>& DosesPerBecquerel(Tables& tables, std::size_t table,
                                                         std::optional<AgeGroup> age);

  LoadedData& data_;
  const NuclideIndex& index_;
  // By nuclide as written, route and aerosol (KeyOf).
  std::unordered_map<std::string, Tables> tables_;
  std::string key_;  // the key being looked up, its room kept from intake to intake
  std::map<std::string, std::string> choices_said_;
};

// The doses of all intakes summed per quantity and age group (quantities matched ignoring
// case), kept as running sums so that no intake need be kept. The intakes come from one
// calculator.
class DoseSums {
 public:
  void Add(const IntakeDoses& intake);
  // The effective dose first, then in the order the quantities first came.
  std::vector<TotalDose> Totals() const;
  int IntakeCount() const { return intakes_; }

 private:
  std::vector<TotalDose> totals_;
  std::unordered_map<std::string, std::size_t> index_;  // "QUANTITY" NUL "age": the total
  std::string key_;  // the key being looked up, its room kept from dose to dose
  // The total of each dose of a layout (IntakeDoses::layout), once looked up.
  std::map<DoseLayout, std::vector<std::size_t>> totals_of_layout_;
  int intakes_ = 0;
};

}  // namespace radikon
