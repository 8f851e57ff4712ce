#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "data/nuclide_index.h"
#include "inhalation/size_step.h"
#include "model/data_sets.h"
#include "reports/report_context.h"

namespace radikon {

// Runs the report of a data set with the arguments taken from the nuclide record, as the
// data-set menu does; the inhalation doses get their size from `size`. With `ctx.values` set,
// the report's rows are stamped with the data set's batch name; a report that is not written
// (any status but kWritten) leaves no rows.
ReportStatus RunReport(DataSet set, const NuclideRecord& record, const ReportContext& ctx,
                       SizeStep& size);

}  // namespace radikon
