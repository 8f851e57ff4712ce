// The decay plot against radikon-decay's own activities at the plot's times.

#include "plot/decay_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "decay_command.h"
#include "model/icrp107.h"
#include "support/csv_rows.h"

namespace radikon::plot {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(RADIKON_SOURCE_DIR) / "sample";

class DecayPlotTest : public ::testing::Test {
 protected:
  // Runs before each test on a new fixture, so the index is read afresh every time. A failed
  // ASSERT here keeps the test body from running on an empty index.
  void SetUp() override {
    Icrp107Error error;
    auto index = LoadIcrp107Index(kSample, &error);
    ASSERT_TRUE(index) << Describe(error);
    index_ = std::move(*index);
  }
  // Builds a request from the words a user would type. It returns a value, so it can only use
  // EXPECT: after a failed parse the field keeps its default and the test goes on.
  DecayPlotRequest Request(std::vector<std::string> words, std::string_view to) {
    DecayPlotRequest request;
    std::string problem;
    auto inventory = InventoryOfWords(words, &problem);
    EXPECT_TRUE(inventory) << problem;
    if (inventory) request.inventory = *inventory;
    auto time = ParseTimeSpan(to, &problem);
    EXPECT_TRUE(time) << problem;
    if (time) request.to = *time;
    return request;
  }
  std::vector<DecayNuclide> index_;
};

TEST_F(DecayPlotTest, TheCurvesAreRadikonDecaysActivitiesAtTheSameTimes) {
  // The second word has a small letter and a space in the amount; its curve must still come out
  // under the name "Cs-137".
  const auto made = DecayPlot(index_, Request({"Mo-99=1GBq", "cs-137=10 kBq"}, "30d"));
  ASSERT_TRUE(std::holds_alternative<PlotResult>(made)) << std::get<Problem>(made).what;
  const Plot& plot = std::get<PlotResult>(made).plot;
  const Panel& panel = plot.panels.at(0);
  EXPECT_EQ(panel.x.unit, "d");
  EXPECT_EQ(panel.y.unit, "Bq");
  EXPECT_EQ(panel.x.scale, Scale::kLog);
  EXPECT_EQ(panel.y.scale, Scale::kLog);
  EXPECT_EQ(plot.origin.label, DataLabel::kAsPublished);
  // Every radioactive member, each after its parents, none of the stable ends (Ru-99, Ba-137).
  std::vector<std::string> names;
  for (const Curve& curve : panel.curves) names.push_back(curve.name);
  ASSERT_EQ(names.size(), 5u);
  EXPECT_EQ(names[0], "Mo-99");
  // Sorted in a copy, so the set of names is checked without fixing the order of the curves after
  // the first.
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"Ba-137m", "Cs-137", "Mo-99", "Tc-99", "Tc-99m"}));
  const Curve& mo = panel.curves[0];
  ASSERT_EQ(mo.x.size(), kDecayPlotTimes);
  // From a thousandth of the shortest half-life of the inventory (Mo-99's 65.94 h) to 30 d.
  EXPECT_NEAR(mo.x.front(), 65.94 / 24 / 1000, 1e-12);
  EXPECT_DOUBLE_EQ(mo.x.back(), 30.0);
  for (std::size_t i = 1; i < mo.x.size(); ++i) {
    // Equal differences of logarithms mean that each time is the one before it multiplied by the
    // same factor, so the points are evenly spaced on the log axis.
    EXPECT_NEAR(std::log(mo.x[i] / mo.x[i - 1]), std::log(mo.x[1] / mo.x[0]), 1e-9);
  }

  // radikon-decay at some of the plot's times, given in seconds.
  std::string times;
  const std::vector<std::size_t> picked = {0, 57, 123, kDecayPlotTimes - 1};
  for (const std::size_t i : picked) {
    char text[48];
    // Days become seconds at 86400 to the day. Seventeen significant digits let the command read
    // back the very double that was printed, so no error comes from the text.
    std::snprintf(text, sizeof text, "%s%.17gs", times.empty() ? "" : ",", mo.x[i] * 86400);
    times += text;
  }
  std::ostringstream out, err;
  ASSERT_EQ(RunDecayCommand({"radikon-decay", "--root", kSample.string(), "Mo-99=1GBq",
                             "cs-137=10 kBq", "--time", times, "--format", "csv"},
                            out, err),
            0)
      << err.str();
  const auto rows = testing::ParseCsvRows(out.str());
  std::size_t compared = 0;
  for (const auto& row : rows) {
    // Stable nuclides have rows in the report but no curve to compare with.
    if (row.at("stable") != "false") continue;
    const double time_d = std::strtod(row.at("time_s").c_str(), nullptr) / 86400;
    for (const Curve& curve : panel.curves) {
      if (curve.name != row.at("nuclide")) continue;
      for (const std::size_t i : picked) {
        // Going from days to seconds and back can change the last bits, so times are matched
        // within a relative 1e-12 and not for equality.
        if (std::fabs(curve.x[i] - time_d) > 1e-12 * time_d) continue;
        const double expected = std::strtod(row.at("activity_Bq").c_str(), nullptr);
        EXPECT_NEAR(curve.y[i], expected, 1e-12 * expected) << curve.name << " at " << time_d;
        ++compared;
      }
    }
  }
  // The loops skip whatever does not match, so without this count they could pass having compared
  // nothing. Four times and five nuclides must give 20 comparisons.
  EXPECT_EQ(compared, picked.size() * names.size());
}

TEST_F(DecayPlotTest, FromAndToAreTheEndsAndMustMakeARange) {
  DecayPlotRequest request = Request({"Cs-137=1Bq"}, "100y");
  std::string problem;
  request.from = *ParseTimeSpan("1y", &problem);
  const auto made = DecayPlot(index_, request);
  ASSERT_TRUE(std::holds_alternative<PlotResult>(made));
  const Curve& curve = std::get<PlotResult>(made).plot.panels[0].curves[0];
  // The axis takes its unit from the end time: with "100y" the ends read 1 and 100 years, not
  // days.
  EXPECT_DOUBLE_EQ(curve.x.front(), 1.0);
  EXPECT_DOUBLE_EQ(curve.x.back(), 100.0);

  // The end is still 100 years, so this start lies after it.
  request.from = *ParseTimeSpan("200y", &problem);
  const auto backwards = DecayPlot(index_, request);
  ASSERT_TRUE(std::holds_alternative<Problem>(backwards));
  EXPECT_EQ(std::get<Problem>(backwards).kind, ProblemKind::kUsage);

  const auto zero = DecayPlot(index_, Request({"Cs-137=1Bq"}, "0"));
  ASSERT_TRUE(std::holds_alternative<Problem>(zero));
  EXPECT_EQ(std::get<Problem>(zero).kind, ProblemKind::kUsage);

  // Cs-137's thousandth of a half-life (11 d) is after 1 h: the times start at a thousandth
  // of --to, and the user is told.
  const auto short_run = DecayPlot(index_, Request({"Cs-137=1Bq"}, "1h"));
  ASSERT_TRUE(std::holds_alternative<PlotResult>(short_run));
  const PlotResult& result = std::get<PlotResult>(short_run);
  // In hours, the unit of "1h": a thousandth of the one-hour end.
  EXPECT_DOUBLE_EQ(result.plot.panels[0].curves[0].x.front(), 0.001);
  EXPECT_EQ(result.notes.size(), 1u);
}

TEST_F(DecayPlotTest, AnUnknownNuclideIsADataProblem) {
  // Request expects the words to parse, so the made-up name passes that stage. It is DecayPlot,
  // with the index at hand, that finds it missing and blames the data rather than the usage.
  const auto made = DecayPlot(index_, Request({"Xx-1=1Bq"}, "1d"));
  ASSERT_TRUE(std::holds_alternative<Problem>(made));
  EXPECT_EQ(std::get<Problem>(made).kind, ProblemKind::kData);
  EXPECT_NE(std::get<Problem>(made).what.find("unknown nuclide 'Xx-1'"), std::string::npos);
}

}  // namespace
}  // namespace radikon::plot
