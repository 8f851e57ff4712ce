// Fuzzes the aerosol definition reader (ParseAerosolDefinition) with arbitrary file bytes, and
// DepositAerosol on every definition it accepts, over a small deposition table made here.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "check.h"
#include "deposition/aerosol_file.h"
#include "deposition/deposition_table.h"

namespace {

using namespace radikon;

// A table shaped like RADIKON.DEP's: 50 diameters from 2E-5 to 300 um, and for every region and
// age a smooth bump of fractions between 0 and 1 (zeros at the small end, as the file has).
DepositionTable SmallTable() {
  DepositionFile file;
  for (std::size_t k = 0; k < kGridSize; ++k) {
    file.diameter[k] = 2.0E-5 * std::pow(300.0 / 2.0E-5, static_cast<double>(k) / (kGridSize - 1));
  }
  for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
    for (std::size_t r = 0; r < kRegionCount; ++r) {
      const double centre = std::log(0.01) + 0.6 * static_cast<double>(r);
      const double height = 0.9 / static_cast<double>(1 + a);
      for (std::size_t k = 0; k < kGridSize; ++k) {
        const double x = std::log(file.diameter[k]) - centre;
        file.fraction[a][r][k] = k < 2 ? 0.0 : height * std::exp(-x * x / 8.0);
      }
    }
  }
  return LinearDepositionTable(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const DepositionTable table = SmallTable();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string problem;
  const auto def = ParseAerosolDefinition(in, &problem);
  if (!def) {
    FUZZ_CHECK(!problem.empty());
    return 0;
  }

  // What the reader promises of a definition it accepts.
  const std::size_t n = def->yields.size();
  FUZZ_CHECK(n >= 1 && def->edges.size() == n + 1);
  FUZZ_CHECK(std::isfinite(def->edges[0]) && def->edges[0] >= 0);
  double sum = 0;
  for (std::size_t j = 0; j < n; ++j) {
    FUZZ_CHECK(std::isfinite(def->edges[j + 1]) && def->edges[j + 1] > def->edges[j]);
    FUZZ_CHECK(std::isfinite(def->yields[j]) && def->yields[j] >= 0);
    sum += def->yields[j];
  }
  FUZZ_CHECK(sum == def->yield_sum && std::isfinite(sum) && sum > 0);
  if (def->physical) {
    FUZZ_CHECK(std::isfinite(def->density) && def->density > 0);
    FUZZ_CHECK(std::isfinite(def->shape_factor) && def->shape_factor > 0);
  }

  // The reader refuses totals it cannot normalise by.
  FUZZ_CHECK(std::isfinite(1.0 / def->yield_sum));

  const AerosolDeposition dep = DepositAerosol(*def, table);
  FUZZ_CHECK(dep.edges.size() == n + 1 && dep.yields.size() == n);
  if (!def->physical) FUZZ_CHECK(dep.edges == def->edges);

  // The yields are normalised: each in [0, 1] and together 1.
  double total = 0;
  for (const double y : dep.yields) {
    FUZZ_CHECK(y >= 0 && y <= 1 + 1e-12);
    total += y;
  }
  FUZZ_CHECK(std::fabs(total - 1) <= 1e-9);

  // Sizes inside the table's grid: the mean and median lie among the edges, and every fraction is
  // a yield-weighted mean of values the interpolation keeps within the region's tabulated range.
  const bool increasing = std::is_sorted(dep.edges.begin(), dep.edges.end());
  const bool inside =
      increasing && std::isfinite(dep.edges.front()) && std::isfinite(dep.edges.back()) &&
      dep.edges.front() >= table.diameter.front() && dep.edges.back() <= table.diameter.back();
  if (!inside) return 0;
  const double lo = dep.edges.front();
  const double hi = dep.edges.back();
  const double slack = 1e-9 * hi;
  FUZZ_CHECK(dep.stats.mean >= lo - slack && dep.stats.mean <= hi + slack);
  FUZZ_CHECK(dep.stats.median >= lo - slack && dep.stats.median <= hi + slack);
  for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
    for (std::size_t r = 0; r < kRegionCount; ++r) {
      const auto& f = table.fraction[a][r];
      const double top = *std::max_element(f.begin(), f.end());
      const double v = dep.fractions[r][a];
      FUZZ_CHECK(std::isfinite(v) && v >= 0 && v <= top * (1 + 1e-9));
    }
  }
  return 0;
}
