#pragma once

#include <array>
#include <string_view>

#include "data/data_root.h"
#include "platform/console.h"
#include "reports/report_output.h"

namespace radikon {

// What a report needs from its caller: where the data are, where its messages go, and where its
// text goes. Passed explicitly; reports keep nothing between runs.
struct ReportContext {
  const DataRoot& root;
  Console& console;
  ReportOutput& output;
};

// Whether a report wrote its section. A report that fails has already told the user why on the
// console, in its own words, and wrote nothing.
enum class ReportStatus { kWritten, kMissingData, kOutputFailed };

// Age groups 1..6 as the tables head their columns.
inline constexpr std::array<std::string_view, 6> kAgeGroupNames = {
    "Newborn", "1 y old", "5 y old", "10 y old", "15 y old", "Adult"};
// Labels of the six inhalation coefficient sets: F, M, S of the first and of a second form.
inline constexpr std::array<std::string_view, 6> kAbsorptionTypeLetters = {"F", "M", "S",
                                                                           "F", "M", "S"};

}  // namespace radikon
