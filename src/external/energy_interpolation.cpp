/*
 * Finds the pair of table energies around an energy, then interpolates a row there; callers with
 * many rows reuse one bracket.
 */
#include "external/energy_interpolation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace radikon::external {

std::optional<EnergyBracket> BracketOf(std::span<const double> energies_mev, double energy_mev) {
  if (!(energy_mev >= energies_mev.front())) return std::nullopt;  // also NaN
  // The pair of points around the energy; above the last energy, the last pair.
  const auto upper = std::upper_bound(energies_mev.begin(), energies_mev.end(), energy_mev);
  // upper_bound looks for a strictly greater energy: with 1, 2, 3 MeV, 2 gives the pair (2, 3),
  // while 3 runs off the end and is set back to the same pair.
  std::size_t hi = static_cast<std::size_t>(upper - energies_mev.begin());
  if (hi >= energies_mev.size()) hi = energies_mev.size() - 1;
  return EnergyBracket{hi - 1, hi, energy_mev};
}

double InterpolateLogLog(std::span<const double> energies_mev, std::span<const double> values,
                         const EnergyBracket& at) {
  const double e0 = energies_mev[at.lo], e1 = energies_mev[at.hi];
  const double v0 = values[at.lo], v1 = values[at.hi];
  // An inner table energy arrives as lo and the last one as hi, so both are tested to return the
  // stored value without rounding.
  if (at.energy_mev == e0) return v0;
  if (at.energy_mev == e1) return v1;
  if (v0 <= 0 || v1 <= 0) {
    const double linear = v0 + (v1 - v0) * (at.energy_mev - e0) / (e1 - e0);
    return std::max(0.0, linear);
  }
  // The slope is the exponent of a power law through both points.
  const double slope = std::log(v1 / v0) / std::log(e1 / e0);
  return v0 * std::exp(slope * std::log(at.energy_mev / e0));
}

std::optional<double> InterpolateLogLog(std::span<const double> energies_mev,
                                        std::span<const double> values, double energy_mev) {
  const auto at = BracketOf(energies_mev, energy_mev);
  if (!at) return std::nullopt;
  return InterpolateLogLog(energies_mev, values, *at);
}

}  // namespace radikon::external
