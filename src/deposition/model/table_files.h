#pragma once

// Text of the two deposition tables the program reads from DATA/: RADIKON.DEP (mono-dispersed
// particles on a diameter grid) and ICRP66.TXT (ICRP 66 default aerosols by AMAD), computed with
// the model for the six reference age groups.

#include <string>
#include <vector>

#include "deposition/deposition_table.h"
#include "deposition/model/icrp66_model.h"

namespace radikon::deposition_model {

// The 50 aerodynamic diameters of RADIKON.DEP: log-spaced from 1E-6 to 400 um.
//
// The program integrates a user's log-normal aerosol over lo = AMAD / (k S_g), k >= 11, up to
// hi = k AMAD S_g, k >= 5, each pushed out until the density falls to 1E-4 per um. For AMADs from
// 0.001 to 20 um with S_g up to 2.5 that is 2.5E-6 to 250 um (S_g 3.5: 2E-7 to 350 um). Below
// the grid the interpolant's first piece is extended and above it the last fraction is held, so
// the grid is made to cover the whole range instead: 1E-6 um at the bottom and 400 um at the top.
// Diameters far below 0.001 um or above 100 um are outside the physics the model was fitted to;
// there the model only supplies smooth limits (deposition tends to total in the nose at the fine
// end; above 100 um the inhalability is held at its 100 um value).
Grid DepositionGrid();

// Values below this are written as 0 (the program's loaders turn 0 into their floor of 1E-15 or
// 1E-25), so that a log-log interpolation never meets an underflowing tail below that floor.
inline constexpr double kSmallestWrittenFraction = 1e-15;

// RADIKON.DEP: 66 records of 510 bytes ending in CR LF.
std::string DepositionFileText(const Grid& grid, const Particle& particle = {});

// The AMAD values of ICRP66.TXT, 0.001 to 20 um.
std::vector<double> Icrp66Amads();

// ICRP66.TXT: 70 lines ending in CR LF.
std::string Icrp66FileText(const std::vector<double>& amads, const Particle& particle = {});

}  // namespace radikon::deposition_model
