#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/dose_records.h"
#include "data/nuclide_index.h"
#include "model/data_origin.h"
#include "model/loaded_data.h"

namespace radikon {

// A nuclide's ingestion coefficients, one set per f1 value (chemical form): committed
// equivalent and effective doses (RK_ING.HDB, Sv/Bq) or 30-day absorbed doses (RK_ING.INT,
// Gy/Bq).
struct IngestionCoefficients {
  DoseKind kind = DoseKind::kCommitted;
  std::string nuclide;               // trimmed
  std::vector<std::string> columns;  // the organ columns as the file names them (cleaned)
  // Per set: its rows of the six age groups (the f1 label of each, the values per column), and
  // for 30-day doses its high-LET rows where it has them.
  std::vector<DoseSet> sets;
  // The description of each set's chemical form, as stored; all empty when the nuclide has one
  // f1 value.
  std::vector<std::string> descriptions;
  // 30-day doses: whether the tables have high-LET lines (any set has high-LET records: a set
  // without them shows zeros there), and the LET code of the low-LET lines (the one read last).
  bool high_let = false;
  std::string let_code;
  DataOrigin origin;
};

// The IngF1Count sets from IngDoseRec (committed) or IngAcuteRec (30-day).
std::optional<IngestionCoefficients> LoadIngestionCoefficients(LoadedData& data,
                                                               const NuclideRecord& record,
                                                               DoseKind kind, LoadError* err);

// The value of set `set`, column `column` and age group `age` of the high-LET lines: zero where
// the set has no high-LET records.
double HighLetValue(const IngestionCoefficients& coefficients, std::size_t set, std::size_t column,
                    std::size_t age);

}  // namespace radikon
