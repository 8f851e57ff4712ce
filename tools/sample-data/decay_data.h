#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace radikon::sample {

// The nuclear decay data of the sample data set: the ICRP Publication 107 nuclide index
// (tools/sample-data/icrp107/nuclides.csv, carried inside the generator), one row per nuclide,
// and the decay summary lines the generator writes from it.
//
// Numbers keep the text the index gives them ("30.1671", "6e-04"), so that a summary states
// them as ICRP 107 does, and their value for the computations of the illustrative model.

struct TableNumber {
  std::string text;
  double value = 0;
};

// A daughter of the index: a nuclide, or "SF" for spontaneous fission (no single daughter).
struct DecayDaughter {
  std::string name;
  TableNumber branching;  // fraction of the decays that lead to this daughter

  bool IsFission() const { return name == "SF"; }
};

struct DecayNuclide {
  std::string name;                      // "Cs-137", "Tc-99m"
  std::string half_life;                 // as the index writes it: "30.1671", "1.405e+10"
  std::string half_life_unit;            // "us", "ms", "s", "m", "h", "d" or "y"
  std::string decay_modes;               // as the index writes it: "ECB+", "A SF"
  std::vector<std::string> modes;        // the same split into codes: "EC", "B+"; "A", "SF"
  std::vector<DecayDaughter> daughters;  // in the order of the index, up to four
  TableNumber alpha_mev;                 // mean energy per decay emitted as alpha particles
  TableNumber electron_mev;              // as beta particles, conversion and Auger electrons
  TableNumber photon_mev;                // as gamma and X rays
  TableNumber air_kerma_rate_constant;   // Gy m2/(Bq s)
  TableNumber air_kerma_coefficient;     // Gy m2/(Bq s)
};

// Reads the index (CSV with a header line naming its columns). On a malformed line, an unknown
// decay mode or a column missing from the header, returns false and says where in *err.
bool ParseDecayIndex(std::string_view csv, std::vector<DecayNuclide>* nuclides, std::string* err);

// Every nuclide of ICRP 107, in the order of the index file.
const std::vector<DecayNuclide>& Icrp107Nuclides();

// The nuclide of that name in ICRP 107, or nullptr.
const DecayNuclide* FindDecayNuclide(std::string_view name);

// A daughter is radioactive when ICRP 107 has it as a nuclide of its own; any other is stable.
bool IsRadioactive(std::string_view daughter);

// True when a daughter of the nuclide is radioactive.
bool HeadsChain(const DecayNuclide& nuclide);

// Half-life in seconds (a year of 365.25 days).
double HalfLifeSeconds(const DecayNuclide& nuclide);

// What record 1 of the decay summary file says after the file's name.
inline constexpr std::string_view kDecayFileSource =
    "ICRP Publication 107 decay data (Endo, Eckerman 2008); see ICRP107/LICENSE.TXT";

// Where the sample data set keeps the authors' notice of the decay data, below its root.
inline constexpr std::string_view kDecayLicensePath = "DATA/ICRP107/LICENSE.TXT";

// Longest line DecaySummaryLines writes.
inline constexpr std::size_t kDecaySummaryWidth = 94;

// The nuclide's lines of the decay summary file, each at most kDecaySummaryWidth characters:
//   Cs-137   T1/2 = 30.1671 y   Decay mode: B-   (ICRP Publication 107)
//            Daughter Ba-137m  branching 0.94399     radioactive
//            Daughter Ba-137   branching 0.056005    stable
//            Mean energy per decay (MeV): alpha 0   electrons 0.18836   photons 0
//            Air kerma, Gy m2/(Bq s): rate constant 6.108e-23   coefficient 6.108e-23
// A fission branch reads "Spontaneous fission, branching 0.03092". The index holds no single
// emission lines, and a summary states none.
std::vector<std::string> DecaySummaryLines(const DecayNuclide& nuclide);

}  // namespace radikon::sample
