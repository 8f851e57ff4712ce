#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "doses/intake_doses.h"
#include "reports/value_output.h"

namespace radikon {

// What the output is made of: the intakes' doses, their sums, and how they are shown.
struct DoseResults {
  std::vector<IntakeDoses> intakes;
  std::vector<TotalDose> totals;
  std::optional<std::string> age;  // the age group asked for; every age group when empty
  bool rem = false;                // rem as well as Sv
};

// Whether any coefficient file behind the doses is illustrative.
bool AnyIllustrative(const DoseResults& results);

// The doses for people: per intake and summed, a table per block with the quantities down and
// the age groups across, 3 significant digits with SI prefixes; with rem, a second table in rem.
// Begins with the illustrative-data line when any coefficient used is illustrative.
void WriteDoseText(const DoseResults& results, std::ostream& out);

// The CSV header's column names, in order (dose_rem only with rem).
std::vector<std::string> DoseColumnNames(bool rem);

// One CSV record (RFC 4180, LF line ends) per intake × age group × quantity, then the totals.
// Numbers at full precision, doses in Sv; `note` holds the illustrative-data line for values
// made from illustrative coefficients.
void WriteDoseCsv(const DoseResults& results, std::ostream& out);

// {"provenance": {...}, "illustrative": …, "inputs": {...}, "values": [...]}, the values under
// the CSV's column names.
void WriteDoseJson(const DoseResults& results, const Provenance& provenance, std::ostream& out);

}  // namespace radikon
