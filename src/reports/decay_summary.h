#pragma once

#include <string_view>

#include "reports/report_context.h"

namespace radikon {

// The nuclide's stored decay summary (DATA/I107SUM.DEC, lines decay_rec .. decay_rec +
// line_count - 1), bars turned into spaces, each line shifted right by one column, then an empty
// line. The lines carry the nuclide's identification themselves, so the name is not written.
ReportStatus WriteDecaySummary(const ReportContext& ctx, std::string_view name, int decay_rec,
                               int line_count);

}  // namespace radikon
