/*
 * Builds the sorted grids of values that curves are computed at, and merges in values that must be
 * met exactly.
 */
#include "plot/log_spaced.h"

#include <algorithm>
#include <cmath>

namespace radikon::plot {

std::vector<double> LogSpaced(double from, double to, std::size_t count) {
  std::vector<double> values(count);
  // From 1 to 100 with count 3, the step is ln(100) / 2, giving 1, 10, 100.
  const double step = std::log(to / from) / static_cast<double>(count - 1);
  for (std::size_t i = 0; i < count; ++i) {
    values[i] = from * std::exp(step * static_cast<double>(i));
  }
  // The ends as given, not as exp(log()) gives them back.
  values.front() = from;
  values.back() = to;
  return values;
}

std::vector<double> WithValues(std::vector<double> values, std::span<const double> extra) {
  values.insert(values.end(), extra.begin(), extra.end());
  std::sort(values.begin(), values.end());
  // Only exactly equal values merge; near neighbours both stay.
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

}  // namespace radikon::plot
