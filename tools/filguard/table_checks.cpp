/*
 * Checks the two numeric tables, one of fixed-width records and one of blank-separated text, and
 * reports what it finds to the FileCheck it is given. Both checks first compare the size with what
 * is needed, then go on with whatever part is present, so one run can report many problems. The
 * value grid (diameters or AMAD values) is checked before the fractions of each age group and
 * region. Record, line and value numbers in the messages count from 1, while the loops count from
 * 0.
 */
#include "table_checks.h"

#include <cstdio>
#include <string>
#include <vector>

#include "data/number_text.h"
#include "data/shown_text.h"
#include "data/text_clean.h"
#include "data/text_lines.h"
#include "deposition/aerosol_file.h"
#include "deposition/deposition_table.h"
#include "number_token.h"
#include "reports/report_context.h"

namespace radikon::filguard {

namespace {

constexpr std::size_t kLabelWidth = 8;
// Value k, counted from 0, starts at byte 8 + 10 * k: the first takes bytes 8 to 17, the second 18
// to 27.
constexpr std::size_t kFieldWidth = 10;
// Two records before the regions, then one for each region; the arithmetic for the record number
// below relies on the same layout.
constexpr std::int64_t kAgeBlockRecords = 11;
constexpr std::int64_t kDepositionRecords = kAgeBlockRecords * kAgeGroupCount;
constexpr int kIcrp66Lines = 70;
constexpr int kMaxAmadValues = 50;

std::string RegionAndAge(std::size_t region, std::size_t age) {
  return "region " + std::string(kRegionCodes[region]) + ", " + std::string(kAgeGroupNames[age]);
}

// The value fields of a RADIKON.DEP record; a field that holds neither blanks nor a number is a
// problem (RADIKON would read it as far as it looks like a number, or as 0).
std::vector<double> DepositionValues(const RecordFile& file, std::int64_t record,
                                     FileCheck& check) {
  const std::string bytes = file.Read(record);
  std::vector<double> values;
  for (int k = 0; k < kGridSize; ++k) {
    const std::string text = Trim(
        FieldText(bytes, kLabelWidth + kFieldWidth * static_cast<std::size_t>(k), kFieldWidth));
    if (!text.empty() && !IsNumberText(text)) {
      check.Problem(AtRecord(record), "value " + std::to_string(k + 1) + ", \"" + ShownText(text) +
                                          "\", is not a number");
    }
    // The value is added even after a problem, so index k stays field k + 1 in the callers'
    // messages.
    values.push_back(NumberFromText(text));
  }
  return values;
}

// The line is taken by value because NextToken removes each token from the front of it; an empty
// token means that nothing is left.
std::vector<std::string> Tokens(std::string line) {
  std::vector<std::string> tokens;
  for (std::string t = NextToken(line); !t.empty(); t = NextToken(line)) tokens.push_back(t);
  return tokens;
}

}  // namespace

// Six significant digits at most, so 0.1234567 shows as 0.123457; the longest such text fits
// easily in 32 bytes.
std::string ShownNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

void CheckDepositionTable(const RecordFile& file, std::int64_t complete_records, FileCheck& check) {
  // A short table is reported but not given up: the records that are there are still checked
  // below.
  if (complete_records < kDepositionRecords) {
    check.Problem("", "it holds " + Counted(complete_records, "record", "records") + "; " +
                          std::to_string(kDepositionRecords) +
                          " are needed (six age groups of 11 records)");
  }
  if (complete_records >= 2) {
    const std::vector<double> grid = DepositionValues(file, 2, check);
    for (std::size_t k = 0; k < grid.size(); ++k) {
      const std::string value =
          "diameter " + std::to_string(k + 1) + " (" + ShownNumber(grid[k]) + " um)";
      // Written as !(x > 0) so that a NaN fails as well as 0. The comparison with the previous
      // diameter is made only if that one is positive, so one bad diameter is not reported a
      // second time through its neighbour: in 0.5, 0, 1 only diameter 2 is named.
      if (!(grid[k] > 0)) {
        check.Problem(AtRecord(2), value + " is not positive");
      } else if (k > 0 && grid[k - 1] > 0 && !(grid[k] > grid[k - 1])) {
        check.Problem(AtRecord(2), value + " does not exceed diameter " + std::to_string(k) + " (" +
                                       ShownNumber(grid[k - 1]) +
                                       " um): the diameters must increase strictly");
      }
    }
  }
  for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
    for (std::size_t r = 0; r < kRegionCount; ++r) {
      // Records count from 1. The first region of the first age group is 0 + 2 + 0 + 1 = record 3,
      // that of the second group is record 14, and the ninth region of the sixth group is 55 + 2 +
      // 8 + 1 = record 66.
      const auto record = static_cast<std::int64_t>(kAgeBlockRecords * a + 2 + r + 1);
      if (record > complete_records) continue;
      const std::vector<double> fractions = DepositionValues(file, record, check);
      bool any_deposit = false;
      for (std::size_t k = 0; k < fractions.size(); ++k) {
        // The limits themselves pass: 0 and 1 are both valid fractions.
        if (fractions[k] < 0) {
          check.Problem(AtRecord(record), "fraction " + std::to_string(k + 1) + " (" +
                                              RegionAndAge(r, a) +
                                              ") is negative: " + ShownNumber(fractions[k]));
        } else if (fractions[k] > 1) {
          check.Problem(AtRecord(record), "fraction " + std::to_string(k + 1) + " (" +
                                              RegionAndAge(r, a) +
                                              ") is above 1: " + ShownNumber(fractions[k]) +
                                              "; no region takes more than all that is inhaled");
        }
        // One value above 0 anywhere in the record is enough; single zeros are accepted.
        any_deposit = any_deposit || fractions[k] > 0;
      }
      if (!any_deposit) {
        check.Problem(AtRecord(record), "every fraction of " + RegionAndAge(r, a) +
                                            " is 0 or blank: the region would take no activity at "
                                            "any particle size");
      }
    }
  }
}

void CheckIcrp66Table(std::istream& in, FileCheck& check) {
  // All lines are held because the checks address them by number; line n is lines[n - 1].
  std::vector<std::string> lines;
  while (auto line = ReadTextLine(in)) lines.push_back(std::move(*line));
  const auto line_count = static_cast<int>(lines.size());
  if (line_count < kIcrp66Lines) {
    check.Problem("", "it has " + Counted(line_count, "line", "lines") + "; " +
                          std::to_string(kIcrp66Lines) + " are needed");
  }
  if (line_count < 2) return;

  const auto count_tokens = Tokens(lines[1]);
  const std::string count_text = count_tokens.empty() ? "" : count_tokens[0];
  const int n = RoundToInt(NumberFromText(count_text));
  // The text is tested as well as n, since a text that is no number still gives some value.
  // Returning here keeps a wrong n from causing a false message on every line that follows.
  if (!IsNumberText(count_text) || n < 2 || n > kMaxAmadValues) {
    check.Problem(AtLine(2), "the number of AMAD values reads \"" + ShownText(count_text) +
                                 "\"; a number from 2 to 50 must stand first on the line");
    return;
  }

  if (line_count >= 3) {
    const auto amad = Tokens(lines[2]);
    // Only too few values are a problem; the loop below stops at n, so whatever follows the first
    // n on the line is not looked at.
    if (amad.size() < static_cast<std::size_t>(n)) {
      check.Problem(AtLine(3),
                    "it holds " +
                        Counted(static_cast<int>(amad.size()), "AMAD value", "AMAD values") +
                        ", not " + std::to_string(n));
    }
    double previous = 0;
    for (std::size_t k = 0; k < amad.size() && k < static_cast<std::size_t>(n); ++k) {
      const double v = NumberFromText(amad[k]);
      if (!IsNumberText(amad[k])) {
        check.Problem(AtLine(3), "AMAD value " + std::to_string(k + 1) + ", \"" +
                                     ShownText(amad[k]) + "\", is not a number");
      } else if (k > 0 && !(v > previous)) {
        check.Problem(AtLine(3), "AMAD value " + std::to_string(k + 1) + " (" + ShownNumber(v) +
                                     " um) does not exceed value " + std::to_string(k) + " (" +
                                     ShownNumber(previous) +
                                     " um): the values must increase strictly");
      }
      previous = v;
    }
  }

  // Per age group two text lines, then the nine region lines.
  for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
    for (std::size_t r = 0; r < kRegionCount; ++r) {
      // Four lines come before the first age group, and each group takes 11. The first region line
      // is 4 + 0 + 2 + 0 + 1 = 7 and the last is 4 + 55 + 2 + 8 + 1 = 70, which is kIcrp66Lines.
      const int line = static_cast<int>(4 + 11 * a + 2 + r + 1);
      // Line numbers only grow in these loops, so once one is past the end all the later ones are
      // too.
      if (line > line_count) return;
      const auto tokens = Tokens(lines[static_cast<std::size_t>(line - 1)]);
      // The first token is the label. The test for an empty line is needed because size() is
      // unsigned and 0 - 1 would wrap to a huge count.
      const std::size_t fractions = tokens.empty() ? 0 : tokens.size() - 1;
      if (fractions < static_cast<std::size_t>(n)) {
        check.Problem(AtLine(line),
                      "the line of " + RegionAndAge(r, a) + " holds " +
                          Counted(static_cast<int>(fractions), "fraction", "fractions") +
                          " after its label, not " + std::to_string(n));
      }
      // Starting at 1 steps over the label and makes k the fraction's number in the messages.
      for (std::size_t k = 1; k < tokens.size() && k <= static_cast<std::size_t>(n); ++k) {
        if (!IsNumberText(tokens[k])) {
          check.Problem(AtLine(line), "fraction " + std::to_string(k) + " of " +
                                          RegionAndAge(r, a) + ", \"" + ShownText(tokens[k]) +
                                          "\", is not a number");
        } else if (NumberFromText(tokens[k]) < 0) {
          check.Problem(AtLine(line), "fraction " + std::to_string(k) + " of " +
                                          RegionAndAge(r, a) +
                                          " is negative: " + ShownText(tokens[k]));
        } else if (NumberFromText(tokens[k]) > 1) {
          check.Problem(AtLine(line), "fraction " + std::to_string(k) + " of " +
                                          RegionAndAge(r, a) +
                                          " is above 1: " + ShownText(tokens[k]));
        }
      }
    }
  }
}

}  // namespace radikon::filguard
