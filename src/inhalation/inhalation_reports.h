#pragma once

#include <string_view>

#include "data/nuclide_index.h"
#include "inhalation/size_step.h"
#include "reports/report_context.h"

namespace radikon {

// Committed equivalent and effective inhalation dose coefficients (Sv/Bq) of every coefficient
// set for an aerosol of the size the size step gives: the deposition table, one table per set
// with the remainder and effective dose, then the vapour tables.
ReportStatus CommittedInhalationReport(const ReportContext& ctx, SizeStep& size, SizeCase size_case,
                                       const NuclideRecord& record);

// 30-day absorbed inhalation dose coefficients (Gy/Bq), low- and high-LET rows.
ReportStatus AcuteInhalationReport(const ReportContext& ctx, SizeStep& size, SizeCase size_case,
                                   const NuclideRecord& record);

}  // namespace radikon
