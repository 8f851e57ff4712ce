#include "external/photon_coefficients.h"

#include <cstddef>

#include "external/energy_interpolation.h"

namespace radikon::external {

bool IsSummedPhoton(std::string_view radiation) {
  return radiation == "G" || radiation == "X" || radiation == "AQ";
}

TissueValues PhotonCoefficients(const NuclideEmissions& emissions, const SingleEnergyTable& table,
                                Geometry geometry) {
  TissueValues sum{};
  const CoefficientMatrix& matrix = table.Of(geometry);
  for (const EmissionLine& line : emissions.lines) {
    if (!IsSummedPhoton(line.radiation)) continue;
    // Where the line lies on the energy axis is the same for every tissue.
    const auto at = BracketOf(table.energies_mev, line.energy_mev.value);
    if (!at) continue;  // below the table
    for (std::size_t t = 0; t < kTissueCount; ++t) {
      sum[t] += line.yield.value * InterpolateLogLog(table.energies_mev, matrix[t], *at);
    }
  }
  return sum;
}

}  // namespace radikon::external
