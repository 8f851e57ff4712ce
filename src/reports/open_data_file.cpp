#include "reports/open_data_file.h"

#include "data/text_clean.h"

namespace radikon {

namespace {

// Record 1 of a data file as a title: printable characters only (no record end, no padding).
std::string TitleOf(const RecordFile& file) {
  std::string title;
  for (const char c : file.Read(1)) {
    if (c >= ' ' && c <= '~') title += c;
  }
  return Trim(title);
}

}  // namespace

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
  const auto path = ctx.root.Find(kDataFolder, spec.name);
  if (path) file = RecordFile::Open(*path, spec.record_length, nullptr);
  const std::string shown = DataRoot::ShownPath(kDataFolder, spec.name);
  if (!file) {
    ShowMissingFile(ctx.console, shown, notice);
  } else if (ctx.values) {
    ctx.values->NoteFile({shown, *path, TitleOf(*file)});
  }
  return file;
}

}  // namespace radikon
