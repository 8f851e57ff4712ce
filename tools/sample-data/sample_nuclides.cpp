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
  const std::string text(nuclide.HalfLife);
  const double value = std::stod(text);
  const std::string_view unit = nuclide.HalfLifeUnit;
  if (unit == "s") return value;
  if (unit == "m") return value * 60.0;
  if (unit == "h") return value * 3600.0;
  if (unit == "d") return value * 86400.0;
  if (unit == "y") return value * 365.25 * 86400.0;
  throw std::logic_error("unknown half-life unit of " + std::string(nuclide.Name));
}

Emissions EmissionsOf(const DecayNuclide& nuclide) {
  Emissions e;
  bool listed_alpha = false, listed_beta = false;
  for (const Radiation& r : nuclide.Radiations) {
    const double energy = r.EnergyMeV * r.Yield;
    switch (r.Type) {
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
        e.photon_lines.emplace_back(r.EnergyMeV, r.Yield);
        break;
    }
  }
  for (const DecayMode& mode : nuclide.Modes) {
    if (mode.Mode == "A") {
      if (!listed_alpha) e.alpha += 5.5 * mode.Fraction;
      // Conversion and Auger electrons of the daughter's excited states: a little low-LET
      // energy in every alpha decay.
      e.electron += 0.01 * mode.Fraction;
    }
    if (mode.Mode == "B-" && !listed_beta) e.electron += 0.3 * mode.Fraction;
    if (mode.Mode == "B+") {
      if (!listed_beta) e.electron += 0.25 * mode.Fraction;
      e.photon += 2 * 0.511 * mode.Fraction;
      e.photon_lines.emplace_back(0.511, 2 * mode.Fraction);
    }
    if (mode.Mode == "EC" || mode.Mode == "IT") e.electron += 0.005 * mode.Fraction;
    // Fission fragments deposit their energy like alpha particles (high LET).
    if (mode.Mode == "SF") e.alpha += 180.0 * mode.Fraction;
  }
  return e;
}

namespace {

bool EmitsAlpha(const DecayNuclide& nuclide) {
  for (const DecayMode& mode : nuclide.Modes) {
    if (mode.Mode == "A" && mode.Fraction > 0) return true;
  }
  for (const Radiation& r : nuclide.Radiations) {
    if (r.Type == RadiationType::kAlpha) return true;
  }
  return false;
}

std::vector<SampleNuclide> MakeNuclides() {
  std::vector<SampleNuclide> list;
  for (const DecayNuclide& d : SampleDecayData()) {
    SampleNuclide n;
    n.decay = &d;
    n.name = std::string(d.Name);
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
