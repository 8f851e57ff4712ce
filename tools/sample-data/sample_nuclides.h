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
  const DecayNuclide* decay = nullptr;  // its row of ICRP 107
  std::string name;                     // "Cs-137"
  std::string key;                      // element key: "Cs", "H-"
  double half_life_seconds = 0;
  const ElementChemistry* chemistry = nullptr;  // nullptr: external and decay data only
  bool high_let = false;                        // an alpha emitter: two LET rows in 30-day data
  // A nuclide of ICRP 107 outside the 250 with coefficient tables: its decay summary and the
  // computed external tables only (the index points to no other data).
  bool decay_only = false;

  bool ExternalOnly() const { return chemistry == nullptr; }
  int F1Count() const;         // ingestion f1 values (0: external only)
  int InhalationSets() const;  // three per inhaled chemical form
  int VaporForms() const;
};

// The nuclides of the sample data set in index order (blank-padded names in byte order): every
// nuclide of ICRP 107. The 250 of kSampleNames have coefficient tables (together they cover
// every element that has data); the others are decay_only.
const std::vector<SampleNuclide>& SampleNuclides();

// What the illustrative dose model takes from the decay data, per decay of the nuclide.
struct Emissions {
  double alpha = 0;     // MeV: alpha particles, and the fragments of spontaneous fission
  double electron = 0;  // MeV: beta particles, conversion and Auger electrons
  double photon = 0;    // MeV: gamma and X rays
  // How far the photons get through tissue and soil, as the energy of one photon that would go
  // as far, MeV (0 without photons). See EmissionsOf.
  double photon_effective_mev = 0;
};
Emissions EmissionsOf(const DecayNuclide& nuclide);

}  // namespace radikon::sample
