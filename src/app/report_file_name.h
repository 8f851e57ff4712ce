#pragma once

#include <string>
#include <string_view>

#include "data/data_root.h"

namespace radikon {

// The part of a report file name that comes from the nuclide name: the name without leading and
// trailing blanks, with every character that could lead the path out of OutPut ("/", "\", a NUL,
// or a ".." run) replaced by "_".
std::string ReportNameStem(std::string_view nuclide_name);

// "OutPut/<name>_<k>.TXT" for the smallest k >= 1 that names no existing file; the path is
// relative to the data root, as the program shows it.
std::string NextReportFileName(const DataRoot& root, std::string_view nuclide_name);

}  // namespace radikon
