#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace radikon::plot {

// `count` values from `from` to `to` (both positive, count at least 2), evenly spaced in their
// logarithm; the ends are exactly `from` and `to`.
std::vector<double> LogSpaced(double from, double to, std::size_t count);

// `values` (sorted) with `extra` put in their places, each once: sizes that must be computed
// exactly, such as the ICRP default AMADs or the diameters of a table.
std::vector<double> WithValues(std::vector<double> values, std::span<const double> extra);

}  // namespace radikon::plot
