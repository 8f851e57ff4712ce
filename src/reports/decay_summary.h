#pragma once

#include <string_view>

#include "data/nuclide_index.h"
#include "reports/report_context.h"

namespace radikon {

// The nuclide's stored decay summary (DATA/I107SUM.DEC), bars turned into spaces, each line
// shifted right by one column, then an empty line. The lines carry the nuclide's identification
// themselves, so the name is not written.
ReportStatus WriteDecaySummary(const ReportContext& ctx, const NuclideRecord& record);

}  // namespace radikon
