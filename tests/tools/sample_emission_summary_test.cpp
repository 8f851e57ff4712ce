/*
 * Rebuilds from the loaded ICRP 107 table what the emission part of a decay summary should say,
 * and compares the printed lines with it. CheckEmissions does the comparing and appends each
 * disagreement to a Checked that its caller owns, so one run over many nuclides gathers its
 * findings instead of stopping at the first. One test feeds it the records of the bundled sample,
 * reached through the index; the other feeds it lines from EmissionSummaryLines, first as made and
 * then damaged, to show that the checker itself notices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "data/data_files.h"
#include "data/nuclide_index.h"
#include "data/record_file.h"
#include "model/icrp107.h"
#include "sample-data/emission_summary.h"

namespace radikon::sample {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(RADIKON_SOURCE_DIR) / "sample";

// True when `text`, a number as printed, reads back to `value`: they differ by at most half a
// unit of the last printed digit ("1.23457E-03" has its last digit at 1E-08).
bool ReadsBack(const std::string& text, double value) {
  char* end = nullptr;
  const double printed = std::strtod(text.c_str(), &end);
  // The number must take up the whole text; trailing characters make it fail.
  if (end != text.c_str() + text.size()) return false;
  const std::size_t e = text.find_first_of("eE");
  const std::string mantissa = text.substr(0, e);
  const int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
  const std::size_t point = mantissa.find('.');
  const int decimals = point == std::string::npos ? 0 : int(mantissa.size() - point - 1);
  // For "1.23457E-03" the exponent is -3 and there are 5 decimals, so the half unit is 0.5 * 10^-8
  // = 5E-09.
  const double half_unit = 0.5 * std::pow(10.0, exponent - decimals);
  // The small factor lets through a value that lies right on the half-unit boundary and is pushed
  // over it by floating-point rounding.
  return std::abs(printed - value) <= half_unit * (1 + 1e-9) + 1e-300;
}

// The index serves two ends: it is the order in which the kinds must be printed, and -1 marks a
// kind that is summed on one line instead of listed.
int KindRank(const std::string& code) {
  for (std::size_t i = 0; i < std::size(kListedKinds); ++i) {
    if (kListedKinds[i].code == code) return int(i);
  }
  return -1;
}

using Line = std::tuple<std::string, std::string, std::string>;  // code, energy, yield texts

// Adds up over calls: CheckEmissions appends problems and counts the lines it recognised, while
// the caller counts the nuclides.
struct Checked {
  std::vector<std::string> problems;
  std::size_t lines = 0, nuclides = 0;
};

// The emission part of one nuclide's summary against its lines in the table.
void CheckEmissions(const std::string& name, const std::vector<std::string>& summary,
                    const NuclideEmissions& table, Checked* c) {
  // Yields void, so `return problem(...)` both records the problem and leaves the function.
  const auto problem = [&](const std::string& what) { c->problems.push_back(name + ": " + what); };
  const std::regex heading(R"( {9}Emission lines with a yield of at least 1E-3 per decay)");
  const std::regex left_out(R"( {9}Left out: (\d+) weaker lines?, together (\S+) MeV per decay)");
  const std::regex columns(R"( {9}Radiation +Energy \(MeV\) +Yield \(per decay\))");
  const std::regex summed(R"( {9}(\S+) +[a-z ]+?  (\d+) lines?, energy per decay (\S+) MeV)");
  const std::regex listed(R"( {9}(\S+) +[A-Za-z.,+ -]+?  (\S+) +(\S+))");

  std::size_t at = 0;
  while (at < summary.size() && !std::regex_match(summary[at], heading)) ++at;
  // Without a heading `at` has reached the size, so this catches that case too; past it, the two
  // lines after the heading can be indexed.
  if (at + 2 >= summary.size()) return problem("no emission heading");
  std::smatch m;
  if (!std::regex_match(summary[at + 1], m, left_out)) return problem("no count of left out");
  const std::string left_out_count = m[1], left_out_energy = m[2];
  // The numbers of each listed row are expected to start at these offsets.
  const std::size_t energy_heading = summary[at + 2].find("Energy");
  const std::size_t yield_heading = summary[at + 2].find("Yield");
  if (!std::regex_match(summary[at + 2], columns)) problem("no column heading");

  // What the table says: the listed kinds' lines at or above the cut, what falls below it, and
  // the summed kinds.
  std::vector<Line> expected;
  std::size_t below = 0;
  double below_energy = 0;
  std::map<std::string, std::pair<std::size_t, double>> sums;
  for (const EmissionLine& e : table.lines) {
    // The kind is looked at before the yield, so a summed kind takes in its weak lines too and
    // adds nothing to the left-out count.
    if (KindRank(e.radiation) < 0) {
      auto& [count, energy] = sums[e.radiation];
      ++count;
      energy += e.energy_mev.value * e.yield.value;
    } else if (e.yield.value < 1e-3) {
      ++below;
      below_energy += e.energy_mev.value * e.yield.value;
    } else {
      // Keeps the texts, not the values, so a digit lost in printing shows up even where the
      // number would still round correctly.
      expected.emplace_back(e.radiation, e.energy_mev.text, e.yield.text);
    }
  }
  if (left_out_count != std::to_string(below)) {
    problem("left out " + left_out_count + ", the table has " + std::to_string(below));
  }
  if (!ReadsBack(left_out_energy, below_energy)) {
    problem("left-out energy " + left_out_energy + " is not " + std::to_string(below_energy));
  }

  std::vector<Line> printed;
  // Starts below every rank, so the first listed row cannot be out of order.
  int last_rank = -1;
  double last_yield = 0;
  for (std::size_t i = at + 3; i < summary.size(); ++i) {
    const std::string& line = summary[i];
    if (line.size() > kEmissionLineWidth) problem("too long: " + line);
    if (std::regex_match(line, m, summed)) {
      const auto it = sums.find(m[1]);
      if (it == sums.end()) {
        problem("a summed kind the table does not have: " + line);
        continue;
      }
      if (m[2] != std::to_string(it->second.first)) problem("count of " + line);
      if (!ReadsBack(m[3], it->second.second)) problem("energy per decay of " + line);
      // Once erased, a second line for the same kind is reported as unknown, and whatever remains
      // after the loop had no line at all.
      sums.erase(it);
      ++c->lines;
    } else if (std::regex_match(line, m, listed) && KindRank(m[1]) >= 0) {
      const int rank = KindRank(m[1]);
      double yield = std::strtod(m[3].str().c_str(), nullptr);
      // Yields may stay equal or fall within a kind, and start afresh when the next kind begins.
      if (rank < last_rank || (rank == last_rank && yield > last_yield)) {
        problem("out of order: " + line);
      }
      last_rank = rank;
      last_yield = yield;
      // Numbers stand under their headings; an energy longer than its column (ICRP 107
      // writes a few with 17 digits) pushes its yield to the right.
      if (line.find(m[2].str(), kEmissionIndent + 4) != energy_heading) {
        problem("energy not in its column: " + line);
      }
      // The yield's column is required only where the energy leaves two blanks before it. The
      // search starts behind the energy, so a yield with the same digits is not found there by
      // mistake.
      if (m[2].str().size() + 2 <= yield_heading - energy_heading &&
          line.find(m[3].str(), energy_heading + m[2].str().size()) != yield_heading) {
        problem("yield not in its column: " + line);
      }
      printed.emplace_back(m[1], m[2], m[3]);
      ++c->lines;
    } else {
      problem("a line the table does not hold: " + line);
    }
  }
  for (const auto& [kind, sum] : sums) problem("no line for the " + kind + " lines");
  // The table need not be in printed order, and set_difference needs both ranges sorted. Repeats
  // count: two identical table lines need two printed ones.
  std::sort(expected.begin(), expected.end());
  std::sort(printed.begin(), printed.end());
  if (printed != expected) {
    std::vector<Line> missing, extra;
    std::set_difference(expected.begin(), expected.end(), printed.begin(), printed.end(),
                        std::back_inserter(missing));
    std::set_difference(printed.begin(), printed.end(), expected.begin(), expected.end(),
                        std::back_inserter(extra));
    problem(std::to_string(missing.size()) + " lines missing, " + std::to_string(extra.size()) +
            " lines not in the table");
  }
}

// Every decay summary of the bundled sample, found through the index as the decay report finds
// it, lists exactly the table's emission lines at or above the cut (energy and yield as ICRP 107
// writes them), counts what it leaves out and sums the energies it states.
TEST(SampleEmissionSummary, EveryLineOfTheSampleIsIcrp107s) {
  Icrp107Error load_err;
  const auto data = LoadIcrp107(kSample, &load_err);
  ASSERT_TRUE(data) << Describe(load_err);
  std::string err;
  const auto index = NuclideIndex::Open(kSample / "DATA" / "RADIKON.NDX", &err);
  ASSERT_TRUE(index) << err;
  const auto decay =
      RecordFile::Open(kSample / "DATA" / "I107SUM.DEC", kDecayFile.record_length, &err);
  ASSERT_TRUE(decay) << err;
  Checked checked;
  for (const NuclideRecord& r : index->AllRecords()) {
    const std::string name = TrimmedNuclideName(r.NuclideName);
    std::vector<std::string> lines;
    for (int i = 0; i < r.DecayLineCount; ++i) {
      std::string line = FieldText(decay->Read(r.DecayRec + i), 0, kDecayFile.record_length - 2);
      // For a line of blanks find_last_not_of gives npos, npos + 1 wraps to 0, and the line
      // becomes empty.
      line.erase(line.find_last_not_of(' ') + 1);
      lines.push_back(line);
    }
    const NuclideEmissions* table = FindEmissions(data->emissions, name);
    if (!table) {
      checked.problems.push_back(name + " has no emissions in the table");
      // A nuclide without a table entry is not counted either, so the total below falls short as
      // well.
      continue;
    }
    CheckEmissions(name, lines, *table, &checked);
    ++checked.nuclides;
  }
  EXPECT_EQ(checked.nuclides, 1252u);  // every nuclide of ICRP 107
  // A lower bound, so that a run which recognised hardly any lines cannot pass.
  EXPECT_GT(checked.lines, 5000u);
  std::string all;
  // Shows the first 20 problems at most; the message still gives the full number.
  for (std::size_t i = 0; i < std::min<std::size_t>(checked.problems.size(), 20); ++i) {
    all += "\n  " + checked.problems[i];
  }
  EXPECT_TRUE(checked.problems.empty()) << checked.problems.size() << " problems:" << all;
  RecordProperty("emission_lines_compared", int(checked.lines));
}

// The checker finds a changed digit, a dropped line and a wrong count.
TEST(SampleEmissionSummary, AWrongLineIsFound) {
  // The X line's yield of 0.0005 is below the cut, so it is left out with 0.0318 * 0.0005 =
  // 1.59E-05 MeV. PG is summed to 1.5 * 0.01 = 1.5E-02 MeV, which leaves two counted lines: G and
  // PG.
  NuclideEmissions table{"Xx-1",
                         {{"G", 1, {"0.661657", 0.661657}, {"0.897393", 0.897393}},
                          {"X", 2, {"0.0318", 0.0318}, {"0.0005", 0.0005}},
                          {"PG", 1, {"1.5", 1.5}, {"0.01", 0.01}}}};
  const std::vector<std::string> right = EmissionSummaryLines(&table);
  Checked ok;
  CheckEmissions("Xx-1", right, table, &ok);
  EXPECT_TRUE(ok.problems.empty()) << ok.problems.front();
  EXPECT_EQ(ok.lines, 2u);
  const auto changed = [&](std::size_t i, const std::string& from, const std::string& to) {
    std::vector<std::string> lines = right;
    // If `from` is not in the line, replace throws out_of_range, so an outdated case fails instead
    // of testing an unchanged line.
    lines[i].replace(lines[i].find(from), from.size(), to);
    return lines;
  };
  // "0.89739" would still read back as 0.897393, and is caught because texts are compared.
  // 1.50002E-02 is 2E-07 off where the half unit is 5E-08. The last two cases keep every digit and
  // only shift a number out of its column.
  const std::vector<std::vector<std::string>> wrong = {
      changed(3, "0.661657", "0.661658"),           changed(3, "0.897393", "0.89739"),
      changed(1, "out: 1 weaker", "out: 2 weaker"), changed(1, "1.59000E-05", "1.58000E-05"),
      changed(4, "1.50000E-02", "1.50002E-02"),     {right.begin(), right.end() - 1},
      changed(3, "0.661657  ", "  0.661657"),       changed(3, "  0.897393", "0.897393  "),
  };
  for (const auto& lines : wrong) {
    Checked c;
    CheckEmissions("Xx-1", lines, table, &c);
    EXPECT_FALSE(c.problems.empty()) << lines[0];
  }
}

}  // namespace
}  // namespace radikon::sample
