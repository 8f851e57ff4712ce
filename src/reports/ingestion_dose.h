#pragma once

#include <string_view>

#include "data/nuclide_index.h"
#include "reports/report_context.h"

namespace radikon {

// Committed equivalent and effective ingestion dose coefficients (Sv/Bq): one table per f1
// value, organs down, age groups across.
ReportStatus WriteIngestionDose(const ReportContext& ctx, const NuclideRecord& record);

// 30-day absorbed ingestion dose coefficients (Gy/Bq) for acute intakes, with a high-LET line
// under each organ where the f1 value's data carry one.
ReportStatus WriteIngestionAcuteDose(const ReportContext& ctx, const NuclideRecord& record);

}  // namespace radikon
