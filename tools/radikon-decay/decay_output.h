#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "decay/decay_run.h"

namespace radikon {

// Where a run's numbers came from, for the head of the JSON.
struct DecaySources {
  std::string program;
  std::string version;
  std::string data_root;
  std::string inventory;  // "command line" or the inventory file as given
};

// Per time a table of the members (nuclide, activity, air-kerma rate at 1 m; "stable" for a
// stable end) with 3 significant digits and SI prefixes, and the totals.
void WriteDecayText(const DecayRun& run, std::ostream& out);

// RFC 4180, LF line ends: a header row, then per time one row per member and one of the totals
// (nuclide "total"), values at full precision (activity_Bq and air_kerma_rate_Gy_per_h empty
// for a stable member).
void WriteDecayCsv(const DecayRun& run, std::ostream& out);

// The CSV's column names, in order.
const std::vector<std::string>& DecayCsvColumns();

// {"inputs": {inventory, times}, "provenance": {program, version, data root, files},
// "values": [per time: members and total]}.
void WriteDecayJson(const DecayRun& run, const DecaySources& sources, std::ostream& out);

}  // namespace radikon
