#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace radikon {

// Filguard [--root DIR]: checks the data root DIR (default: the current directory, the folder
// RADIKON runs in) and prints the result to `out`. With `interactive` (standard input is a
// terminal) it ends with "Press Enter to return." and reads a line from `in`, so that the user
// can read the result before RADIKON takes the screen back. Returns the exit status: 0 no
// problem, 1 problems, 2 bad usage, 3 the result could not be written.
int RunFilguard(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err, bool interactive);

}  // namespace radikon
