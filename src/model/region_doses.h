#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/dose_records.h"
#include "deposition/deposition_table.h"
#include "model/load_error.h"
#include "model/loaded_data.h"
#include "model/record_spans.h"

namespace radikon {

inline constexpr int kOrganColumns = 33;

// Which region file's f1 labels a report shows.
enum class F1LabelsFrom { kLastRegion, kFirstRegion };

// The nuclide's rows in the nine region files, as `RedDose` reads them.
struct RegionDoses {
  std::vector<std::string> labels;                          // the organ columns (AI file)
  std::vector<std::array<std::string, kAgeGroupCount>> f1;  // [set][age]
  std::string nuclide_name;                                 // as stored in the region files
  std::array<std::vector<DoseSet>, kRegionCount> sets;      // [region][set]
  // 30-day: 2 when any record read carries high-LET data (then every set and age gets a
  // high-LET row, zero where a record has none); the LET label of the last record read.
  int let_count = 1;
  std::string let_label;
};

// Reads the nine region files of `kind` for a nuclide whose rows are `span` (RecordsOf the
// record for the region files of `kind`). Nothing, with `*err`, when a file is missing or
// damaged (the records to read not whole, not inside the file, or not numbers).
std::optional<RegionDoses> RedDose(LoadedData& data, DoseKind kind, const RecordSpan& span,
                                   F1LabelsFrom f1_from, LoadError* err);
// What the region files of `kind` say their values are.
DataOrigin RegionOrigin(LoadedData& data, DoseKind kind);

// Organ doses per unit intake: for each set t, age a and organ column k, the sum over the
// regions in their order of deposition fraction times regional coefficient.
struct OrganDoses {
  // [set][age][column]; `high` only when the LET count is 2.
  std::vector<std::array<std::vector<double>, kAgeGroupCount>> low;
  std::vector<std::array<std::vector<double>, kAgeGroupCount>> high;
};
OrganDoses CombineRegions(const DepositionFractions& dep, const RegionDoses& doses);

}  // namespace radikon
