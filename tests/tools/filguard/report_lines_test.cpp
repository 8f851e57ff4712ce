/*
 * Checks how the findings gathered in a FileCheck become the text a user reads. Findings go in
 * through Problem and Warning, FileLines turns one file into a heading with its detail lines, and
 * ClosingLine sums up a whole report. The cases cover the limit per kind, the totals and the
 * escaping of unprintable bytes.
 */
#include "report_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace radikon::filguard {
namespace {

std::int64_t CountStarting(const std::vector<std::string>& lines, const std::string& start) {
  return std::count_if(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.starts_with(start); });
}

// Each place in the checks that reports findings is a kind of its own; of each kind, 20 lines
// are shown in a file and one line counts the rest, right after the 20th.
TEST(ReportLinesTest, PastTwentyFindingsOfAKindOneLineCountsTheRest) {
  FileCheck file{"DATA/RADIKON.NDX", "", {}, {}};
  for (int n = 1; n <= 25; ++n) {
    // These three calls are three places and so three kinds, although the text differs from record
    // to record. They are interleaved, so the limit has to be kept per kind and not over a run of
    // neighbouring findings.
    file.Problem(AtRecord(n), "a of record " + std::to_string(n));
    if (n <= 22) file.Problem(AtRecord(n), "b of record " + std::to_string(n));
    if (n <= 3) file.Warning(AtRecord(n), "c of record " + std::to_string(n));
  }
  EXPECT_EQ(file.Problems(), 47);
  EXPECT_EQ(file.Warnings(), 3);
  // The counters see all 25 + 22 problems, but only 20 + 20 + 3 findings are stored.
  EXPECT_EQ(file.findings.size(), 43u);

  const auto lines = FileLines(file);
  EXPECT_EQ(lines.front(), "DATA/RADIKON.NDX: 47 problems, 3 warnings");
  EXPECT_EQ(CountStarting(lines, "  DATA/RADIKON.NDX record "), 43);
  const auto at = [&](const std::string& line) {
    // Gives the index of an exactly equal line, or lines.size() if there is none; the comparisons
    // below rely on that to tell found from absent.
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
  };
  const auto more_a = at("  ... and 5 more of this kind in DATA/RADIKON.NDX");
  const auto more_b = at("  ... and 2 more of this kind in DATA/RADIKON.NDX");
  ASSERT_LT(more_a, static_cast<std::ptrdiff_t>(lines.size()));
  ASSERT_LT(more_b, static_cast<std::ptrdiff_t>(lines.size()));
  EXPECT_EQ(lines[static_cast<std::size_t>(more_a - 1)],
            "  DATA/RADIKON.NDX record 20: a of record 20");
  EXPECT_EQ(lines[static_cast<std::size_t>(more_b - 1)],
            "  DATA/RADIKON.NDX record 20: b of record 20");
  EXPECT_EQ(at("  DATA/RADIKON.NDX record 21: a of record 21"),
            static_cast<std::ptrdiff_t>(lines.size()));
  // One heading, 43 findings and two counting lines; the third kind, with three findings, gets no
  // counting line.
  EXPECT_EQ(lines.size(), 1u + 43u + 2u);

  CheckReport report{{file, FileCheck{"DATA/I107SUM.DEC", "", {}, {}}}};
  EXPECT_EQ(ClosingLine(report), "2 files checked: 47 problems, 3 warnings.");
}

// Whatever a check quotes, no control character reaches the terminal; large counts are grouped.
TEST(ReportLinesTest, LinesHoldNoControlCharacters) {
  FileCheck file{"Input/a\x1b.inp", "input/A\x1b.INP", {}, {}};
  // One call makes one kind, so 20 of the 1,234 are shown and 1,214 counted.
  for (int n = 0; n < 1234; ++n) file.Problem("line 1", "\"\x1b]0;x\a\" is not a number");
  const auto lines = FileLines(file);
  EXPECT_EQ(lines[0],
            "Input/a\\x1b.inp: 1,234 problems; note: found as input/A\\x1b.INP, in another "
            "letter case, which RADIKON accepts");
  EXPECT_EQ(lines[1], "  Input/a\\x1b.inp line 1: \"\\x1b]0;x\\x07\" is not a number");
  EXPECT_EQ(lines.back(), "  ... and 1,214 more of this kind in Input/a\\x1b.inp");
}

}  // namespace
}  // namespace radikon::filguard
