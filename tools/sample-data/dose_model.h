#pragma once

#include <array>
#include <string_view>

#include "sample-data/chemistry.h"
#include "sample-data/sample_nuclides.h"

namespace radikon::sample {

// The illustrative dose model of the sample data set.
//
// It follows activity through a few compartments (stomach, small and large intestine, the
// tissues of the element's chemistry, the bladder, the regions of the respiratory tract),
// counts the decays in each over 50 years (committed) and over 30 days (acute), and turns them
// into organ doses with the nuclide's per-decay energies: alpha and electron energy absorbed
// where it is emitted, a share of the photon energy spread over the body. Age groups differ
// through smaller organs and faster biological turnover. The result has the shape and the
// order of magnitude of real coefficients; it is not a reference value.

inline constexpr int kOrganCount = 33;

// Organ labels in the column order of the region files: the 23 tissues of the effective dose,
// the colon and the heart, then eight airway and lymph-node quantities whose labels hold "-"
// or "AI" (the reports do not print them).
const std::array<std::string_view, kOrganCount>& OrganLabels();

struct OrganDoses {
  std::array<double, kOrganCount> committed{};   // Sv/Bq (alpha energy weighted by 20)
  std::array<double, kOrganCount> acute_low{};   // Gy/Bq in 30 days, electrons and photons
  std::array<double, kOrganCount> acute_high{};  // Gy/Bq in 30 days, alpha particles
};

// The f1 value an age group (0 newborn .. 5 adult) gets for an adults' value: infants absorb
// more from the gut.
double AgeF1(double adult_f1, int age);

// Per Bq ingested with gut-uptake fraction f1 (the age's own).
OrganDoses IngestionDoses(const SampleNuclide& nuclide, double f1, int age);

// Per Bq deposited in source region `region` (0..8: AI, BBE-GEL, BBE-SOL, BBE-SEQ, BBI-GEL,
// BBI-SOL, BBI-SEQ, ET1, ET2) with absorption type `type` (0 F, 1 M, 2 S); f1 is the gut
// uptake of what is swallowed.
OrganDoses RegionDoses(const SampleNuclide& nuclide, int region, int type, double f1, int age);

// Per Bq inhaled as the vapour form.
OrganDoses VaporDoses(const SampleNuclide& nuclide, const VaporForm& form, int age);

}  // namespace radikon::sample
