#pragma once

#include <cstddef>
#include <string_view>

#include "data/nuclide_index.h"
#include "reports/report_context.h"

namespace radikon {

// Mortality and morbidity risk per Bq inhaled, for absorption types F, M, S (1 um AMAD) and then
// for each vapour form of the element (their blocks follow the three particulate ones).
ReportStatus WriteInhalationRisk(const ReportContext& ctx, const NuclideRecord& record);

// Mortality and morbidity risk per Bq ingested in tap water and in the diet, a table per f1
// value.
ReportStatus WriteIngestionRisk(const ReportContext& ctx, const NuclideRecord& record);

// Mortality and morbidity risk of air submersion, ground surface and ground volume exposure,
// read as numbers and written in exponent form.
ReportStatus WriteExternalRisk(const ReportContext& ctx, const NuclideRecord& record);

}  // namespace radikon
