/*
 * Turns one nuclide's ICRP 107 record into a plot of one or two panels: line yields as sticks,
 * then a beta spectrum if there is one. SpectrumPlot resolves the name first and returns a Problem
 * when the nuclide or its emission lines are lacking. It then groups the lines by radiation code,
 * the name table giving both the legend text and the order of the curves. Positive energies from
 * both panels widen one range, so the x axis can be built only after both hold their points.
 */
#include "plot/spectrum_plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "data/ascii.h"
#include "data/shown_value.h"
#include "model/nuclide_name.h"

namespace radikon::plot {

namespace {

// A row's position in the table below is also its sort rank, so moving a row reorders the curves
// and their legend.
struct RadiationNaming {
  std::string_view code;
  std::string_view name;
};

// ICRP 107's codes (tools/sample-data/icrp107/README.md), in the order of their type codes.
constexpr std::array<RadiationNaming, 14> kRadiationNames = {{
    {"G", "Gamma"},
    {"PG", "Prompt gamma"},
    {"DG", "Delayed gamma"},
    {"X", "X ray"},
    {"AQ", "Annihilation photons"},
    {"B+", "Beta+ (mean energy)"},
    {"B-", "Beta- (mean energy)"},
    {"DB", "Delayed beta (mean energy)"},
    {"IE", "Conversion electrons"},
    {"AE", "Auger electrons"},
    {"A", "Alpha"},
    {"AR", "Alpha recoil"},
    {"FF", "Fission fragments"},
    {"N", "Neutrons"},
}};

// The rank of a code: "G" gives 0 and "N" gives 13. A code not in the table gets 14, which puts
// its curve after the known ones.
std::size_t OrderOf(std::string_view code) {
  for (std::size_t i = 0; i < kRadiationNames.size(); ++i) {
    if (kRadiationNames[i].code == code) return i;
  }
  return kRadiationNames.size();
}

}  // namespace

std::string RadiationName(std::string_view code) {
  for (const RadiationNaming& r : kRadiationNames) {
    if (r.code == code) return std::string(r.name);
  }
  return std::string(code);
}

std::variant<PlotResult, Problem> SpectrumPlot(const Icrp107Data& data, std::string_view nuclide) {
  std::vector<std::string> names;
  names.reserve(data.nuclides.size());
  for (const auto& n : data.nuclides) names.push_back(n.name);
  const auto matched = MatchNuclideName(names, nuclide);
  // Without a match the predicate is false for every entry and `matched` is never dereferenced, so
  // an unmatched name ends in the Problem below.
  const auto entry = std::find_if(data.nuclides.begin(), data.nuclides.end(),
                                  [&](const auto& n) { return matched && n.name == *matched; });
  if (entry == data.nuclides.end()) {
    return Problem{ProblemKind::kData,
                   {},
                   "unknown nuclide '" + ShownValue(nuclide) +
                       "': ICRP 107 has no such radionuclide" +
                       NearestNuclidesText(names, nuclide)};
  }
  const std::string& name = entry->name;
  const NuclideEmissions* emissions = FindEmissions(data.emissions, name);
  if (!emissions || emissions->lines.empty()) {
    return Problem{ProblemKind::kData, {}, "ICRP 107 lists no emissions of " + name};
  }

  // One curve per kind, in the order of the kinds.
  std::vector<std::string> codes;
  for (const EmissionLine& line : emissions->lines) {
    if (std::find(codes.begin(), codes.end(), line.radiation) == codes.end()) {
      codes.push_back(line.radiation);
    }
  }
  // Codes not in the table share one rank; the stable sort keeps them in the order their lines
  // first appear.
  std::stable_sort(codes.begin(), codes.end(),
                   [](const auto& a, const auto& b) { return OrderOf(a) < OrderOf(b); });
  double lowest = std::numeric_limits<double>::infinity();
  double highest = 0;
  // Zero and negative energies have no place on a log axis, so they do not widen the range. If no
  // energy is positive, `highest` stays 0 and the axis limits are left unset.
  const auto span = [&](double energy) {
    if (energy > 0) {
      lowest = std::min(lowest, energy);
      highest = std::max(highest, energy);
    }
  };
  Panel lines;
  lines.y = {"Yield", "per decay", Scale::kLog, std::nullopt, std::nullopt};
  for (const std::string& code : codes) {
    Curve curve{RadiationName(code), CurveStyle::kSticks, {}, {}};
    for (const EmissionLine& line : emissions->lines) {
      if (line.radiation != code) continue;
      curve.x.push_back(line.energy_mev.value);
      curve.y.push_back(line.yield.value);
      span(line.energy_mev.value);
    }
    lines.curves.push_back(std::move(curve));
  }

  // Lines eight decades below the strongest stand on the axis: the picture is of the lines that
  // carry the energy; the CSV keeps them all.
  double strongest = 0;
  for (const EmissionLine& line : emissions->lines)
    strongest = std::max(strongest, line.yield.value);
  // A strongest yield of 0.85 has a logarithm of about -0.07, floored to -1, so the axis starts at
  // 1e-9. The guard keeps a zero yield out of the logarithm.
  if (strongest > 0) lines.y.min = std::pow(10.0, std::floor(std::log10(strongest)) - 8);

  PlotResult result;
  Plot& plot = result.plot;
  plot.kind = "spectrum";
  plot.title =
      name + " emissions (half-life " + entry->half_life.Stated() + ", " + entry->decay_modes + ")";
  plot.source = "ICRP Publication 107 (DATA/ICRP107/emissions.csv.xz";
  plot.origin = {};

  const auto spectrum =
      std::find_if(data.beta_spectra.begin(), data.beta_spectra.end(),
                   [&](const BetaSpectrum& s) { return EqualsIgnoringAsciiCase(s.nuclide, name); });
  Panel beta;
  // With no spectrum, or one without points, `beta` keeps no curves, which is what later decides
  // whether its panel is added.
  if (spectrum != data.beta_spectra.end() && !spectrum->points.empty()) {
    beta.y = {"Beta spectrum", "per MeV per decay", Scale::kLinear, 0.0, std::nullopt};
    Curve curve{"Beta spectrum", CurveStyle::kLine, {}, {}};
    for (const SpectrumPoint& point : spectrum->points) {
      curve.x.push_back(point.energy_mev);
      curve.y.push_back(point.per_mev);
      span(point.energy_mev);
    }
    beta.curves.push_back(std::move(curve));
    // Extends the parenthesis opened in the source text above; it is closed below whether or not
    // this file is named.
    plot.source += ", beta-spectra.bet";
  }
  plot.source += ")";
  // The panels share one energy axis, a little wider than the lines so that none stands on
  // its frame.
  const Axis energy{"Energy", "MeV", Scale::kLog,
                    highest > 0 ? std::optional<double>(lowest / 1.5) : std::nullopt,
                    highest > 0 ? std::optional<double>(highest * 1.5) : std::nullopt};
  // Energies from 0.1 to 3 MeV give an axis from about 0.067 to 4.5. Both panels need identical
  // axes: the terminal drawing labels x once only for neighbouring panels whose axes are equal.
  lines.x = energy;
  plot.panels.push_back(std::move(lines));
  if (!beta.curves.empty()) {
    beta.x = energy;
    plot.panels.push_back(std::move(beta));
  }
  return result;
}

}  // namespace radikon::plot
