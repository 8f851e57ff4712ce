/*
 * Computes divided differences of the exponential, either for a whole set at once or for a set
 * that grows by one point per level. Both ways fill an n by n table in which entry (i, j) stands
 * for the sorted points i to j, and Runs works out an entry only when it is asked for and not yet
 * known. Working storage belongs to the caller and is overwritten by each call, so one work object
 * cannot serve two calls at the same time. Levels must be added in order, because each one reads
 * the level below it.
 */
#include "decay/exp_divided_difference.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace radikon {
namespace {

// The Taylor series of a run of m sorted points about its first point (see the header).
long double TaylorRun(const long double* z, std::size_t m, std::vector<long double>& sums) {
  const long double base = z[0];
  const long double spread = z[m - 1] - base;
  // sums[i] holds h_k of the first i + 1 shifted points, for the current k.
  sums.assign(m, 1.0L);
  long double factor = 1.0L;  // 1 / (k + m - 1)!
  // Together with the start value this gives 1 / (m - 1)!, the factor of the term k = 0; for m = 4
  // it is 1/6.
  for (std::size_t i = 2; i < m; ++i) factor /= static_cast<long double>(i);
  long double total = factor;
  constexpr int kMostTerms = 10000;
  for (int k = 1; k < kMostTerms; ++k) {
    long double running = 0.0L;
    for (std::size_t i = 0; i < m; ++i) {
      // sums[i] still holds the value for k - 1 when it is read, and `running` holds h_k of the
      // points before i. Shifted points 0, 1, 2 give 0, 1, 3 for k = 1 and then 0, 1, 7 for k = 2.
      running += (z[i] - base) * sums[i];
      sums[i] = running;
    }
    factor /= static_cast<long double>(k + m - 1);
    const long double term = sums[m - 1] * factor;
    total += term;
    // A term is at most spread / k times the one before it, so terms may still grow while k is
    // below the spread. A small term is therefore trusted as the end only from there on.
    if (term <= total * 1e-22L && static_cast<long double>(k) >= spread) break;
  }
  return std::exp(base) * total;
}

// Holds only references to the caller's storage. The points at `z` must be in ascending order, and
// i <= j in each call.
struct Runs {
  const long double* z;
  std::size_t n;
  std::vector<long double>& table;
  std::vector<unsigned char>& known;
  std::vector<long double>& sums;

  long double Of(std::size_t i, std::size_t j) {
    const std::size_t at = i * n + j;
    if (known[at]) return table[at];
    long double value;
    const std::size_t m = j - i + 1;
    const long double spread = z[j] - z[i];
    if (m == 1) {
      value = std::exp(z[i]);
    } else if (spread <= static_cast<long double>(m)) {
      value = TaylorRun(z + i, m, sums);
    } else {
      // Both shorter runs need the run (i + 1, j - 1), so the known marks keep the work from
      // doubling at each step. For points 0 and 5 the spread 5 exceeds m = 2, and the result is
      // (exp(5) - exp(0)) / 5, about 29.48.
      const long double upper = Of(i + 1, j);
      const long double lower = Of(i, j - 1);
      value = std::max(0.0L, (upper - lower) / spread);
    }
    table[at] = value;
    known[at] = 1;
    return value;
  }
};

}  // namespace

long double AddExpDifferencePoint(GrowingExpDifferences& work, std::size_t level,
                                  long double point) {
  // The resize comes before any reference into `levels` is taken, since it can move the elements.
  if (work.levels.size() <= level) work.levels.resize(level + 1);
  GrowingExpDifferences::Level& now = work.levels[level];
  const std::size_t n = level + 1;
  now.points.resize(n);
  now.table.assign(n * n, 0.0L);
  now.known.assign(n * n, 0);
  std::size_t at = 0;  // where the new point goes
  if (level > 0) {
    const GrowingExpDifferences::Level& before = work.levels[level - 1];
    const std::size_t m = level;
    at = static_cast<std::size_t>(
        std::upper_bound(before.points.begin(), before.points.end(), point) -
        before.points.begin());
    for (std::size_t i = 0; i < m; ++i) now.points[i < at ? i : i + 1] = before.points[i];
    // Runs that do not hold the new point are those of the smaller set, moved past it.
    for (std::size_t i = 0; i < m; ++i) {
      for (std::size_t j = i; j < m; ++j) {
        // Such a run would enclose the new point. With at = 1 and three old points, runs (0, 1)
        // and (0, 2) are dropped, (0, 0) stays and (1, 2) moves to (2, 3).
        if (i < at && j >= at) continue;
        const std::size_t from = i * m + j;
        if (!before.known[from]) continue;
        const std::size_t shift = i >= at ? 1 : 0;
        const std::size_t to = (i + shift) * n + (j + shift);
        now.table[to] = before.table[from];
        now.known[to] = 1;
      }
    }
  }
  now.points[at] = point;
  Runs runs{now.points.data(), n, now.table, now.known, work.sums};
  return runs.Of(0, n - 1);
}

long double ExpDividedDifference(std::span<const long double> points,
                                 ExpDividedDifferenceWork& work) {
  const std::size_t n = points.size();
  if (n == 0) return 0.0L;
  if (n == 1) return std::exp(points[0]);
  work.points.assign(points.begin(), points.end());
  // Runs takes the first and last point of a run as its least and greatest, so the order is
  // required.
  std::sort(work.points.begin(), work.points.end());
  work.table.assign(n * n, 0.0L);
  work.known.assign(n * n, 0);
  Runs runs{work.points.data(), n, work.table, work.known, work.sums};
  return runs.Of(0, n - 1);
}

}  // namespace radikon
