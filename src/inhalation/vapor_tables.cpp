/*
 * Appends the dose tables of each vapour form to a report, with one function for committed and one
 * for 30-day doses. Both take a form and its description by the same index, so descriptions must
 * be at least as long as forms. The table is turned on its side: each row of the form becomes a
 * printed column, and each entry of columns becomes a printed line.
 */
#include "inhalation/vapor_tables.h"

#include "data/template_format.h"
#include "data/text_clean.h"
#include "reports/dose_table_lines.h"
#include "reports/text.h"

namespace radikon {

namespace {

void WriteFormHeading(ReportText& report, std::size_t name_length, const std::string& description,
                      const DoseSet& form) {
  // The description starts four columns past the length of the trimmed stored name, whatever the
  // form.
  report.TabTo(static_cast<int>(name_length) + 4).Line(Trim(description));
  report.EmptyLine();
  WriteAgeNamesLine(report, 10);
  report.Put(" Organ/f1");
  for (const auto& row : form.rows) report.Put(FormatText(" \\       \\", row.label));
  report.EndLine();
  report.Rule(69);
}

}  // namespace

void WriteVaporCommittedTables(ReportText& report, const VapourDoses& vapour) {
  const std::size_t name_length = Trim(vapour.stored_name).size();
  report.Line(" ");
  for (std::size_t v = 0; v < vapour.forms.size(); ++v) {
    WriteFormHeading(report, name_length, vapour.descriptions[v], vapour.forms[v]);
    for (std::size_t k = 0; k < vapour.columns.size(); ++k) {
      // Skipping keeps k in step with row.values, which must reach as far as columns.
      if (IsHiddenColumnName(vapour.columns[k])) continue;
      report.Put(FormatText("\\       \\ ", ProperCase(vapour.columns[k])));
      for (const auto& row : vapour.forms[v].rows) {
        // The trailing blank makes the field ten characters wide, matching the label fields of the
        // heading.
        report.Put(FormatNumber("##.##^^^^ ", row.values[k]));
      }
      report.EndLine();
    }
    report.Rule(69);
    report.Line(" ").Line(" ");
  }
}

void WriteVaporAcuteTables(ReportText& report, const VapourDoses& vapour) {
  const std::size_t name_length = Trim(vapour.stored_name).size();
  for (std::size_t v = 0; v < vapour.forms.size(); ++v) {
    WriteFormHeading(report, name_length, vapour.descriptions[v], vapour.forms[v]);
    for (std::size_t k = 0; k < vapour.columns.size(); ++k) {
      if (IsHiddenColumnName(vapour.columns[k])) continue;
      report.Put(FormatText("\\       \\ ", ProperCase(vapour.columns[k])));
      // The values become text at once and fill ten-character fields: a three-digit exponent
      // leaves no blank after the value.
      for (const auto& row : vapour.forms[v].rows) {
        report.Put(FormatText("\\        \\", FormatNumber("##.##^^^^", row.values[k])));
      }
      report.EndLine();
    }
    report.Rule(69);
    report.EmptyLine().EmptyLine();
  }
}

}  // namespace radikon
