#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace radikon {

// The decay command: the activities of an inventory's nuclides and of every member of their
// decay chains at the times asked for, with their air-kerma rates at 1 m, from the ICRP 107
// index of the data root, written to `out` as text, CSV or JSON. Every problem goes to `err` in
// one line, and then nothing is written to `out`. Returns the exit status: 0 done, 1 a data
// problem (an unknown nuclide, missing or damaged ICRP 107 files), 2 bad usage (syntax, units,
// a negative or non-finite activity or time, a bad row of the inventory file).
int RunDecayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace radikon
