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
    for (std::size_t t = 0; t < kTissueCount; ++t) {
      const auto coefficient =
          InterpolateLogLog(table.energies_mev, matrix[t], line.energy_mev.value);
      if (!coefficient) break;  // below the table: the same for every tissue
      sum[t] += line.yield.value * *coefficient;
    }
  }
  return sum;
}

}  // namespace radikon::external
