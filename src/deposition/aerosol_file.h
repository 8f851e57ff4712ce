#pragma once

#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "deposition/deposition_table.h"

namespace radikon {

// Removes the first token (a run of characters other than the space) from `line` and returns it;
// `line` keeps what follows, its leading spaces removed. An empty line gives an empty token.
std::string NextToken(std::string& line);

// An aerosol definition file (Input/*.inp) as read: the header keywords and the size intervals
// of the data part. Interval j spans edges[j] to edges[j + 1]; yields are still as stored.
struct AerosolDefinition {
  bool physical = false;    // "PHYSICAL DIAMETER": the diameters are converted
  double density = 0;       // "DENSITY"
  double shape_factor = 0;  // "SHAPE_FACTOR"
  std::vector<double> edges;
  std::vector<double> yields;
  double yield_sum = 0;
};

// Takes the header keywords of one line before "START INPUT" into `def`: "PHYSICAL DIAMETER"
// anywhere in the line, and the value of "DENSITY" and "SHAPE_FACTOR" as the line's second token
// (a line with both gives its second token to DENSITY and its fourth to SHAPE_FACTOR).
void ReadAerosolHeaderLine(const std::string& line, AerosolDefinition& def);

// Reads a definition. Lines of blanks in the data part are skipped. A file the program cannot use
// gives nothing and a `problem` in words for the user, naming the line where there is one: no
// "START INPUT" or "END INPUT" line, no interval, an interval that is not 0 <= lower < upper
// (finite) once the next line's lower diameter has ended it, a yield that is negative or not
// finite, a total yield that is 0 or not finite, physical diameters without a positive density
// and shape factor.
std::optional<AerosolDefinition> ParseAerosolDefinition(std::istream& in, std::string* problem);

struct SizeStats {
  double mean = 0;
  double median = 0;
};

// Yield-weighted mean of the interval midpoints, and the median by linear interpolation of the
// cumulative yield inside the first interval whose cumulative yield exceeds 0.5. Yields must be
// normalised.
SizeStats SizeStatistics(std::span<const double> edges, std::span<const double> yields);

// Deposited fraction of one region and age: the monotone cubic through the tabulated fractions,
// evaluated at each interval's midpoint, weighted by the interval's yield.
double BinnedDeposition(std::span<const double> diameters, std::span<const double> fractions,
                        std::span<const double> edges, std::span<const double> yields);

struct AerosolDeposition {
  DepositionFractions fractions{};
  SizeStats stats;
  std::vector<double> edges;   // aerodynamic diameters
  std::vector<double> yields;  // normalised
};

// Normalises the yields, converts physical diameters, and computes the mean and median and the
// deposition fractions.
AerosolDeposition DepositAerosol(const AerosolDefinition& definition, const DepositionTable& table);

}  // namespace radikon
