#include "reports/ingestion_dose.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "data/dose_records.h"
#include "reports/dose_table_lines.h"
#include "reports/form_descriptions.h"
#include "reports/illustrative_data.h"
#include "reports/open_data_file.h"
#include "reports/report_text.h"
#include "reports/template_format.h"
#include "reports/text.h"
#include "reports/value_rows.h"

namespace radikon {

namespace {

// What the rows of one set's table share.
struct SetRows {
  ValueRows& rows;
  std::string nuclide;
  std::string form;
  const DoseSet& set;
  std::string_view measure;
  std::string_view unit;
};

// The rows of one printed line: column `quantity`, a value per age group from `value(age)`.
template <typename Value>
void AddLineRows(const SetRows& target, const std::string& quantity, std::string_view let,
                 Value value) {
  for (std::size_t a = 0; a < kAgeGroupCount && a < target.set.rows.size(); ++a) {
    ValueRow row;
    row.nuclide = target.nuclide;
    row.table += "f1=";
    row.table += Trim(target.set.rows[a].label);
    row.form = target.form;
    row.measure = quantity == "EFFECTIVE" && target.measure == "equivalent dose"
                      ? std::string_view("effective dose")
                      : target.measure;
    row.quantity = quantity;
    row.age_group = kAgeGroupNames[a];
    row.let = let;
    row.value = value(a);
    row.unit = target.unit;
    target.rows.Add(std::move(row));
  }
}

std::string FormOf(const std::vector<std::string>& descriptions, int f1_count, int f) {
  return f1_count > 1 ? Trim(descriptions[static_cast<std::size_t>(f)]) : std::string();
}

// The title's second line: the form's description under the first word after the name when the
// nuclide has several f1 values, otherwise a line of blanks.
void WriteDescriptionLine(ReportText& report, std::size_t name_length, int f1_count,
                          const std::vector<std::string>& descriptions, int f) {
  report.TabTo(static_cast<int>(name_length) + 2);
  if (f1_count > 1) report.Line(descriptions[static_cast<std::size_t>(f)]);
  report.EndLine();
}

std::vector<std::string> Descriptions(const ReportContext& ctx, std::string_view name,
                                      int f1_count) {
  if (f1_count > 1) {
    return ReadFormDescriptions(ctx.root, kIngestionDescriptionsFile, name, f1_count);
  }
  return std::vector<std::string>(static_cast<std::size_t>(std::max(f1_count, 0)));
}

void WriteF1Labels(ReportText& report, std::string_view heading, const DoseSet& set) {
  report.Put(heading);
  for (const auto& row : set.rows) report.Put(FormatText(" \\       \\", row.label));
  report.EndLine();
}

}  // namespace

ReportStatus WriteIngestionDose(const ReportContext& ctx, std::string_view name, int ing_dose_rec,
                                int f1_count) {
  const auto file = OpenDataFile(ctx, kIngestionHdbFile, kDoseNotice);
  if (!file) return ReportStatus::kMissingData;
  if (std::string problem; !CheckDoseRecords(*file, kIngestionHdbLayout, ing_dose_rec, f1_count,
                                             std::nullopt, &problem)) {
    return RefuseDamagedFile(ctx.console, kIngestionHdbFile.name, problem);
  }
  const auto columns = ReadColumnNames(*file, kIngestionHdbLayout);
  const auto sets = ReadComputedSets(*file, kIngestionHdbLayout, ing_dose_rec, f1_count);
  const auto descriptions = Descriptions(ctx, name, f1_count);

  const std::string trimmed = Trim(name);
  if (ctx.values) {
    for (int f = 0; f < f1_count; ++f) {
      const DoseSet& set = sets[static_cast<std::size_t>(f)];
      const std::string form = FormOf(descriptions, f1_count, f);
      const SetRows target{*ctx.values, trimmed, form, set, "equivalent dose", "Sv/Bq"};
      for (std::size_t k = 0; k < columns.size(); ++k) {
        if (IsHiddenColumnName(columns[k])) continue;
        // As printed: the stored text read as a number.
        AddLineRows(target, QuantityName(columns[k]), "",
                    [&](std::size_t a) { return NumberFromText(set.rows[a].value_texts[k]); });
      }
    }
  }
  ReportText report;
  MarkIllustrative(report, HoldsIllustrativeValues(*file));
  for (int f = 0; f < f1_count; ++f) {
    const DoseSet& set = sets[static_cast<std::size_t>(f)];
    report.Line(trimmed + " Ingestion Equivalent/Effective Dose Coefficients (Sv/Bq)");
    WriteDescriptionLine(report, trimmed.size(), f1_count, descriptions, f);
    WriteAgeNamesLine(report, 10);
    WriteF1Labels(report, " Organ/f1 ", set);
    report.Rule(69);
    for (std::size_t k = 0; k < columns.size(); ++k) {
      if (IsHiddenColumnName(columns[k])) continue;
      report.Put(FormatText("\\       \\ ", columns[k]));
      // The stored text is read as a number only now, when it is printed.
      for (const auto& row : set.rows) {
        report.Put(FormatNumber("##.##^^^^ ", NumberFromText(row.value_texts[k])));
      }
      report.EndLine();
    }
    report.Rule(69).EmptyLine().EmptyLine();
  }
  return ctx.output.Append(report.Text()) ? ReportStatus::kWritten : ReportStatus::kOutputFailed;
}

ReportStatus WriteIngestionAcuteDose(const ReportContext& ctx, std::string_view name,
                                     int ing_acute_rec, int f1_count) {
  const auto file = OpenDataFile(ctx, kIngestionIntFile, kDoseNoticeWithWait);
  if (!file) return ReportStatus::kMissingData;
  if (std::string problem; !CheckDoseRecords(*file, kIngestionIntLayout, ing_acute_rec, f1_count,
                                             LetRule::kFirstRowOfSet, &problem)) {
    return RefuseDamagedFile(ctx.console, kIngestionIntFile.name, problem);
  }
  const auto columns = ReadColumnNames(*file, kIngestionIntLayout);
  // A set's first age row says whether high-LET records follow its rows. The tables print
  // the LET code read last; they print high-LET lines when any set has them (a set without
  // high-LET records shows zeros there), so that no set's high-LET data are dropped because a
  // later set has none.
  const auto sets = ReadSequentialSets(*file, kIngestionIntLayout, ing_acute_rec, f1_count,
                                       LetRule::kFirstRowOfSet);
  const bool high_let =
      std::any_of(sets.begin(), sets.end(), [](const DoseSet& set) { return set.let_count == 2; });
  const std::string let_code = sets.empty() ? std::string() : sets.back().let_code;
  const auto descriptions = Descriptions(ctx, name, f1_count);

  const std::string trimmed = Trim(name);
  if (ctx.values) {
    const std::string low_let = Trim(let_code);
    for (int f = 0; f < f1_count; ++f) {
      const DoseSet& set = sets[static_cast<std::size_t>(f)];
      const std::string form = FormOf(descriptions, f1_count, f);
      const SetRows target{*ctx.values, trimmed, form, set, "absorbed dose", "Gy/Bq"};
      for (std::size_t k = 0; k < columns.size(); ++k) {
        if (IsHiddenColumnName(columns[k])) continue;
        const std::string quantity = QuantityName(columns[k]);
        AddLineRows(target, quantity, low_let,
                    [&](std::size_t a) { return set.rows[a].values[k]; });
        if (!high_let) continue;
        // A set without high-LET records prints zeros on its H lines.
        AddLineRows(target, quantity, "H", [&](std::size_t a) {
          return set.high_let.empty() ? 0.0 : set.high_let[a].values[k];
        });
      }
    }
  }
  ReportText report;
  MarkIllustrative(report, HoldsIllustrativeValues(*file));
  for (int f = 0; f < f1_count; ++f) {
    const DoseSet& set = sets[static_cast<std::size_t>(f)];
    report.Line("  " + trimmed + " Ingestion 30-Day Absorbed Dose Coefficients (Gy/Bq)");
    WriteDescriptionLine(report, trimmed.size(), f1_count, descriptions, f);
    WriteAgeNamesLine(report, 13);
    WriteF1Labels(report, " Organ/f1 LET", set);
    report.Rule(73);
    for (std::size_t k = 0; k < columns.size(); ++k) {
      if (IsHiddenColumnName(columns[k])) continue;
      report.Put(FormatTemplate("\\       \\  \\\\", {columns[k], let_code}));
      for (const auto& row : set.rows) report.Put(FormatNumber("##.##^^^^ ", row.values[k]));
      report.EndLine();
      if (high_let) {
        report.Put(Spaces(10)).Put(" H ");
        for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
          const double value = set.high_let.empty() ? 0.0 : set.high_let[a].values[k];
          report.Put(FormatNumber("##.##^^^^ ", value));
        }
        report.EndLine();
      }
    }
    report.Rule(73).EmptyLine().EmptyLine();
  }
  return ctx.output.Append(report.Text()) ? ReportStatus::kWritten : ReportStatus::kOutputFailed;
}

}  // namespace radikon
