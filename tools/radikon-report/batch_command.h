#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace radikon {

// The batch command: one data set's report for one nuclide, written to `out` (or appended to the
// file named by -o), exactly as the interactive program appends it to its report file. Console
// messages of the reports go to `err`. Returns the exit status: 0 written, 1 a data problem,
// 2 bad usage.
int RunBatchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace radikon
