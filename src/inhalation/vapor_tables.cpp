#include "inhalation/vapor_tables.h"

#include "data/dose_records.h"
#include "reports/dose_table_lines.h"
#include "reports/form_descriptions.h"
#include "reports/open_data_file.h"
#include "reports/risk_reports.h"
#include "reports/template_format.h"
#include "reports/text.h"
#include "reports/value_rows.h"

namespace radikon {

namespace {

void WriteFormHeading(ReportText& report, std::size_t name_length, const std::string& description,
                      const DoseSet& form) {
  report.TabTo(static_cast<int>(name_length) + 4).Line(Trim(description));
  report.EmptyLine();
  WriteAgeNamesLine(report, 10);
  report.Put(" Organ/f1");
  for (const auto& row : form.rows) report.Put(FormatText(" \\       \\", row.label));
  report.EndLine();
  report.Rule(69);
}

// The rows of the vapour forms' tables. Their coefficients do not depend on the aerosol size,
// so the rows carry none.
void AddFormRows(ValueRows& rows, const std::string& nuclide,
                 const std::vector<std::string>& descriptions,
                 const std::vector<std::string>& labels, const std::vector<DoseSet>& forms,
                 std::string_view measure, std::string_view unit) {
  for (std::size_t v = 0; v < forms.size(); ++v) {
    for (std::size_t k = 0; k < labels.size(); ++k) {
      if (IsHiddenColumnName(labels[k])) continue;
      const std::string quantity = QuantityName(labels[k]);
      for (std::size_t a = 0; a < forms[v].rows.size() && a < kAgeGroupCount; ++a) {
        ValueRow row;
        row.nuclide = nuclide;
        row.table = Trim(descriptions[v]);
        row.measure =
            quantity == "EFFECTIVE" && measure == "equivalent dose" ? "effective dose" : measure;
        row.quantity = quantity;
        row.age_group = kAgeGroupNames[a];
        row.value = forms[v].rows[a].values[k];
        row.unit = unit;
        rows.Add(std::move(row));
      }
    }
  }
}

}  // namespace

ReportStatus VaporCommittedTable(const ReportContext& ctx, ReportText& report, int vap_dose_rec,
                                 int form_count) {
  const auto file = OpenDataFile(ctx, kVaporHdbFile, kDoseNoticeWithWait);
  if (!file) return ReportStatus::kMissingData;
  if (std::string problem; !CheckDoseRecords(*file, kVaporHdbLayout, vap_dose_rec, form_count,
                                             std::nullopt, &problem)) {
    return RefuseDamagedFile(ctx.console, kVaporHdbFile.name, problem);
  }
  const auto labels = ReadColumnNames(*file, kVaporHdbLayout);
  const std::string stored_name = FieldText(file->Read(vap_dose_rec), 0, 7);
  const std::string name = Trim(stored_name);
  const auto descriptions =
      ReadFormDescriptions(ctx.root, kVaporDescriptionsFile, stored_name, form_count);
  const auto forms = ReadComputedSets(*file, kVaporHdbLayout, vap_dose_rec, form_count);
  if (ctx.values) {
    AddFormRows(*ctx.values, name, descriptions, labels, forms, "equivalent dose", "Sv/Bq");
  }

  report.Line(" ");
  for (std::size_t v = 0; v < forms.size(); ++v) {
    WriteFormHeading(report, name.size(), descriptions[v], forms[v]);
    for (std::size_t k = 0; k < labels.size(); ++k) {
      if (IsHiddenColumnName(labels[k])) continue;
      report.Put(FormatText("\\       \\ ", ProperCase(labels[k])));
      for (const auto& row : forms[v].rows) report.Put(FormatNumber("##.##^^^^ ", row.values[k]));
      report.EndLine();
    }
    report.Rule(69);
    report.Line(" ").Line(" ");
  }
  return ReportStatus::kWritten;
}

ReportStatus VaporAcuteTable(const ReportContext& ctx, ReportText& report, int vap_acute_rec,
                             int form_count) {
  const auto file = OpenDataFile(ctx, kVaporIntFile, kDoseNoticeWithWait);
  if (!file) return ReportStatus::kMissingData;
  if (std::string problem; !CheckDoseRecords(*file, kVaporIntLayout, vap_acute_rec, form_count,
                                             std::nullopt, &problem)) {
    return RefuseDamagedFile(ctx.console, kVaporIntFile.name, problem);
  }
  const auto labels = ReadColumnNames(*file, kVaporIntLayout);
  const std::string stored_name = FieldText(file->Read(vap_acute_rec), 0, 7);
  const std::string name = Trim(stored_name);
  const auto descriptions =
      ReadFormDescriptions(ctx.root, kVaporDescriptionsFile, stored_name, form_count);
  const auto forms = ReadComputedSets(*file, kVaporIntLayout, vap_acute_rec, form_count);
  if (ctx.values) {
    AddFormRows(*ctx.values, name, descriptions, labels, forms, "absorbed dose", "Gy/Bq");
  }

  for (std::size_t v = 0; v < forms.size(); ++v) {
    WriteFormHeading(report, name.size(), descriptions[v], forms[v]);
    for (std::size_t k = 0; k < labels.size(); ++k) {
      if (IsHiddenColumnName(labels[k])) continue;
      report.Put(FormatText("\\       \\ ", ProperCase(labels[k])));
      // The values become text at once and fill ten-character fields: a three-digit exponent
      // leaves no blank after the value.
      for (const auto& row : forms[v].rows) {
        report.Put(FormatText("\\        \\", FormatNumber("##.##^^^^", row.values[k])));
      }
      report.EndLine();
    }
    report.Rule(69);
    report.EmptyLine().EmptyLine();
  }
  return ReportStatus::kWritten;
}

}  // namespace radikon
