#pragma once

#include <cstddef>
#include <string_view>

#include "reports/report_context.h"

namespace radikon {

// Mortality and morbidity risk per Bq inhaled, for absorption types F, M, S (1 um AMAD) and then
// for each vapour form of the element. `vap_risk_rec` and `inh_set_count` are part of the call
// but not needed: the vapour blocks follow the three particulate ones.
ReportStatus WriteInhalationRisk(const ReportContext& ctx, std::string_view name, int inh_risk_rec,
                                 int vap_risk_rec, int inh_set_count, int vap_form_count);

// Mortality and morbidity risk per Bq ingested in tap water and in the diet, a table per f1
// value.
ReportStatus WriteIngestionRisk(const ReportContext& ctx, std::string_view name, int ing_risk_rec,
                                int f1_count);

// Mortality and morbidity risk of air submersion, ground surface and ground volume exposure,
// read as numbers and written in exponent form.
ReportStatus WriteExternalRisk(const ReportContext& ctx, std::string_view name, int ext_risk_rec);

}  // namespace radikon
