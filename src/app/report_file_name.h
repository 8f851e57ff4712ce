#pragma once

#include <filesystem>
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

// Where the report file of a shown path ("OutPut/<name>") is on disk: in the report folder as it
// is found in the data root, in any letter case ("output/<name>"), as the start-up accepts it.
std::filesystem::path ReportFilePath(const DataRoot& root, std::string_view shown_path);

// The same file named relative to the data root as it is on disk ("output/<name>" where the
// folder is so named), for messages and the viewer.
std::string ReportFileShownPath(const DataRoot& root, std::string_view shown_path);

}  // namespace radikon
