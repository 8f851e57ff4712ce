#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/nuclide_index.h"
#include "model/loaded_data.h"

namespace radikon {

// A half-life as a summary line states it: "T1/2 = 6.015 h".
struct StatedHalfLife {
  double value = 0;
  std::string unit;
};

// One line of a nuclide's decay summary (I107SUM.DEC), with the facts it states.
struct DecayLine {
  std::string text;  // bars as blanks, trailing blanks removed
  std::optional<StatedHalfLife> half_life;
  std::string modes;  // "IT, B-" after "Decay modes: " or "Decay mode: ", or empty
};

struct DecaySummary {
  std::string nuclide;  // trimmed
  std::vector<DecayLine> lines;
};

// The summary lines of the nuclide: DecayLineCount records from DecayRec, each whole.
std::optional<DecaySummary> LoadDecaySummary(LoadedData& data, const NuclideRecord& record,
                                             LoadError* err);

}  // namespace radikon
