#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace radikon {

// The folder that holds DATA/, Input/ and OutPut/. Every file the program reads or writes is
// named relative to it, as "DATA/RK_ING.HDB" and so on.
class DataRoot {
 public:
  explicit DataRoot(std::filesystem::path root = ".") : root_(std::move(root)) {}

  const std::filesystem::path& Path() const { return root_; }

  // The path as the program shows it to the user: "DATA/RK_ING.HDB".
  static std::string ShownPath(std::string_view folder, std::string_view name);

  // Locates an existing file. The exact name wins; when it is missing, a name that differs only
  // in letter case (folder or file) is accepted, so data copied from case-blind file systems work.
  std::optional<std::filesystem::path> Find(std::string_view folder, std::string_view name) const;

  // Where a file would be written: the folder as found (any case), the name as given.
  std::filesystem::path PathFor(std::string_view folder, std::string_view name) const;

 private:
  std::filesystem::path root_;
};

// Case-insensitive lookup of one entry in a directory; empty when there is none.
std::optional<std::filesystem::path> FindEntryIgnoringCase(const std::filesystem::path& dir,
                                                           std::string_view name);

}  // namespace radikon
