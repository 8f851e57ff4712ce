#pragma once

#include <string>
#include <string_view>

#include "reports/report_context.h"

namespace radikon {

// Organ equivalent and effective dose coefficients of the seven external exposure modes, copied
// as stored from record `ext_dose_rec` of each table.
ReportStatus WriteExternalDose(const ReportContext& ctx, std::string_view name, int ext_dose_rec);

}  // namespace radikon
