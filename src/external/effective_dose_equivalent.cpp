/*
 * Reduces the tissue doses to one weighted sum, with the larger gonad dose and the mean of the
 * five highest remainder doses as two of its terms.
 */
#include "external/effective_dose_equivalent.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace radikon::external {
namespace {

// The name must be one TissueIndex finds, as its result is dereferenced directly.
double Of(const TissueValues& doses, std::string_view name) {
  return doses[*TissueIndex(name)];
}

}  // namespace

EffectiveDoseEquivalent EffectiveDoseEquivalentOf(const TissueValues& doses) {
  EffectiveDoseEquivalent e;
  e.gonads = std::max(Of(doses, "Testes"), Of(doses, "Ovaries"));
  std::vector<double> remainder;
  for (std::string_view name : kRemainderTissues) remainder.push_back(Of(doses, name));
  std::partial_sort(remainder.begin(), remainder.begin() + 5, remainder.end(),
                    std::greater<double>());
  for (std::size_t i = 0; i < 5; ++i) e.remainder += remainder[i];
  e.remainder /= 5;
  // The weights add up to 1, so equal doses in all tissues give that same dose.
  e.effective = 0.25 * e.gonads + 0.15 * Of(doses, "Breasts") + 0.12 * Of(doses, "R_Marrow") +
                0.12 * Of(doses, "Lng_Tiss") + 0.03 * Of(doses, "Thyroid") +
                0.03 * Of(doses, "Bone_Sur") + 0.30 * e.remainder;
  return e;
}

}  // namespace radikon::external
