#pragma once

#include <string_view>

#include "external/single_energy_table.h"
#include "model/icrp107_emissions.h"

namespace radikon::external {

// True for the emission kinds whose lines are summed as photons: gamma rays ("G"), X rays ("X")
// and annihilation photons ("AQ"). The photons of fission ("PG", "DG") are not.
bool IsSummedPhoton(std::string_view radiation);

// A nuclide's external dose coefficient of every tissue in one geometry: the sum over its photon
// lines of yield per decay times the single-energy coefficient at the line's energy (log-log
// interpolated; lines below 10 keV left out). Sv per (Bq s m^-3), or per (Bq s m^-2) for the
// ground surface.
TissueValues PhotonCoefficients(const NuclideEmissions& emissions, const SingleEnergyTable& table,
                                Geometry geometry);

}  // namespace radikon::external
