#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/data_files.h"
#include "data/record_file.h"
#include "deposition/deposition_table.h"
#include "findings.h"
#include "index_check.h"

namespace radikon::filguard {

// Where the values of a target file's data records lie, and what they must be: every field a
// number (blanks read as 0 and are allowed). `largest`, when above 0, is the greatest magnitude
// the program's arithmetic on the values can take without overflow.
struct ValueLayout {
  std::vector<Field> fields;
  double largest = 0;
  std::string arithmetic;  // what overflows: "the inhalation dose sums"
};

// One row read from a .INT file that a nuclide's pointer leads to: a row past what can be read,
// or a LET count that is neither 1 nor 2.
struct RowEvent {
  bool unreadable = false;  // else: a LET count that no report can use
  std::int64_t record = 0;
  std::string row;       // "set 1, age group 2"
  std::string let_text;  // the LET count as it stands, trimmed
  std::string why;       // why the record cannot be read
};

// What the checks remember of a target file from one nuclide to the next, so that an index of
// many records that lead to the same places is checked at the cost of one: the records whose
// values were checked, and the rows of the .INT files by first record and number of sets.
struct TargetMemory {
  std::vector<bool> values_checked;
  std::pair<std::int64_t, std::int64_t> last_values_range{0, -1};
  struct Rows {
    std::vector<RowEvent> events;
    std::int64_t last_read = 0;
  };
  std::map<std::pair<std::int64_t, std::int64_t>, Rows> rows;
};

// A record file that nuclide records point into.
struct PointerTarget {
  FileCheck* check = nullptr;  // null when the file is missing or its records are unusable
  const RecordFile* file = nullptr;
  std::int64_t complete_records = 0;
  std::int64_t first_data_record = 1;   // the records before it hold the file's title and names
  const ValueLayout* values = nullptr;  // null: the values are not checked
  TargetMemory* memory = nullptr;       // null: nothing is remembered between nuclides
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
// data-set menu offers for the nuclide would (the spans and counts are the loaders' own,
// RecordsOf and CountProblem): each record a report would read past the end of
// its file, inside a record the file cuts short, or among the title and name records at its
// start, is a problem of that file, named with the nuclide, the field and the record; so is a
// value field of a record read that is not a number, or too large for the arithmetic done with
// it. Counts that the loaders refuse, and a LET count other than 1 or 2 where it decides the
// rows that follow, are problems too; those of the index record go to `index_check`, each once,
// and a count found unusable is not followed.
void CheckNuclidePointers(const IndexedNuclide& nuclide, const PointerTargets& targets,
                          FileCheck& index_check);

}  // namespace radikon::filguard
