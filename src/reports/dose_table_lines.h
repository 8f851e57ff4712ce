#pragma once

#include <string_view>

#include "reports/report_text.h"

namespace radikon {

// The line of the six age-group names over a dose table's value columns, after `indent` blanks.
void WriteAgeNamesLine(ReportText& report, int indent);

}  // namespace radikon
