/*
 * Keeps files and made folders in two sorted maps under a normalised path text, and answers
 * lookups, listings and opens from them. Every public method goes through Key first, so two
 * spellings of a path meet in one entry. Folders above a file are not stored: KindOf infers them
 * from the paths below, and List and the message of Open rely on it.
 */
#include "support/memory_disk.h"

#include <algorithm>

namespace radikon::testing {

// Gives "root/./DATA/" and "root/DATA" the same key; "." becomes the empty key, the top folder,
// and a lone "/" is kept.
std::string MemoryDisk::Key(const std::filesystem::path& path) {
  std::string key = path.lexically_normal().generic_string();
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  if (key == ".") key.clear();
  return key;
}

void MemoryDisk::Write(const std::filesystem::path& path, std::string bytes) {
  files_[Key(path)] = std::move(bytes);
}

void MemoryDisk::MakeFolder(const std::filesystem::path& path) {
  folders_[Key(path)] = true;
}

void MemoryDisk::Remove(const std::filesystem::path& path) {
  files_.erase(Key(path));
}

std::optional<std::string> MemoryDisk::Read(const std::filesystem::path& path) const {
  const auto found = files_.find(Key(path));
  if (found == files_.end()) return std::nullopt;
  return found->second;
}

EntryKind MemoryDisk::KindOf(const std::filesystem::path& path) const {
  const std::string key = Key(path);
  if (files_.count(key)) return EntryKind::kFile;
  if (key.empty() || folders_.count(key)) return EntryKind::kFolder;
  // A folder is there when anything lies below it.
  const std::string prefix = key + '/';
  // Paths that begin with the prefix sort together from lower_bound on, so looking at one entry is
  // enough.
  const auto below = [&prefix](const auto& entries) {
    const auto it = entries.lower_bound(prefix);
    return it != entries.end() && it->first.compare(0, prefix.size(), prefix) == 0;
  };
  return below(files_) || below(folders_) ? EntryKind::kFolder : EntryKind::kMissing;
}

std::optional<std::vector<std::string>> MemoryDisk::List(
    const std::filesystem::path& folder) const {
  if (KindOf(folder) != EntryKind::kFolder) return std::nullopt;
  const std::string key = Key(folder);
  const std::string prefix = key.empty() ? std::string() : key + '/';
  std::vector<std::string> names;
  // With prefix "root/", "root/DATA/X" gives "DATA"; the folder's own path and paths outside it
  // give nothing.
  const auto add = [&](const std::string& path) {
    if (path.compare(0, prefix.size(), prefix) != 0 || path.size() == prefix.size()) return;
    const std::string rest = path.substr(prefix.size());
    const std::string name = rest.substr(0, rest.find('/'));
    if (names.empty() || names.back() != name) names.push_back(name);
  };
  for (const auto& [path, bytes] : files_) add(path);
  for (const auto& [path, made] : folders_) add(path);
  // A name can come from both maps, so the two passes are merged into one sorted list without
  // repeats.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::unique_ptr<ByteSource> MemoryDisk::Open(const std::filesystem::path& path,
                                             std::string* err) const {
  const auto found = files_.find(Key(path));
  if (found == files_.end()) {
    if (err) {
      *err = path.string() +
             (KindOf(path) == EntryKind::kFolder ? ": not a regular file" : ": No such file");
    }
    return nullptr;
  }
  return MemorySource(found->second);
}

}  // namespace radikon::testing
