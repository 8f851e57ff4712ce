/*
 * Turns the electrons of a nuclide into photon doses per tissue. The intensity of one electron is
 * read from the table, integrated over photon energy with the photon coefficients, and tabulated
 * over electron energy as a kernel. A spectrum is then folded with that kernel alone, so
 * MakeBremsstrahlungKernel has to run before KernelAt or BremsstrahlungOfSpectrum. No state is
 * kept between calls.
 */
#include "external/bremsstrahlung.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "external/energy_interpolation.h"

namespace radikon::external {
namespace {

// The kernel's grid: from the photon table's lowest energy (no electron below it gives a photon
// that counts) to 20 MeV, 50 points per decade.
constexpr double kKernelTopMev = 20.0;
constexpr double kKernelPointsPerDecade = 50.0;
// Points of the integral over ln k for one electron.
constexpr int kPhotonSteps = 200;

// S of one row at the fraction u.
double RowAt(const BremsstrahlungTable& table, const std::vector<double>& row, double u) {
  // The first fraction has to be at or below u, since lo is hi - 1. The two returns for large u
  // keep hi inside the row. Past a last fraction of 0.95, u = 0.975 gives half the last value.
  const std::vector<double>& kt = table.fractions;
  if (u >= 1) return 0;
  if (u >= kt.back()) return row.back() * (1 - u) / (1 - kt.back());
  const auto upper = std::upper_bound(kt.begin(), kt.end(), u);
  const std::size_t hi = static_cast<std::size_t>(upper - kt.begin());
  const std::size_t lo = hi - 1;
  return row[lo] + (row[hi] - row[lo]) * (u - kt[lo]) / (kt[hi] - kt[lo]);
}

// The bracket depends only on k, so one search serves all tissues; below the table the values stay
// zero.
TissueValues PhotonCoefficientsAt(const SingleEnergyTable& table, Geometry geometry, double k) {
  TissueValues c{};
  const auto at = BracketOf(table.energies_mev, k);
  if (!at) return c;
  const CoefficientMatrix& matrix = table.Of(geometry);
  for (std::size_t t = 0; t < kTissueCount; ++t) {
    c[t] = InterpolateLogLog(table.energies_mev, matrix[t], *at);
  }
  return c;
}

}  // namespace

double BremsstrahlungIntensity(const BremsstrahlungTable& table, double electron_mev,
                               double fraction) {
  // Written as negated comparisons so that NaN also gives 0.
  if (!(electron_mev > 0) || !(fraction >= 0)) return 0;
  const double kev = electron_mev * 1000;
  const std::vector<double>& t = table.electron_kev;
  double s;
  if (kev <= t.front()) {
    s = RowAt(table, table.s.front(), fraction);
  } else if (kev >= t.back()) {
    s = RowAt(table, table.s.back(), fraction);
  } else {
    const auto upper = std::upper_bound(t.begin(), t.end(), kev);
    const std::size_t hi = static_cast<std::size_t>(upper - t.begin());
    const std::size_t lo = hi - 1;
    // The weight is linear in log energy: between rows at 100 and 1000 keV, 316 keV gives w of
    // about 0.5.
    const double w = std::log(kev / t[lo]) / std::log(t[hi] / t[lo]);
    s = (1 - w) * RowAt(table, table.s[lo], fraction) + w * RowAt(table, table.s[hi], fraction);
  }
  return 0.01 * electron_mev * s;
}

TissueValues BremsstrahlungOfElectron(const SingleEnergyTable& table, Geometry geometry,
                                      double electron_mev) {
  TissueValues sum{};
  const double lowest = table.energies_mev.front();
  // At or below the lowest photon energy there is no range to integrate.
  if (!(electron_mev > lowest)) return sum;
  const BremsstrahlungTable& brems = table.BremsOf(geometry);
  // dN = (k dN/dk) d(ln k): the trapezoidal rule on equal steps of ln k.
  const double from = std::log(lowest), to = std::log(electron_mev);
  const double step = (to - from) / kPhotonSteps;
  for (int i = 0; i <= kPhotonSteps; ++i) {
    // The last point is set, not computed, so that rounding cannot move k off the electron's
    // energy; its fraction is then exactly 1 and its intensity 0.
    const double k = i == kPhotonSteps ? electron_mev : std::exp(from + step * i);
    const double weight = (i == 0 || i == kPhotonSteps ? 0.5 : 1.0) * step;
    const double photons = BremsstrahlungIntensity(brems, electron_mev, k / electron_mev) * weight;
    if (photons == 0) continue;
    const TissueValues c = PhotonCoefficientsAt(table, geometry, k);
    for (std::size_t t = 0; t < kTissueCount; ++t) sum[t] += photons * c[t];
  }
  return sum;
}

BremsstrahlungKernel MakeBremsstrahlungKernel(const SingleEnergyTable& table, Geometry geometry) {
  BremsstrahlungKernel kernel;
  kernel.geometry = geometry;
  const double lowest = table.energies_mev.front();
  // Rounded up, so the spacing is never coarser than asked for: from 0.01 MeV, log10(2000) × 50 =
  // 165.05 gives 166 intervals and 167 points.
  const int points =
      static_cast<int>(std::ceil(std::log10(kKernelTopMev / lowest) * kKernelPointsPerDecade));
  for (int i = 0; i <= points; ++i) {
    // At i = 0 this is exactly the lowest energy, whose entry is all zeros; KernelAt meets that
    // zero in its first interval.
    const double e = lowest * std::pow(kKernelTopMev / lowest, static_cast<double>(i) / points);
    kernel.electron_mev.push_back(e);
    kernel.per_electron.push_back(BremsstrahlungOfElectron(table, geometry, e));
  }
  return kernel;
}

TissueValues KernelAt(const BremsstrahlungKernel& kernel, double electron_mev) {
  TissueValues out{};
  const std::vector<double>& e = kernel.electron_mev;
  // The size test comes first because a default-made kernel has no front element.
  if (e.size() < 2 || !(electron_mev > e.front())) return out;
  const auto upper = std::upper_bound(e.begin(), e.end(), electron_mev);
  std::size_t hi = static_cast<std::size_t>(upper - e.begin());
  // Above the grid the last pair is kept, and the formulas below extrapolate from it.
  if (hi >= e.size()) hi = e.size() - 1;
  const std::size_t lo = hi - 1;
  for (std::size_t t = 0; t < kTissueCount; ++t) {
    const double v0 = kernel.per_electron[lo][t], v1 = kernel.per_electron[hi][t];
    // A zero has no logarithm, so such a pair is joined linearly and kept from going negative.
    if (v0 <= 0 || v1 <= 0) {
      const double linear = v0 + (v1 - v0) * (electron_mev - e[lo]) / (e[hi] - e[lo]);
      out[t] = std::max(0.0, linear);
    } else {
      // A power law through both points: values 1 and 4 at 1 and 2 MeV give 2.25 at 1.5 MeV.
      out[t] = v0 * std::exp(std::log(v1 / v0) * std::log(electron_mev / e[lo]) /
                             std::log(e[hi] / e[lo]));
    }
  }
  return out;
}

TissueValues BremsstrahlungOfSpectrum(const BremsstrahlungKernel& kernel,
                                      const BetaSpectrum& spectrum, double scale) {
  TissueValues sum{};
  const std::vector<SpectrumPoint>& p = spectrum.points;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    const double width = p[i + 1].energy_mev - p[i].energy_mev;
    // Points that share an energy span no area and are skipped; fewer than two points leave the
    // sum at zero.
    if (!(width > 0)) continue;
    const TissueValues k0 = KernelAt(kernel, p[i].energy_mev);
    const TissueValues k1 = KernelAt(kernel, p[i + 1].energy_mev);
    for (std::size_t t = 0; t < kTissueCount; ++t) {
      sum[t] += 0.5 * width * (p[i].per_mev * k0[t] + p[i + 1].per_mev * k1[t]) * scale;
    }
  }
  return sum;
}

}  // namespace radikon::external
