#pragma once

// Which records of each data file a nuclide's index record leads to, and whether the counts of
// the record that shape them can be followed at all. The loaders read exactly these records and
// Filguard checks exactly these, so what one reads the other checks.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/dose_records.h"
#include "data/nuclide_index.h"
#include "model/load_error.h"

namespace radikon {

// The kinds of data file an index record points into.
enum class PointedFile {
  kDecaySummary,    // I107SUM.DEC, through DecayRec and DecayLineCount
  kExternalDose,    // each of FGR12III1..7.DAT, through ExtDoseRec
  kExternalRisk,    // RK_Ext.RSK, through ExtRiskRec
  kIngestionDose,   // RK_ING.HDB, through IngDoseRec and IngF1Count
  kIngestionAcute,  // RK_ING.INT, through IngAcuteRec and IngF1Count
  kIngestionRisk,   // RK_ING.RSK, through IngRiskRec and IngF1Count
  kRegionDose,      // each of the nine region .HDB files, through InhDoseRec and InhSetCount
  kRegionAcute,     // each of the nine region .INT files, through InhAcuteRec and InhSetCount
  kInhalationRisk,  // RK_INH.RSK, through InhRiskRec and VapFormCount
  kVapourDose,      // RK_VAPOR.HDB, through VapDoseRec and VapFormCount
  kVapourAcute,     // RK_VAPOR.INT, through VapAcuteRec and VapFormCount
};

// No nuclide of the sample data set has more than three f1 values, and a larger count is taken
// for damage (a reference data set with more would raise this).
inline constexpr int kMostF1Values = 3;

// The records of one file that a nuclide's data occupy.
struct RecordSpan {
  std::string_view field;  // the pointer that leads there: "InhAcuteRec"
  std::int64_t first = 0;  // its value; 0 says the nuclide has no data of that kind
  // Files read by computed position: the records first .. first + records - 1.
  std::int64_t records = 0;
  // Dose-coefficient files: the number of sets, one row per age group each. In the .INT files
  // the rows are read one after the other from `first`, each followed by a high-LET row where
  // `let_rule` says so, so how far they reach depends on the LET counts read on the way.
  int sets = 0;
  std::optional<LetRule> let_rule;
  std::string counts;  // the counts that shape the span, as the index names them: "InhSetCount = 3"

  bool Sequential() const { return let_rule.has_value(); }
  std::int64_t Last() const { return first + records - 1; }
};

// The span of `file` for `record`. Its numbers are those of the record as they stand: ask
// CountProblem first, since a count it refuses gives no span a reader may follow.
RecordSpan RecordsOf(const NuclideRecord& record, PointedFile file);

// Why the counts of `record` that shape its data in `file` cannot be followed ("InhSetCount =
// 4; 3 (types F, M and S) or 6 (two chemical forms) must stand"), or nothing when they
// can: a negative count, more f1 values than the ingestion data hold, or a number of inhalation
// sets other than 3 or 6 for a nuclide with inhalation data.
std::optional<std::string> CountProblem(const NuclideRecord& record, PointedFile file);

// A loader's refusal of a record whose counts for `file` cannot be followed: the index file,
// with "the record of Cs-137: " and the problem; nothing when they can.
std::optional<LoadError> CountError(const NuclideRecord& record, PointedFile file);

}  // namespace radikon
