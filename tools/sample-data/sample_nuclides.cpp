#include "sample-data/sample_nuclides.h"

#include <charconv>
#include <stdexcept>

namespace radikon::sample {

int SampleNuclide::F1Count() const {
  return chemistry ? static_cast<int>(chemistry->ingested.size()) : 0;
}

int SampleNuclide::InhalationSets() const {
  return chemistry ? 3 * static_cast<int>(chemistry->inhaled.size()) : 0;
}

int SampleNuclide::VaporForms() const {
  return chemistry ? static_cast<int>(chemistry->vapors.size()) : 0;
}

double HalfLifeSeconds(const DecayNuclide& nuclide) {
  const std::string text(nuclide.half_life);
  const double value = std::stod(text);
  const std::string_view unit = nuclide.half_life_unit;
  if (unit == "s") return value;
  if (unit == "m") return value * 60.0;
  if (unit == "h") return value * 3600.0;
  if (unit == "d") return value * 86400.0;
  if (unit == "y") return value * 365.25 * 86400.0;
  throw std::logic_error("unknown half-life unit of " + std::string(nuclide.name));
}

Emissions EmissionsOf(const DecayNuclide& nuclide) {
  Emissions e;
  bool listed_alpha = false, listed_beta = false;
  for (const Radiation& r : nuclide.radiations) {
    const double energy = r.energy_mev * r.yield;
    switch (r.type) {
      case RadiationType::kAlpha:
        e.alpha += energy;
        listed_alpha = true;
        break;
      case RadiationType::kBetaMinus:
      case RadiationType::kBetaPlus:
        e.electron += energy;
        listed_beta = true;
        break;
      case RadiationType::kElectron:
        e.electron += energy;
        break;
      case RadiationType::kGamma:
      case RadiationType::kXRay:
        e.photon += energy;
        e.photon_lines.emplace_back(r.energy_mev, r.yield);
        break;
    }
  }
  for (const DecayMode& mode : nuclide.modes) {
    if (mode.mode == "A") {
      if (!listed_alpha) e.alpha += 5.5 * mode.fraction;
      // Conversion and Auger electrons of the daughter's excited states: a little low-LET
      // energy in every alpha decay.
      e.electron += 0.01 * mode.fraction;
    }
    if (mode.mode == "B-" && !listed_beta) e.electron += 0.3 * mode.fraction;
    if (mode.mode == "B+") {
      if (!listed_beta) e.electron += 0.25 * mode.fraction;
      e.photon += 2 * 0.511 * mode.fraction;
      e.photon_lines.emplace_back(0.511, 2 * mode.fraction);
    }
    if (mode.mode == "EC" || mode.mode == "IT") e.electron += 0.005 * mode.fraction;
    // Fission fragments deposit their energy like alpha particles (high LET).
    if (mode.mode == "SF") e.alpha += 180.0 * mode.fraction;
  }
  return e;
}

namespace {

bool EmitsAlpha(const DecayNuclide& nuclide) {
  for (const DecayMode& mode : nuclide.modes) {
    if (mode.mode == "A" && mode.fraction > 0) return true;
  }
  for (const Radiation& r : nuclide.radiations) {
    if (r.type == RadiationType::kAlpha) return true;
  }
  return false;
}

std::vector<SampleNuclide> MakeNuclides() {
  std::vector<SampleNuclide> list;
  for (const DecayNuclide& d : SampleDecayData()) {
    SampleNuclide n;
    n.decay = &d;
    n.name = std::string(d.name);
    n.key = n.name.substr(0, 2);
    n.half_life_seconds = HalfLifeSeconds(d);
    n.chemistry =
        n.half_life_seconds < kShortestInternalHalfLifeSeconds ? nullptr : ChemistryOf(n.key);
    n.high_let = n.chemistry != nullptr && EmitsAlpha(d);
    list.push_back(std::move(n));
  }
  return list;
}

}  // namespace

const std::vector<SampleNuclide>& SampleNuclides() {
  static const std::vector<SampleNuclide> list = MakeNuclides();
  return list;
}

}  // namespace radikon::sample
