#pragma once

#include <memory>
#include <string_view>

#include "model/load_error.h"
#include "reports/report_context.h"

namespace radikon {

// How a report tells the user that one of its data files is missing.
struct MissingFileNotice {
  std::string_view prefix = "Unable to find the file ";
  bool red_dose_line = false;  // adds "Fatal error in routine RedDose"
  bool wait_for_key = false;
};

inline constexpr MissingFileNotice kDecayNotice{"Unable to find the file: ", false, true};
inline constexpr MissingFileNotice kDoseNotice{"Unable to find the file ", true, false};
inline constexpr MissingFileNotice kDoseNoticeWithWait{"Unable to find the file ", true, true};
inline constexpr MissingFileNotice kTableNotice{"Unable to find the file ", false, true};

// Tells the user that a data file is damaged and the report is not written:
// "The file DATA/<name> cannot be used: <problem>." Returns ReportStatus::kBadData.
ReportStatus RefuseDamagedFile(MessageConsole& console, std::string_view name,
                               std::string_view problem);

// Tells the user why a table could not be loaded: a missing file with `notice`
// (ReportStatus::kMissingData), a damaged one as RefuseDamagedFile does (kBadData).
ReportStatus ShowLoadError(MessageConsole& console, const LoadError& error,
                           const MissingFileNotice& notice);

void ShowMissingFile(MessageConsole& console, std::string_view shown_path,
                     const MissingFileNotice& notice);

}  // namespace radikon
