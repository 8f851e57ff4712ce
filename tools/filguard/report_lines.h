#pragma once

#include <string>
#include <vector>

#include "findings.h"

namespace radikon::filguard {

// One file's part of the result: a line with the number of problems and warnings
// ("DATA/I107SUM.DEC: OK"), then one line per shown finding with the file and the record or
// line; after the last shown finding of a kind that has more, one line with their number
// ("  ... and 12,345 more of this kind in DATA/RADIKON.NDX"). Text from the files is shown
// escaped (ShownText), so no control character reaches the terminal.
std::vector<std::string> FileLines(const FileCheck& file);

// The closing line: the number of files checked and of problems and warnings.
std::string ClosingLine(const CheckReport& report);

// The whole result as Filguard prints it: the lines of every file, then the closing line.
std::vector<std::string> ReportLines(const CheckReport& report);

}  // namespace radikon::filguard
