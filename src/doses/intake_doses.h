#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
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
  std::string_view quantity;          // "EFFECTIVE" or the organ as the data name it
  std::string_view measure;           // "effective dose" or "equivalent dose"
  std::string_view age_group;         // as the data name it; empty for external exposure
  double coefficient = 0;             // NaN where the data hold none
  std::string_view coefficient_unit;  // "Sv/Bq", "Sv per Bq s/m3"
  double dose = 0;                    // Sv
};

// The doses of one intake, with what they were computed from.
struct IntakeDoses {
  Intake intake;
  std::string nuclide;   // as the data name it
  std::string data_set;  // the data set's batch name: "ingestion", "inhalation-icrp"
  std::string table;     // "f1=5.0E-04", "type F", "vapour: …"
  std::string form;
  std::optional<SizeParameters> size;
  DataOrigin origin;  // what the coefficient files say their values are
  std::vector<DoseValue> doses;
};

// The sum over all intakes of one quantity and age group.
struct TotalDose {
  std::string quantity;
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
    std::string nuclide;
    std::string data_set;
    char default_type = ' ';
    std::optional<SizeParameters> size;
    std::vector<CoefficientTable> tables;
    DataOrigin origin;
    std::vector<std::string> warnings;  // said the first time the tables are used
    std::string problem;                // why there are none; empty when there are
  };
  using Key = std::tuple<std::string, Route, std::optional<double>, std::optional<double>>;

  const Tables& TablesOf(const Intake& intake);
  Tables Load(const Intake& intake);

  LoadedData& data_;
  const NuclideIndex& index_;
  std::map<Key, Tables> tables_;
  std::map<std::string, std::string> choices_said_;
};

// The doses of all intakes summed per quantity and age group (quantities matched ignoring
// case), kept as running sums so that no intake need be kept.
class DoseSums {
 public:
  void Add(const IntakeDoses& intake);
  // The effective dose first, then in the order the quantities first came.
  std::vector<TotalDose> Totals() const;
  int IntakeCount() const { return intakes_; }

 private:
  std::vector<TotalDose> totals_;
  std::map<std::pair<std::string, std::string>, std::size_t, std::less<>>
      index_;  // (QUANTITY, age)
  int intakes_ = 0;
};

}  // namespace radikon
