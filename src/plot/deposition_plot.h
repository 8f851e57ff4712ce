#pragma once

#include <optional>
#include <span>
#include <string>

#include "deposition/model/single_case.h"
#include "plot/plot_result.h"

namespace radikon::plot {

// The range of the deposition plot's diameters, um.
inline constexpr double kDepositionPlotFrom = 0.001;
inline constexpr double kDepositionPlotTo = 100;

struct DepositionPlotRequest {
  deposition_model::NamedAgeGroup group;
  // Log-normal aerosols of this geometric standard deviation, plotted against their AMAD;
  // without it mono-dispersed particles against their aerodynamic diameter.
  std::optional<double> sg;
  // The diameters of the data root's DATA/RADIKON.DEP, marked on the total where they fall in
  // the plot's range.
  std::span<const double> table_diameters;
};

// The fractions of the inhaled activity deposited in the nine source regions (named as the
// deposition table names them) and their total ("Total") from the ICRP 66 model for the
// reference particle, against the diameter, log x; the table's diameters marked on the total
// with the model's value there.
PlotResult DepositionPlot(const DepositionPlotRequest& request);

}  // namespace radikon::plot
