/*
 * Judges aerosol diameters and S_g against the fixed limits and words the refusal when one fails.
 * The range tests decide, and the problem functions build their sentence from the same constants,
 * so message and rule cannot drift apart. An empty string means that no problem was found.
 */
#include "model/size_limits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "deposition/log_normal.h"

namespace radikon {

// Both ends count as usable: 2E-5 and 300 pass. NaN fails every comparison, so it is refused
// without a test of its own.
bool IsUsableDiameter(double diameter) {
  return diameter >= kSmallestDiameter && diameter <= kLargestDiameter;
}

bool IsUsableSg(double sg) {
  return sg > kSgAbove && sg <= kLargestSg;
}

std::string SizeText(double value) {
  // NaN is the one value unequal to itself; the sign then tells the infinities apart.
  if (!std::isfinite(value)) return value != value ? "NaN" : (value > 0 ? "inf" : "-inf");
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", value);
  std::string shown = text;
  const std::size_t e = shown.find('e');
  if (e == std::string::npos) return shown;
  // Reading the exponent as an integer drops its plus sign and padding: "2e-05" gives -5 and so
  // "2E-5", "1e+06" gives "1E6".
  const int exponent = std::atoi(shown.c_str() + e + 1);
  return shown.substr(0, e) + "E" + std::to_string(exponent);
}

std::string DiameterLimitsText() {
  return "from " + SizeText(kSmallestDiameter) + " to " + SizeText(kLargestDiameter) + " um";
}

std::string SgLimitsText() {
  return "greater than " + SizeText(kSgAbove) + " and at most " + SizeText(kLargestSg);
}

std::string DiameterProblem(std::string_view name, double value) {
  if (IsUsableDiameter(value)) return {};
  std::string problem(name);
  problem += " must be a number ";
  problem += DiameterLimitsText();
  return problem;
}

std::string SgProblem(std::string_view name, double sg) {
  if (IsUsableSg(sg)) return {};
  std::string problem(name);
  problem += " must be a number ";
  problem += SgLimitsText();
  return problem;
}

std::string LogNormalProblem(double amad, double sg, std::string_view amad_name,
                             std::string_view sg_name) {
  if (std::string problem = DiameterProblem(amad_name, amad); !problem.empty()) return problem;
  if (std::string problem = SgProblem(sg_name, sg); !problem.empty()) return problem;
  // Reached only with both values inside their limits, so S_g is above 1 here and ln S_g is not 0.
  const auto bounds = LogNormalBounds(amad, sg);
  if (!bounds) return "this AMAD and S_g give an aerosol too wide or too fine to integrate";
  return LogNormalRefusal(amad, sg, *bounds);
}

}  // namespace radikon
