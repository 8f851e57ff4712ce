#pragma once

#include <string>
#include <vector>

#include "findings.h"

namespace radikon::filguard {

// The result as Filguard prints it: per file one line ("DATA/I107SUM.DEC: OK", or the number
// of problems and warnings), then one line per finding with the file and the record or line;
// last a line with the number of files checked and of problems.
std::vector<std::string> ReportLines(const CheckReport& report);

}  // namespace radikon::filguard
