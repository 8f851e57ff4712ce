/*
 * Builds the log-log plot of activity against time for an inventory and its decay chains. The
 * decay run is computed twice: once at the last time alone, to reject bad input and learn which
 * nuclides the inventory holds, and again at all the plot's times. Between the two, the first time
 * is settled, from the request or from the shortest half-life. Times stay in seconds for the
 * computation and are divided by the unit of the last time for the axis and the curves.
 */
#include "plot/decay_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "data/ascii.h"
#include "decay/decay_model_of_index.h"
#include "decay/decay_run.h"
#include "plot/log_spaced.h"

namespace radikon::plot {

namespace {

// A run's problem as the plot says it: an unknown nuclide, or chains the engine refuses, are the
// data's part, as radikon-decay says; one that concerns no item of the inventory is of the decay
// data.
Problem ProblemOf(const Problem& problem) {
  return {ProblemKind::kData, problem.where.empty() ? "decay data" : problem.where, problem.what};
}

// "0.0060 h" for a time in the plot's unit.
std::string TimeText(double seconds, const TimeUnit& unit) {
  char text[48];
  // The precision limits how much of the symbol is read, so it need not end in a null character.
  std::snprintf(text, sizeof text, "%.4g %.*s", seconds / unit.seconds,
                static_cast<int>(unit.symbol.size()), unit.symbol.data());
  return text;
}

}  // namespace

std::variant<PlotResult, Problem> DecayPlot(std::span<const DecayNuclide> index,
                                            const DecayPlotRequest& request) {
  // Written as a negated comparison so that NaN is refused along with zero and negative times.
  if (!(request.to.seconds > 0)) {
    return Problem{ProblemKind::kUsage, {}, "--to must be a time after 0, such as 30d"};
  }
  // A first run at the last time alone finds the nuclides (any letter case) and their chains.
  const TimeSpan last[] = {request.to};
  auto probe = ComputeDecayRun(index, request.inventory, last);
  if (const auto* bad = std::get_if<Problem>(&probe)) return ProblemOf(*bad);
  const DecayRun& found = std::get<DecayRun>(probe);

  PlotResult result;
  double from_s = 0;
  if (request.from) {
    from_s = request.from->seconds;
    if (!(from_s > 0) || from_s >= request.to.seconds) {
      return Problem{ProblemKind::kUsage,
                     {},
                     "--from must be after 0 and before --to (" + request.to.text + ")"};
    }
  } else {
    // Looks at the nuclides of the inventory itself, not at their decay products, so a short-lived
    // daughter does not pull the start of the plot forward.
    const DecayModel model = DecayModelOfIndex(index);
    double shortest = std::numeric_limits<double>::infinity();
    for (const DecayRunNuclide& n : found.inventory) {
      if (const DecayModelNuclide* m = FindNuclide(model, n.nuclide)) {
        shortest = std::min(shortest, m->half_life_s);
      }
    }
    // With a shortest half-life of 8 h the curves start at 0.008 h. If no half-life was found, the
    // value is still infinite and the test below replaces it.
    from_s = shortest / 1000;
    if (!(from_s < request.to.seconds)) {
      from_s = request.to.seconds / 1000;
      result.notes.push_back(
          "a thousandth of the shortest half-life is not before --to: the "
          "times start at a thousandth of --to");
    }
  }

  const std::vector<double> seconds = LogSpaced(from_s, request.to.seconds, kDecayPlotTimes);
  std::vector<TimeSpan> times;
  times.reserve(seconds.size());
  for (const double s : seconds) {
    char text[40];
    // Seventeen significant digits are enough to read back the same double, so the text and the
    // number of each time agree.
    std::snprintf(text, sizeof text, "%.17g s", s);
    times.push_back({s, text, TimeUnit{"s", 1.0}});
  }
  auto computed = ComputeDecayRun(index, request.inventory, times);
  if (const auto* bad = std::get_if<Problem>(&computed)) return ProblemOf(*bad);
  const DecayRun& run = std::get<DecayRun>(computed);

  const TimeUnit unit = request.to.unit;
  Panel panel;
  panel.x = {"Time after time 0", std::string(unit.symbol), Scale::kLog, from_s / unit.seconds,
             request.to.seconds / unit.seconds};
  panel.y = {"Activity", "Bq", Scale::kLog, std::nullopt, std::nullopt};
  for (std::size_t m = 0; m < run.members.size(); ++m) {
    // Stable members have no activity, and a log axis could not place a zero.
    if (run.members[m].stable) continue;
    Curve curve{run.members[m].nuclide, CurveStyle::kLine, {}, {}};
    for (std::size_t t = 0; t < run.times.size(); ++t) {
      curve.x.push_back(run.times[t].seconds / unit.seconds);
      curve.y.push_back(run.ActivityBq(t, m));
    }
    panel.curves.push_back(std::move(curve));
  }

  Plot& plot = result.plot;
  plot.kind = "decay";
  plot.title = "Decay of ";
  bool first = true;
  for (const DecayRunNuclide& n : run.inventory) {
    // A nuclide may hold several items; each is listed with its activity as given.
    for (const InventoryItem& item : n.items) {
      if (!first) plot.title += ", ";
      first = false;
      plot.title += n.nuclide + " " + item.activity;
    }
  }
  // A requested start appears as the user wrote it; a derived one is formatted in the unit of the
  // last time.
  plot.title += ", " + (request.from ? request.from->text : TimeText(from_s, unit)) + " to " +
                request.to.text;
  plot.source = "ICRP 107 decay data (DATA/ICRP107/nuclides.csv)";
  plot.origin = {};
  plot.panels.push_back(std::move(panel));
  return result;
}

}  // namespace radikon::plot
