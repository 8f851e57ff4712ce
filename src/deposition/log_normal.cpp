#include "deposition/log_normal.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "deposition/monotone_cubic.h"

namespace radikon {

namespace {

constexpr int kPoints = 500;
constexpr double kDensityLimit = 1.0E-4;
// Far beyond what any sensible aerosol needs (AMAD 1 um, S_g 2.5 stops at k = 44).
constexpr long kMaxBoundSteps = 1000000;

}  // namespace

double LogNormalDensity(double d, double amad, double sg) {
  const double z = (std::log(d) - std::log(amad)) / std::log(sg);
  return std::exp(-z * z / 2.0) * 0.3989422804 / (std::log(sg) * d);
}

bool IsValidLogNormal(double amad, double sg) {
  return amad > 0 && sg > 1 && std::isfinite(amad) && std::isfinite(sg) &&
         LogNormalBounds(amad, sg).has_value();
}

std::optional<IntegrationBounds> LogNormalBounds(double amad, double sg) {
  if (!(amad > 0) || !(sg > 1)) return std::nullopt;
  IntegrationBounds b;
  long k = 10;
  do {
    if (++k > kMaxBoundSteps) return std::nullopt;
    b.lo = amad / (sg * static_cast<double>(k));
  } while (!(LogNormalDensity(b.lo, amad, sg) <= kDensityLimit));
  k = 4;
  do {
    if (++k > kMaxBoundSteps) return std::nullopt;
    b.hi = static_cast<double>(k) * amad * sg;
  } while (!(LogNormalDensity(b.hi, amad, sg) <= kDensityLimit));
  if (!std::isfinite(b.lo) || !std::isfinite(b.hi) || !(b.hi > b.lo)) return std::nullopt;
  return b;
}

namespace {

// The 500 integration points (built by repeated addition) and the density at each: the same
// for every region and age of one aerosol, so they are formed once.
struct IntegrationPoints {
  std::vector<double> x;
  std::vector<double> density;
};

IntegrationPoints MakePoints(double amad, double sg, const IntegrationBounds& bounds) {
  IntegrationPoints p;
  p.x.resize(kPoints);
  p.density.resize(kPoints);
  const double step = (bounds.hi - bounds.lo) / (kPoints - 1);
  p.x[0] = bounds.lo;
  for (std::size_t i = 1; i < p.x.size(); ++i) p.x[i] = p.x[i - 1] + step;
  for (std::size_t i = 0; i < p.x.size(); ++i) p.density[i] = LogNormalDensity(p.x[i], amad, sg);
  return p;
}

double Integrate(std::span<const double> diameters, std::span<const double> fractions,
                 const IntegrationPoints& p) {
  const std::size_t n = diameters.size();
  std::vector<double> slopes(n);
  SetMonotoneSlopes(diameters, fractions, slopes);
  std::vector<double> v(kPoints);
  EvalMonotoneCubic(diameters, fractions, slopes, p.x, v, true);
  // Beyond the last grid diameter the fraction stays at its last tabulated value.
  std::vector<double> w(kPoints);
  for (std::size_t i = 0; i < p.x.size(); ++i) {
    const double f = p.x[i] <= diameters[n - 1] ? v[i] : fractions[n - 1];
    w[i] = p.density[i] * f;
  }
  std::vector<double> w_slopes(kPoints);
  SetMonotoneSlopes(p.x, w, w_slopes);
  return IntegrateMonotoneCubic(p.x, w, w_slopes, 1, kPoints);
}

}  // namespace

double LogNormalDensityIntegral(double amad, double sg, const IntegrationBounds& bounds) {
  const IntegrationPoints p = MakePoints(amad, sg, bounds);
  std::vector<double> slopes(kPoints);
  SetMonotoneSlopes(p.x, p.density, slopes);
  return IntegrateMonotoneCubic(p.x, p.density, slopes, 1, kPoints);
}

namespace {

std::string Percent(double fraction) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g %%", 100 * fraction);
  return text;
}

}  // namespace

std::string LogNormalRefusal(double amad, double sg, const IntegrationBounds& bounds) {
  const double integral = LogNormalDensityIntegral(amad, sg, bounds);
  if (std::abs(integral - 1) <= kRefusedResolution) return {};
  // Short enough for a dialog row inside 80 columns, from column 6.
  std::string why = "Integration counts ";
  why += Percent(integral);
  why += " of this aerosol";
  why += sg < 1.5 ? "; use Mono dispersed, AD = AMAD!" : ", too wide to integrate!";
  return why;
}

std::string LogNormalResolutionWarning(double amad, double sg, const IntegrationBounds& bounds) {
  const double integral = LogNormalDensityIntegral(amad, sg, bounds);
  const double off = std::abs(integral - 1);
  if (off <= kWarnedResolution || off > kRefusedResolution) return {};
  std::string warning = "Warning: the 500-size integration counts ";
  warning += Percent(integral);
  warning += " of this aerosol; its doses are off as much.";
  return warning;
}

double LogNormalDeposition(std::span<const double> diameters, std::span<const double> fractions,
                           double amad, double sg, const IntegrationBounds& bounds) {
  return Integrate(diameters, fractions, MakePoints(amad, sg, bounds));
}

DepositionFractions LogNormalDepositionFractions(const DepositionTable& table, double amad,
                                                 double sg, const IntegrationBounds& bounds) {
  const IntegrationPoints points = MakePoints(amad, sg, bounds);
  DepositionFractions dep{};
  for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
    for (std::size_t r = 0; r < kRegionCount; ++r) {
      dep[r][a] = Integrate(table.diameter, table.fraction[a][r], points);
    }
  }
  return dep;
}

double CunninghamFactor(double d) {
  // 0.0683 um is the mean free path of air molecules, and 8.0527 = 0.55 / 0.0683; d must be in
  // the same unit, micrometres.
  return 1 + 0.0683 * (2.514 + 0.8 * std::exp(-8.0527 * d)) / d;
}

double AerodynamicDiameter(double dp, double rho, double chi) {
  if (!(dp > 0)) return dp;
  double da = dp;
  // The sequence settles within a few steps, rising when rho > chi and falling when rho < chi;
  // it stops on a change below one part in a million of the value, whichever way it goes.
  for (int step = 0; step < 100; ++step) {
    const double next = dp * std::sqrt(rho * CunninghamFactor(dp) / (chi * CunninghamFactor(da)));
    const bool settled = std::abs(next - da) < 1.0E-6 * da;
    da = next;
    if (settled) break;
  }
  return da;
}

}  // namespace radikon
