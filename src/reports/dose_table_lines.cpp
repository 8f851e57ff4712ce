/*
 * Writes the age-group heading by putting each name through the same template, so all are spaced
 * alike.
 */
#include "reports/dose_table_lines.h"

#include "data/template_format.h"
#include "reports/report_context.h"
#include "reports/text.h"

namespace radikon {

void WriteAgeNamesLine(ReportText& report, int indent) {
  report.Put(Spaces(indent));
  for (const auto age : kAgeGroupNames) report.Put(FormatText(" \\       \\", age));
  report.EndLine();
}

}  // namespace radikon
