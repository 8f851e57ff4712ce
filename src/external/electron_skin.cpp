/*
 * Sums the skin dose of electrons from discrete lines and from a continuous spectrum, both read
 * through the same log-log table lookup.
 */
#include "external/electron_skin.h"

#include <cstddef>

#include "external/energy_interpolation.h"

namespace radikon::external {

// Beta lines must stay out of this test, or they would count twice beside their spectrum.
bool IsSummedElectron(std::string_view radiation) {
  return radiation == "IE" || radiation == "AE";
}

double ElectronSkinAt(const ElectronSkinTable& table, double energy_mev) {
  // The lookup has no value below the first energy, which becomes a dose of 0.
  return InterpolateLogLog(table.energies_mev, table.values, energy_mev).value_or(0.0);
}

double ElectronSkinDose(const NuclideEmissions& emissions, const BetaSpectrum* spectrum,
                        double spectrum_scale, const ElectronSkinTable& table) {
  double sum = 0;
  for (const EmissionLine& line : emissions.lines) {
    if (!IsSummedElectron(line.radiation)) continue;
    sum += line.yield.value * ElectronSkinAt(table, line.energy_mev.value);
  }
  // Without a spectrum the lines alone make the dose.
  if (spectrum == nullptr) return sum;
  const auto& p = spectrum->points;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    const double width = p[i + 1].energy_mev - p[i].energy_mev;
    if (!(width > 0)) continue;
    sum += 0.5 * width * spectrum_scale *
           (p[i].per_mev * ElectronSkinAt(table, p[i].energy_mev) +
            p[i + 1].per_mev * ElectronSkinAt(table, p[i + 1].energy_mev));
  }
  return sum;
}

}  // namespace radikon::external
