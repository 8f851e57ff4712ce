#pragma once

#include <string>
#include <vector>

#include "sample-data/chemistry.h"
#include "sample-data/decay_data.h"

namespace radikon::sample {

// Nuclides with half-lives below this have external data only: they decay before any intake
// pathway matters (Ba-137m, N-16, Po-214, ...).
inline constexpr double kShortestInternalHalfLifeSeconds = 600.0;

// One radionuclide of the sample data set and the kinds of data it has.
struct SampleNuclide {
  const DecayNuclide* decay = nullptr;
  std::string name;  // "Cs-137"
  std::string key;   // element key: "Cs", "H-"
  double half_life_seconds = 0;
  const ElementChemistry* chemistry = nullptr;  // nullptr: external and decay data only
  bool high_let = false;                        // an alpha emitter: two LET rows in 30-day data

  bool ExternalOnly() const { return chemistry == nullptr; }
  int F1Count() const;         // ingestion f1 values (0: external only)
  int InhalationSets() const;  // three per inhaled chemical form
  int VaporForms() const;
};

// The nuclides of the sample data set in index order (blank-padded names in byte order).
const std::vector<SampleNuclide>& SampleNuclides();

// Half-life in seconds from the decay table's text and unit.
double HalfLifeSeconds(const DecayNuclide& nuclide);

// Per-decay energies of the radiation kinds, MeV: alpha particles, electrons (beta particles,
// conversion and Auger electrons) and photons (gamma and X rays, annihilation photons of beta+).
// Where the decay table lists no radiation of a kind that a decay mode must emit, a typical
// energy of that mode stands in (illustrative coefficients only).
struct Emissions {
  double alpha = 0;
  double electron = 0;
  double photon = 0;
  std::vector<std::pair<double, double>> photon_lines;  // energy MeV, yield per decay
};
Emissions EmissionsOf(const DecayNuclide& nuclide);

}  // namespace radikon::sample
