#pragma once

#include <string>
#include <string_view>

#include "data/nuclide_index.h"
#include "reports/report_context.h"

namespace radikon {

// Organ equivalent and effective dose coefficients of the seven external exposure modes, copied
// as stored from the nuclide's record of each table.
ReportStatus WriteExternalDose(const ReportContext& ctx, const NuclideRecord& record);

}  // namespace radikon
