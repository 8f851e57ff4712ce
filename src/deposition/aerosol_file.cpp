/*
 * Reads an aerosol's size distribution and works out the fraction deposited in each region for
 * each age group. ParseAerosolDefinition takes keywords up to "START INPUT" and intervals up to
 * "END INPUT", then checks the collected whole. DepositAerosol relies on those checks when it
 * divides by the total yield and converts diameters. After a successful parse there is one more
 * edge than there are yields, and the functions on edges and yields count on it.
 */
#include "deposition/aerosol_file.h"

#include <cmath>
#include <sstream>

#include "data/number_text.h"
#include "data/text_clean.h"
#include "data/text_lines.h"
#include "deposition/log_normal.h"
#include "deposition/monotone_cubic.h"

namespace radikon {

namespace {

bool Contains(std::string_view line, std::string_view word) {
  return line.find(word) != std::string_view::npos;
}

}  // namespace

std::string NextToken(std::string& line) {
  line = Trim(line);
  const std::size_t end = line.find(' ');
  // Without a space `end` is npos, and substr then takes the whole rest. The token is copied
  // before `line` is overwritten.
  std::string token = line.substr(0, end);
  line = end == std::string::npos ? std::string() : TrimLeft(line.substr(end));
  return token;
}

void ReadAerosolHeaderLine(const std::string& line, AerosolDefinition& def) {
  // One such line anywhere in the header is enough, and no later line clears the flag.
  if (Contains(line, "PHYSICAL DIAMETER")) def.physical = true;
  std::string rest = line;
  // The value is the line's second token, whatever the first one is.
  if (Contains(rest, "DENSITY")) {
    NextToken(rest);
    def.density = NumberFromText(NextToken(rest));
  }
  // This looks at what the DENSITY step left over: "DENSITY 2.5 SHAPE_FACTOR 1.2" has become
  // "SHAPE_FACTOR 1.2", whose second token is the shape factor.
  if (Contains(rest, "SHAPE_FACTOR")) {
    NextToken(rest);
    def.shape_factor = NumberFromText(NextToken(rest));
  }
}

namespace {

std::string Shown(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// Every interval must be a size range (0 <= lower < upper, both finite) once the edge rule has
// been applied, and every yield a finite amount; `lines` are the file lines of the intervals.
bool CheckIntervals(const AerosolDefinition& def, const std::vector<int>& lines,
                    std::string* problem) {
  // The problem is reported against the line that opened interval j, although its upper edge may
  // come from the line after it.
  for (std::size_t j = 0; j < def.yields.size(); ++j) {
    const std::string where = "line " + std::to_string(lines[j]);
    const double lower = def.edges[j];
    const double upper = def.edges[j + 1];
    // The condition states what is accepted and is then negated, so a NaN edge fails too.
    if (!(std::isfinite(lower) && std::isfinite(upper) && lower >= 0 && lower < upper)) {
      *problem = where;
      *problem += ": its size interval runs from " + Shown(lower) + " to " + Shown(upper);
      if (j + 1 < def.yields.size()) *problem += " (the next line's lower diameter ends it)";
      *problem += "; every interval needs 0 <= lower < upper";
      return false;
    }
    if (!(std::isfinite(def.yields[j]) && def.yields[j] >= 0)) {
      *problem = where;
      *problem += ": its yield " + Shown(def.yields[j]) + " is not a finite amount of 0 or more";
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<AerosolDefinition> ParseAerosolDefinition(std::istream& in, std::string* problem) {
  AerosolDefinition def;
  std::optional<std::string> line;
  bool started = false;
  int line_number = 0;
  while ((line = ReadTextLine(in))) {
    ++line_number;
    if (Contains(*line, "START INPUT")) {
      started = true;
      break;
    }
    ReadAerosolHeaderLine(*line, def);
  }
  if (!started) {
    *problem = "it has no \"START INPUT\" line";
    return std::nullopt;
  }
  bool ended = false;
  std::vector<int> interval_lines;
  while ((line = ReadTextLine(in))) {
    ++line_number;
    if (Contains(*line, "END INPUT")) {
      ended = true;
      break;
    }
    // A line of blanks only is no interval (read as zeros it would end the one before at 0).
    if (Trim(*line).empty()) continue;
    std::string rest = *line;
    const double lower = NumberFromText(NextToken(rest));
    const double upper = NumberFromText(NextToken(rest));
    const double yield = NumberFromText(NextToken(rest));
    // Each interval ends where the next one begins; the last line's upper diameter closes it.
    if (def.edges.empty()) {
      // The first interval has no predecessor to close, so its lower diameter starts the list.
      def.edges.push_back(lower);
    } else {
      // The upper diameter of the line before is replaced, not compared. Lines "1 2 0.3" and "4 8
      // 0.7" give the edges 1, 4, 8, so the first interval runs from 1 to 4.
      def.edges.back() = lower;
    }
    def.edges.push_back(upper);
    def.yields.push_back(yield);
    def.yield_sum += yield;
    // Skipped blank lines make interval numbers and line numbers differ, so the line of each
    // interval is kept for the messages.
    interval_lines.push_back(line_number);
  }
  if (!ended) {
    *problem = "it has no \"END INPUT\" line";
    return std::nullopt;
  }
  if (def.yields.empty()) {
    *problem = "it has no size intervals";
    return std::nullopt;
  }
  // The check waits until all lines are read, since an interval's upper edge is final only once
  // the next line has been seen.
  if (!CheckIntervals(def, interval_lines, problem)) return std::nullopt;
  // Yields that are finite one by one can still add up to infinity, so the sum is tested as well.
  if (!(def.yield_sum > 0 && std::isfinite(def.yield_sum))) {
    *problem =
        def.yield_sum > 0 ? "its total yield is not a finite number" : "its total yield is 0";
    return std::nullopt;
  }
  // The yields are normalised by multiplying with 1 / total, which must be a number too.
  if (!std::isfinite(1.0 / def.yield_sum)) {
    *problem = "its total yield is too small to normalise the yields by";
    return std::nullopt;
  }
  // Density and shape factor matter only for the conversion of physical diameters; otherwise they
  // may be absent.
  if (def.physical && !(def.density > 0 && def.shape_factor > 0 && std::isfinite(def.density) &&
                        std::isfinite(def.shape_factor))) {
    *problem = "it gives PHYSICAL DIAMETER without a positive DENSITY and SHAPE_FACTOR";
    return std::nullopt;
  }
  return def;
}

// For edges 1, 2, 4 and yields 0.25, 0.75 the mean is 0.25 * 1.5 + 0.75 * 3 = 2.625. The
// cumulative yield passes 0.5 in the second interval, so the median is 2 + 0.25 * 2 / 0.75, about
// 2.67.
SizeStats SizeStatistics(std::span<const double> edges, std::span<const double> yields) {
  SizeStats s;
  const std::size_t n = yields.size();
  for (std::size_t j = 0; j < n; ++j) {
    s.mean += yields[j] * (edges[j] + 0.5 * (edges[j + 1] - edges[j]));
  }
  double before = 0;  // cumulative yield up to the start of interval j
  for (std::size_t j = 0; j < n; ++j) {
    const double after = before + yields[j];
    // At this point `before` is at most 0.5, so the strict comparison makes after - before
    // positive and the division below valid.
    if (after > 0.5) {
      s.median = edges[j] + (0.5 - before) * (edges[j + 1] - edges[j]) / (after - before);
      return s;
    }
    before = after;
  }
  // Normalised yields always pass 0.5; this only serves rounding at the very end.
  if (n > 0) s.median = edges[n];
  return s;
}

double BinnedDeposition(std::span<const double> diameters, std::span<const double> fractions,
                        std::span<const double> edges, std::span<const double> yields) {
  std::vector<double> slopes(diameters.size());
  // The slopes belong to the tabulated points and must be set before the curve is evaluated.
  SetMonotoneSlopes(diameters, fractions, slopes);
  const std::size_t n = yields.size();
  std::vector<double> midpoints(n);
  // All of an interval's yield is taken to sit at its midpoint. Curve values 0.2 and 0.4 there,
  // with yields 0.25 and 0.75, give 0.35.
  for (std::size_t j = 0; j < n; ++j) midpoints[j] = (edges[j + 1] + edges[j]) / 2.0;
  std::vector<double> v(n);
  if (n > 0) EvalMonotoneCubic(diameters, fractions, slopes, midpoints, v, true);
  double sum = 0;
  for (std::size_t j = 0; j < n; ++j) sum += v[j] * yields[j];
  return sum;
}

AerosolDeposition DepositAerosol(const AerosolDefinition& definition,
                                 const DepositionTable& table) {
  AerosolDeposition result;
  // Yields 2 and 6 give f = 0.125 and normalised yields 0.25 and 0.75. The work is done on copies,
  // so the definition keeps its stored values.
  const double f = 1.0 / definition.yield_sum;
  result.yields = definition.yields;
  for (double& y : result.yields) y = f * y;
  result.edges = definition.edges;
  if (definition.physical) {
    // The conversion comes before the statistics and the deposition, because both must see
    // aerodynamic diameters.
    for (double& e : result.edges) {
      e = AerodynamicDiameter(e, definition.density, definition.shape_factor);
    }
  }
  result.stats = SizeStatistics(result.edges, result.yields);
  for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
    for (std::size_t r = 0; r < kRegionCount; ++r) {
      // The index order differs: the table is by age and then region, the result by region and
      // then age.
      result.fractions[r][a] =
          BinnedDeposition(table.diameter, table.fraction[a][r], result.edges, result.yields);
    }
  }
  return result;
}

}  // namespace radikon
