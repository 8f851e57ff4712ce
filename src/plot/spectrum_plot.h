#pragma once

#include <string_view>
#include <variant>

#include "model/icrp107.h"
#include "plot/plot_result.h"

namespace radikon::plot {

// A nuclide's emissions on one energy axis (log): above, ICRP 107's lines as sticks of their
// yield per decay, one curve per kind of radiation (beta lines at their branch's mean energy);
// below, when the BET file has one, its beta spectrum ("Beta spectrum"), particles per MeV per
// decay as the file gives them. The file's spectra already carry the nuclide's beta yield (each
// integrates to the sum of its B- and B+ yields: Bi-212's to 0.64), so they are shown as they
// stand. The name in any letter case.
std::variant<PlotResult, Problem> SpectrumPlot(const Icrp107Data& data, std::string_view nuclide);

// The legend's name of an ICRP 107 radiation code ("G" -> "Gamma"); the code itself for one it
// does not know.
std::string RadiationName(std::string_view code);

}  // namespace radikon::plot
