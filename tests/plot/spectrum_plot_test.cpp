// The spectrum plot against the ICRP 107 lines and beta spectra it shows.

#include "plot/spectrum_plot.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace radikon::plot {
namespace {

namespace fs = std::filesystem;

// The path starts at the source tree named by the build, so the tests find the data from any
// working directory.
const fs::path kSample = fs::path(RADIKON_SOURCE_DIR) / "sample";

// The ICRP 107 data is loaded once for the whole suite and shared through a static pointer. The
// tests read it and must not change it, or their results would depend on the order they run in.
class SpectrumPlotTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Icrp107Error error;
    auto data = LoadIcrp107(kSample, &error);
    // A failed load returns here, so data_ stays null and the reason is in the test output.
    ASSERT_TRUE(data) << Describe(error);
    data_ = new Icrp107Data(std::move(*data));
  }
  static void TearDownTestSuite() {
    delete data_;
    data_ = nullptr;
  }
  // ASSERT macros cannot be used in a function that returns a value, so a failure is recorded with
  // EXPECT and an empty plot is returned. Callers check the panels before indexing them.
  static Plot PlotOf(std::string_view nuclide) {
    auto made = SpectrumPlot(*data_, nuclide);
    EXPECT_TRUE(std::holds_alternative<PlotResult>(made));
    if (!std::holds_alternative<PlotResult>(made)) return {};
    return std::get<PlotResult>(made).plot;
  }
  static Icrp107Data* data_;
};
Icrp107Data* SpectrumPlotTest::data_ = nullptr;

TEST_F(SpectrumPlotTest, TheSticksAreIcrp107sLinesKindByKind) {
  for (const std::string_view nuclide : {"Co-60", "Bi-212", "Am-241"}) {
    const Plot plot = PlotOf(nuclide);
    ASSERT_FALSE(plot.panels.empty()) << nuclide;
    const NuclideEmissions* emissions = FindEmissions(data_->emissions, nuclide);
    ASSERT_TRUE(emissions);
    std::size_t points = 0;
    for (const Curve& curve : plot.panels[0].curves) {
      EXPECT_EQ(curve.style, CurveStyle::kSticks);
      // The expected pairs keep the order of the data file, and the comparison below goes index by
      // index, so a curve must keep that order too.
      std::vector<std::pair<double, double>> expected;
      for (const EmissionLine& line : emissions->lines) {
        if (RadiationName(line.radiation) == curve.name) {
          expected.emplace_back(line.energy_mev.value, line.yield.value);
        }
      }
      ASSERT_EQ(curve.x.size(), expected.size()) << nuclide << ' ' << curve.name;
      for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(curve.x[i], expected[i].first);
        EXPECT_EQ(curve.y[i], expected[i].second);
      }
      points += curve.x.size();
    }
    // The loop above visits just the curves that exist. Comparing the total with the number of
    // lines catches a radiation kind that got no curve.
    EXPECT_EQ(points, emissions->lines.size()) << nuclide;
  }
  // Co-60's gamma lines as ICRP 107 gives them (tools/sample-data/icrp107/README.md).
  const Plot co60 = PlotOf("co-60");
  // The nuclide was asked for as "co-60", so this also shows that the lookup ignores case.
  const Curve& gamma = co60.panels[0].curves[0];
  EXPECT_EQ(gamma.name, "Gamma");
  const auto at = [&](double energy) {
    for (std::size_t i = 0; i < gamma.x.size(); ++i) {
      if (gamma.x[i] == energy) return gamma.y[i];
    }
    // A yield is never negative, so -1 marks an energy that was not found and cannot match an
    // expected value.
    return -1.0;
  };
  EXPECT_DOUBLE_EQ(at(1.17323), 0.9985);
  EXPECT_DOUBLE_EQ(at(1.33249), 0.999826);
}

TEST_F(SpectrumPlotTest, TheBetaSpectrumIsTheFilesAndCarriesTheBetaYield) {
  for (const std::string_view nuclide : {"Bi-212", "Cu-64", "Cs-137"}) {
    const Plot plot = PlotOf(nuclide);
    ASSERT_EQ(plot.panels.size(), 2u) << nuclide;
    // Equal limits put a line and the spectrum at the same energy in the same horizontal place.
    EXPECT_EQ(plot.panels[0].x.min, plot.panels[1].x.min);
    EXPECT_EQ(plot.panels[0].x.max, plot.panels[1].x.max);
    const Curve& beta = plot.panels[1].curves.at(0);
    const auto spectrum = std::find_if(data_->beta_spectra.begin(), data_->beta_spectra.end(),
                                       [&](const BetaSpectrum& s) { return s.nuclide == nuclide; });
    ASSERT_NE(spectrum, data_->beta_spectra.end());
    ASSERT_EQ(beta.x.size(), spectrum->points.size());
    double integral = 0;
    for (std::size_t i = 0; i < beta.x.size(); ++i) {
      EXPECT_EQ(beta.x[i], spectrum->points[i].energy_mev);
      EXPECT_EQ(beta.y[i], spectrum->points[i].per_mev);
      // Trapezoid rule: the step in energy times the mean of the two densities. A step of 0.1 MeV
      // between densities 2 and 4 adds 0.3. The first point has no left neighbour and adds
      // nothing.
      if (i > 0) integral += (beta.x[i] - beta.x[i - 1]) * (beta.y[i] + beta.y[i - 1]) / 2;
    }
    // Per decay: the spectrum's area is the nuclide's beta yield (B- and B+ lines), so it is
    // not to be multiplied by that yield again (Bi-212 0.64, Cu-64 0.56, Cs-137 1).
    double yield = 0;
    for (const EmissionLine& line : FindEmissions(data_->emissions, nuclide)->lines) {
      if (line.radiation == "B-" || line.radiation == "B+") yield += line.yield.value;
    }
    // The tolerance is relative, one percent of the yield: for 0.64 the area may differ by 0.0064.
    EXPECT_NEAR(integral, yield, 0.01 * yield) << nuclide;
  }
}

TEST_F(SpectrumPlotTest, ANuclideWithoutASpectrumHasItsLinesAlone) {
  const Plot plot = PlotOf("Am-241");
  // With no beta spectrum the second panel is left out, not drawn empty.
  ASSERT_EQ(plot.panels.size(), 1u);
  EXPECT_EQ(plot.origin.label, DataLabel::kAsPublished);
  EXPECT_EQ(plot.panels[0].x.scale, Scale::kLog);
  const auto unknown = SpectrumPlot(*data_, "Xx-1");
  ASSERT_TRUE(std::holds_alternative<Problem>(unknown));
  // An unknown nuclide comes back as a problem with the data instead of a plot without curves.
  EXPECT_EQ(std::get<Problem>(unknown).kind, ProblemKind::kData);
}

}  // namespace
}  // namespace radikon::plot
