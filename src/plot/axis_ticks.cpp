/*
 * Chooses the range an axis shows and the labelled ticks inside it, for linear and logarithmic
 * scales. SpanOfAxis comes first: it gathers the range of the placeable values, rounds it outward,
 * then lets the axis's own bounds replace the ends. The resulting span goes to TicksOfSpan, which
 * picks a tick spacing that keeps to the caller's limit, and to FractionAlong, which turns a value
 * into a position. Nothing is kept between calls; the span carries the scale and both ends.
 */
#include "plot/axis_ticks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace radikon::plot {
namespace {

// Decimal exponents are compared with this slack, so 1E-3 read back as 0.000999999... still
// counts as the decade it is.
constexpr double kSlack = 1e-9;

double Transformed(Scale scale, double value) {
  return scale == Scale::kLog ? std::log10(value) : value;
}

// The smallest of 1, 2, 5 times a power of ten that is at least `rough`.
double RoundStep(double rough) {
  // Zero, negative, NaN and infinite input all get the step 1, since log10 below would yield no
  // usable decade.
  if (!(rough > 0) || !std::isfinite(rough)) return 1;
  // For 0.03 the logarithm is about -1.52, its floor -2 and the decade 0.01; 0.01 and 0.02 are too
  // small, so the step is 0.05.
  const double decade = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (factor * decade >= rough * (1 - kSlack)) return factor * decade;
  }
  return 10 * decade;
}

std::string Formatted(const char* format, double value) {
  char text[40];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// A number as a plain label: "0.25", "-3", "1.5E-5" (exponent form only where fixed decimals
// would be long).
std::string LinearLabel(double value, double step) {
  // A tick meant to be 0 can come out as a tiny remainder or as -0, which would print as "-0" or
  // in exponent form.
  if (std::fabs(value) < step * kSlack) value = 0;
  const double largest = std::max(std::fabs(value), step);
  if (largest >= 1e6 || step < 1e-4) {
    std::string text = Formatted("%.3G", value);
    // "1.5E-05" reads better as "1.5E-5".
    const size_t e = text.find('E');
    // "%G" writes at least two exponent digits and a sign. The plus goes, a minus is stepped over,
    // and leading zeros are dropped as long as one digit remains: "1E+06" becomes "1E6".
    if (e != std::string::npos) {
      size_t digits = e + 1;
      if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) {
        if (text[digits] == '+') {
          text.erase(digits, 1);
        } else {
          ++digits;
        }
      }
      while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
    }
    return text;
  }
  // Enough decimals to tell neighbouring ticks apart: step 0.05 has the logarithm -1.3, floor -2,
  // so two decimals; step 20 gives -1, raised to 0. The slack keeps a step of 0.01 from gaining a
  // third decimal.
  const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + kSlack)));
  return Formatted(("%." + std::to_string(decimals) + "f").c_str(), value);
}

std::string DecadeLabel(int exponent, bool plain) {
  if (!plain) return "1E" + std::to_string(exponent);
  // Built in place: "1" + std::string(n, '0') draws a false -Wrestrict from g++ 12 at -O3.
  std::string text;
  if (exponent >= 0) {
    text.push_back('1');
    text.append(static_cast<std::size_t>(exponent), '0');
    return text;
  }
  // Exponent -2 gives "0.", one zero and "1", that is "0.01".
  text = "0.";
  text.append(static_cast<std::size_t>(-exponent - 1), '0');
  text.push_back('1');
  return text;
}

std::vector<Tick> LinearTicks(const AxisSpan& span, int most) {
  const double width = span.high - span.low;
  // `most` ticks have `most` - 1 gaps between them: a width of 10 with 6 ticks gives step 2, and 0
  // to 10 then carries exactly six.
  double step = RoundStep(width / std::max(1, most - 1));
  // Counts the multiples of the step inside the span. Multiplying by 1.5 before rounding moves to
  // the next round step: 1 to 2, 2 to 5, 5 to 10.
  while (std::floor(span.high / step + kSlack) - std::ceil(span.low / step - kSlack) + 1 > most) {
    step = RoundStep(step * 1.5);
  }
  std::vector<Tick> ticks;
  const double first = std::ceil(span.low / step - kSlack);
  const double last = std::floor(span.high / step + kSlack);
  // Counted in whole steps: near the end of a double's digits `first + 1` can equal `first`.
  const int count = static_cast<int>(std::clamp(last - first + 1, 0.0, static_cast<double>(most)));
  for (int n = 0; n < count; ++n) {
    const double value = (first + n) * step;
    ticks.push_back({.value = value, .label = LinearLabel(value, step)});
  }
  return ticks;
}

std::vector<Tick> LogTicks(const AxisSpan& span, int most) {
  // The first and last whole decades inside the span; `last` is below `first` when there is none,
  // as for 2 to 7.
  const int first = static_cast<int>(std::ceil(std::log10(span.low) - kSlack));
  const int last = static_cast<int>(std::floor(std::log10(span.high) + kSlack));
  std::vector<Tick> ticks;
  if (last - first + 1 >= 2) {
    int every = 1;
    // Takes the smallest spacing that fits. Decades are counted from 10^0, not from the span's
    // start: for 1E-5 to 1E4 with at most 5 ticks, every decade gives 10, and every second gives
    // -4, -2, 0, 2 and 4.
    for (const int candidate : {1, 2, 3, 5, 10, 20, 25, 50, 100}) {
      every = candidate;
      int count = 0;
      for (int e = first; e <= last; ++e) count += (e % every == 0);
      if (count <= most) break;
    }
    const bool plain = first >= -2 && last <= 3;
    for (int e = first; e <= last; ++e) {
      if (e % every == 0)
        ticks.push_back({.value = std::pow(10.0, e), .label = DecadeLabel(e, plain)});
    }
    return ticks;
  }
  // Less than two decades inside: 1, 2 and 5 times the decades around.
  for (int e = first - 1; e <= last; ++e) {
    // Starting a decade below `first` catches ticks under the first whole decade: 0.3 to 4 has
    // `first` 0, and the decade 0.1 supplies 0.5 before 1 and 2.
    for (const double factor : {1.0, 2.0, 5.0}) {
      const double value = factor * std::pow(10.0, e);
      if (value >= span.low * (1 - kSlack) && value <= span.high * (1 + kSlack)) {
        ticks.push_back({.value = value, .label = LinearLabel(value, std::pow(10.0, e))});
      }
    }
  }
  // With too few or too many of these, the two ends become the ticks. A hundredth of the value as
  // step gives their labels enough digits.
  if (ticks.size() >= 2 && static_cast<int>(ticks.size()) <= most) return ticks;
  ticks.clear();
  for (const double value : {span.low, span.high}) {
    ticks.push_back({.value = value, .label = LinearLabel(value, value / 100)});
  }
  return ticks;
}

}  // namespace

bool Placeable(const AxisSpan& span, double value) {
  return std::isfinite(value) && (span.scale == Scale::kLinear || value > 0);
}

// The value must be Placeable and the span's ends must differ, as neither is checked here. On a
// log axis from 1 to 100, the value 10 gives (1 - 0) / (2 - 0) = 0.5.
double FractionAlong(const AxisSpan& span, double value) {
  const double low = Transformed(span.scale, span.low);
  const double high = Transformed(span.scale, span.high);
  return (Transformed(span.scale, value) - low) / (high - low);
}

AxisSpan SpanOfAxis(const Axis& axis, std::span<const double> values, bool with_zero) {
  AxisSpan span{.scale = axis.scale};
  const bool log = axis.scale == Scale::kLog;
  const auto usable = [&](const std::optional<double>& bound) {
    return bound && std::isfinite(*bound) && (!log || *bound > 0);
  };
  // Starting with the ends inverted leaves low above high when no value is placeable, which the
  // test further down recognises.
  double low = INFINITY, high = -INFINITY;
  for (const double value : values) {
    if (!Placeable(span, value)) continue;
    low = std::min(low, value);
    high = std::max(high, value);
  }
  if (with_zero && !log && low <= high) {
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
  }
  if (!(low <= high)) {
    low = log ? 1 : 0;
    high = log ? 10 : 1;
  }
  // Widen the stretch the data give to round bounds, so the ends carry ticks.
  if (log) {
    // Values from 3 to 400 give the decades 0 and 3, so 1 to 1000. The slack keeps a value already
    // on a decade from being pushed out to the next one.
    double low_decade = std::floor(std::log10(low) + kSlack);
    double high_decade = std::ceil(std::log10(high) - kSlack);
    // A lone value of 10 has both decades equal to 1; the span then becomes 10 to 100.
    if (high_decade <= low_decade) high_decade = low_decade + 1;
    low = std::pow(10.0, low_decade);
    high = std::pow(10.0, high_decade);
  } else {
    // A single value gets room on both sides: 4 becomes 2 to 6, and 0 becomes -1 to 1.
    if (high <= low) {
      const double half = low == 0 ? 1 : std::fabs(low) / 2;
      low -= half;
      high += half;
    }
    // Aims at about five steps: 3 to 47 gives 8.8, rounded to 10, and the ends move out to 0 and
    // 50.
    const double step = RoundStep((high - low) / 5);
    low = std::floor(low / step + kSlack) * step;
    high = std::ceil(high / step - kSlack) * step;
  }
  // Stated bounds are taken as they are, without rounding, so they may lie between ticks.
  span.low = usable(axis.min) ? *axis.min : low;
  span.high = usable(axis.max) ? *axis.max : high;
  if (!(span.low < span.high)) {
    // Bounds that leave nothing between them (a min above the data, say): one step beyond.
    if (usable(axis.min) && !usable(axis.max)) {
      span.high = log ? span.low * 10 : span.low + 1;
    } else {
      span.low = log ? span.high / 10 : span.high - 1;
    }
    if (!(span.low < span.high)) span.high = log ? span.low * 10 : span.low + 1;
  }
  return span;
}

std::vector<Tick> TicksOfSpan(const AxisSpan& span, int most) {
  // LogTicks may fall back to both ends of the span, so it needs room for two.
  most = std::max(2, most);
  return span.scale == Scale::kLog ? LogTicks(span, most) : LinearTicks(span, most);
}

}  // namespace radikon::plot
