#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_root.h"
#include "model/icrp107_beta_spectra.h"
#include "model/icrp107_emissions.h"
#include "model/icrp107_index.h"
#include "model/icrp107_text.h"

namespace radikon {

// The nuclear decay data of ICRP Publication 107 (A. Endo and K. F. Eckerman, 2008) as typed
// tables: the nuclide index, every emission line of every nuclide and the beta spectra, each
// read by its own part (icrp107_index.h, icrp107_emissions.h, icrp107_beta_spectra.h). A data
// root keeps them in DATA/ICRP107/ with the authors' notice, which goes with every copy; this
// header reads the whole set from there.

struct Icrp107Data {
  std::vector<DecayNuclide> nuclides;
  EmissionTable emissions;
  std::vector<BetaSpectrum> beta_spectra;
  std::string license;  // LICENSE.TXT, the authors' notice
};

// Where a data root keeps the files, below the root, and their names.
inline constexpr std::string_view kIcrp107Folder = "DATA/ICRP107";
inline constexpr std::string_view kIcrp107IndexFile = "nuclides.csv";
inline constexpr std::string_view kIcrp107EmissionsFile = "emissions.csv.xz";
inline constexpr std::string_view kIcrp107SpectraFile = "beta-spectra.bet";
inline constexpr std::string_view kIcrp107LicenseFile = "LICENSE.TXT";

// The root's DATA/ICRP107/, found in any letter case as the root finds its other files.
std::optional<std::filesystem::path> FindIcrp107Folder(const DataRoot& root);

// Reads the four files from the root's DATA/ICRP107/ (folder and file names in any letter case,
// as the root finds its other files). A missing file is an error that names it.
std::optional<Icrp107Data> LoadIcrp107(const DataRoot& root, Icrp107Error* err);
std::optional<Icrp107Data> LoadIcrp107(const std::filesystem::path& root, Icrp107Error* err);

// The nuclide index alone, for work that needs no emission lines (decay over time): reads
// nuclides.csv and checks that the other three files are there, without unpacking or reading
// them, so that a data root missing one is refused as LoadIcrp107 refuses it. A missing file is
// an error that names it.
std::optional<std::vector<DecayNuclide>> LoadIcrp107Index(const DataRoot& root, Icrp107Error* err);
std::optional<std::vector<DecayNuclide>> LoadIcrp107Index(const std::filesystem::path& root,
                                                          Icrp107Error* err);

// The four files as a data root holds them, below the root: "DATA/ICRP107/nuclides.csv", ...
std::vector<std::string> Icrp107FileNames();

}  // namespace radikon
