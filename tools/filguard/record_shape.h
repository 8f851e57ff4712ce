#pragma once

#include <cstddef>
#include <cstdint>

#include "data/record_file.h"
#include "findings.h"

namespace radikon::filguard {

// What the shape of a fixed-record file leaves for the checks of its content.
struct RecordShape {
  std::int64_t complete_records = 0;  // records with all their bytes
  // False when record numbers mean nothing in the file (LF-only line ends, no bytes at all): the
  // pointers into it are then not checked, since every one of them would fail for that reason.
  bool usable = false;
};

// Checks that the file is a whole number of records, each ending in CR LF. A short last record
// is a warning: RADIKON reads its missing tail as blanks, which matters only where a nuclide
// reads it (the pointer checks say so). LF-only line ends are named as such. The file is read
// in blocks, twice at most, never held whole.
RecordShape CheckRecordShape(const ByteSource& bytes, std::size_t record_length, FileCheck& check);

}  // namespace radikon::filguard
