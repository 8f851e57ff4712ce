#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace radikon::filguard {

enum class FileKind {
  kIndex,            // RADIKON.NDX
  kRecords,          // a fixed-record file that nuclide records point into
  kDepositionTable,  // RADIKON.DEP
  kIcrp66Table,      // ICRP66.TXT
  kDescriptiveText   // Ingest.TXT, Inhale.TXT, Vapors.TXT
};

// A file in DATA/ that some report reads.
struct DataFile {
  std::string name;
  FileKind kind = FileKind::kRecords;
  std::size_t record_length = 0;       // fixed-record files only
  std::int64_t first_data_record = 1;  // the records before it hold the title and names
  std::string used_by;                 // "the decay data report": what fails without it
};

// Every file of DATA/ that a report reads, in the order Filguard lists them.
const std::vector<DataFile>& RequiredDataFiles();

}  // namespace radikon::filguard
