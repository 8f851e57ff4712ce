#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace radikon {

// The batch command: the reports of data sets (one, a list, or all) of nuclides (one, a list, or
// all), written to `out` (or appended to, or put in place of, the file named by -o), exactly as
// the interactive program appends them to its report file. Console messages of the reports, and
// what was skipped, go to `err`. Returns the exit status: 0 all written, 1 a data problem
// (something skipped, or the output not written), 2 bad usage.
int RunBatchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace radikon
