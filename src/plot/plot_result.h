#pragma once

#include <string>
#include <vector>

#include "data/problem.h"
#include "plot/plot.h"

namespace radikon::plot {

// A plot as computed, with what the user should be told about it (sizes used outside a table,
// points left out): each note one line for standard error.
struct PlotResult {
  Plot plot;
  std::vector<std::string> notes;
};

// Why a plot cannot be made is said as every problem of the program is (data/problem.h): a
// problem of the request (an unknown organ, a type or form the nuclide does not have, times that
// do not make a range) is of kind kUsage, the user's to mend; a problem of the data (an unknown
// nuclide, a missing or damaged file) of kind kData.

}  // namespace radikon::plot
