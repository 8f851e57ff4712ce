#pragma once

#include <span>
#include <string>
#include <string_view>

namespace radikon {

// What a data file's values are, as its title (record 1) says. Every output that shows the
// values says the same: nothing for published data and a user's own, where they come from for
// values this program computed from published inputs, and a warning for illustrative ones.
enum class DataLabel {
  kAsPublished,   // ICRP 107 as such, or the user's own data: no mark
  kComputed,      // computed by RADIKON from published inputs; not the published tables
  kIllustrative,  // made up to try the program out; not for dose assessment
};

struct DataOrigin {
  DataLabel label = DataLabel::kAsPublished;
  // For computed values: what the title says of them, from kComputedMarker on, as the file
  // states it (a file name before the mark is left out).
  std::string source;
};

// The marks titles carry.
inline constexpr std::string_view kIllustrativeMarker = "ILLUSTRATIVE VALUES, NOT REFERENCE DATA";
inline constexpr std::string_view kComputedMarker = "COMPUTED BY RADIKON";

// The origin a title states.
DataOrigin OriginOfTitle(std::string_view title);

// The origin of values read from several files: the most cautious label any of them carries
// (illustrative before computed before published), with the first source that says it.
DataOrigin CombinedOrigin(std::span<const DataOrigin> origins);

}  // namespace radikon
