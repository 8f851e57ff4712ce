#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_root.h"

namespace radikon {

// The nuclear decay data of ICRP Publication 107 (A. Endo and K. F. Eckerman, 2008) as typed
// tables: the nuclide index, every emission line of every nuclide and the beta spectra. A data
// root keeps them in DATA/ICRP107/ with the authors' notice, which goes with every copy.
//
// Numbers keep the text the source gives them ("30.1671", "6e-04") next to their value, so that
// what is written from them can state them exactly as ICRP 107 does.

struct TableNumber {
  std::string text;
  double value = 0;
};

// Why a file of ICRP 107 could not be read: the file as shown to users, the line (1 is the
// first; 0 when the fault is not on one line, such as a missing file or a broken xz stream) and
// what is wrong.
struct Icrp107Error {
  std::string file;
  std::size_t line = 0;
  std::string reason;
};

// "DATA/ICRP107/emissions.csv.xz, line 12: ..." for messages.
std::string Describe(const Icrp107Error& err);

// ---- The nuclide index (nuclides.csv) ----

// A daughter of the index: a nuclide, or "SF" for spontaneous fission (no single daughter).
struct DecayDaughter {
  std::string name;
  TableNumber branching;  // fraction of the decays that lead to this daughter

  bool IsFission() const { return name == "SF"; }
};

// A half-life as the index states it, and in seconds for the decay engine.
struct HalfLife {
  TableNumber value;   // as the index writes it: "30.1671", "1.405e+10"
  std::string unit;    // "us", "ms", "s", "m", "h", "d" or "y"
  double seconds = 0;  // value times the unit's seconds (TimeUnits)

  // "30.1671 y": the value and unit as ICRP 107 states them, for text.
  std::string Stated() const { return value.text + " " + unit; }
};

// A half-life in seconds from a value and its unit: us, ms, s, m, h, d or y (TimeUnits). Nothing
// for another unit.
std::optional<double> HalfLifeSeconds(double value, std::string_view unit);

struct DecayNuclide {
  std::string name;  // "Cs-137", "Tc-99m"
  HalfLife half_life;
  std::string decay_modes;               // as the index writes it: "ECB+", "A SF"
  std::vector<std::string> modes;        // the same split into codes: "EC", "B+"; "A", "SF"
  std::vector<DecayDaughter> daughters;  // in the order of the index, up to four
  TableNumber alpha_mev;                 // mean energy per decay emitted as alpha particles
  TableNumber electron_mev;              // as beta particles, conversion and Auger electrons
  TableNumber photon_mev;                // as gamma and X rays
  TableNumber air_kerma_rate_constant;   // Gy m2/(Bq s)
  TableNumber air_kerma_coefficient;     // Gy m2/(Bq s)
};

// Reads the index (CSV with a header line naming its columns), in the order of its lines. On a
// malformed line, an unknown decay mode, a nuclide listed twice or a column missing from the
// header, returns nothing and says where in *err (its file left empty).
std::optional<std::vector<DecayNuclide>> ParseDecayIndex(std::string_view csv, Icrp107Error* err);

// ---- The emission lines (emissions.csv.xz) ----

// One emission as ICRP 107 lists it.
struct EmissionLine {
  std::string radiation;   // ICRP's code: "G", "X", "AQ", "B-", "B+", "IE", "AE", "A", ...
  int type_code = 0;       // ICRP's number of the kind: 1 gamma ... 11 neutron
  TableNumber energy_mev;  // for B- and B+ the mean energy of the branch's spectrum
  TableNumber yield;       // per nuclear transformation
};

struct NuclideEmissions {
  std::string nuclide;
  std::vector<EmissionLine> lines;  // in the order of the source
};

// Every nuclide's emissions, nuclides in the order of the source.
using EmissionTable = std::vector<NuclideEmissions>;

// The radiation codes of ICRP 107 and the type code each goes with; an unknown code gives 0.
int EmissionTypeCode(std::string_view radiation);

// Reads the CSV of emission lines (header "nuclide,radiation,type_code,energy_MeV,
// yield_per_decay"). Each nuclide's lines follow each other; energies and yields are numbers
// of at least 0; the type code agrees with the radiation code.
std::optional<EmissionTable> ParseEmissions(std::string_view csv, Icrp107Error* err);

// Unpacks an xz stream in memory. On a damaged or truncated stream returns nothing and says why
// in *reason.
std::optional<std::string> DecompressXz(std::string_view packed, std::string* reason);

// The emissions of a nuclide, or nullptr when the table has none.
const NuclideEmissions* FindEmissions(const EmissionTable& table, std::string_view nuclide);

// ---- The beta spectra (beta-spectra.bet) ----

struct SpectrumPoint {
  double energy_mev = 0;
  double per_mev = 0;  // probability density per MeV
};

struct BetaSpectrum {
  std::string nuclide;
  std::vector<SpectrumPoint> points;
};

// Reads the spectrum file: per spectrum a line "nuclide  number-of-points", then that many lines
// "energy-MeV  probability-per-MeV", the energy in columns 1-8 (from 10 MeV up it touches the
// density: "10.000001.711E-03").
std::optional<std::vector<BetaSpectrum>> ParseBetaSpectra(std::string_view text, Icrp107Error* err);

// ---- The whole set in a data root ----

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
