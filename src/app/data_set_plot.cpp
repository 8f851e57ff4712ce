/*
 * Chooses the plot for a data set and shows it, or says in a message box why there is none.
 * PlotOfDataSet only decides: it fills exactly one of the message, the spectrum flag and the dose
 * request. ShowDataSetPlot tests them in that order, loads the data the choice needs, and ends
 * with either a picture or a Problem to report.
 */
#include "app/data_set_plot.h"

#include <variant>
#include <vector>

#include "data/text_clean.h"
#include "model/icrp107.h"
#include "model/loaded_data.h"
#include "plot/spectrum_plot.h"
#include "plot/terminal_plot.h"

namespace radikon {

namespace {

constexpr std::string_view kBackToTheList = "Press any key to return to the list.";
constexpr std::string_view kArbitraryMessage =
    "The Arbitrary variant has no plot: its aerosol is the size distribution of a file, not one "
    "size. Press p on Mono dispersed, ICRP AMAD or User LogNormal for the dose against the "
    "size.";
constexpr std::string_view kNoPlotMessage =
    "This data set has no plot. Press p on an inhalation set (Mono dispersed, ICRP AMAD, User "
    "LogNormal) for the dose against the aerosol's size, or on the decay summary for the "
    "emission spectrum.";

}  // namespace

DataSetPlot PlotOfDataSet(DataSet set, std::string_view nuclide, std::optional<double> last_sg) {
  DataSetPlot chosen;
  plot::DosePlotRequest dose;
  dose.nuclide = Trim(nuclide);
  // The 30-day cases set their flag and fall through to the case they share the rest with:
  // kInhalation30DayMono ends with both thirty_day and mono true, kInhalationIcrp with neither set
  // here.
  switch (set) {
    case DataSet::kDecay:
      chosen.spectrum = true;
      return chosen;
    case DataSet::kInhalation30DayMono:
      dose.thirty_day = true;
      [[fallthrough]];
    case DataSet::kInhalationMono:
      dose.mono = true;
      chosen.dose = dose;
      return chosen;
    case DataSet::kInhalation30DayIcrp:
      dose.thirty_day = true;
      [[fallthrough]];
    case DataSet::kInhalationIcrp:
      chosen.dose = dose;
      return chosen;
    case DataSet::kInhalation30DayLogNormal:
      dose.thirty_day = true;
      [[fallthrough]];
    case DataSet::kInhalationLogNormal:
      // An S_g entered earlier, say 3.0, is used as it is; without one the plot takes 2.5.
      dose.sg = last_sg.value_or(kPlotDefaultSg);
      chosen.dose = dose;
      return chosen;
    case DataSet::kInhalationArbitrary:
    case DataSet::kInhalation30DayArbitrary:
      chosen.message = kArbitraryMessage;
      return chosen;
    // A data set added later without a case of its own also lands here and gets the general
    // message.
    default:
      chosen.message = kNoPlotMessage;
      return chosen;
  }
}

void ShowDataSetPlot(Console& console, const DataRoot& root, const NuclideIndex& index, DataSet set,
                     std::string_view nuclide, std::optional<double> last_sg) {
  const DataSetPlot chosen = PlotOfDataSet(set, nuclide, last_sg);
  if (!chosen.message.empty()) {
    console.MessageBox(" " + chosen.message, "No Plot");
    return;
  }
  // Both branches below replace this empty Problem, by a plot or by the reason there is none.
  std::variant<plot::PlotResult, Problem> made = Problem{};
  if (chosen.spectrum) {
    Icrp107Error error;
    const auto data = LoadIcrp107(root, &error);
    if (data) {
      made = plot::SpectrumPlot(*data, Trim(nuclide));
    } else {
      made = Problem{ProblemKind::kData, {}, Describe(error)};
    }
  } else {
    LoadedData data(root);
    // The dereference holds because PlotOfDataSet sets dose whenever it leaves both message and
    // spectrum unset.
    made = plot::DosePlot(data, index, *chosen.dose);
  }
  // Returning here for a Problem leaves only a PlotResult, so the std::get further down cannot
  // throw.
  if (const auto* problem = std::get_if<Problem>(&made)) {
    console.MessageBox(" The plot cannot be made: " + problem->what, "No Plot");
    return;
  }
  const ViewSize view = console.View();
  plot::TerminalCanvasOptions options;
  options.width = view.columns;
  options.height = view.rows - 1;  // and the line that says how to go back
  options.marks = console.ShowsUnicode() ? plot::CellMarks::kBraille : plot::CellMarks::kAscii;
  // The console draws its own colours; the picture's curves keep apart by their marks.
  options.colour = false;
  std::vector<std::string> lines = plot::DrawPlot(std::get<plot::PlotResult>(made).plot, options);
  // Pads or cuts the picture to its exact height, so the closing line lands on the bottom row: a
  // view of 25 rows gives 24 picture lines and the text on the 25th.
  lines.resize(static_cast<std::size_t>(options.height));
  lines.emplace_back(kBackToTheList);
  console.ShowPicture(lines);
}

}  // namespace radikon
