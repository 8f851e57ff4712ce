/*
 * Decides which folder serves as the data root. LocateDataRoot tries the candidates in a fixed
 * order: the folder given, the current directory, RADIKON_ROOT, then the user's own data folder,
 * which CopySample fills from the installed sample if it holds no data yet. The environment is
 * read in RootSearchFromEnvironment and handed over as a RootSearch, so the choice itself depends
 * on that struct and the disk. Copying is the one step that writes, and it comes last.
 */
#include "data/root_location.h"

#include <stdlib.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "data/data_root.h"

namespace radikon {

namespace fs = std::filesystem;

namespace {

// The error_code form keeps a missing or unreadable path from throwing; it simply counts as no
// folder.
bool IsFolder(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool HoldsData(const fs::path& root) {
  const auto data = FindEntryIgnoringCase(root, "DATA");
  return data && IsFolder(*data);
}

// An unset variable and an empty one look the same to the callers, which test for empty text.
std::string EnvText(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// Copies the sample's DATA/ and Input/ into a new folder beside `folder`, then moves them into
// place, so that `folder` never holds half a copy.
bool CopySample(const fs::path& sample, const fs::path& folder, std::string* err) {
  std::error_code ec;
  if (fs::exists(folder, ec) && !IsFolder(folder)) {
    *err = folder.string() + " is in the way: it is not a folder";
    return false;
  }
  const fs::path parent = folder.parent_path();
  fs::create_directories(parent, ec);
  if (ec) {
    *err = "cannot make the folder " + parent.string() + ": " + ec.message();
    return false;
  }
  // Made in the same parent as `folder` because a rename cannot cross file systems. mkdtemp
  // overwrites the X's in place, so it needs a writable buffer ending in a zero byte, hence the
  // vector.
  std::string pattern = (parent / ".radikon-copy-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr) {
    *err = "cannot write in " + parent.string() + ": " + std::generic_category().message(errno);
    return false;
  }
  const fs::path staging(name.data());
  // Removes the staging folder before giving up. It uses its own error code, so a failed cleanup
  // does not hide the first error.
  const auto fail = [&](const std::string& what) {
    std::error_code ignored;
    fs::remove_all(staging, ignored);
    *err = what;
    return false;
  };
  for (const char* part : {"DATA", "Input"}) {
    const auto from = FindEntryIgnoringCase(sample, part);
    if (!from) continue;
    // The target takes the spelling used here, whatever the sample's own entry is called.
    fs::copy(*from, staging / part, fs::copy_options::recursive, ec);
    if (ec) {
      return fail("cannot copy the sample data set into " + folder.string() + ": " + ec.message());
    }
  }
  // When `folder` does not exist, one rename puts the whole copy in place and no staging folder is
  // left to remove.
  if (!fs::exists(folder, ec)) {
    fs::rename(staging, folder, ec);
    if (!ec) return true;
    // Another RADIKON may have made it meanwhile; that copy is as good as ours.
    if (!IsFolder(folder)) return fail("cannot make " + folder.string() + ": " + ec.message());
  }
  // The folder is there without DATA/ (made by hand, say): the sample's parts are moved in,
  // and nothing already in it is replaced.
  for (const char* part : {"DATA", "Input"}) {
    if (FindEntryIgnoringCase(folder, part) || !fs::exists(staging / part, ec)) continue;
    fs::rename(staging / part, folder / part, ec);
    if (ec)
      return fail("cannot move the sample data set into " + folder.string() + ": " + ec.message());
  }
  // Still holds any part skipped above. A failure to remove it is ignored, as the moves are
  // already done.
  fs::remove_all(staging, ec);
  return true;
}

}  // namespace

std::string FolderProblem(const fs::path& folder) {
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  // Tested before ec, since a missing path may set that too and would then be reported as
  // unreadable.
  if (status.type() == fs::file_type::not_found) return "does not exist";
  if (ec) return "cannot be read: " + ec.message();
  if (!fs::is_directory(status)) return "is not a folder";
  return {};
}

fs::path UserDataFolder(const RootSearch& search) {
  // A relative XDG_DATA_HOME is passed over in favour of HOME; "/srv/d" gives "/srv/d/radikon".
  // With neither usable the path is empty, which LocateDataRoot reports as no data root.
  if (!search.xdg_data_home.empty() && fs::path(search.xdg_data_home).is_absolute()) {
    return fs::path(search.xdg_data_home) / "radikon";
  }
  if (!search.home.empty()) return fs::path(search.home) / ".local" / "share" / "radikon";
  return {};
}

std::optional<RootChoice> LocateDataRoot(const RootSearch& search, std::string* err) {
  // A folder named outright, here or by RADIKON_ROOT, only has to be a folder; it is not searched
  // for DATA/. If it is unusable the search ends with an error instead of quietly trying the next
  // candidate.
  if (search.given) {
    if (const std::string problem = FolderProblem(*search.given); !problem.empty()) {
      *err = search.given->string() + " " + problem;
      return std::nullopt;
    }
    return RootChoice{*search.given};
  }
  // Comes before RADIKON_ROOT, so a current directory with DATA/ wins over the variable.
  if (HoldsData(search.current)) return RootChoice{search.current};
  if (!search.env_root.empty()) {
    if (const std::string problem = FolderProblem(search.env_root); !problem.empty()) {
      *err = "RADIKON_ROOT names " + search.env_root + ", which " + problem;
      return std::nullopt;
    }
    return RootChoice{search.env_root};
  }
  const fs::path folder = UserDataFolder(search);
  if (folder.empty()) {
    *err =
        "no data root: the current directory holds no DATA/ folder and neither RADIKON_ROOT nor "
        "HOME is set; give one with --root DIR";
    return std::nullopt;
  }
  if (HoldsData(folder)) return RootChoice{folder};
  if (!search.installed_sample || !HoldsData(*search.installed_sample)) {
    *err =
        "no data root: the current directory holds no DATA/ folder, RADIKON_ROOT is not set, "
        "and " +
        folder.string() +
        " holds no DATA/ folder (no installed sample data set was found to copy there); give "
        "one with --root DIR";
    return std::nullopt;
  }
  if (!CopySample(*search.installed_sample, folder, err)) return std::nullopt;
  return RootChoice{folder, true};
}

RootSearch RootSearchFromEnvironment(std::optional<fs::path> given,
                                     const fs::path& sample_from_bin) {
  RootSearch search;
  search.given = std::move(given);
  search.env_root = EnvText("RADIKON_ROOT");
  search.xdg_data_home = EnvText("XDG_DATA_HOME");
  search.home = EnvText("HOME");
  std::error_code ec;
  // The link leads to the running program, and the sample is looked for relative to its folder:
  // "/usr/bin/x" with "../share/y" gives "/usr/share/y". If the link cannot be read, no sample is
  // set.
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && !sample_from_bin.empty()) {
    const fs::path sample = (self.parent_path() / sample_from_bin).lexically_normal();
    if (HoldsData(sample)) search.installed_sample = sample;
  }
  return search;
}

}  // namespace radikon
