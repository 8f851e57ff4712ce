#pragma once

#include <array>
#include <cstdint>

#include "data/record_file.h"
#include "deposition/deposition_table.h"
#include "findings.h"
#include "index_check.h"
#include "data/data_files.h"

namespace radikon::filguard {

// A record file that nuclide records point into.
struct PointerTarget {
  FileCheck* check = nullptr;  // null when the file is missing or its records are unusable
  const RecordFile* file = nullptr;
  std::int64_t complete_records = 0;
  std::int64_t first_data_record = 1;  // the records before it hold the file's title and names
};

struct PointerTargets {
  PointerTarget decay;
  std::array<PointerTarget, kExternalTableCount> external;
  PointerTarget external_risk;
  PointerTarget ingestion_dose;
  PointerTarget ingestion_acute;
  PointerTarget ingestion_risk;
  std::array<PointerTarget, kRegionCount> region_dose;
  std::array<PointerTarget, kRegionCount> region_acute;
  PointerTarget vapor_dose;
  PointerTarget vapor_acute;
  PointerTarget inhalation_risk;
};

// Follows every pointer and count of one nuclide record into its files, as the reports that the
// data-set menu offers for the nuclide would: each record a report would read past the end of
// its file, inside a record the file cuts short, or among the title and name records at its
// start, is a problem of that file, named with the nuclide, the field and the record. Counts
// that no report can use (a negative count, a LET count other than 1 or 2 where it decides the
// rows that follow) are problems too; those of the index record go to `index_check`.
void CheckNuclidePointers(const IndexedNuclide& nuclide, const PointerTargets& targets,
                          FileCheck& index_check);

}  // namespace radikon::filguard
