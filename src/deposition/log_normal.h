#pragma once

#include <optional>
#include <span>
#include <string>

#include "deposition/deposition_table.h"

namespace radikon {

// Activity density of a log-normal aerosol per micrometre at diameter d (um).
double LogNormalDensity(double d, double amad, double sg);

struct IntegrationBounds {
  double lo = 0;
  double hi = 0;
};

// The integration limits: lo = AMAD / (S_g k) for k = 11, 12, ... and hi = k AMAD S_g for
// k = 5, 6, ..., each the first where the density has fallen to 1E-4 or below. Needs AMAD > 0
// and S_g > 1; empty when the density does not fall that far within a million steps (an
// aerosol too wide or too fine to integrate), so that no input makes the search run for ever.
std::optional<IntegrationBounds> LogNormalBounds(double amad, double sg);

// The density itself integrated by the same rule as the deposition (500 points from lo to hi,
// the monotone cubic): nearly 1 for ordinary aerosols, far from it for very narrow ones (the
// points miss the peak) and for very wide ones at small AMADs.
double LogNormalDensityIntegral(double amad, double sg, const IntegrationBounds& bounds);

// How well the 500 points resolve an aerosol: beyond kRefusedResolution from 1 its doses would
// be wrong by as much, and it is refused; beyond kWarnedResolution the report says so.
inline constexpr double kRefusedResolution = 0.05;
inline constexpr double kWarnedResolution = 0.01;

// Why the 500-point rule cannot resolve the aerosol (more than kRefusedResolution off), in words
// for the user, or empty. Needs valid bounds.
std::string LogNormalRefusal(double amad, double sg, const IntegrationBounds& bounds);

// A warning when the rule is more than kWarnedResolution (and at most kRefusedResolution) off,
// or empty.
std::string LogNormalResolutionWarning(double amad, double sg, const IntegrationBounds& bounds);

// True when AMAD and S_g describe an aerosol the program can integrate.
bool IsValidLogNormal(double amad, double sg);

// Deposited fraction of one region and age: the tabulated fractions interpolated at 500 equally
// spaced diameters from lo to hi (the fraction at the last grid diameter beyond it), weighted by
// the density and integrated with the monotone cubic. Not divided by the density's integral.
double LogNormalDeposition(std::span<const double> diameters, std::span<const double> fractions,
                           double amad, double sg, const IntegrationBounds& bounds);

DepositionFractions LogNormalDepositionFractions(const DepositionTable& table, double amad,
                                                 double sg, const IntegrationBounds& bounds);

// Cunningham slip correction in air for a particle of diameter d (um, positive): 1.17 at 1 um,
// 2.96 at 0.1 um.
double CunninghamFactor(double d);

// Aerodynamic diameter of a particle of physical diameter dp (um), density rho (g/cm3) and
// dynamic shape factor chi: the da with da^2 C(da) = dp^2 C(dp) rho / chi, by fixed-point
// iteration until a step changes the value by less than 1E-6 of it (100 steps at most).
// A diameter of 0 or less has no aerodynamic counterpart and is returned unchanged.
double AerodynamicDiameter(double dp, double rho, double chi);

}  // namespace radikon
