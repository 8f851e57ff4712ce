#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/dose_records.h"
#include "model/data_origin.h"
#include "model/loaded_data.h"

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

// `form_count` forms from record `first`.
std::optional<VapourDoses> LoadVapourDoses(LoadedData& data, DoseKind kind, int first,
                                           int form_count, LoadError* err);

}  // namespace radikon
