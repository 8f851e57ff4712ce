#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/icrp107_text.h"

namespace radikon {

// The beta spectra of ICRP Publication 107 (beta-spectra.bet): per nuclide the probability
// density of its beta particles' energy.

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

}  // namespace radikon
