#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/data_root.h"
#include "data/nuclide_index.h"
#include "platform/console.h"

namespace radikon {

// The 22 items of the data-set list for a nuclide name (trimmed into the texts); TAB-indented.
std::vector<std::string> DataSetItems(std::string_view nuclide_name);

// The data-set list box of a nuclide: every choice runs its report at once into the report
// file `report_path` (relative to the data root) and brings the list back with the highlight on
// the next data set; Cancel ends the choice. The screen is cleared at the end. A report that
// cannot be made says why and brings the list back; only the console's quit event ends it early.
void SelectDataSets(Console& console, const DataRoot& root, const NuclideIndex& index,
                            std::string_view nuclide_name, const std::string& report_path);

}  // namespace radikon
