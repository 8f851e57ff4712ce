#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace radikon {

// The dose command: committed doses of intakes (one from the command line, or the rows of an
// intakes file) from the ingestion and inhalation dose coefficients of the data root, per intake
// and summed, written to `out` as text, CSV or JSON. Notes on the tables used and every problem
// go to `err`; on a problem nothing is written to `out`. Returns the exit status: 0 done, 1 a
// data problem (unknown nuclide, a route it has no data for, missing or damaged files), 2 bad
// usage (syntax, units, options, a bad row of the intakes file).
int RunDoseCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace radikon
