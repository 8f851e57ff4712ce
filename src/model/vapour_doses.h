#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/dose_records.h"
#include "model/data_origin.h"
#include "model/loaded_data.h"
#include "model/record_spans.h"

namespace radikon {

// A nuclide's vapour forms (RK_VAPOR.HDB committed, RK_VAPOR.INT 30-day): per form a set of six
// age rows. Their coefficients do not depend on an aerosol's size.
struct VapourDoses {
  DoseKind kind = DoseKind::kCommitted;
  std::string stored_name;                // as the file stores it, 7 characters
  std::vector<std::string> columns;       // the organ columns as the file names them (cleaned)
  std::vector<std::string> descriptions;  // of each form, as stored
  std::vector<DoseSet> forms;
  DataOrigin origin;
};

// The file's vapour origin alone, without reading the nuclide's records.
DataOrigin VapourOrigin(LoadedData& data, DoseKind kind);

// The forms of `span` (RecordsOf the record for the vapour file of `kind`).
std::optional<VapourDoses> LoadVapourDoses(LoadedData& data, DoseKind kind, const RecordSpan& span,
                                           LoadError* err);

}  // namespace radikon
