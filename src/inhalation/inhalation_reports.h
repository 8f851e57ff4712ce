#pragma once

#include <string_view>

#include "inhalation/size_step.h"
#include "reports/report_context.h"

namespace radikon {

// Committed equivalent and effective inhalation dose coefficients (Sv/Bq) of every coefficient
// set for an aerosol of the size the size step gives: the deposition table, one table per set
// with the remainder and effective dose, then the vapour tables.
ReportStatus CommittedInhalationReport(const ReportContext& ctx, SizeStep& size, SizeCase size_case,
                                       std::string_view name, int inh_dose_rec, int vap_dose_rec,
                                       int set_count, int vap_form_count);

// 30-day absorbed inhalation dose coefficients (Gy/Bq), low- and high-LET rows.
ReportStatus AcuteInhalationReport(const ReportContext& ctx, SizeStep& size, SizeCase size_case,
                                   std::string_view name, int inh_acute_rec, int vap_acute_rec,
                                   int set_count, int vap_form_count);

}  // namespace radikon
