#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "doses/intake_doses.h"
#include "model/data_origin.h"
#include "reports/export_vocabulary.h"

namespace radikon {

// What a run's output says besides the intakes one by one: found in a first pass over them, so
// that the intakes themselves need not be kept.
struct DoseRunSummary {
  std::optional<std::string> age;  // the age group asked for; every age group when empty
  bool rem = false;                // rem as well as Sv
  int intakes = 0;
  bool illustrative = false;  // any coefficient file behind the doses is illustrative
  // What the computed coefficient files behind the doses say of their values (the first met);
  // empty when none are computed.
  std::string computed;
  bool any_external = false;  // an external exposure is among them
  // How many intakes give doses of each age group ("" for external exposure), and what the
  // values of the coefficients behind them are (the most cautious label of those intakes).
  std::map<std::string, int> intakes_of_age;
  std::map<std::string, DataOrigin> origin_of_age;
  std::vector<TotalDose> totals;
};

// Takes one intake's doses into the summary (all but the totals, which DoseSums keeps).
void NoteIntake(const IntakeDoses& intake, DoseRunSummary& run);

// The doses for people: per intake and summed, a table per block with the quantities down and
// the age groups across (in two tables of at most four columns each where there are more, so
// that every line fits an 80-column terminal), 3 significant digits with SI prefixes; with rem,
// a second table in rem. Begins with the illustrative-data line when any coefficient used is
// illustrative, and with what computed coefficients are when any is.
// Where each dose of a table goes: the quantities down in the order first met, the age groups
// they have across; where two doses share a place, the first.
struct DoseTableLayout {
  std::vector<std::size_t> ages;                 // of each column: its age group, or 6 for none
  std::vector<std::string_view> rows;            // the quantity of each row
  std::vector<QuantityKind> kinds;               // and what kind of quantity it is
  std::vector<std::optional<std::size_t>> grid;  // rows x columns: the dose, if any
};

// Head, Intake for every intake, Totals.
class DoseTextWriter {
 public:
  DoseTextWriter(const DoseRunSummary& run, std::ostream& out);
  ~DoseTextWriter();
  DoseTextWriter(const DoseTextWriter&) = delete;
  DoseTextWriter& operator=(const DoseTextWriter&) = delete;
  void Head();
  void Intake(int n, const IntakeDoses& intake);
  void Totals();

 private:
  const DoseRunSummary& run_;
  std::ostream& out_;
  // The tables' layout of each layout of doses (IntakeDoses::layout), once worked out.
  std::map<DoseLayout, DoseTableLayout> layouts_;
};

// The CSV header's column names, in order (dose_rem only with rem).
std::vector<std::string_view> DoseColumnNames(bool rem);

// One CSV record (RFC 4180, LF line ends) per intake x age group x quantity, then the totals.
// Numbers at full precision, doses in Sv, counts as whole numbers; `note` says what the values
// are (NoteOf), for a total that of the most cautious of the intakes summed.
void WriteDoseCsvHead(const DoseRunSummary& run, std::ostream& out);
void WriteDoseCsvIntake(int n, const IntakeDoses& intake, const DoseRunSummary& run,
                        std::ostream& out);
void WriteDoseCsvTotals(const DoseRunSummary& run, std::ostream& out);

// {"schema": "radikon-dose/1", "inputs": {"age", "rem", "intakes": [...]}, "values": [...],
// "provenance": {...}}, the values under the CSV's column names, written piece by piece: Begin,
// Input for every intake, Values, IntakeValues for every intake, End.
class DoseJsonWriter {
 public:
  explicit DoseJsonWriter(std::ostream& out) : out_(out) {}
  void Begin(const DoseRunSummary& run);
  void Input(const Intake& intake);
  void Values(const DoseRunSummary& run);
  void IntakeValues(int n, const IntakeDoses& intake, const DoseRunSummary& run);
  void End(const DoseRunSummary& run, const Provenance& provenance);

 private:
  void Flush();

  std::ostream& out_;
  std::string text_;
  JsonExportWriter json_{text_};
  bool any_ = false;
};

}  // namespace radikon
