#pragma once

#include <string>
#include <string_view>

#include "reports/report_context.h"

namespace radikon {

inline constexpr int kExternalTableCount = 7;
inline constexpr std::size_t kExternalRecordLength = 252;

// "FGR12III<t>.DAT", t = 1..7: air submersion, water immersion, ground surface, and ground
// volume sources 1 cm, 5 cm, 15 cm and infinite depth.
std::string ExternalTableFile(int t);

// Organ equivalent and effective dose coefficients of the seven external exposure modes, copied
// as stored from record `ext_dose_rec` of each table.
ReportStatus WriteExternalDose(const ReportContext& ctx, std::string_view name, int ext_dose_rec);

}  // namespace radikon
