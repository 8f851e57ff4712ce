// The deposition plot against the ICRP 66 model it is drawn from and the RADIKON.DEP the model
// wrote into the sample.

#include "plot/deposition_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/data_root.h"
#include "deposition/model/icrp66_model.h"
#include "model/loaded_data.h"

namespace radikon::plot {
namespace {

namespace fs = std::filesystem;
namespace dm = deposition_model;

const fs::path kSample = fs::path(RADIKON_SOURCE_DIR) / "sample";

// Returns a pointer into the panel, valid only as long as the panel is, or null when no curve has
// the name. Callers assert on it before use.
const Curve* FindCurve(const Panel& panel, std::string_view name) {
  for (const Curve& curve : panel.curves) {
    if (curve.name == name) return &curve;
  }
  return nullptr;
}

double Sum(const dm::SourceFractions& sources) {
  double total = 0;
  for (const double f : sources) total += f;
  return total;
}

class DepositionPlotTest : public ::testing::Test {
 protected:
  // data_ is built from root_, so root_ has to stay declared first: members are initialised in the
  // order of their declaration.
  DepositionPlotTest() : root_(kSample), data_(root_) {}
  const DepositionFile& Table() {
    LoadError error;
    const DepositionFile* table = data_.Deposition(&error);
    EXPECT_NE(table, nullptr) << error.file << ' ' << error.problem;
    return *table;
  }
  DataRoot root_;
  LoadedData data_;
};

TEST_F(DepositionPlotTest, MonoCurvesAreTheModelsFractionsAndTheTableDiametersSitOnTheTotal) {
  const DepositionFile& table = Table();
  const auto group = dm::AgeGroupByName("Adult");
  ASSERT_TRUE(group);
  // No spread given means particles of a single diameter; the other test passes 2.5 in the same
  // place to get a log-normal aerosol. The third value lists the diameters to mark.
  const PlotResult result = DepositionPlot({*group, std::nullopt, table.diameter});
  ASSERT_EQ(result.plot.panels.size(), 1u);
  const Panel& panel = result.plot.panels[0];
  EXPECT_EQ(panel.x.scale, Scale::kLog);
  EXPECT_EQ(panel.x.unit, "um");
  // The nine source regions, the total and the table's diameters.
  ASSERT_EQ(panel.curves.size(), kRegionCount + 2);
  // The order matters as well as the names: further down, curve r is compared with the model's
  // source r by index.
  for (std::size_t r = 0; r < kRegionCount; ++r) EXPECT_EQ(panel.curves[r].name, kRegionCodes[r]);
  const Curve* total = FindCurve(panel, "Total");
  const Curve* marks = FindCurve(panel, "RADIKON.DEP diameters");
  ASSERT_TRUE(total && marks);
  EXPECT_EQ(marks->style, CurveStyle::kMarkers);
  EXPECT_DOUBLE_EQ(total->x.front(), 0.001);
  EXPECT_DOUBLE_EQ(total->x.back(), 100);

  // Every grid diameter of the plot's range is marked, with the model's total there, which the
  // table holds as written ("%10.3E" per region).
  const auto in_range = std::count_if(table.diameter.begin(), table.diameter.end(),
                                      [](double d) { return d >= 0.001 && d <= 100; });
  ASSERT_EQ(static_cast<long>(marks->x.size()), in_range);
  // Adults are the last age group in the table, which has to match the "Adult" group asked of the
  // model.
  const int adult = kAgeGroupCount - 1;
  for (std::size_t i = 0; i < marks->x.size(); ++i) {
    const double d = marks->x[i];
    const dm::CaseDeposit model =
        dm::MonoDeposit(*group->group->subject, group->group->budget, d, dm::Particle{});
    EXPECT_DOUBLE_EQ(marks->y[i], Sum(model.sources)) << "d " << d;
    // Finds the table's column for this diameter. Exact comparison works only if the marker
    // carries the table's own double, unrounded.
    const auto k = static_cast<std::size_t>(
        std::find(table.diameter.begin(), table.diameter.end(), d) - table.diameter.begin());
    double stored = 0;
    for (std::size_t r = 0; r < kRegionCount; ++r) stored += table.fraction[adult][r][k];
    // Three decimals in the mantissa round a value by at most 0.0005 in 1.000, a relative 5e-4.
    // The sum of the regions keeps that bound, and 2e-3 leaves room above it.
    EXPECT_NEAR(marks->y[i], stored, 2e-3 * stored) << "d " << d;
    // The total's line passes through its marker, and each region's curve is the model's.
    const auto at =
        static_cast<std::size_t>(std::find(total->x.begin(), total->x.end(), d) - total->x.begin());
    // When the line has no point at the diameter, find gives the end and the index equals the
    // size. Stopping here prevents reads past the end below.
    ASSERT_LT(at, total->x.size()) << "d " << d;
    // Plain equality, as the line and its marker should hold the same computed number.
    EXPECT_EQ(total->y[at], marks->y[i]);
    for (std::size_t r = 0; r < kRegionCount; ++r) {
      EXPECT_EQ(panel.curves[r].y[at], model.sources[r]) << kRegionCodes[r] << " d " << d;
    }
  }
}

TEST_F(DepositionPlotTest, LogNormalCurvesAreTheModelsAerosolsByAmad) {
  const auto group = dm::AgeGroupByName("5 y old");
  ASSERT_TRUE(group);
  const PlotResult result = DepositionPlot({*group, 2.5, Table().diameter});
  const Panel& panel = result.plot.panels[0];
  EXPECT_EQ(panel.x.label, "AMAD");
  EXPECT_NE(result.plot.title.find("S_g 2.5"), std::string::npos) << result.plot.title;
  EXPECT_NE(result.plot.title.find("5 y old"), std::string::npos) << result.plot.title;
  const Curve* total = FindCurve(panel, "Total");
  ASSERT_TRUE(total);
  // The first, middle and last points stand for the whole curve. The braces make the zero a
  // size_t, since the items of such a list must share one type.
  for (const std::size_t i : {std::size_t{0}, total->x.size() / 2, total->x.size() - 1}) {
    // The x value is passed as the AMAD of the aerosol here, where the other test passes it as the
    // diameter of single-sized particles.
    const dm::CaseDeposit model = dm::LogNormalDeposit(*group->group->subject, group->group->budget,
                                                       total->x[i], 2.5, dm::Particle{});
    EXPECT_DOUBLE_EQ(total->y[i], Sum(model.sources)) << "AMAD " << total->x[i];
  }
}

TEST(DepositionPlotOrigin, TheValuesAreSaidToBeComputedByRadikon) {
  const auto group = dm::AgeGroupByName(dm::kWorkerName);
  ASSERT_TRUE(group);
  // An empty list of diameters stands for having no table, so this test needs neither the sample
  // nor the fixture.
  const PlotResult result = DepositionPlot({*group, std::nullopt, {}});
  EXPECT_EQ(result.plot.origin.label, DataLabel::kComputed);
  EXPECT_NE(result.plot.origin.source.find("ICRP 66"), std::string::npos);
  // Without a table nothing is marked, and the curves are all there.
  EXPECT_EQ(result.plot.panels[0].curves.size(), kRegionCount + 1);
}

}  // namespace
}  // namespace radikon::plot
