#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/nuclide_index.h"
#include "data/record_file.h"
#include "findings.h"

namespace radikon::filguard {

// A nuclide record of the index with its record number there.
struct IndexedNuclide {
  std::int64_t index_record = 0;
  NuclideRecord record;
};

// The nuclide's name as messages show it: "Cs-137", or "(blank name)"; control characters
// escaped.
std::string ShownName(const NuclideRecord& record);

// Checks DATA/RADIKON.NDX: the header names real nuclide records; the names ascend in unsigned
// byte order and are unique; each begins with the key of an element that has data; every element
// with data has a nuclide. Reads the file a record at a time and hands each nuclide record the
// header names, as far as the file holds them, to `each` (the pointer checks) as it goes.
void CheckIndex(const RecordFile& index, std::int64_t complete_records, FileCheck& check,
                const std::function<void(const IndexedNuclide&)>& each);

}  // namespace radikon::filguard
