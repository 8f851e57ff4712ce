/*
 * Loads a nuclide's decay summary and appends its lines to the output as one block, or turns to
 * the values alone when the output takes no text.
 */
#include "reports/decay_summary.h"

#include "model/decay_summary.h"
#include "reports/open_data_file.h"
#include "reports/report_text.h"
#include "reports/value_rows_of.h"

namespace radikon {

ReportStatus WriteDecaySummary(const ReportContext& ctx, const NuclideRecord& record) {
  LoadError error;
  const auto summary = LoadDecaySummary(ctx.data, record, &error);
  if (!summary) return ShowLoadError(ctx.console, error, kDecayNotice);
  if (!ctx.output.TakesText()) return ValuesOnly(ctx, *summary);
  ReportText report;
  for (const DecayLine& line : summary->lines) report.Put(" ").Line(line.text);
  report.EmptyLine();
  // Comes before the append, so the rows are added even if writing fails.
  if (ctx.values) AddValueRows(*summary, *ctx.values);
  return ctx.output.Append(report.Text()) ? ReportStatus::kWritten : ReportStatus::kOutputFailed;
}

}  // namespace radikon
