/*
 * Loads the ICRP 107 files from below a data root, either all four or the index alone. LoadIcrp107
 * reads and stores them one after another: index, emissions, spectra, license. LoadIcrp107Index
 * parses the index and then merely looks for the other three. Both reach the files through
 * FindIcrp107Folder, stop at the first failure and clear *err on success. The overloads taking a
 * path wrap it in a DataRoot first.
 */
#include "model/icrp107.h"

#include <utility>

#include "data/disk.h"
#include "data/xz_stream.h"

namespace radikon {

namespace {

// The folder's name in the data root as it is written below the root: "DATA/ICRP107".
std::pair<std::string_view, std::string_view> SplitFolder() {
  // Gives "DATA" and "ICRP107": the slash is at position 4, so the second part starts at 5. Both
  // are views into the constant and stay valid after the return.
  const std::size_t slash = kIcrp107Folder.find('/');
  return {kIcrp107Folder.substr(0, slash), kIcrp107Folder.substr(slash + 1)};
}

// A missing folder, a missing file and one that cannot be opened all come back as nullopt, which
// is why callers report "missing or unreadable".
std::optional<std::string> ReadWholeFile(const DataRoot& root, std::string_view name) {
  const auto folder = FindIcrp107Folder(root);
  if (!folder) return std::nullopt;
  const auto file = FindEntryIgnoringCase(root.Files(), *folder, name);
  if (!file) return std::nullopt;
  const auto source = root.Files().Open(*file, nullptr);
  if (!source) return std::nullopt;
  return ReadAllBytes(*source);
}

// Looks at the entry's kind without opening it; a folder with the file's name does not count.
bool IsFileOf(const DataRoot& root, std::string_view name) {
  const auto folder = FindIcrp107Folder(root);
  if (!folder) return false;
  const auto file = FindEntryIgnoringCase(root.Files(), *folder, name);
  return file && root.Files().KindOf(*file) == EntryKind::kFile;
}

}  // namespace

std::optional<std::filesystem::path> FindIcrp107Folder(const DataRoot& root) {
  const auto [data, icrp107] = SplitFolder();
  const auto folder = root.FindEntry(data, icrp107);
  if (!folder || root.Files().KindOf(*folder) != EntryKind::kFolder) return std::nullopt;
  return folder;
}

std::optional<Icrp107Data> LoadIcrp107(const std::filesystem::path& root, Icrp107Error* err) {
  return LoadIcrp107(DataRoot(root), err);
}

std::optional<Icrp107Data> LoadIcrp107(const DataRoot& root, Icrp107Error* err) {
  Icrp107Data data;
  std::string bytes;
  // Reads one file; on failure *err names it as the user sees it.
  const auto read = [&](std::string_view name) {
    // File and line are filled in before the read, so they are already there if DecompressXz
    // fails, which is given just the reason to write.
    err->file = std::string(kIcrp107Folder) + "/" + std::string(name);
    err->line = 0;
    std::optional<std::string> read = ReadWholeFile(root, name);
    if (!read) {
      err->reason = "missing or unreadable";
      return false;
    }
    // The four reads share bytes, each replacing the last, so a file has to be used before the
    // next read.
    bytes = std::move(*read);
    return true;
  };
  if (!read(kIcrp107IndexFile)) return std::nullopt;
  auto nuclides = ParseDecayIndex(bytes, err);
  if (!nuclides) return std::nullopt;
  data.nuclides = std::move(*nuclides);

  if (!read(kIcrp107EmissionsFile)) return std::nullopt;
  std::optional<std::string> csv = DecompressXz(bytes, &err->reason);
  if (!csv) return std::nullopt;
  auto emissions = ParseEmissions(*csv, err);
  if (!emissions) return std::nullopt;
  data.emissions = std::move(*emissions);

  if (!read(kIcrp107SpectraFile)) return std::nullopt;
  auto spectra = ParseBetaSpectra(bytes, err);
  if (!spectra) return std::nullopt;
  data.beta_spectra = std::move(*spectra);

  if (!read(kIcrp107LicenseFile)) return std::nullopt;
  data.license = std::move(bytes);
  *err = {};
  return data;
}

std::optional<std::vector<DecayNuclide>> LoadIcrp107Index(const std::filesystem::path& root,
                                                          Icrp107Error* err) {
  return LoadIcrp107Index(DataRoot(root), err);
}

std::optional<std::vector<DecayNuclide>> LoadIcrp107Index(const DataRoot& root, Icrp107Error* err) {
  err->line = 0;
  err->file = std::string(kIcrp107Folder) + "/" + std::string(kIcrp107IndexFile);
  std::optional<std::string> bytes = ReadWholeFile(root, kIcrp107IndexFile);
  if (!bytes) {
    err->reason = "missing or unreadable";
    return std::nullopt;
  }
  // Parsing comes before the presence checks, so a bad index is reported ahead of a missing
  // companion file, as in LoadIcrp107.
  auto nuclides = ParseDecayIndex(*bytes, err);
  if (!nuclides) return std::nullopt;
  for (const std::string_view name :
       {kIcrp107EmissionsFile, kIcrp107SpectraFile, kIcrp107LicenseFile}) {
    if (!IsFileOf(root, name)) {
      *err = {std::string(kIcrp107Folder) + "/" + std::string(name), 0, "missing"};
      return std::nullopt;
    }
  }
  *err = {};
  return nuclides;
}

std::vector<std::string> Icrp107FileNames() {
  std::vector<std::string> names;
  for (const std::string_view name :
       {kIcrp107IndexFile, kIcrp107EmissionsFile, kIcrp107SpectraFile, kIcrp107LicenseFile}) {
    names.push_back(std::string(kIcrp107Folder) + "/" + std::string(name));
  }
  return names;
}

}  // namespace radikon
