/*
 * Turns a nuclide's emission table into the fixed-width text lines of a decay summary. The body is
 * built first: listed kinds are filtered by yield and sorted, summed kinds are reduced to one
 * total each. The heading is put together afterwards, since it states what the filter left out,
 * and a last pass rejects lines that would break the layout.
 */
#include "sample-data/emission_summary.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace radikon::sample {

namespace {

std::string PadTo(std::string text, std::size_t column) {
  if (text.size() < column) text.resize(column, ' ');
  return text;
}

std::string KindLabel(const EmissionKind& kind) {
  return PadTo(std::string(kind.code), 4) + std::string(kind.label);
}

}  // namespace

std::string EnergyPerDecayText(double mev) {
  if (mev == 0) return "0";
  char text[32];
  std::snprintf(text, sizeof text, "%.5E", mev);
  return text;
}

std::vector<std::string> EmissionSummaryLines(const NuclideEmissions* emissions) {
  const std::string indent(kEmissionIndent, ' ');
  // A null table and an empty one give the same single line, so everything below may dereference
  // the pointer.
  if (!emissions || emissions->lines.empty()) {
    return {indent + "Emissions: ICRP 107 lists no emission line"};
  }
  std::vector<std::string> body;
  std::size_t left_out = 0;
  double left_out_energy = 0;
  for (const EmissionKind& kind : kListedKinds) {
    std::vector<const EmissionLine*> kept;
    for (const EmissionLine& e : emissions->lines) {
      if (e.radiation != kind.code) continue;
      // A yield of exactly 1E-3 is kept. What falls below is totalled over the listed kinds
      // together, as energy times yield: 0.5 MeV at 2E-4 adds 1E-4 MeV.
      if (e.yield.value < kEmissionYieldCut) {
        ++left_out;
        left_out_energy += e.energy_mev.value * e.yield.value;
      } else {
        kept.push_back(&e);
      }
    }
    // The sort is stable, so lines of equal yield stay in the table's order.
    std::stable_sort(kept.begin(), kept.end(), [](const EmissionLine* a, const EmissionLine* b) {
      return a->yield.value > b->yield.value;
    });
    for (const EmissionLine* e : kept) {
      std::string line = PadTo(indent + KindLabel(kind), kEmissionEnergyColumn);
      // The two blanks go in after the padding, so a field that overruns its column still stays
      // apart from the next one.
      line = PadTo(line + "  " + e->energy_mev.text, kEmissionYieldColumn);
      body.push_back(line + "  " + e->yield.text);
    }
  }
  for (const EmissionKind& kind : kSummedKinds) {
    std::size_t count = 0;
    double energy = 0;
    for (const EmissionLine& e : emissions->lines) {
      if (e.radiation != kind.code) continue;
      ++count;
      energy += e.energy_mev.value * e.yield.value;
    }
    // A kind the nuclide does not emit gets no line, rather than a zero.
    if (count == 0) continue;
    std::string line = PadTo(indent + KindLabel(kind), kEmissionEnergyColumn);
    body.push_back(line + "  " + std::to_string(count) + (count == 1 ? " line" : " lines") +
                   ", energy per decay " + EnergyPerDecayText(energy) + " MeV");
  }
  std::vector<std::string> lines;
  lines.push_back(indent + "Emission lines with a yield of at least " +
                  std::string(kEmissionYieldCutText) + " per decay");
  lines.push_back(indent + "Left out: " + std::to_string(left_out) + " weaker " +
                  (left_out == 1 ? "line" : "lines") + ", together " +
                  EnergyPerDecayText(left_out_energy) + " MeV per decay");
  lines.push_back(PadTo(PadTo(indent + "Radiation", kEmissionEnergyColumn) + "  Energy (MeV)",
                        kEmissionYieldColumn) +
                  "  Yield (per decay)");
  lines.insert(lines.end(), body.begin(), body.end());
  for (const std::string& line : lines) {
    if (line.size() > kEmissionLineWidth || line.find('|') != std::string::npos) {
      throw std::logic_error("an emission line of " + emissions->nuclide + " does not fit");
    }
  }
  return lines;
}

}  // namespace radikon::sample
