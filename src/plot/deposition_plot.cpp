/*
 * Computes the regional deposition fractions of the ICRP 66 model over a range of diameters and
 * lays them out as one curve per region, a total, and markers on that total. The diameters of the
 * table that fall in range are merged into the evenly spaced ones first. A single pass then runs
 * the model once per diameter and feeds all the curves from that result, so a marker repeats the
 * total's value exactly.
 */
#include "plot/deposition_plot.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "plot/log_spaced.h"

namespace radikon::plot {

namespace {

namespace model = deposition_model;

// Points of the curves: enough that the model's bends and its two small jumps (at AD 0.002 and
// 0.0038 um, see DepositionGrid) show as the model has them.
constexpr std::size_t kPoints = 161;

// The meaning of `diameter` follows the request: an AMAD when a geometric standard deviation is
// given, otherwise the aerodynamic diameter of a single particle. The age group pointer is
// dereferenced unchecked, so the request must name a group.
model::CaseDeposit DepositAt(const DepositionPlotRequest& request, double diameter) {
  const model::AgeGroup& group = *request.group.group;
  const model::Particle particle;
  if (request.sg) {
    return model::LogNormalDeposit(*group.subject, group.budget, diameter, *request.sg, particle);
  }
  return model::MonoDeposit(*group.subject, group.budget, diameter, particle);
}

double TotalOf(const model::CaseDeposit& deposit) {
  double total = 0;
  for (const double fraction : deposit.sources) total += fraction;
  return total;
}

}  // namespace

PlotResult DepositionPlot(const DepositionPlotRequest& request) {
  std::vector<double> marked;
  // Diameters outside the axis are dropped here; otherwise merging them would stretch the curves
  // past its ends.
  for (const double d : request.table_diameters) {
    if (d >= kDepositionPlotFrom && d <= kDepositionPlotTo) marked.push_back(d);
  }
  // The curves pass through the marked diameters themselves, so that a marker sits on its line.
  const std::vector<double> diameters =
      WithValues(LogSpaced(kDepositionPlotFrom, kDepositionPlotTo, kPoints), marked);

  Panel panel;
  panel.x = {request.sg ? "AMAD" : "Aerodynamic diameter", "um", Scale::kLog, kDepositionPlotFrom,
             kDepositionPlotTo};
  panel.y = {"Deposition fraction of the inhaled activity", "", Scale::kLinear, 0.0, std::nullopt};
  // Curve r must stay the region of deposit.sources[r], as the loop below fills the curves by
  // index; the total is therefore added after them.
  for (const std::string_view code : kRegionCodes) {
    panel.curves.push_back({std::string(code), CurveStyle::kLine, {}, {}});
  }
  Curve total{"Total", CurveStyle::kLine, {}, {}};
  Curve table{"RADIKON.DEP diameters", CurveStyle::kMarkers, {}, {}};
  for (const double d : diameters) {
    const model::CaseDeposit deposit = DepositAt(request, d);
    for (std::size_t r = 0; r < kRegionCount; ++r) {
      panel.curves[r].x.push_back(d);
      panel.curves[r].y.push_back(deposit.sources[r]);
    }
    total.x.push_back(d);
    total.y.push_back(TotalOf(deposit));
    // An exact comparison works because the marked diameters are themselves among those plotted.
    // The binary search needs them ascending, so the request's table diameters must come in that
    // order.
    if (std::binary_search(marked.begin(), marked.end(), d)) {
      table.x.push_back(d);
      table.y.push_back(total.y.back());
    }
  }
  panel.curves.push_back(std::move(total));
  // No table diameter in range means no marker curve, and so no empty entry among the curves.
  if (!table.x.empty()) panel.curves.push_back(std::move(table));

  PlotResult result;
  Plot& plot = result.plot;
  plot.kind = "deposition";
  plot.title = "ICRP 66 regional deposition, " + request.group.name;
  if (request.sg) {
    char sg[32];
    std::snprintf(sg, sizeof sg, "%g", *request.sg);
    plot.title += ", log-normal aerosols, S_g ";
    plot.title += sg;
  } else {
    plot.title += ", mono-dispersed particles";
  }
  plot.title += " (density 3 g/cm3, shape factor 1.5)";
  plot.source = "ICRP Publication 66 respiratory tract deposition model, as computed by RADIKON";
  plot.origin = {DataLabel::kComputed,
                 "Computed by RADIKON with the ICRP 66 deposition model; not a published table"};
  plot.panels.push_back(std::move(panel));
  return result;
}

}  // namespace radikon::plot
