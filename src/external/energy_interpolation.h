#pragma once

#include <cstddef>
#include <optional>
#include <span>


namespace radikon::external {

// The lowest energy the table covers; photons below it are left out of every sum.
inline constexpr double kLowestEnergyMev = 0.01;

// A coefficient row at `energy_mev`, interpolated linearly in log(energy) and log(coefficient)
// between the two table energies around it (`energies_mev` strictly increasing, at least two,
// as many as `values`). At a table energy it is the table value.
//
// Below the lowest table energy (10 keV for the photons) returns nullopt: the caller leaves
// such photons out. Above the highest (5 MeV for the photons) the line through the last two
// points is extended in log-log: an extrapolation the table itself does not support, used for
// the few lines above 5 MeV.
// Where either of the two values is zero the log-log line does not exist, and the value is
// interpolated (or extended, never below zero) linearly in energy instead.
std::optional<double> InterpolateLogLog(std::span<const double> energies_mev,
                                        std::span<const double> values, double energy_mev);

// The same in two steps, for many rows over one energy axis: where the energy lies (nullopt
// below the first), found once; then each row's value there, as above.
struct EnergyBracket {
  std::size_t lo = 0, hi = 1;  // the pair of table points used
  double energy_mev = 0;
};
std::optional<EnergyBracket> BracketOf(std::span<const double> energies_mev, double energy_mev);
double InterpolateLogLog(std::span<const double> energies_mev, std::span<const double> values,
                         const EnergyBracket& at);

}  // namespace radikon::external
