#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/nuclide_index.h"
#include "model/icrp107_index.h"
#include "model/loaded_data.h"

namespace radikon {

// One line of a nuclide's decay summary (I107SUM.DEC), as the report prints it.
struct DecayLine {
  std::string text;  // bars as blanks, trailing blanks removed
};

// A nuclide's decay summary: its stored lines, which are text to be shown as they stand, and
// the facts the ICRP 107 index gives of the nuclide, which are read from the index and never
// from the lines' text.
struct DecaySummary {
  std::string nuclide;  // trimmed
  std::vector<DecayLine> lines;
  // Where the data root holds the ICRP 107 index and the index lists the nuclide.
  std::optional<HalfLife> half_life;
  std::vector<std::string> modes;  // the decay modes' codes: "B-", "A"; "EC", "B+"
};

// The summary lines of the nuclide: DecayLineCount records from DecayRec, each whole; and the
// nuclide's half-life and decay modes from the root's ICRP 107 index, where the root has that
// index (a root without DATA/ICRP107/ gives the lines alone; a damaged index is refused).
std::optional<DecaySummary> LoadDecaySummary(LoadedData& data, const NuclideRecord& record,
                                             LoadError* err);

}  // namespace radikon
