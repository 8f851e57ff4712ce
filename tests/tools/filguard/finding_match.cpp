/*
 * Compares the findings of a check with the expectations of a test and puts the difference into
 * words. Problem and Warning build the expectations; FindsExactly walks the findings in order and
 * lets each claim one expectation through Matches. Findings that claim none, and expectations left
 * unclaimed, go through Describe into the failure message.
 */
#include "finding_match.h"

#include <sstream>

namespace radikon::filguard::testing {

namespace {

// Path and severity must be equal, while the fragments may stand anywhere in the text and in any
// order. An empty fragment list accepts whatever text the finding has.
bool Matches(const FileCheck& file, const Finding& finding, const Expected& e) {
  if (file.shown_path != e.file || finding.severity != e.severity) return false;
  if (e.where != "*" && finding.where != e.where) return false;
  for (const auto& fragment : e.fragments) {
    if (finding.text.find(fragment) == std::string::npos) return false;
  }
  return true;
}

std::string Describe(const FileCheck& file, const Finding& finding) {
  return file.shown_path + " [" + finding.where + "] " +
         (finding.severity == Severity::kWarning ? "warning: " : "") + finding.text;
}

std::string Describe(const Expected& e) {
  std::string text = e.file + " [" + e.where + "] " +
                     (e.severity == Severity::kWarning ? "warning: " : "") + "...";
  for (const auto& fragment : e.fragments) text += "\"" + fragment + "\"...";
  return text;
}

}  // namespace

Expected Problem(std::string file, std::string where, std::vector<std::string> fragments) {
  return Expected{std::move(file), Severity::kProblem, std::move(where), std::move(fragments)};
}

Expected Warning(std::string file, std::string where, std::vector<std::string> fragments) {
  return Expected{std::move(file), Severity::kWarning, std::move(where), std::move(fragments)};
}

::testing::AssertionResult FindsExactly(const std::vector<FileCheck>& files,
                                        const std::vector<Expected>& expected) {
  // One flag per expectation, so two equal findings need two equal expectations.
  std::vector<bool> used(expected.size(), false);
  std::ostringstream unexpected;
  for (const auto& file : files) {
    for (const auto& finding : file.findings) {
      bool matched = false;
      // The first free expectation that fits is taken and not given back, so where two fit the
      // same finding, their order in the list decides.
      for (std::size_t i = 0; i < expected.size() && !matched; ++i) {
        if (!used[i] && Matches(file, finding, expected[i])) used[i] = matched = true;
      }
      if (!matched) unexpected << "\n  unexpected: " << Describe(file, finding);
    }
  }
  std::ostringstream missing;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (!used[i]) missing << "\n  missing:    " << Describe(expected[i]);
  }
  if (unexpected.str().empty() && missing.str().empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << unexpected.str() << missing.str();
}

::testing::AssertionResult FindsExactly(const FileCheck& file,
                                        const std::vector<Expected>& expected) {
  return FindsExactly(std::vector<FileCheck>{file}, expected);
}

}  // namespace radikon::filguard::testing
