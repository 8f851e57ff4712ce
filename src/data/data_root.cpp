#include "data/data_root.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "data/ascii.h"

namespace radikon {

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return EqualsIgnoringAsciiCase(a, b);
}

}  // namespace

std::string DataRoot::ShownPath(std::string_view folder, std::string_view name) {
  std::string shown(folder);
  shown += '/';
  shown += name;
  return shown;
}

std::optional<std::filesystem::path> FindEntryIgnoringCase(const std::filesystem::path& dir,
                                                           std::string_view name) {
  std::error_code ec;
  const std::filesystem::path exact = dir / std::string(name);
  if (std::filesystem::exists(exact, ec)) return exact;
  std::filesystem::directory_iterator it(dir, ec);
  if (ec) return std::nullopt;
  std::optional<std::filesystem::path> best;
  for (const auto& entry : it) {
    const std::string entry_name = entry.path().filename().string();
    if (!EqualIgnoringCase(entry_name, name)) continue;
    // Several case variants: take the smallest name, so the choice does not depend on the
    // order in which the file system lists them.
    if (!best || entry.path().filename() < best->filename()) best = entry.path();
  }
  return best;
}

std::optional<std::filesystem::path> DataRoot::Find(std::string_view folder,
                                                    std::string_view name) const {
  auto dir = FindEntryIgnoringCase(root_, folder);
  if (!dir) return std::nullopt;
  auto file = FindEntryIgnoringCase(*dir, name);
  std::error_code ec;
  if (!file || !std::filesystem::is_regular_file(*file, ec)) return std::nullopt;
  return file;
}

std::filesystem::path DataRoot::PathFor(std::string_view folder, std::string_view name) const {
  auto dir = FindEntryIgnoringCase(root_, folder);
  return (dir ? *dir : root_ / std::string(folder)) / std::string(name);
}

}  // namespace radikon
