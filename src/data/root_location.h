#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace radikon {

// Where a program looks for its data root when none is given, passed in explicitly so that the
// search can be tried on any folder tree.
struct RootSearch {
  std::optional<std::filesystem::path> given;  // --root DIR
  std::filesystem::path current = ".";         // the working directory
  std::string env_root;                        // $RADIKON_ROOT ("" when unset)
  std::string xdg_data_home;                   // $XDG_DATA_HOME ("" when unset)
  std::string home;                            // $HOME ("" when unset)
  // The sample data set of this installation (holding DATA/ and Input/), if there is one.
  std::optional<std::filesystem::path> installed_sample;
};

struct RootChoice {
  std::filesystem::path path;
  // Set when the user's data folder was made just now as a copy of the installed sample.
  bool made_copy = false;
};

// The data root, in this order: the folder given; the current directory when it holds DATA/;
// $RADIKON_ROOT; ${XDG_DATA_HOME:-$HOME/.local/share}/radikon, which is made as a copy of the
// installed sample's DATA/ and Input/ when it holds no DATA/ yet. The copy is made beside the
// folder and moved into place whole, so an interrupted copy never passes for a data root.
// Returns nothing, with the reason in `err`, when there is no usable root.
std::optional<RootChoice> LocateDataRoot(const RootSearch& search, std::string* err);

// What is wrong with a folder a user named as the data root, the words every program says after
// its name: "does not exist", "is not a folder", "cannot be read: …"; empty for a folder.
std::string FolderProblem(const std::filesystem::path& folder);

// The folder LocateDataRoot falls back to: ${XDG_DATA_HOME:-$HOME/.local/share}/radikon. A
// relative XDG_DATA_HOME is ignored, as the XDG base directory rules say. Empty when neither is
// usable.
std::filesystem::path UserDataFolder(const RootSearch& search);

// The search as this process sees it: the environment, the working directory, and the sample
// installed at `sample_from_bin` relative to the folder of the running executable.
RootSearch RootSearchFromEnvironment(std::optional<std::filesystem::path> given,
                                     const std::filesystem::path& sample_from_bin);

}  // namespace radikon
