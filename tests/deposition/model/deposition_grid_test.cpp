// How closely the program's lookups in RADIKON.DEP, as written from DepositionGrid() and read back
// by the program's own loader, follow the model the table is written from: mono-dispersed
// lookups at every size from 0.001 to 20 um, and the log-normal integration for AMADs of 0.001 to
// 20 um with S_g 1.5 to 3 against an accurate integration of the model over the same
// distribution. Fractions below 1 % are not held to the bounds. The worst cases are printed.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "data/record_file.h"
#include "deposition/deposition_table.h"
#include "deposition/log_normal.h"
#include "deposition/model/icrp66_model.h"
#include "deposition/model/table_files.h"

namespace radikon::deposition_model {
namespace {

constexpr double kSmallestCheckedFraction = 0.01;
constexpr double kMonoBound = 0.02;
// S_g up to 2.5: the grid's own share of the error is all there is, and it stays within 2 %.
constexpr double kLogNormalBound = 0.02;
// S_g above 2.5: the program's 500 points, evenly spaced in diameter from lo to hi, resolve the
// fine side of a wide aerosol poorly. Applied to the model itself, without any table, that rule is
// already off by up to 2.53 % (BB sources of the 3-month infant, AMAD 0.038 um, S_g 3), whatever
// the grid; the grid adds about 0.2 % to it. This bound is the value reached with 50 points, not
// the 2 % aimed at.
constexpr double kWideLogNormalBound = 0.028;
constexpr double kWideFrom = 2.5;

// The model's slip correction ends its small-particle adjustment abruptly at this diameter.
constexpr double kSlipAdjustmentEnd = 0.002;

DepositionFile WrittenTable() {
  RecordFile records(MemorySource(DepositionFileText(DepositionGrid())),
                     kDepositionFile.record_length);
  std::string problem;
  const auto file = ReadDepositionFile(records, &problem);
  EXPECT_TRUE(file.has_value()) << problem;
  return file.value_or(DepositionFile{});
}

std::vector<double> LogSpaced(double first, double last, int count) {
  std::vector<double> v(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    v[static_cast<std::size_t>(i)] = first * std::pow(last / first, i / double(count - 1));
  }
  return v;
}

// The largest relative difference seen, and where.
struct Worst {
  double relative = 0;
  std::string where;

  void Note(double table, double model, const std::string& what) {
    const double r = (table - model) / model;
    if (std::abs(r) <= std::abs(relative)) return;
    relative = r;
    char text[160];
    std::snprintf(text, sizeof text, ", table %.5g, model %.5g, relative %+.3f %%", table, model,
                  100 * r);
    where = what + text;
  }
};

std::string Size(const char* what, double size) {
  char text[64];
  std::snprintf(text, sizeof text, "%s %.5g um", what, size);
  return text;
}

std::string Case(int age, int region, const std::string& size) {
  std::string s = "age ";
  s += std::to_string(age + 1);
  s += ' ';
  s += kRegionCodes[static_cast<std::size_t>(region)];
  s += ", ";
  s += size;
  return s;
}

// The model's nine source fractions of every age group at diameters evenly spaced in ln d, fine
// enough for the trapezoid rule in ln d to integrate any of the log-normals checked (S_g >= 1.5)
// to far better than the differences measured.
struct FineModel {
  double log_first = std::log(1e-8);
  double step = 0.02;
  std::vector<std::array<SourceFractions, kAgeGroupCount>> at;  // [k][age]

  FineModel() {
    const int n = static_cast<int>((std::log(2e5) - log_first) / step) + 1;
    at.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
      for (int a = 0; a < kAgeGroupCount; ++a) {
        const AgeGroup& g = ReferenceAgeGroup(a);
        at[k][a] = MonoDeposit(*g.subject, g.budget, std::exp(log_first + k * step), {}).sources;
      }
    }
  }

  // The whole log-normal (z within +-9), normalised by its weights.
  std::array<SourceFractions, kAgeGroupCount> LogNormal(double amad, double sg) const {
    std::array<SourceFractions, kAgeGroupCount> sum{};
    const double log_sg = std::log(sg);
    double weights = 0;
    for (std::size_t k = 0; k < at.size(); ++k) {
      const double z = (log_first + static_cast<double>(k) * step - std::log(amad)) / log_sg;
      if (std::abs(z) > 9) continue;
      const double w = std::exp(-0.5 * z * z);
      weights += w;
      for (int a = 0; a < kAgeGroupCount; ++a) {
        for (int r = 0; r < kRegionCount; ++r) sum[a][r] += w * at[k][a][r];
      }
    }
    for (auto& age : sum) {
      for (double& f : age) f /= weights;
    }
    return sum;
  }
};

TEST(DepositionGrid, MonoDispersedLookupsFollowTheModel) {
  const DepositionFile file = WrittenTable();
  // The model's slip correction jumps at 0.002 um: at that aerodynamic diameter, and at the
  // aerodynamic diameter of the thermodynamic diameter 0.002 um (diffusion). Each jump lies
  // between two grid points so close that no four-digit diameter fits between them; in that
  // sliver the table cannot follow the jump, so it is not checked.
  std::vector<std::pair<double, double>> slivers;
  for (const double jump : {kSlipAdjustmentEnd, AerodynamicDiameterOf(kSlipAdjustmentEnd, {})}) {
    std::size_t k = 0;
    while (k + 1 < kGridSize && file.diameter[k + 1] <= jump) ++k;
    EXPECT_LE(file.diameter[k + 1], jump * 1.001)
        << "the jump at " << jump << " um is not bracketed";
    slivers.emplace_back(file.diameter[k], file.diameter[k + 1]);
  }
  const auto in_sliver = [&](double d) {
    for (const auto& [lo, hi] : slivers) {
      if (d > lo && d < hi) return true;
    }
    return false;
  };

  Worst worst;
  int checked = 0;
  for (double d : LogSpaced(0.001, 20, 2400)) {
    if (in_sliver(d)) continue;
    const DepositionFractions table = MonoDepositionFractions(file, d);
    for (int a = 0; a < kAgeGroupCount; ++a) {
      const AgeGroup& g = ReferenceAgeGroup(a);
      const SourceFractions model = MonoDeposit(*g.subject, g.budget, d, {}).sources;
      for (int r = 0; r < kRegionCount; ++r) {
        if (model[r] < kSmallestCheckedFraction) continue;
        ++checked;
        worst.Note(table[r][a], model[r], Case(a, r, Size("AD", d)));
      }
    }
  }
  std::printf("mono-dispersed, %d fractions: worst %s\n", checked, worst.where.c_str());
  EXPECT_LE(std::abs(worst.relative), kMonoBound) << worst.where;
}

TEST(DepositionGrid, LogNormalIntegrationFollowsTheModel) {
  const DepositionTable table = LinearDepositionTable(WrittenTable());
  const FineModel model;
  Worst narrow, wide;
  int checked = 0;
  for (double sg : {1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0}) {
    for (double amad : LogSpaced(0.001, 20, 200)) {
      const auto bounds = LogNormalBounds(amad, sg);
      ASSERT_TRUE(bounds.has_value()) << "AMAD " << amad << " S_g " << sg;
      const DepositionFractions ours = LogNormalDepositionFractions(table, amad, sg, *bounds);
      const auto reference = model.LogNormal(amad, sg);
      char sg_text[16];
      std::snprintf(sg_text, sizeof sg_text, "S_g %.2f,", sg);
      const std::string size = sg_text + Size(" AMAD", amad);
      for (int a = 0; a < kAgeGroupCount; ++a) {
        for (int r = 0; r < kRegionCount; ++r) {
          if (reference[a][r] < kSmallestCheckedFraction) continue;
          ++checked;
          (sg > kWideFrom ? wide : narrow).Note(ours[r][a], reference[a][r], Case(a, r, size));
        }
      }
    }
  }
  std::printf("log-normal, %d fractions: worst for S_g up to %.1f %s\n", checked, kWideFrom,
              narrow.where.c_str());
  std::printf("log-normal: worst for S_g above %.1f %s\n", kWideFrom, wide.where.c_str());
  EXPECT_LE(std::abs(narrow.relative), kLogNormalBound) << narrow.where;
  EXPECT_LE(std::abs(wide.relative), kWideLogNormalBound) << wide.where;
}

}  // namespace
}  // namespace radikon::deposition_model
