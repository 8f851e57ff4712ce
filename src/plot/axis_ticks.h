#pragma once

#include <span>
#include <string>
#include <vector>

#include "plot/plot.h"

namespace radikon::plot {

// The stretch of values an axis shows, and its ticks: what every view of a plot needs to place a
// value, whatever draws it.

struct AxisSpan {
  Scale scale = Scale::kLinear;
  double low = 0, high = 1;  // low < high; both positive on a log axis
};

// Whether a value can be placed on the axis at all: finite, and positive on a log axis.
bool Placeable(const AxisSpan& span, double value);

// Where `value` lies along the span: 0 at `low`, 1 at `high` (outside for values beyond).
double FractionAlong(const AxisSpan& span, double value);

// The span of an axis: its own min and max where it states them (a log axis ignores bounds that
// are not positive), the rest from `values` (only the placeable ones), widened to whole decades
// on a log axis and to round numbers on a linear one. `with_zero`: a linear span reaches 0 (the
// foot of sticks). Without any value, 0 to 1 (linear) or 1 to 10 (log).
AxisSpan SpanOfAxis(const Axis& axis, std::span<const double> values, bool with_zero);

struct Tick {
  double value = 0;
  std::string label;  // "0.5", "1E-3", "100"
};

// At most `most` ticks (at least 2 where the span allows): decades on a log axis (every one, or
// every 2nd, 3rd, 5th, ... when they would crowd; 2 and 5 times a decade as well on a span
// shorter than a decade), round numbers on a linear one. Decades are written 0.01 to 1000 when
// all of an axis's decades lie there, else 1E-3, 1E4.
std::vector<Tick> TicksOfSpan(const AxisSpan& span, int most);

}  // namespace radikon::plot
