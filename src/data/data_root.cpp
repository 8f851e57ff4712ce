/*
 * Turns a folder and a file name into a path under the root, tolerating differences in ASCII
 * letter case. A read passes from ReadWhole through Open and Find to FindEntry, and a miss at one
 * step comes back as an empty result. PathFor shares the folder lookup but returns a path even
 * when the folder is missing.
 */
#include "data/data_root.h"

#include "data/ascii.h"

namespace radikon {

std::string DataRoot::ShownPath(std::string_view folder, std::string_view name) {
  std::string shown(folder);
  shown += '/';
  shown += name;
  return shown;
}

std::optional<std::filesystem::path> FindEntryIgnoringCase(const Disk& disk,
                                                           const std::filesystem::path& dir,
                                                           std::string_view name) {
  const std::filesystem::path exact = dir / std::string(name);
  // An entry of any kind ends the search, so a folder with the exact name hides a file that
  // differs only in case, and Find then returns nothing.
  if (disk.KindOf(exact) != EntryKind::kMissing) return exact;
  const auto names = disk.List(dir);
  if (!names) return std::nullopt;
  std::optional<std::string> best;
  for (const std::string& entry : *names) {
    if (!EqualsIgnoringAsciiCase(entry, name)) continue;
    // Several case variants: take the smallest name, so the choice does not depend on the
    // order in which the file system lists them.
    if (!best || entry < *best) best = entry;
  }
  if (!best) return std::nullopt;
  return dir / *best;
}

std::optional<std::filesystem::path> FindEntryIgnoringCase(const std::filesystem::path& dir,
                                                           std::string_view name) {
  return FindEntryIgnoringCase(LocalDisk(), dir, name);
}

std::optional<std::filesystem::path> DataRoot::FindEntry(std::string_view folder,
                                                         std::string_view name) const {
  // Only one folder is searched: with both DATA and data present, asking for DATA misses a file
  // that lies only in data.
  const auto dir = FindEntryIgnoringCase(*disk_, root_, folder);
  if (!dir) return std::nullopt;
  return FindEntryIgnoringCase(*disk_, *dir, name);
}

std::optional<std::filesystem::path> DataRoot::Find(std::string_view folder,
                                                    std::string_view name) const {
  auto file = FindEntry(folder, name);
  if (!file || disk_->KindOf(*file) != EntryKind::kFile) return std::nullopt;
  return file;
}

std::unique_ptr<ByteSource> DataRoot::Open(std::string_view folder, std::string_view name,
                                           std::string* err) const {
  // Cleared before the lookup, since a missing file returns without writing it and old text would
  // read as a failed open.
  if (err) err->clear();
  const auto path = Find(folder, name);
  if (!path) return nullptr;
  return disk_->Open(*path, err);
}

std::optional<std::string> DataRoot::ReadWhole(std::string_view folder,
                                               std::string_view name) const {
  const auto source = Open(folder, name);
  if (!source) return std::nullopt;
  return ReadAllBytes(*source);
}

std::filesystem::path DataRoot::PathFor(std::string_view folder, std::string_view name) const {
  auto dir = FindEntryIgnoringCase(*disk_, root_, folder);
  // The file name is not looked up, so an existing file in another letter case does not change the
  // result.
  return (dir ? *dir : root_ / std::string(folder)) / std::string(name);
}

}  // namespace radikon
