#pragma once

#include "model/vapour_doses.h"
#include "reports/report_text.h"

namespace radikon {

// The committed vapour tables (RK_VAPOR.HDB), one per vapour form, appended to `report`.
void WriteVaporCommittedTables(ReportText& report, const VapourDoses& vapour);

// The 30-day vapour tables (RK_VAPOR.INT).
void WriteVaporAcuteTables(ReportText& report, const VapourDoses& vapour);

}  // namespace radikon
