#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/disk.h"

namespace radikon {

// The folder that holds DATA/, Input/ and OutPut/. Every file the program reads or writes is
// named relative to it, as "DATA/RK_ING.HDB" and so on. Its files are read through a disk
// interface: the machine's own, or a data root held in memory by a test.
class DataRoot {
 public:
  explicit DataRoot(std::filesystem::path root = ".", const Disk& disk = LocalDisk())
      : root_(std::move(root)), disk_(&disk) {}

  const std::filesystem::path& Path() const { return root_; }
  const Disk& Files() const { return *disk_; }

  // The path as the program shows it to the user: "DATA/RK_ING.HDB".
  static std::string ShownPath(std::string_view folder, std::string_view name);

  // Locates an existing file. The exact name wins; when it is missing, a name that differs only
  // in letter case (folder or file) is accepted, so data copied from case-blind file systems work.
  std::optional<std::filesystem::path> Find(std::string_view folder, std::string_view name) const;
  // Locates an entry of any kind (a folder or a device where a file belongs, too), as Find does.
  std::optional<std::filesystem::path> FindEntry(std::string_view folder,
                                                 std::string_view name) const;

  // Opens a file found as Find finds it; nullptr when it is missing (`*err` empty) or cannot be
  // read (`*err` says why).
  std::unique_ptr<ByteSource> Open(std::string_view folder, std::string_view name,
                                   std::string* err = nullptr) const;
  // The whole of such a file; nothing when it is missing or cannot be read.
  std::optional<std::string> ReadWhole(std::string_view folder, std::string_view name) const;

  // Where a file would be written: the folder as found (any case), the name as given.
  std::filesystem::path PathFor(std::string_view folder, std::string_view name) const;

 private:
  std::filesystem::path root_;
  const Disk* disk_;
};

// Case-insensitive lookup of one entry in a directory; empty when there is none.
std::optional<std::filesystem::path> FindEntryIgnoringCase(const Disk& disk,
                                                           const std::filesystem::path& dir,
                                                           std::string_view name);
// The same on the machine's own disk.
std::optional<std::filesystem::path> FindEntryIgnoringCase(const std::filesystem::path& dir,
                                                           std::string_view name);

}  // namespace radikon
