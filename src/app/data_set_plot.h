#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/data_root.h"
#include "data/nuclide_index.h"
#include "model/data_sets.h"
#include "platform/console.h"
#include "plot/dose_plot.h"

namespace radikon {

// The plot that belongs to a data set of the data-set list, drawn with the p key:
// - the inhalation sets: the dose coefficient against the aerosol's size, through the tables
//   and the size-to-deposition step the reports use (committed effective dose; for the 30-day
//   sets the red marrow's absorbed dose at low LET) — against AD for Mono dispersed, against
//   AMAD for ICRP AMAD, against AMAD at the S_g entered last (else 2.5) for User LogNormal;
// - the decay summary: the nuclide's emission lines over its beta spectrum;
// - everything else, the Arbitrary variants among them (their distribution is a file's, not a
//   size): a short message instead.
struct DataSetPlot {
  std::optional<plot::DosePlotRequest> dose;
  bool spectrum = false;
  std::string message;  // when there is no plot: why
};

// The S_g of User LogNormal's plot when none has been entered yet.
inline constexpr double kPlotDefaultSg = 2.5;

DataSetPlot PlotOfDataSet(DataSet set, std::string_view nuclide, std::optional<double> last_sg);

// Computes the data set's plot and shows it over the whole terminal (braille cells where the
// console shows Unicode, ASCII marks otherwise) until a key is pressed; a message box where
// there is no plot or it cannot be made.
void ShowDataSetPlot(Console& console, const DataRoot& root, const NuclideIndex& index, DataSet set,
                     std::string_view nuclide, std::optional<double> last_sg);

}  // namespace radikon
