#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace radikon::testing {

// Folder of the golden reports: CR LF files checked by hand once against the report layouts,
// and changed only on purpose. RADIKON_UPDATE_GOLDEN=1 rewrites them from the current output.
std::filesystem::path GoldenDir();

// Compares a report with its golden file; a mismatch names the first differing line and shows
// both sides.
::testing::AssertionResult MatchesGolden(const std::string& actual, const std::string& name);

}  // namespace radikon::testing
