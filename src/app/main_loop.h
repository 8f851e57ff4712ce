#pragma once

#include <set>
#include <string>
#include <string_view>

#include "data/problem.h"
#include "data/data_root.h"
#include "data/nuclide_index.h"
#include "platform/console.h"
#include "platform/graphic_area.h"

namespace radikon {

inline constexpr std::string_view kProgramTitle = "RADIKON (3.03)  Radiation dose data on Linux";

// What the program runs on: the data root, the console, the graphic
// area with the periodic table, and the system's viewer and checker.
struct AppContext {
  const DataRoot& root;
  Console& console;
  GraphicArea& gfx;
  SystemServices& sys;
};

// radikon cannot start without a usable nuclide index: a data problem.
inline constexpr int kNoUsableIndex = kExitDataProblem;

// Start-up, then the main loop until "Exit program", a report that ends the program, or the
// console's quit event. Returns the exit status: 0; kNoUsableIndex when there is no usable
// nuclide index (at start-up, or after the data-file checker); or the console's quit status.
int RunRadikon(AppContext& app);

// Makes sure reports can be written: OutPut is there (made when missing) and a file can be
// created in it. Says why not in `err`, naming the folder.
bool CheckOutputFolderWritable(const DataRoot& root, std::string* err);

// Deletes the report files of the previous run, creating OutPut when it is missing so that
// reports have somewhere to go. Only RADIKON's own report files go: <nuclide>_<n>.TXT (the
// extension in any letter case) for a nuclide of the index; every other file is the user's.
void PrepareOutputFolder(const DataRoot& root, const NuclideIndex& index);

// Whether `file_name` is a report file name RADIKON writes, <stem>_<n>.TXT, for one of `stems`
// (report name stems of the index's nuclides).
bool IsOwnReportFile(std::string_view file_name, const std::set<std::string>& stems);

// The message after a report run: where the report is, and that it should be saved elsewhere.
std::string SavedReportText(std::string_view report_path);

// After a report run: shows the report file in the viewer with the save-elsewhere message, when
// the file exists.
void ShowReportFile(AppContext& app, const std::string& report_path);

// The message box of the program: an empty title becomes "Save Selected RADIKON Data".
void ShowMessage(Console& console, std::string_view text, std::string_view title);

}  // namespace radikon
