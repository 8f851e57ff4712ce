#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_files.h"
#include "data/data_root.h"
#include "data/record_file.h"

namespace radikon {

struct IndexHeader {
  int FirstRecord = 0;
  int LastRecord = 0;
};

// One record of DATA/RADIKON.NDX: the nuclide's name and where its data lie in every file.
// Record numbers (…Rec) are 1-based positions in the named file; counts (…Count) of 0 mean the
// nuclide has no data of that kind.
struct NuclideRecord {
  std::string NuclideName;  // 7 characters, space padded ("Tc-99m ")
  std::string InfoText;     // 11 characters, not used by the reports
  int ExtDoseRec = 0;
  int ExtRiskRec = 0;
  int IngDoseRec = 0;
  int IngRiskRec = 0;
  int IngAcuteRec = 0;
  int IngF1Count = 0;
  int InhDoseRec = 0;
  int InhRiskRec = 0;
  int InhAcuteRec = 0;
  int InhSetCount = 0;
  int VapDoseRec = 0;
  int VapRiskRec = 0;
  int VapAcuteRec = 0;
  int VapFormCount = 0;
  int DecayRec = 0;
  int DecayLineCount = 0;
  std::string ChainFlag;  // 2 characters; " N" when the nuclide heads no decay chain

  std::string_view ElementKey() const { return std::string_view(NuclideName).substr(0, 2); }
  bool IsExternalOnly() const { return IngF1Count == 0; }
  bool HasInternalData() const { return InhDoseRec > 0; }
  bool IsChainParent() const { return ChainFlag != " N"; }
};

IndexHeader ParseIndexHeader(std::string_view record);
NuclideRecord ParseNuclideRecord(std::string_view record);

// A name as users write it ("Cs-137") padded with blanks to the stored 7 characters. Longer
// names are returned unchanged (they match no record).
std::string PadNuclideName(std::string_view name);
// The name without leading and trailing blanks.
std::string TrimmedNuclideName(std::string_view name);

// The nuclide index, open for the whole run. Lookups re-read the header every time, as the
// index may be replaced while the program runs (around the data-file check).
class NuclideIndex {
 public:
  explicit NuclideIndex(std::unique_ptr<RecordFile> file) : file_(std::move(file)) {}

  static std::unique_ptr<NuclideIndex> Open(const std::filesystem::path& path, std::string* err);

  IndexHeader ReadHeader() const;
  NuclideRecord ReadRecord(std::int64_t n) const;

  // Binary search on the 7-character stored name, bytes compared as unsigned values. Returns
  // the record number, or 0; `found` (when given) receives the last record read.
  int FindNuclideRecord(std::string_view name7, NuclideRecord* found = nullptr) const;

  // Exact search first; when nothing matches, the first record whose trimmed name equals the
  // trimmed `name` ignoring letter case. Returns 0 when there is none.
  int FindNuclideIgnoringCase(std::string_view name, NuclideRecord* found = nullptr) const;

  // The records of one element in index order: the contiguous run whose `ElementKey` is `key`.
  std::vector<NuclideRecord> ElementRecords(std::string_view key) const;
  // Every nuclide record, FirstRecord..LastRecord, in index order.
  std::vector<NuclideRecord> AllRecords() const;

 private:
  // LastRecord held to the records the file has, so that a damaged header cannot make a scan
  // run through millions of empty records.
  std::int64_t ScanEnd(const IndexHeader& header) const;

  std::unique_ptr<RecordFile> file_;
};

// The nuclide index of a data root, opened the one way every program opens it: DATA/RADIKON.NDX
// (any letter case), readable as records, with a header that names at least one nuclide record
// the file holds. Returns nothing, with the reason in `err` ("DATA/RADIKON.NDX ..."), otherwise.
std::unique_ptr<NuclideIndex> OpenNuclideIndex(const DataRoot& root, std::string* err);

// Unsigned byte order; a text that is a prefix of the other is the smaller.
int CompareNames(std::string_view a, std::string_view b);

}  // namespace radikon
