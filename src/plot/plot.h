#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/data_origin.h"

namespace radikon::plot {

// A picture as plain data: what the plot commands compute and what every way of showing it
// reads (a file drawn by the plotting library, the terminal's braille or ASCII cells, the CSV
// rows behind the curves). Nothing here draws.

enum class Scale { kLinear, kLog };

struct Axis {
  std::string label;  // "Aerodynamic diameter", "Committed effective dose coefficient"
  std::string unit;   // "um", "Sv/Bq", "Bq", "MeV", "1/MeV"; empty for a pure number
  Scale scale = Scale::kLinear;
  // The range to show; nullopt: from the data (a log axis from its positive values).
  std::optional<double> min, max;
};

enum class CurveStyle {
  kLine,     // points joined in order
  kSticks,   // a vertical line from the axis (or zero) up to each point: emission lines
  kMarkers,  // points alone: the table diameters on the total, the ICRP default sizes
};

struct Curve {
  std::string name;  // the legend's text and the CSV's `curve`: "Total", "AI", "Type F", "Cs-137"
  CurveStyle style = CurveStyle::kLine;
  std::vector<double> x, y;  // the same length; a point whose y is not positive on a log axis
                             // is left out of the picture but kept in the CSV
};

// One frame of axes with its curves. Panels of one plot are drawn one above the other and
// share the x axis where they say the same (the spectrum's lines over its beta spectrum).
struct Panel {
  Axis x, y;
  std::vector<Curve> curves;
};

struct Plot {
  std::string kind;    // the CSV's `plot`: "deposition", "dose", "decay", "spectrum"
  std::string title;   // nuclide, data set, age, size parameters
  std::string source;  // where the data come from: "ICRP 107", "ICRP 66 deposition model", ...
  // What the values are (decision 21's labels); an illustrative plot says "illustrative values"
  // across the picture.
  DataOrigin origin;
  std::vector<Panel> panels;
};

}  // namespace radikon::plot
