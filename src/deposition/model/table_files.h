#pragma once

// Text of the two deposition tables the program reads from DATA/: RADIKON.DEP (mono-dispersed
// particles on a diameter grid) and ICRP66.TXT (ICRP 66 default aerosols by AMAD), computed with
// the model for the six reference age groups.

#include <string>
#include <vector>

#include "deposition/deposition_table.h"
#include "deposition/model/icrp66_model.h"

namespace radikon::deposition_model {

// The 50 aerodynamic diameters of RADIKON.DEP, from 2E-5 to 300 um, not evenly spaced.
//
// The program reads the table two ways. Mono-dispersed lookups interpolate ln(fraction) over
// ln(diameter) for diameters users enter, 0.001 to 20 um; 41 of the 50 points lie there, closest
// where the fractions bend, so that every fraction of 1 % or more is within 2 % of the model
// (tests/deposition/model/deposition_grid_test.cpp measures it). The model itself jumps in two
// places, which a smooth interpolant cannot follow and the grid brackets tightly: the slip
// correction's small-particle adjustment stops abruptly at 0.002 um, so the fractions jump at
// AD 0.002 um (by up to 6.4 %, impaction and sedimentation) and at AD 0.0038409 um, whose
// thermodynamic diameter is 0.002 um (by up to 7 %, diffusion; up to AD 0.00398 um the
// thermodynamic diameter stays at 0.002 um, since no smaller one has that aerodynamic
// diameter).
//
// The log-normal integration interpolates the linear table at 500 points from lo = AMAD /
// (k S_g), k >= 11, to hi = k AMAD S_g, k >= 5, each pushed out until the density falls to 1E-4
// per um: for AMADs of 0.001 to 20 um with S_g 1.5 to 3 that is 6E-7 to 300 um. Below the first
// point the interpolant's first piece is extended (0.02 % of the activity of the finest
// aerosol lies below 2E-5 um, where the fractions are nearly flat) and above 300 um it holds the
// last value, so five points below 0.001 um and four above 20 um are enough.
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
