#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/data_sets.h"

#include "data/data_root.h"
#include "data/nuclide_index.h"
#include "platform/console.h"

namespace radikon {

// The 22 items of the data-set list for a nuclide name (trimmed into the texts); TAB-indented.
std::vector<std::string> DataSetItems(std::string_view nuclide_name);

// A row of a nuclide's data-set list: its item of the full list (1-22), its data set (none for
// a heading or the empty last row), and the row (1-based) highlighted after it is chosen (0:
// the highlight stays).
struct DataSetMenuRow {
  int item = 0;
  std::optional<DataSet> set;
  int next_highlight = 0;
};

// The rows a nuclide's list shows: the data sets it has (IsOffered) and the headings over them;
// the empty last row only with the full list. An external-only nuclide gets items 1, 2, 3, 4,
// 18 and 19.
std::vector<DataSetMenuRow> DataSetMenu(const NuclideRecord& record);

// The mark of a data set written in this round, before its row in the list.
inline constexpr std::string_view kWrittenMark = "*";

// The key that draws the plot of the highlighted data set (P too), and what the list's bottom
// frame says of it.
inline constexpr int kPlotKey = 'p';
inline constexpr std::string_view kPlotKeyHint = "p: plot";

enum class RoundEnd {
  kCancelled,     // the user chose Cancel (or the program is ending: Console::QuitStatus)
  kOutputFailed,  // the report file could not be written; the user has been told
};

// The data-set list box of a nuclide: every choice runs its report at once into the report
// file `report_path` (as shown, relative to the data root; its folder is made again when it has
// gone) and brings the list back with the highlight on the next data set and the data sets
// written so far marked; Cancel ends the choice. The screen is cleared at the end. A report that
// cannot be made says why and brings the list back. When the report file cannot be written, a
// message box names it with the system's reason and the round ends there: nothing more is
// written. Only that and the console's quit event end the round early. The plot key draws the
// highlighted data set's plot (ShowDataSetPlot) and brings the list back as it was.
RoundEnd SelectDataSets(Console& console, const DataRoot& root, const NuclideIndex& index,
                        std::string_view nuclide_name, const std::string& report_path);

}  // namespace radikon
