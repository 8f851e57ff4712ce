/*
 * Finds a data label by searching a title for fixed marks, and reduces several labels to the most
 * cautious one.
 */
#include "model/data_origin.h"

#include "data/text_clean.h"

namespace radikon {

DataOrigin OriginOfTitle(std::string_view title) {
  if (title.find(kIllustrativeMarker) != std::string_view::npos) {
    return {DataLabel::kIllustrative, {}};
  }
  if (const auto at = title.find(kComputedMarker); at != std::string_view::npos) {
    return {DataLabel::kComputed, Trim(title.substr(at))};
  }
  return {};
}

DataOrigin CombinedOrigin(std::span<const DataOrigin> origins) {
  DataOrigin combined;
  for (const DataOrigin& origin : origins) {
    // The enum's order is the ranking; strictly greater keeps the first source among equals.
    if (origin.label > combined.label) combined = origin;
  }
  return combined;
}

}  // namespace radikon
