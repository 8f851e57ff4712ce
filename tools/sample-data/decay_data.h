#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace radikon::sample {

// Principal nuclear decay data of the radionuclides in the sample data set.
//
// These are principal radiations only, not complete emission spectra. Half-lives, decay modes
// and the listed radiations follow ICRP Publication 107 and ENSDF values as commonly tabulated;
// a value that could not be stated with certainty is left out rather than estimated.

enum class RadiationType { kAlpha, kBetaMinus, kBetaPlus, kGamma, kXRay, kElectron };

struct Radiation {
  RadiationType type;
  double energy_mev;  // Mean energy for beta- and beta+, otherwise the line energy.
  double yield;       // Per decay of the nuclide.
};

struct DecayMode {
  std::string_view mode;      // "A", "B-", "B+", "EC", "IT" or "SF".
  double fraction;            // Branching fraction; the modes of a nuclide sum to 1.
  std::string_view daughter;  // Principal daughter of this mode; empty for spontaneous fission.
};

struct DecayNuclide {
  std::string_view name;            // As the program writes it: "Cs-137", "Tc-99m".
  std::string_view half_life;       // Text of the value: "30.08", "1.248E+09".
  std::string_view half_life_unit;  // "s", "m", "h", "d" or "y".
  std::vector<DecayMode> modes;
  // True when a principal daughter is itself radioactive. Daughters with half-lives beyond
  // 1E+14 y (In-115, Nd-144) count as stable.
  bool heads_chain = false;
  std::vector<Radiation> radiations;
};

// Longest line DecaySummaryLines writes.
inline constexpr std::size_t kDecaySummaryWidth = 94;

// All nuclides, sorted by the blank-padded 7-character name in unsigned byte order.
const std::vector<DecayNuclide>& SampleDecayData();

// The nuclide of that name, or nullptr.
const DecayNuclide* FindDecayNuclide(std::string_view name);

// "alpha", "beta- mean", "beta+ mean", "gamma", "X", "e-".
std::string_view RadiationLabel(RadiationType type);

// The nuclide's lines of the decay summary file, each at most kDecaySummaryWidth characters:
//   Cs-137   T1/2 = 30.08 y   Decay: B- (1.000)   Daughter: Ba-137m
//            Heads a decay chain: yes
//     Radiation  Energy          Yield
//     gamma      6.617E-01 MeV   8.51E-01 /decay
std::vector<std::string> DecaySummaryLines(const DecayNuclide& nuclide);

}  // namespace radikon::sample
