#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_root.h"
#include "model/loaded_data.h"

namespace radikon {

// The one-line descriptions of an element's chemical forms, f1 values or vapour forms, from one
// of the descriptive text files (Ingest.TXT, Inhale.TXT, Vapors.TXT). The element's block is the
// first line after "START DATA" that contains the element key (the first two characters of the
// nuclide name); the `count` lines after it, trimmed, are the descriptions. A missing file, a
// key not found before "END DATA", or a file that ends early leaves descriptions empty. The
// result always holds `count` entries.
std::vector<std::string> ReadFormDescriptions(std::istream& in, std::string_view nuclide_name,
                                              int count);
std::vector<std::string> ReadFormDescriptions(const DataRoot& root, std::string_view file_name,
                                              std::string_view nuclide_name, int count);
// The same from the lines of the file as read once for the run.
std::vector<std::string> ReadFormDescriptions(const std::vector<std::string>& lines,
                                              std::string_view nuclide_name, int count);
std::vector<std::string> ReadFormDescriptions(LoadedData& data, std::string_view file_name,
                                              std::string_view nuclide_name, int count);

}  // namespace radikon
