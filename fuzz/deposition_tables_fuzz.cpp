// Fuzzes the readers of the two deposition tables with arbitrary file bytes: DATA/RADIKON.DEP
// (ReadDepositionFile, then LinearDepositionTable and MonoDepositionFractions on a file it
// accepts) and DATA/ICRP66.TXT (ParseIcrp66Table, then Icrp66DepositionFractions). The same
// bytes go to both readers; each refuses the other's files at once.
//
// Interpolated fractions are asserted finite and within the tabulated neighbours for tables of
// fractions between 0 and 1 on sizes a table could hold. Outside that (negative or huge
// fractions, sizes a few units in the last place apart) the reports refuse non-finite
// fractions themselves, so no property is claimed there beyond running without a fault.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "check.h"
#include "data/data_files.h"
#include "data/record_file.h"
#include "deposition/deposition_table.h"
#include "deposition/icrp66_table.h"

namespace {

using namespace radikon;

bool Within(double v, double a, double b, double slack) {
  return v >= std::min(a, b) - slack && v <= std::max(a, b) + slack;
}

// The monotone cubic keeps every piece between its end values, except a flat last piece after a
// sloped one: its end slope keeps the three-point value on purpose (monotone_cubic.cpp), so it
// overshoots the flat end a little.
bool FlatLastPiece(std::size_t k, std::size_t n, double left, double right) {
  return k + 2 == n && left == right;
}

template <typename Values>
bool AllBetween0And1(const Values& values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return v >= 0 && v <= 1; });
}

void CheckDepositionFile(const std::string& bytes) {
  const RecordFile records(MemorySource(bytes), kDepositionFile.record_length);
  std::string problem;
  const auto file = ReadDepositionFile(records, &problem);
  if (!file) {
    FUZZ_CHECK(!problem.empty());
    return;
  }
  const Grid& d = file->diameter;
  for (std::size_t k = 0; k < kGridSize; ++k) {
    FUZZ_CHECK(std::isfinite(d[k]) && d[k] > 0 && (k == 0 || d[k] > d[k - 1]));
  }

  const DepositionTable linear = LinearDepositionTable(*file);
  FUZZ_CHECK(linear.diameter == d);
  for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
    for (std::size_t r = 0; r < kRegionCount; ++r) {
      for (std::size_t k = 0; k < kGridSize; ++k) {
        const double v = file->fraction[a][r][k];
        FUZZ_CHECK(linear.fraction[a][r][k] == (v < 1.0E-25 ? 1.0E-25 : v));
      }
    }
  }

  // The mono-dispersed lookup interpolates ln(fraction) over ln(diameter), an exact 0 taken as
  // 1E-15: at a grid diameter it gives that fraction back, between two it stays between them.
  bool spaced = true;
  for (std::size_t k = 1; k < kGridSize; ++k) {
    spaced = spaced && std::log(d[k]) - std::log(d[k - 1]) >= 1e-9;
  }
  // Each lookup interpolates all 54 columns, so a few grid points are checked: both ends, and
  // one more that the input picks.
  const std::size_t picked = 2 + bytes.size() % (kGridSize - 4);
  constexpr std::size_t kLast = kGridSize - 1;
  for (const std::size_t k : {std::size_t{0}, std::size_t{1}, picked, kLast - 1, kLast}) {
    const DepositionFractions at = MonoDepositionFractions(*file, d[k]);
    const DepositionFractions between =
        k + 1 < kGridSize
            ? MonoDepositionFractions(*file, std::exp((std::log(d[k]) + std::log(d[k + 1])) / 2))
            : DepositionFractions{};
    for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
      for (std::size_t r = 0; r < kRegionCount; ++r) {
        const Grid& f = file->fraction[a][r];
        if (!spaced || !AllBetween0And1(f)) continue;
        const auto g = [&](std::size_t i) { return f[i] == 0 ? 1.0E-15 : f[i]; };
        FUZZ_CHECK(std::isfinite(at[r][a]) && std::fabs(at[r][a] - g(k)) <= 1e-9 * g(k));
        if (k + 1 < kGridSize && !FlatLastPiece(k, kGridSize, g(k), g(k + 1))) {
          const double v = between[r][a];
          FUZZ_CHECK(std::isfinite(v) &&
                     Within(v, g(k), g(k + 1), 1e-9 * std::max(g(k), g(k + 1))));
        }
      }
    }
  }
  // Far outside the grid the end pieces are extended; the reports refuse what is not finite.
  MonoDepositionFractions(*file, d.front() / 1000);
  MonoDepositionFractions(*file, d.back() * 1000);
}

void CheckIcrp66Table(const std::string& bytes) {
  std::istringstream in(bytes);
  std::string problem;
  const auto table = ParseIcrp66Table(in, &problem);
  if (!table) {
    FUZZ_CHECK(!problem.empty());
    return;
  }
  const std::vector<double>& x = table->amad;
  const std::size_t n = x.size();
  FUZZ_CHECK(n >= 2 && n <= 50);
  bool spaced = true;
  for (std::size_t k = 0; k < n; ++k) {
    FUZZ_CHECK(std::isfinite(x[k]) && (k == 0 || x[k] > x[k - 1]));
    spaced = spaced && std::fabs(x[k]) <= 1e50 && (k == 0 || x[k] - x[k - 1] >= 1e-50);
  }
  for (const auto& age : table->fraction) {
    for (const auto& region : age) FUZZ_CHECK(region.size() == n);
  }

  // Outside the tabulated AMADs the end columns, exactly.
  const DepositionFractions below =
      Icrp66DepositionFractions(*table, std::nextafter(x[0], -HUGE_VAL));
  const DepositionFractions above =
      Icrp66DepositionFractions(*table, std::nextafter(x[n - 1], HUGE_VAL));
  for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
    for (std::size_t r = 0; r < kRegionCount; ++r) {
      FUZZ_CHECK(below[r][a] == table->fraction[a][r][0]);
      FUZZ_CHECK(above[r][a] == table->fraction[a][r][n - 1]);
    }
  }
  // Inside, the monotone cubic: the tabulated value at an AMAD, between the neighbours between
  // two.
  for (std::size_t k = 0; k < n; ++k) {
    const DepositionFractions at = Icrp66DepositionFractions(*table, x[k]);
    const DepositionFractions between =
        k + 1 < n ? Icrp66DepositionFractions(*table, x[k] + (x[k + 1] - x[k]) / 2)
                  : DepositionFractions{};
    for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
      for (std::size_t r = 0; r < kRegionCount; ++r) {
        const std::vector<double>& f = table->fraction[a][r];
        if (!spaced || !AllBetween0And1(f)) continue;
        FUZZ_CHECK(std::isfinite(at[r][a]) && std::fabs(at[r][a] - f[k]) <= 1e-9);
        if (k + 1 < n && !FlatLastPiece(k, n, f[k], f[k + 1])) {
          FUZZ_CHECK(std::isfinite(between[r][a]) && Within(between[r][a], f[k], f[k + 1], 1e-9));
        }
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckDepositionFile(bytes);
  CheckIcrp66Table(bytes);
  return 0;
}
