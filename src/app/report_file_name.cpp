/*
 * Names report files and finds them on disk. NextReportFileName returns a shown path, which
 * ReportFilePath turns into a real one through the data root. Nothing is created or reserved here,
 * so a second call before the file is written returns the same name.
 */
#include "app/report_file_name.h"

#include <system_error>

#include "data/nuclide_index.h"

namespace radikon {

std::string ReportNameStem(std::string_view nuclide_name) {
  std::string stem = TrimmedNuclideName(nuclide_name);
  for (char& c : stem) {
    if (c == '/' || c == '\\' || c == '\0') c = '_';
  }
  // Both dots are replaced, so "..." becomes "__.".
  for (std::size_t p = stem.find(".."); p != std::string::npos; p = stem.find("..", p)) {
    stem[p] = '_';
    stem[p + 1] = '_';
  }
  return stem;
}

std::string NextReportFileName(const DataRoot& root, std::string_view nuclide_name) {
  const std::string stem = ReportNameStem(nuclide_name);
  for (long k = 1;; ++k) {
    const std::string file = stem + "_" + std::to_string(k) + ".TXT";
    // Any existing entry, even a folder, uses up its number.
    if (root.Files().KindOf(root.PathFor("OutPut", file)) == EntryKind::kMissing) {
      return DataRoot::ShownPath("OutPut", file);
    }
  }
}

std::filesystem::path ReportFilePath(const DataRoot& root, std::string_view shown_path) {
  const std::filesystem::path shown{std::string(shown_path)};
  if (!shown.has_parent_path()) return root.Path() / shown;
  return root.PathFor(shown.parent_path().string(), shown.filename().string());
}

std::string ReportFileShownPath(const DataRoot& root, std::string_view shown_path) {
  const std::filesystem::path relative =
      ReportFilePath(root, shown_path).lexically_relative(root.Path());
  // With no relative form, the path is returned as it was given.
  return relative.empty() ? std::string(shown_path) : relative.generic_string();
}

}  // namespace radikon
