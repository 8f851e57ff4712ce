#include "reports/decay_summary.h"

#include "reports/open_data_file.h"
#include "reports/report_text.h"
#include "reports/text.h"
#include "reports/value_rows.h"

namespace radikon {

ReportStatus WriteDecaySummary(const ReportContext& ctx, std::string_view name, int decay_rec,
                               int line_count) {
  const auto file = OpenDataFile(ctx, kDecayFile, kDecayNotice);
  if (!file) return ReportStatus::kMissingData;
  std::string problem;
  if (!HoldsWholeRecords(*file, &problem) ||
      !RecordsInside(*file, decay_rec, line_count, &problem)) {
    return RefuseDamagedFile(ctx.console, kDecayFile.name, problem);
  }
  ReportText report;
  for (int i = 1; i <= line_count; ++i) {
    const auto record = ReadWholeRecord(*file, std::int64_t{decay_rec} + i - 1, &problem);
    if (!record) return RefuseDamagedFile(ctx.console, kDecayFile.name, problem);
    const std::string line = TrimRight(ReplaceBars(FieldText(*record, 0, 94)));
    report.Put(" ").Line(line);
    // The summary is text: its lines go over as they are, without a value.
    if (ctx.values) {
      ValueRow row;
      row.nuclide = Trim(name);
      row.table += "decay data";
      row.measure += "decay line";
      row.quantity += "line";
      row.text = line;
      ctx.values->Add(std::move(row));
    }
  }
  report.EmptyLine();
  return ctx.output.Append(report.Text()) ? ReportStatus::kWritten : ReportStatus::kOutputFailed;
}

}  // namespace radikon
