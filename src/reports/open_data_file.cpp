/*
 * Puts load failures into words on the console and turns them into the status that a report
 * returns. ShowLoadError chooses between the missing-file notice and the damaged-file message; the
 * damaged-file path always waits for a key, the other only when its notice asks for it.
 */
#include "reports/open_data_file.h"


namespace radikon {

void ShowMissingFile(MessageConsole& console, std::string_view shown_path,
                     const MissingFileNotice& notice) {
  console.Print(notice.prefix);
  console.Print(shown_path);
  console.EndLine();
  if (notice.red_dose_line) console.PrintLine("Fatal error in routine RedDose");
  if (notice.wait_for_key) console.WaitForKey();
}

namespace {

ReportStatus RefuseDamagedShownFile(MessageConsole& console, std::string_view shown,
                                    std::string_view problem) {
  std::string text = "The file ";
  text += shown;
  text += " cannot be used: ";
  text += problem;
  text += "; the report is not written.";
  console.PrintLine(text);
  console.WaitForKey();
  return ReportStatus::kBadData;
}

}  // namespace

ReportStatus RefuseDamagedFile(MessageConsole& console, std::string_view name,
                               std::string_view problem) {
  // Takes a bare file name and adds the folder for display, whereas ShowLoadError passes
  // error.file on as it stands.
  return RefuseDamagedShownFile(console, DataRoot::ShownPath(kDataFolder, name), problem);
}

ReportStatus ShowLoadError(MessageConsole& console, const LoadError& error,
                           const MissingFileNotice& notice) {
  if (error.kind == LoadError::Kind::kMissing) {
    ShowMissingFile(console, error.file, notice);
    return ReportStatus::kMissingData;
  }
  // Every kind other than kMissing is reported as damage.
  return RefuseDamagedShownFile(console, error.file, error.problem);
}

}  // namespace radikon
