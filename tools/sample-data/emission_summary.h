#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/icrp107_emissions.h"

namespace radikon::sample {

// The emission lines of ICRP 107 as the decay summaries state them, after each nuclide's index
// facts (DecaySummaryLines):
//   Emission lines with a yield of at least 1E-3 per decay
//   Left out: 45 weaker lines, together 1.23457E-04 MeV per decay
//   Radiation               Energy (MeV)      Yield (per decay)
//   B-  beta minus, mean    0.174293          0.943995
//   G   gamma               0.661657          0.897393
//   PG  prompt gamma        12 lines, energy per decay 1.23457E-01 MeV
// Listed kinds come in the order of kListedKinds, each line's energy and yield as ICRP 107
// writes them, strongest first; lines whose yield is below the cut are left out and counted in
// the heading. Kinds of kSummedKinds get one line each: their number of lines and the energy
// they emit per decay (sum of energy times yield), whatever their yields.

// The yield cut: lines of a listed kind below it are left out.
inline constexpr std::string_view kEmissionYieldCutText = "1E-3";
inline constexpr double kEmissionYieldCut = 1e-3;

struct EmissionKind {
  std::string_view code;   // ICRP's radiation code
  std::string_view label;  // what the summary calls it
};

inline constexpr EmissionKind kListedKinds[] = {
    {"A", "alpha"},           {"B-", "beta minus, mean"}, {"B+", "beta plus, mean"},
    {"IE", "conv. electron"}, {"AE", "Auger electron"},   {"G", "gamma"},
    {"X", "X-ray"},           {"AQ", "annihilation"},
};

inline constexpr EmissionKind kSummedKinds[] = {
    {"AR", "alpha recoil"}, {"PG", "prompt gamma"},      {"DG", "delayed gamma"},
    {"DB", "delayed beta"}, {"FF", "fission fragments"}, {"N", "neutrons"},
};

// The longest line EmissionSummaryLines writes: with the blank the decay report puts in front,
// 80 columns.
inline constexpr std::size_t kEmissionLineWidth = 79;

// Where the text of a listed line's energy starts, and of its yield; the kind's code starts the
// line after the indent.
inline constexpr std::size_t kEmissionIndent = 9;
inline constexpr std::size_t kEmissionEnergyColumn = kEmissionIndent + 22;
inline constexpr std::size_t kEmissionYieldColumn = kEmissionEnergyColumn + 18;

// A number as the summary prints a computed energy per decay: six significant digits, "0" for
// nothing.
std::string EnergyPerDecayText(double mev);

// The summary lines of a nuclide's emissions; `emissions` may be nullptr (no line in the table).
std::vector<std::string> EmissionSummaryLines(const NuclideEmissions* emissions);

}  // namespace radikon::sample
