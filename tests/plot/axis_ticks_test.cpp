/*
 * Checks how a plot axis is laid out, from the range it covers to the ticks on it and the place of
 * a value along it. SpanOfAxis turns an axis and its data into a low and a high end, TicksOfSpan
 * picks labelled ticks within such a span, and FractionAlong places a value there as a fraction
 * from 0 at the low end. The tests feed each step its own input, so a failure points at one of
 * them.
 */
#include "plot/axis_ticks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plot/plot_fixture.h"

namespace radikon::plot {
namespace {

std::vector<std::string> Labels(const std::vector<Tick>& ticks) {
  std::vector<std::string> labels;
  for (const Tick& tick : ticks) labels.push_back(tick.label);
  return labels;
}

TEST(AxisTicks, TicksAndTheirLabels) {
  struct Case {
    AxisSpan span;
    int most;
    std::vector<std::string> labels;
  };
  // The limit sets the step. From 1E-12 to 1E-6 there are seven decades; with at most 4 ticks
  // every second one is kept, which gives exactly four. From 0 to 1.2 a step of 0.2 would need
  // seven ticks, so 0.5 is used and the last tick, 1.0, stays short of the end.
  const Case cases[] = {
      {{Scale::kLog, 1e-3, 1e2}, 8, {"1E-3", "1E-2", "1E-1", "1E0", "1E1", "1E2"}},
      {{Scale::kLog, 0.01, 1000}, 8, {"0.01", "0.1", "1", "10", "100", "1000"}},
      {{Scale::kLog, 1e-20, 1e10}, 5, {"1E-20", "1E-10", "1E0", "1E10"}},
      {{Scale::kLog, 1e-12, 1e-6}, 4, {"1E-12", "1E-10", "1E-8", "1E-6"}},
      {{Scale::kLog, 2, 30}, 8, {"2", "5", "10", "20"}},
      {{Scale::kLinear, 0, 1}, 6, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
      {{Scale::kLinear, -5, 5}, 6, {"-4", "-2", "0", "2", "4"}},
      {{Scale::kLinear, 0, 1.2}, 4, {"0.0", "0.5", "1.0"}},
      {{Scale::kLinear, 0, 3e-6}, 4, {"0", "1E-6", "2E-6", "3E-6"}},
      {{Scale::kLinear, 0, 2e7}, 3, {"0", "1E7", "2E7"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Labels(TicksOfSpan(c.span, c.most)), c.labels)
        << c.span.low << " to " << c.span.high << ", at most " << c.most;
  }
}

TEST(AxisTicks, DecadeTicksAreTheDecadesThemselves) {
  for (const Tick& tick : TicksOfSpan({Scale::kLog, 1e-9, 1e-3}, 10)) {
    // A whole power of ten has a whole logarithm. A tick that had drifted to 1.001E-5 would give
    // about -4.9996 and fail.
    EXPECT_DOUBLE_EQ(std::log10(tick.value), std::round(std::log10(tick.value))) << tick.label;
  }
}

TEST(AxisTicks, SpansFromTheDataOrTheAxis) {
  struct Case {
    Axis axis;
    std::vector<double> values;
    // Pulls zero into the span, so values 3 and 4 give 0 to 4.
    bool with_zero;
    double low, high;
  };
  const Case cases[] = {
      // From the positive values only, out to whole decades.
      {MakeAxis(Scale::kLog), {-1, 0, 0.003, 0.5}, false, 1e-3, 1},
      {MakeAxis(Scale::kLog), {5, 5}, false, 1, 10},
      {MakeAxis(Scale::kLog), {}, false, 1, 10},
      {MakeAxis(Scale::kLog), {0, -2}, false, 1, 10},
      // Linear: out to round numbers; the foot of sticks at zero.
      {MakeAxis(Scale::kLinear), {0.13, 0.87}, false, 0, 1},
      {MakeAxis(Scale::kLinear), {3, 4}, true, 0, 4},
      {MakeAxis(Scale::kLinear), {2, 2}, false, 1, 3},
      {MakeAxis(Scale::kLinear), {}, false, 0, 1},
      {MakeAxis(Scale::kLinear), {NAN, INFINITY, 1, 2}, false, 1, 2},
      // The axis's own bounds win; a log axis ignores one that is not positive.
      {MakeAxis(Scale::kLog, "", "", 1e-3, 20), {0.1, 1}, false, 1e-3, 20},
      {MakeAxis(Scale::kLog, "", "", -1.0), {0.2, 3}, false, 0.1, 10},
      {MakeAxis(Scale::kLinear, "", "", 0.5), {1, 2}, false, 0.5, 2},
      // Bounds that leave nothing between them: one step beyond.
      {MakeAxis(Scale::kLinear, "", "", 5), {1, 2}, false, 5, 6},
      {MakeAxis(Scale::kLog, "", "", 1, 1), {}, false, 0.1, 1},
  };
  for (const Case& c : cases) {
    const AxisSpan span = SpanOfAxis(c.axis, c.values, c.with_zero);
    EXPECT_DOUBLE_EQ(span.low, c.low) << testing::PrintToString(c.values);
    EXPECT_DOUBLE_EQ(span.high, c.high) << testing::PrintToString(c.values);
  }
}

TEST(AxisTicks, PlacesValuesAlongTheSpan) {
  // On the log axis 1e-1 lies two decades above 1e-3 in a span of five, so 2 / 5 = 0.4.
  EXPECT_DOUBLE_EQ(FractionAlong({Scale::kLog, 1e-3, 1e2}, 1e-1), 0.4);
  EXPECT_DOUBLE_EQ(FractionAlong({Scale::kLinear, -1, 3}, 0), 0.25);
  EXPECT_FALSE(Placeable({Scale::kLog, 1, 10}, 0));
  EXPECT_FALSE(Placeable({Scale::kLog, 1, 10}, -3));
  EXPECT_FALSE(Placeable({Scale::kLinear, 1, 10}, NAN));
  // Placeable asks whether a position can be worked out, not whether it lies inside the span: -3
  // is below 1 and still passes on a linear axis.
  EXPECT_TRUE(Placeable({Scale::kLinear, 1, 10}, -3));
}

}  // namespace
}  // namespace radikon::plot
