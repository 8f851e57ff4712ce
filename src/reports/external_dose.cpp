/*
 * Loads one nuclide's external dose coefficients, lays them out as a table in memory and appends
 * the text in a single call. A failed load or an output that takes no text returns before any
 * layout starts, so no partial table reaches the output.
 */
#include "reports/external_dose.h"

#include "data/template_format.h"
#include "model/external_coefficients.h"
#include "reports/illustrative_data.h"
#include "reports/open_data_file.h"
#include "reports/report_text.h"
#include "reports/text.h"
#include "reports/value_rows_of.h"

namespace radikon {

ReportStatus WriteExternalDose(const ReportContext& ctx, const NuclideRecord& record) {
  LoadError error;
  const auto table = LoadExternalCoefficients(ctx.data, record, &error);
  if (!table) return ShowLoadError(ctx.console, error, kTableNotice);
  if (!ctx.output.TakesText()) return ValuesOnly(ctx, *table);

  ReportText report;
  MarkOrigin(report, table->origin);
  report.Line(table->nuclide + " External Equivalent/Effective Dose Coefficients (Sv) per");
  report.EmptyLine();
  report.TabTo(13).Line("  Air       Water    ----------------- Ground -----------------------");
  report.TabTo(13).Line("Submersion Immersion  Surface  --- Ground Volume Source (Bq-s/m3) ---");
  report.Line(" Organ       (Bq-s/m3) (Bq-s/m3) (Bq-s/m2)   1 cm     5 cm      15 cm    Infinite");
  report.Rule(81);
  // The entries count from 1, so 1 reads columns[0]. The same index picks the name and each mode's
  // value, which must therefore share one order.
  for (const int k : kExternalRowOrder) {
    const auto column = static_cast<std::size_t>(k - 1);
    report.Put(FormatText(" \\       \\ ", ProperCase(table->columns[column])));
    for (const auto& mode : table->stored) report.Put(FormatText(" \\       \\", mode[column]));
    report.EndLine();
  }
  report.Rule(81).EmptyLine().EmptyLine();
  // Added before the append, so the rows are there even when writing the text fails.
  if (ctx.values) AddValueRows(*table, *ctx.values);
  return ctx.output.Append(report.Text()) ? ReportStatus::kWritten : ReportStatus::kOutputFailed;
}

}  // namespace radikon
