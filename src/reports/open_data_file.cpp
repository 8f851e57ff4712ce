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

ReportStatus RefuseDamagedFile(MessageConsole& console, std::string_view name,
                               std::string_view problem) {
  std::string text = "The file ";
  text += DataRoot::ShownPath(kDataFolder, name);
  text += " cannot be used: ";
  text += problem;
  text += "; the report is not written.";
  console.PrintLine(text);
  console.WaitForKey();
  return ReportStatus::kBadData;
}

std::unique_ptr<RecordFile> OpenDataFile(const ReportContext& ctx, const RecordFileSpec& spec,
                                         const MissingFileNotice& notice) {
  std::unique_ptr<RecordFile> file;
  if (const auto path = ctx.root.Find(kDataFolder, spec.name)) {
    file = RecordFile::Open(*path, spec.record_length, nullptr);
  }
  if (!file) ShowMissingFile(ctx.console, DataRoot::ShownPath(kDataFolder, spec.name), notice);
  return file;
}

}  // namespace radikon
