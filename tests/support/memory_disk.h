#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/disk.h"

namespace radikon::testing {

// A file system held in memory, for tests of the readers: files by their path (relative, such as
// "root/DATA/RK_ING.HDB", or absolute), folders wherever a file lies below them. Every reader of a
// data root goes through the same code as on the real disk; only the bytes come from here.
class MemoryDisk final : public Disk {
 public:
  // Adds or replaces a file; its folders come with it.
  void Write(const std::filesystem::path& path, std::string bytes);
  // Adds an empty folder.
  void MakeFolder(const std::filesystem::path& path);
  void Remove(const std::filesystem::path& path);
  // The file's bytes; nothing when there is no such file.
  std::optional<std::string> Read(const std::filesystem::path& path) const;

  EntryKind KindOf(const std::filesystem::path& path) const override;
  std::optional<std::vector<std::string>> List(const std::filesystem::path& folder) const override;
  std::unique_ptr<ByteSource> Open(const std::filesystem::path& path,
                                   std::string* err) const override;

 private:
  static std::string Key(const std::filesystem::path& path);
  std::map<std::string, std::string, std::less<>> files_;
  std::map<std::string, bool, std::less<>> folders_;
};

}  // namespace radikon::testing
