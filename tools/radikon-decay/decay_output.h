#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "decay/decay_run.h"
#include "reports/export_vocabulary.h"

namespace radikon {

// What a run's JSON says of its inputs and their sources.
struct DecaySources {
  std::string inventory;  // "command line" or the inventory file as given
  Provenance provenance;  // the ICRP 107 index read
};

// Per time a table of the members (nuclide, activity, air-kerma rate at 1 m; "stable" for a
// stable end) with 3 significant digits and SI prefixes, and the totals.
void WriteDecayText(const DecayRun& run, std::ostream& out);

// RFC 4180, LF line ends: a header row, then per time one row per member (kind "member") and one
// of the totals (kind "total", no nuclide), values at full precision (activity_Bq and
// air_kerma_rate_Gy_per_h empty for a stable member); the note is empty, as ICRP 107 data are
// shown as such.
void WriteDecayCsv(const DecayRun& run, std::ostream& out);

// The CSV's column names, in order.
const std::vector<std::string_view>& DecayCsvColumns();

// {"schema": "radikon-decay/1", "inputs": {source, inventory, times}, "values": [the CSV's
// rows], "provenance": {...}}.
void WriteDecayJson(const DecayRun& run, const DecaySources& sources, std::ostream& out);

}  // namespace radikon
