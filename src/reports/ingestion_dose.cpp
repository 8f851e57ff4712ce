/*
 * Writes the ingestion dose tables, committed and 30-day, from coefficients loaded for the
 * matching dose kind. Both reports follow the same path: load, leave early on an error or for an
 * output without text, lay out one table per f1 set, then pass everything to Append. The tables
 * gather in one ReportText, so the sections of all sets reach the output together.
 */
#include "reports/ingestion_dose.h"

#include "data/template_format.h"
#include "model/ingestion_coefficients.h"
#include "reports/dose_table_lines.h"
#include "reports/illustrative_data.h"
#include "reports/open_data_file.h"
#include "reports/report_text.h"
#include "reports/text.h"
#include "reports/value_rows_of.h"

namespace radikon {

namespace {

// The title's second line: the form's description under the first word after the name when the
// nuclide has several f1 values, otherwise a line of blanks.
void WriteDescriptionLine(ReportText& report, const IngestionCoefficients& table, std::size_t f) {
  // For a six-character name this is column 8: six for the name, one for the blank, then the next
  // word.
  report.TabTo(static_cast<int>(table.nuclide.size()) + 2);
  // Line ends its own line, so with several sets the EndLine below adds an empty one; with a
  // single set it ends the line of blanks.
  if (table.sets.size() > 1) report.Line(table.descriptions[f]);
  report.EndLine();
}

void WriteF1Labels(ReportText& report, std::string_view heading, const DoseSet& set) {
  report.Put(heading);
  // A label field is 10 wide, a blank and 9 characters, the same as the number picture "##.##^^^^
  // " used in the rows below it.
  for (const auto& row : set.rows) report.Put(FormatText(" \\       \\", row.label));
  report.EndLine();
}

ReportStatus Append(const ReportContext& ctx, const IngestionCoefficients& table,
                    ReportText& report) {
  // The rows go in before the text is written, so a failed append does not take them back.
  if (ctx.values) AddValueRows(table, *ctx.values);
  return ctx.output.Append(report.Text()) ? ReportStatus::kWritten : ReportStatus::kOutputFailed;
}

}  // namespace

ReportStatus WriteIngestionDose(const ReportContext& ctx, const NuclideRecord& record) {
  LoadError error;
  const auto table = LoadIngestionCoefficients(ctx.data, record, DoseKind::kCommitted, &error);
  if (!table) return ShowLoadError(ctx.console, error, kDoseNotice);
  if (!ctx.output.TakesText()) return ValuesOnly(ctx, *table);

  ReportText report;
  MarkOrigin(report, table->origin);
  for (std::size_t f = 0; f < table->sets.size(); ++f) {
    const DoseSet& set = table->sets[f];
    report.Line(table->nuclide + " Ingestion Equivalent/Effective Dose Coefficients (Sv/Bq)");
    WriteDescriptionLine(report, *table, f);
    WriteAgeNamesLine(report, 10);
    WriteF1Labels(report, " Organ/f1 ", set);
    report.Rule(69);
    for (std::size_t k = 0; k < table->columns.size(); ++k) {
      // Hidden columns are left out here but keep their index, so k still matches row.values.
      if (IsHiddenColumnName(table->columns[k])) continue;
      // The name takes 9 characters and a blank, as wide as the heading " Organ/f1 ".
      report.Put(FormatText("\\       \\ ", table->columns[k]));
      for (const auto& row : set.rows) report.Put(FormatNumber("##.##^^^^ ", row.values[k]));
      report.EndLine();
    }
    report.Rule(69).EmptyLine().EmptyLine();
  }
  return Append(ctx, *table, report);
}

ReportStatus WriteIngestionAcuteDose(const ReportContext& ctx, const NuclideRecord& record) {
  LoadError error;
  const auto table = LoadIngestionCoefficients(ctx.data, record, DoseKind::kAcute, &error);
  // Unlike the committed report, this one also waits for a key after naming a missing file.
  if (!table) return ShowLoadError(ctx.console, error, kDoseNoticeWithWait);
  if (!ctx.output.TakesText()) return ValuesOnly(ctx, *table);

  ReportText report;
  MarkOrigin(report, table->origin);
  for (std::size_t f = 0; f < table->sets.size(); ++f) {
    const DoseSet& set = table->sets[f];
    report.Line("  " + table->nuclide + " Ingestion 30-Day Absorbed Dose Coefficients (Gy/Bq)");
    WriteDescriptionLine(report, *table, f);
    WriteAgeNamesLine(report, 13);
    WriteF1Labels(report, " Organ/f1 LET", set);
    report.Rule(73);
    for (std::size_t k = 0; k < table->columns.size(); ++k) {
      if (IsHiddenColumnName(table->columns[k])) continue;
      // 9 for the name, 2 blanks and 2 for the LET code make 13, the width of the heading "
      // Organ/f1 LET".
      report.Put(FormatTemplate("\\       \\  \\\\", {table->columns[k], table->let_code}));
      for (const auto& row : set.rows) report.Put(FormatNumber("##.##^^^^ ", row.values[k]));
      report.EndLine();
      // Decided for the table as a whole, so each organ shown gets the second line in every set;
      // HighLetValue finds the number by set, organ and age group.
      if (table->high_let) {
        // 10 + 3 = 13 characters keep the values under those of the line above, with the H below
        // the first character of the LET code.
        report.Put(Spaces(10)).Put(" H ");
        for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
          report.Put(FormatNumber("##.##^^^^ ", HighLetValue(*table, f, k, a)));
        }
        report.EndLine();
      }
    }
    report.Rule(73).EmptyLine().EmptyLine();
  }
  return Append(ctx, *table, report);
}

}  // namespace radikon
