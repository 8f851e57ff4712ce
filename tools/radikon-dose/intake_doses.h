#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/exit_status.h"
#include "data/data_root.h"
#include "data/nuclide_index.h"
#include "intake.h"
#include "reports/value_rows.h"

namespace radikon {

// One dose of an intake: a coefficient of the table used times the activity (or, for an
// external exposure, times the integrated concentration).
struct DoseValue {
  std::string quantity;          // "EFFECTIVE" or the organ as the data name it
  std::string measure;           // "effective dose" or "equivalent dose"
  std::string age_group;         // as the data name it; empty for external exposure
  double coefficient = 0;        // NaN where the data hold none
  std::string coefficient_unit;  // "Sv/Bq", "Sv per Bq s/m3"
  double dose = 0;               // Sv
};

// The doses of one intake, with what they were computed from.
struct IntakeDoses {
  Intake intake;
  std::string nuclide;   // as the data name it
  std::string data_set;  // the report's batch name: "ingestion", "inhalation-icrp"
  std::string table;     // "f1=5.0E-04", "type F", "vapour: …"
  std::string form;
  std::optional<SizeParameters> size;
  bool illustrative = false;  // a coefficient file of the report says so in its record 1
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

// What computing an intake needs: the data, and where the notes and the files read go.
struct DoseContext {
  const DataRoot& root;
  const NuclideIndex& index;
  ValueRows& files;   // the files every report read, for the provenance
  std::ostream& err;  // notes on the tables chosen and the reports' own messages
};

// Old names of the exit statuses of app/exit_status.h, kept while this file is being rewritten.
inline constexpr int kDataProblemStatus = kExitDataProblem;
inline constexpr int kUsageProblemStatus = kExitUsage;

// Runs the report the intake's route needs, chooses its table and multiplies each coefficient
// of the age group `age` (every age group when empty) by the activity. Returns nothing, with the
// reason in `problem` and its exit status in `status`, when that cannot be done.
std::optional<IntakeDoses> ComputeIntakeDoses(const Intake& intake,
                                              const std::optional<std::string>& age,
                                              const DoseContext& ctx, std::string* problem,
                                              int* status);

// The doses of all intakes summed per quantity and age group (quantities matched ignoring case),
// the effective dose first and then in the order the quantities first come.
std::vector<TotalDose> SumDoses(const std::vector<IntakeDoses>& intakes);

}  // namespace radikon
