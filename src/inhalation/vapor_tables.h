#pragma once

#include "reports/report_context.h"
#include "reports/report_text.h"

namespace radikon {

// The committed vapour tables (DATA/RK_VAPOR.HDB), one per vapour form, appended to `report`:
// kWritten. A missing file is told on the console (as the 30-day tables do) and no table is
// written: kMissingData. A damaged one is named on the console: kBadData.
ReportStatus VaporCommittedTable(const ReportContext& ctx, ReportText& report, int vap_dose_rec,
                                 int form_count);

// The 30-day vapour tables (DATA/RK_VAPOR.INT).
ReportStatus VaporAcuteTable(const ReportContext& ctx, ReportText& report, int vap_acute_rec,
                             int form_count);

}  // namespace radikon
