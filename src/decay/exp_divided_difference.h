#pragma once

#include <span>
#include <vector>

namespace radikon {

// Room the divided difference works in, kept by the caller so that repeated calls do not
// allocate.
struct ExpDividedDifferenceWork {
  std::vector<long double> points;
  std::vector<long double> table;
  std::vector<unsigned char> known;
  std::vector<long double> sums;
};

// The divided difference exp[z_1, ..., z_n] of the exponential at the given points (any order,
// equal points allowed: it is then the confluent limit). It is what the Bateman sum
// sum_i exp(z_i) / prod_{j != i} (z_i - z_j) stands for, computed without that sum's
// cancellation:
//
//  - the points are sorted, and the difference over a run z_i..z_j of m points whose spread
//    z_j - z_i is at most m is its Taylor series about z_i,
//      exp(z_i) * sum_k h_k(z_i - z_i, ..., z_j - z_i) / (k + m - 1)!,
//    where h_k is the complete homogeneous symmetric polynomial: every term is positive;
//  - a wider run is (D(z_{i+1}..z_j) - D(z_i..z_{j-1})) / (z_j - z_i), where the spread makes
//    the first term larger than the second by a clear factor, so few digits are lost.
//
// Always >= 0. Results below the range of long double are 0.
long double ExpDividedDifference(std::span<const long double> points,
                                 ExpDividedDifferenceWork& work);

// Divided differences of sets that grow one point at a time, as the ways down a chain do: the
// set of k points keeps the runs of the set of k - 1 points it grew from, so only runs that
// hold the new point are worked out.
struct GrowingExpDifferences {
  struct Level {
    std::vector<long double> points;  // sorted
    std::vector<long double> table;   // run (i, j) at i * points.size() + j
    std::vector<unsigned char> known;
  };
  std::vector<Level> levels;  // levels[k]: the set of k + 1 points
  std::vector<long double> sums;
};

// The divided difference of the set at level - 1 with `point` added (level 0: `point` alone);
// the set is kept as level `level`, replacing what was there. Same values as
// ExpDividedDifference.
long double AddExpDifferencePoint(GrowingExpDifferences& work, std::size_t level,
                                  long double point);

}  // namespace radikon
