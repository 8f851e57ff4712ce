/*
 * Tests the checks of the two deposition tables by damaging a good one. Each case starts from a
 * freshly built valid table, applies its change, turns the result into file content and runs the
 * check on it, then compares the findings with those expected. The same content also goes through
 * RADIKON's own reader, and whatever that refuses must have at least one problem in the check. The
 * reverse is not asked for: the check may report what the reader accepts.
 */
#include "table_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

#include "deposition/deposition_table.h"
#include "deposition/icrp66_table.h"
#include "finding_match.h"
#include "fixture/fixture_root.h"

namespace radikon::filguard {
namespace {

using testing::Problem;

// ---- DATA/RADIKON.DEP ----

const std::string kDep = "DATA/RADIKON.DEP";

// The value fields by record: the grid in record 2, fractions in the region records.
struct DepositionFields {
  // Records to write, which may be fewer than the map below describes: with 60, the values of
  // records 61 to 66 are left out of the file.
  int records = 66;
  // Keyed by record number, counted from 1; the position in the vector counts from 0, so
  // values[27][4] is fraction 5 of record 27.
  std::map<int, std::vector<std::string>> values;
};

// Both formats used below give exactly ten characters for these values, the width of one field in
// the record.
std::string Field(const char* format, double v) {
  char text[32];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

DepositionFields GoodDeposition() {
  DepositionFields dep;
  auto& grid = dep.values[2];
  // Each diameter is 1.3 times the one before, so the four digits kept in the text still leave the
  // grid strictly increasing.
  for (int k = 0; k < kGridSize; ++k) grid.push_back(Field("%10.3E", 1e-3 * std::pow(1.3, k)));
  for (int a = 0; a < kAgeGroupCount; ++a) {
    for (int r = 1; r <= kRegionCount; ++r) {
      // Each age group takes 11 records, its regions starting at the third. Age index 2 and region
      // 3 give 11 * 2 + 2 + 3 = 27, the BBE-SOL record of the 5 y old that a case below makes
      // negative.
      auto& fractions = dep.values[11 * a + 2 + r];
      // The region number starts at 1, so no fraction is 0 and the lowest is 0.001; all stay far
      // below 1, which keeps the unchanged table free of findings.
      for (int k = 0; k < kGridSize; ++k) fractions.push_back(Field("  %.5f ", 0.001 * (k + r)));
    }
  }
  return dep;
}

std::string DepositionBytes(const DepositionFields& dep) {
  ::radikon::testing::RecordFileBuilder file(kDepositionFile.record_length);
  for (int n = 1; n <= dep.records; ++n) {
    // A record is added even when the map has no values for it, because a skipped one would move
    // every later record to a wrong number.
    auto& record = file.Add();
    const auto it = dep.values.find(n);
    if (it == dep.values.end()) continue;
    // Field k starts at 8 + 10 * k, so fraction 5 (k = 4) stands at 48. Replacement texts in the
    // cases are ten characters wide to cover the old field completely.
    for (std::size_t k = 0; k < it->second.size(); ++k) record.Set(8 + 10 * k, it->second[k]);
  }
  return file.Bytes();
}

struct DepositionCase {
  const char* name;
  std::function<void(DepositionFields&)> change;
  std::vector<testing::Expected> expected;
};

TEST(TableChecksTest, DepositionTableFaultsAreFoundWithTheirRecord) {
  const std::vector<DepositionCase> cases = {
      {"a usable table", [](DepositionFields&) {}, {}},
      {"blank and zero fractions are allowed",
       [](DepositionFields& d) {
         // Single blank or zero fractions pass; the finding about a region that takes nothing
         // needs the whole record to be 0 or blank, as in the case for record 66.
         d.values[20][3] = "          ";
         d.values[20][4] = "    0     ";
       },
       {}},
      {"too few records: the missing region records are not read",
       [](DepositionFields& d) { d.records = 60; },
       {Problem(kDep, "", {"holds 60 records; 66 are needed"})}},
      {"a diameter repeated",
       [](DepositionFields& d) { d.values[2][9] = d.values[2][8]; },
       {Problem(kDep, "record 2", {"diameter 10", "does not exceed diameter 9", "increase"})}},
      {"diameters falling",
       [](DepositionFields& d) { d.values[2][30] = " 1.000E-04"; },
       {Problem(kDep, "record 2", {"diameter 31 (0.0001 um) does not exceed diameter 30"})}},
      {"a diameter that is not positive",
       [](DepositionFields& d) { d.values[2][0] = "    0     "; },
       {Problem(kDep, "record 2", {"diameter 1 (0 um) is not positive"})}},
      {"a negative fraction",
       [](DepositionFields& d) { d.values[27][4] = "  -0.00100"; },
       {Problem(kDep, "record 27", {"fraction 5 (region BBE-SOL, 5 y old) is negative: -0.001"})}},
      {"a fraction above 1",
       [](DepositionFields& d) { d.values[14][0] = " 9.99E+307"; },
       {Problem(kDep, "record 14", {"fraction 1 (region AI, 1 y old) is above 1: 9.99e+307"})}},
      {"a region and age group that takes nothing at any size",
       [](DepositionFields& d) {
         for (auto& v : d.values[66]) v = "    0     ";
       },
       {Problem(kDep, "record 66", {"every fraction of region ET2, Adult is 0 or blank"})}},
      {"NaN and Infinity are no numbers",
       [](DepositionFields& d) {
         // C's strtod accepts both words as numbers, so a check resting on it alone would let them
         // through.
         d.values[30][1] = "   NaN    ";
         d.values[30][2] = " Infinity ";
       },
       {Problem(kDep, "record 30", {"value 2, \"NaN\", is not a number"}),
        Problem(kDep, "record 30", {"value 3, \"Infinity\", is not a number"})}},
      {"a field that is no number",
       [](DepositionFields& d) { d.values[66][49] = "    n/a   "; },
       {Problem(kDep, "record 66", {"value 50, \"n/a\", is not a number"})}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for every case, since the change edits the table in place.
    DepositionFields fields = GoodDeposition();
    c.change(fields);
    const std::string bytes = DepositionBytes(fields);
    const RecordFile file(MemorySource(bytes), kDepositionFile.record_length);
    FileCheck check{kDep, "", {}, {}};
    CheckDepositionTable(file, file.RecordCount(), check);
    EXPECT_TRUE(testing::FindsExactly(check, c.expected));

    // What RADIKON itself refuses is always among the problems found.
    std::string refusal;
    if (!ReadDepositionFile(file, &refusal)) {
      EXPECT_GT(check.Problems(), 0) << "RADIKON refuses it: " << refusal;
    }
  }
}

// ---- DATA/ICRP66.TXT ----

const std::string kIcrp = "DATA/ICRP66.TXT";

// Line by line (without line ends), three AMAD values.
std::vector<std::string> GoodIcrp66() {
  // Four heading lines, the second holding n, followed by 11 lines for each age group: two
  // headings and nine regions. With six age groups that makes the 70 lines the check asks for.
  std::vector<std::string> lines = {"ICRP 66 default aerosols", "3", "0.5 1 5", "by AMAD"};
  for (int a = 0; a < kAgeGroupCount; ++a) {
    lines.push_back("age group");
    lines.push_back("Region  AMAD");
    for (const auto region : kRegionCodes) lines.push_back(std::string(region) + "  0.1 0.2 0.3");
  }
  return lines;
}

struct Icrp66Case {
  const char* name;
  std::function<void(std::vector<std::string>&)> change;
  std::vector<testing::Expected> expected;
};

TEST(TableChecksTest, Icrp66TableFaultsAreFoundWithTheirLine) {
  const std::vector<Icrp66Case> cases = {
      {"a usable table", [](auto&) {}, {}},
      {"more tokens than needed are ignored",
       [](auto& l) {
         // With n = 3, a fourth AMAD value and anything after the third fraction go unread, so not
         // even the word "extra" is a fault.
         l[6] += " 0.4 extra";
         l[2] += " 10";
       },
       {}},
      {"one line short: the last region line is missing",
       [](auto& l) { l.pop_back(); },
       {Problem(kIcrp, "", {"it has 69 lines; 70 are needed"})}},
      {"n below 2: nothing after line 2 can be read",
       [](auto& l) {
         // The AMAD line is cut to one value to agree with n, which leaves the range of n as the
         // only fault.
         l[1] = std::string("1");
         l[2] = std::string("0.5");
       },
       {Problem(kIcrp, "line 2", {"reads \"1\"", "2 to 50"})}},
      {"n above 50", [](auto& l) { l[1] = "51"; }, {Problem(kIcrp, "line 2", {"reads \"51\""})}},
      {"no number of AMAD values",
       [](auto& l) { l[1] = "   "; },
       {Problem(kIcrp, "line 2", {"reads \"\""})}},
      {"fewer AMAD values than n",
       [](auto& l) { l[2] = "0.5 1"; },
       {Problem(kIcrp, "line 3", {"holds 2 AMAD values, not 3"})}},
      {"AMAD values that do not increase",
       [](auto& l) { l[2] = "0.5 5 1"; },
       {Problem(kIcrp, "line 3", {"AMAD value 3 (1 um) does not exceed value 2 (5 um)"})}},
      {"an AMAD value that is no number",
       [](auto& l) { l[2] = "0.5 one 5"; },
       {Problem(kIcrp, "line 3", {"AMAD value 2, \"one\", is not a number"})}},
      {"a region line short of fractions",
       [](auto& l) { l[18] = "BBE-GEL 0.1 0.2"; },
       {Problem(kIcrp, "line 19", {"region BBE-GEL, 1 y old", "holds 2 fractions", "not 3"})}},
      {"a fraction that is no number, negative or above 1",
       [](auto& l) { l[69] = "ET2 1.2 x -0.3"; },
       {Problem(kIcrp, "line 70", {"fraction 1 of region ET2, Adult is above 1: 1.2"}),
        Problem(kIcrp, "line 70", {"fraction 2 of region ET2, Adult, \"x\", is not a number"}),
        Problem(kIcrp, "line 70", {"fraction 3 of region ET2, Adult is negative: -0.3"})}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto lines = GoodIcrp66();
    c.change(lines);
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    std::istringstream in(text);
    FileCheck check{kIcrp, "", {}, {}};
    CheckIcrp66Table(in, check);
    EXPECT_TRUE(testing::FindsExactly(check, c.expected));

    // The check has already consumed the first stream, so the reader gets one of its own over the
    // same text.
    std::istringstream again(text);
    std::string refusal;
    if (!ParseIcrp66Table(again, &refusal)) {
      EXPECT_GT(check.Problems(), 0) << "RADIKON refuses it: " << refusal;
    }
  }
}

}  // namespace
}  // namespace radikon::filguard
