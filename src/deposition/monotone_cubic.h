#pragma once

#include <span>

namespace radikon {

// Monotone piecewise cubic Hermite interpolation (Fritsch and Carlson; interior slopes by the
// Brodlie form of the Butland weighted harmonic mean; shape-preserving three-point end slopes).
// Tables are n = x.size() points (x[i], f[i]) with x strictly increasing; f and d hold n values.
// Indices in the comments are 1-based as in the formulas, the spans 0-based.
// These routines answer with the numeric statuses of the published interpolation package they
// follow, so that its reference vectors check them unchanged; they are never shown to a user
// (the readers check every table before it gets here).

// Sets the slopes d[0..n-1]. Returns 0 on success, a positive count of changes of monotonicity
// direction (informative), -1 when n < 2, -3 when x does not increase (d is then untouched).
// The last point's slope is zeroed only on a strictly negative sign product with the last
// difference, unlike the first point's (which is zeroed on a non-positive one).
int SetMonotoneSlopes(std::span<const double> x, std::span<const double> f, std::span<double> d);

// Evaluates the interpolant at the points xe (in any order) into fe (same length). Points outside
// [x(1), x(n)] are extrapolated with the first or last cubic piece. `table_checked` skips the
// checks of n and of increasing x. Returns -1 (n < 2), -3 (x not increasing), -4 (no points),
// or the number of points outside [x(1), x(n)].
int EvalMonotoneCubic(std::span<const double> x, std::span<const double> f,
                      std::span<const double> d, std::span<const double> xe, std::span<double> fe,
                      bool table_checked = false);

// The interpolant at one point, for tables known to be valid.
double EvalMonotoneCubicAt(std::span<const double> x, std::span<const double> f,
                           std::span<const double> d, double xe);

// The exact integral of the interpolant from data point ia to data point ib (1-based; negative
// when ia > ib). *status (when given) is 0, or -4 with the value 0 when ia or ib is outside 1..n.
double IntegrateMonotoneCubic(std::span<const double> x, std::span<const double> f,
                              std::span<const double> d, int ia, int ib, int* status = nullptr);

}  // namespace radikon
