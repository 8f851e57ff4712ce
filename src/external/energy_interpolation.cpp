#include "external/energy_interpolation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace radikon::external {

std::optional<double> InterpolateLogLog(std::span<const double> energies_mev,
                                        std::span<const double> values, double energy_mev) {
  if (!(energy_mev >= energies_mev.front())) return std::nullopt;  // also NaN
  // The pair of points around the energy; above the last energy, the last pair.
  const auto upper = std::upper_bound(energies_mev.begin(), energies_mev.end(), energy_mev);
  std::size_t hi = static_cast<std::size_t>(upper - energies_mev.begin());
  if (hi >= energies_mev.size()) hi = energies_mev.size() - 1;
  const std::size_t lo = hi - 1;
  const double e0 = energies_mev[lo], e1 = energies_mev[hi];
  const double v0 = values[lo], v1 = values[hi];
  if (energy_mev == e0) return v0;
  if (energy_mev == e1) return v1;
  if (v0 <= 0 || v1 <= 0) {
    const double linear = v0 + (v1 - v0) * (energy_mev - e0) / (e1 - e0);
    return std::max(0.0, linear);
  }
  const double slope = std::log(v1 / v0) / std::log(e1 / e0);
  return v0 * std::exp(slope * std::log(energy_mev / e0));
}

}  // namespace radikon::external
