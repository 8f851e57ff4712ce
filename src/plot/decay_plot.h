#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "decay/decay_inventory.h"
#include "model/icrp107_index.h"
#include "model/time_span.h"
#include "plot/plot_result.h"

namespace radikon::plot {

// Times of the decay plot's curves.
inline constexpr std::size_t kDecayPlotTimes = 200;

struct DecayPlotRequest {
  std::vector<InventoryItem> inventory;  // as radikon-decay reads NUCLIDE=ACTIVITY words
  TimeSpan to;
  // The first time; nothing: a thousandth of the shortest half-life of the inventory's
  // nuclides (a thousandth of `to` when that is not before `to`).
  std::optional<TimeSpan> from;
};

// The activity of every radioactive member of the inventory's chains (one curve each, named as
// the index names it) at kDecayPlotTimes times spaced evenly in their logarithm from `from` to
// `to`, log-log, computed by radikon-decay's run (ComputeDecayRun) on the ICRP 107 index. The
// times are shown in the unit `to` is written in.
std::variant<PlotResult, Problem> DecayPlot(std::span<const DecayNuclide> index,
                                            const DecayPlotRequest& request);

}  // namespace radikon::plot
