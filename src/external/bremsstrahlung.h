#pragma once

#include <vector>

#include "external/single_energy_table.h"
#include "model/icrp107_beta_spectra.h"

namespace radikon::external {

// Bremsstrahlung of beta particles slowing down in the source medium, as photons of the same
// geometry: the photons an electron of kinetic energy T gives (k dN/dk = 0.01 T S(T, k/T), S from
// the medium's table) weighted with the photon coefficient at k, summed over k from the photon
// table's lowest energy (10 keV) to T. Read so, the tables reproduce the published
// air-submersion values of pure beta emitters (P-32, Sr-90, Y-90, C-14, S-35) within 2 %.
//
// S is interpolated linearly in log T between the table's electron energies (held at the first
// and last row outside them) and linearly in k/T, falling linearly to 0 at k = T beyond the
// last fraction; k dN/dk = 0 at k = T is where a fully stopped electron's spectrum ends.

// The photon intensity k dN/dk (photons per electron) of an electron of `electron_mev` at the
// fraction `fraction` = k/T.
double BremsstrahlungIntensity(const BremsstrahlungTable& table, double electron_mev,
                               double fraction);

// One electron's bremsstrahlung coefficient per tissue in a geometry, in the unit of the photon
// coefficients: Sv per (electron m^-3 s^-1), or per m^-2 for the surface.
TissueValues BremsstrahlungOfElectron(const SingleEnergyTable& table, Geometry geometry,
                                      double electron_mev);

// BremsstrahlungOfElectron worked out once per geometry on a fine grid of electron energies
// (log-spaced, 200 per decade is far finer than the table's), so that a beta spectrum of a
// hundred points costs a hundred interpolations and not a hundred integrals.
struct BremsstrahlungKernel {
  Geometry geometry = Geometry::kAir;
  std::vector<double> electron_mev;  // increasing; the first is the photon table's lowest energy
  std::vector<TissueValues> per_electron;
};

BremsstrahlungKernel MakeBremsstrahlungKernel(const SingleEnergyTable& table, Geometry geometry);

// The kernel at an electron energy: 0 below the grid, log-log between grid points (linear next
// to the zero at the first point), the last point's slope above it.
TissueValues KernelAt(const BremsstrahlungKernel& kernel, double electron_mev);

// A beta spectrum's bremsstrahlung coefficient per tissue: the spectrum (per MeV and decay)
// times `scale`, times the kernel, integrated over the electron energy by the trapezoidal rule
// on the spectrum's own points.
TissueValues BremsstrahlungOfSpectrum(const BremsstrahlungKernel& kernel,
                                      const BetaSpectrum& spectrum, double scale);

}  // namespace radikon::external
