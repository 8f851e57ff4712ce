#include "deposition/monotone_cubic.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace radikon {

namespace {

// 0 when either is 0, +1 for equal signs, -1 otherwise. Compared, not multiplied: the product
// of two tiny slopes underflows to 0 and would hide a change of direction.
int SignProduct(double a, double b) {
  if (a == 0.0 || b == 0.0) return 0;
  return (a < 0.0) == (b < 0.0) ? 1 : -1;
}

// Written as "not greater" so that a NaN abscissa also counts as out of order.
bool Increases(std::span<const double> x) {
  for (std::size_t i = 1; i < x.size(); ++i) {
    if (!(x[i] > x[i - 1])) return false;
  }
  return true;
}

// Checks shared by evaluation: 0, or the negative status of a bad table.
int TableStatus(std::span<const double> x) {
  if (x.size() < 2) return -1;
  if (!Increases(x)) return -3;
  return 0;
}

// The cubic piece over [x[i], x[i+1]] (0-based i) at xe, in Horner form in t = xe - x[i] so that
// t = 0 gives f[i] exactly.
double EvalPiece(std::span<const double> x, std::span<const double> f, std::span<const double> d,
                 std::size_t i, double xe) {
  const double h = x[i + 1] - x[i];
  const double delta = (f[i + 1] - f[i]) / h;
  const double del1 = (d[i] - delta) / h;
  const double del2 = (d[i + 1] - delta) / h;
  const double c2 = -(2.0 * del1 + del2);
  const double c3 = (del1 + del2) / h;
  const double t = xe - x[i];
  return f[i] + t * (d[i] + t * (c2 + t * c3));
}

// The piece for xe (0-based): x[i] <= xe < x[i+1]; the first piece below x[0], the last one from
// x[n-2] on, so a point exactly at x[n-1] still takes the last piece.
std::size_t PieceIndex(std::span<const double> x, double xe) {
  const auto above = std::upper_bound(x.begin(), x.end(), xe);
  const std::ptrdiff_t k = (above - x.begin()) - 1;
  const std::ptrdiff_t last = static_cast<std::ptrdiff_t>(x.size()) - 2;
  return static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(k, 0, last));
}

}  // namespace

int SetMonotoneSlopes(std::span<const double> x, std::span<const double> f, std::span<double> d) {
  const std::size_t n = x.size();
  if (n < 2) return -1;
  if (!Increases(x)) return -3;

  double h1 = x[1] - x[0];
  double del1 = (f[1] - f[0]) / h1;
  double dsave = del1;
  if (n == 2) {
    d[0] = del1;
    d[1] = del1;
    return 0;
  }

  double h2 = x[2] - x[1];
  double del2 = (f[2] - f[1]) / h2;
  double hsum = h1 + h2;

  // First point: the non-centred three-point formula, zeroed when it points against the first
  // secant and held to 3 * del1 where the data turn.
  d[0] = ((h1 + hsum) / hsum) * del1 + (-h1 / hsum) * del2;
  if (SignProduct(d[0], del1) <= 0) {
    d[0] = 0.0;
  } else if (SignProduct(del1, del2) < 0 && std::fabs(d[0]) > std::fabs(3.0 * del1)) {
    d[0] = 3.0 * del1;
  }

  // Interior points: 0 at an extremum or next to a flat interval, else the weighted harmonic mean
  // of the two secants. `status` counts the turns; dsave is the last non-zero secant, so a turn
  // across a flat stretch is counted once.
  int status = 0;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    if (i > 1) {
      h1 = h2;
      h2 = x[i + 1] - x[i];
      hsum = h1 + h2;
      del1 = del2;
      del2 = (f[i + 1] - f[i]) / h2;
    }
    d[i] = 0.0;
    const int s = SignProduct(del1, del2);
    if (s < 0) {
      ++status;
      dsave = del2;
    } else if (s == 0) {
      if (del2 != 0.0) {
        if (SignProduct(dsave, del2) < 0) ++status;
        dsave = del2;
      }
    } else {
      const double w1 = (hsum + h1) / (3.0 * hsum);
      const double w2 = (hsum + h2) / (3.0 * hsum);
      const double dmax = std::max(std::fabs(del1), std::fabs(del2));
      const double dmin = std::min(std::fabs(del1), std::fabs(del2));
      // The ratios first, as the reference PCHIP routines form them (bit-identical results).
      d[i] = dmin / (w1 * (del1 / dmax) + w2 * (del2 / dmax));
    }
  }

  // Last point: as the first, except that only a strictly opposite sign zeroes it. This is on
  // purpose: after a sloped interval a flat last one (del2 = 0) keeps the three-point value
  // -h2/hsum * del1, so the last piece slightly overshoots the flat end value.
  d[n - 1] = (-h2 / hsum) * del1 + ((h2 + hsum) / hsum) * del2;
  if (SignProduct(d[n - 1], del2) < 0) {
    d[n - 1] = 0.0;
  } else if (SignProduct(del1, del2) < 0 && std::fabs(d[n - 1]) > std::fabs(3.0 * del2)) {
    d[n - 1] = 3.0 * del2;
  }
  return status;
}

int EvalMonotoneCubic(std::span<const double> x, std::span<const double> f,
                      std::span<const double> d, std::span<const double> xe, std::span<double> fe,
                      bool table_checked) {
  if (!table_checked) {
    if (const int status = TableStatus(x); status < 0) return status;
  }
  if (xe.empty()) return -4;
  const double first = x.front();
  const double last = x.back();
  int outside = 0;
  for (std::size_t j = 0; j < xe.size(); ++j) {
    if (xe[j] < first || xe[j] > last) ++outside;
    fe[j] = EvalPiece(x, f, d, PieceIndex(x, xe[j]), xe[j]);
  }
  return outside;
}

double EvalMonotoneCubicAt(std::span<const double> x, std::span<const double> f,
                           std::span<const double> d, double xe) {
  return EvalPiece(x, f, d, PieceIndex(x, xe), xe);
}

double IntegrateMonotoneCubic(std::span<const double> x, std::span<const double> f,
                              std::span<const double> d, int ia, int ib, int* status) {
  const auto n = static_cast<std::ptrdiff_t>(x.size());
  if (ia < 1 || ia > n || ib < 1 || ib > n) {
    if (status != nullptr) *status = -4;
    return 0.0;
  }
  if (status != nullptr) *status = 0;
  if (ia == ib) return 0.0;

  const auto lo = static_cast<std::size_t>(std::min(ia, ib) - 1);
  const auto up = static_cast<std::size_t>(std::max(ia, ib) - 1);
  double sum = 0.0;
  for (std::size_t i = lo; i < up; ++i) {
    const double h = x[i + 1] - x[i];
    sum += h * ((f[i] + f[i + 1]) + (d[i] - d[i + 1]) * (h / 6.0));
  }
  const double value = 0.5 * sum;
  return ia > ib ? -value : value;
}

}  // namespace radikon
