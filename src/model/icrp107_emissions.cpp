/*
 * Turns the unpacked emissions CSV into a table grouped by nuclide, refusing the whole text at the
 * first line that breaks a rule. A data line is checked field by field before it is stored, with
 * EmissionTypeCode as the cross-check between its radiation and type code. The line joins the last
 * table entry when the nuclide is the same and otherwise opens a new one, so grouping relies on a
 * nuclide's lines being adjacent. FindEmissions looks a nuclide up in the finished table.
 */
#include "model/icrp107_emissions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <system_error>
#include <unordered_set>
#include <utility>

#include "data/nuclide_index.h"

namespace radikon {

namespace {

using icrp107::Fail;
using icrp107::ReadNumber;

struct RadiationCode {
  std::string_view code;
  int type_code;
};

// ICRP 107's radiation codes and the number of each kind (the source's README).
constexpr std::array<RadiationCode, 14> kRadiations = {{{"G", 1},
                                                        {"PG", 1},
                                                        {"DG", 1},
                                                        {"X", 2},
                                                        {"AQ", 3},
                                                        {"B+", 4},
                                                        {"B-", 5},
                                                        {"DB", 5},
                                                        {"IE", 6},
                                                        {"AE", 7},
                                                        {"A", 8},
                                                        {"AR", 9},
                                                        {"FF", 10},
                                                        {"N", 11}}};

}  // namespace

// "G", "PG" and "DG" all give 1; 0 can stand for an unknown code because no entry of kRadiations
// uses it.
int EmissionTypeCode(std::string_view radiation) {
  for (const RadiationCode& r : kRadiations) {
    if (r.code == radiation) return r.type_code;
  }
  return 0;
}

std::optional<EmissionTable> ParseEmissions(std::string_view csv, Icrp107Error* err) {
  constexpr std::string_view kHeader = "nuclide,radiation,type_code,energy_MeV,yield_per_decay";
  EmissionTable table;
  std::unordered_set<std::string> finished;  // nuclides whose lines have ended
  icrp107::Lines lines(csv);
  std::string_view line;
  while (lines.Next(&line)) {
    const std::size_t number = lines.number();
    if (number == 1) {
      // The exact match fixes the column order, which the indexes f[0] to f[4] below depend on.
      if (line != kHeader) {
        return Fail<EmissionTable>(err, number,
                                   "the header is not \"" + std::string(kHeader) + "\"");
      }
      continue;
    }
    if (line.empty()) continue;
    const std::vector<std::string_view> f = icrp107::SplitFields(line);
    if (f.size() != 5) {
      return Fail<EmissionTable>(err, number, std::to_string(f.size()) + " fields, not 5");
    }
    if (f[0].empty() || f[0].size() > kNuclideNameWidth) {
      return Fail<EmissionTable>(err, number, "nuclide name \"" + std::string(f[0]) + "\"");
    }
    EmissionLine e;
    e.radiation = std::string(f[1]);
    const int expected = EmissionTypeCode(f[1]);
    if (expected == 0) {
      return Fail<EmissionTable>(err, number, "unknown radiation \"" + e.radiation + "\"");
    }
    const auto [ptr, ec] = std::from_chars(f[2].data(), f[2].data() + f[2].size(), e.type_code);
    // The number has to fill the field, so "5x" fails on ptr. It must also agree with the
    // radiation: "B-" with 4 fails, since the table gives 5.
    if (ec != std::errc() || ptr != f[2].data() + f[2].size() || e.type_code != expected) {
      return Fail<EmissionTable>(err, number,
                                 "type code \"" + std::string(f[2]) + "\" is not " +
                                     std::to_string(expected) + " of " + e.radiation);
    }
    if (!ReadNumber(f[3], &e.energy_mev)) {
      return Fail<EmissionTable>(
          err, number, "the energy is not a number of at least 0: \"" + std::string(f[3]) + "\"");
    }
    if (!ReadNumber(f[4], &e.yield)) {
      return Fail<EmissionTable>(
          err, number, "the yield is not a number of at least 0: \"" + std::string(f[4]) + "\"");
    }
    if (table.empty() || table.back().nuclide != f[0]) {
      // The previous nuclide is marked finished before the lookup. For lines of Cs-137, Ba-137m,
      // Cs-137 the third finds Cs-137 in the set and is refused; otherwise it would open a second
      // entry, and FindEmissions stops at the first.
      if (!table.empty()) finished.insert(table.back().nuclide);
      if (finished.contains(std::string(f[0]))) {
        return Fail<EmissionTable>(err, number,
                                   std::string(f[0]) + " comes again after other nuclides' lines");
      }
      table.push_back({std::string(f[0]), {}});
    }
    table.back().lines.push_back(std::move(e));
  }
  // A text holding just the header passes and gives an empty table.
  if (lines.number() == 0) return Fail<EmissionTable>(err, 0, "the file is empty");
  return table;
}

// The pointer refers into table, so it is valid only while the table lives and is not changed.
// Names are compared exactly, letter case included.
const NuclideEmissions* FindEmissions(const EmissionTable& table, std::string_view nuclide) {
  const auto it = std::find_if(table.begin(), table.end(),
                               [&](const NuclideEmissions& n) { return n.nuclide == nuclide; });
  return it == table.end() ? nullptr : &*it;
}

}  // namespace radikon
