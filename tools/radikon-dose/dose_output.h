#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "doses/intake_doses.h"
#include "reports/value_output.h"

namespace radikon {

// What a run's output says besides the intakes one by one: found in a first pass over them, so
// that the intakes themselves need not be kept.
struct DoseRunSummary {
  std::optional<std::string> age;  // the age group asked for; every age group when empty
  bool rem = false;                // rem as well as Sv
  int intakes = 0;
  bool illustrative = false;  // any coefficient file behind the doses is illustrative
  bool any_external = false;  // an external exposure is among them
  // How many intakes give doses of each age group ("" for external exposure).
  std::map<std::string, int> intakes_of_age;
  std::vector<TotalDose> totals;
};

// Takes one intake's doses into the summary (all but the totals, which DoseSums keeps).
void NoteIntake(const IntakeDoses& intake, DoseRunSummary& run);

// The doses for people: per intake and summed, a table per block with the quantities down and
// the age groups across, 3 significant digits with SI prefixes; with rem, a second table in rem.
// Begins with the illustrative-data line when any coefficient used is illustrative.
void WriteDoseTextHead(const DoseRunSummary& run, std::ostream& out);
void WriteDoseTextIntake(int n, const IntakeDoses& intake, const DoseRunSummary& run,
                         std::ostream& out);
void WriteDoseTextTotals(const DoseRunSummary& run, std::ostream& out);

// The CSV header's column names, in order (dose_rem only with rem).
std::vector<std::string> DoseColumnNames(bool rem);

// One CSV record (RFC 4180, LF line ends) per intake x age group x quantity, then the totals.
// Numbers at full precision, doses in Sv; `note` holds the illustrative-data line for values
// made from illustrative coefficients.
void WriteDoseCsvHead(const DoseRunSummary& run, std::ostream& out);
void WriteDoseCsvIntake(int n, const IntakeDoses& intake, const DoseRunSummary& run,
                        std::ostream& out);
void WriteDoseCsvTotals(const DoseRunSummary& run, std::ostream& out);

// {"illustrative": ..., "inputs": {"age", "intakes": [...], "rem"}, "provenance": {...},
// "values": [...]}, the values under the CSV's column names, written piece by piece: Begin,
// Input for every intake, Values, IntakeValues for every intake, End.
class DoseJsonWriter {
 public:
  explicit DoseJsonWriter(std::ostream& out) : out_(out) {}
  void Begin(const DoseRunSummary& run);
  void Input(const Intake& intake);
  void Values(const DoseRunSummary& run, const Provenance& provenance);
  void IntakeValues(int n, const IntakeDoses& intake, const DoseRunSummary& run);
  void End(const DoseRunSummary& run);

 private:
  using Field = std::variant<std::string, std::optional<double>>;
  void WriteRows(const std::vector<std::vector<Field>>& rows, bool rem);

  std::ostream& out_;
  bool any_ = false;
};

}  // namespace radikon
