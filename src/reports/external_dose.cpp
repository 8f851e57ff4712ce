#include "reports/external_dose.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "data/record_file.h"
#include "reports/illustrative_data.h"
#include "reports/open_data_file.h"
#include "reports/report_text.h"
#include "reports/template_format.h"
#include "reports/text.h"
#include "reports/value_rows.h"

namespace radikon {

namespace {

constexpr int kColumns = kExternalLayout.columns;
// The order in which the table prints the 27 columns: the organs grouped as readers expect
// them, the effective dose last.
constexpr std::array<int, kColumns> kRowOrder = {2,  23, 3,  4,  5,  8, 9,  10, 11,
                                                 13, 14, 25, 16, 17, 1, 18, 19, 20,
                                                 21, 22, 6,  12, 24, 7, 15, 26, 27};

std::string ValueText(std::string_view record, int k) {
  const auto field = kExternalLayout.ValueField(k);
  return FieldText(record, field.offset, field.width);
}

// The seven tables as the column headings name them, with the unit of their values.
struct ExposureMode {
  std::string_view table;
  std::string_view unit;
};
constexpr std::array<ExposureMode, kExternalTableCount> kExposureModes = {{
    {"air submersion", "Sv per Bq s/m3"},
    {"water immersion", "Sv per Bq s/m3"},
    {"ground surface", "Sv per Bq s/m2"},
    {"ground volume 1 cm", "Sv per Bq s/m3"},
    {"ground volume 5 cm", "Sv per Bq s/m3"},
    {"ground volume 15 cm", "Sv per Bq s/m3"},
    {"ground volume infinite", "Sv per Bq s/m3"},
}};

// A row per printed cell, in the table's row order; a blank field has no value.
void AddRows(ValueRows& rows, const std::string& nuclide,
             const std::array<std::string, kColumns>& names,
             const std::array<std::string, kExternalTableCount>& values) {
  for (const int k : kRowOrder) {
    const std::string quantity = QuantityName(names[static_cast<std::size_t>(k - 1)]);
    for (std::size_t t = 0; t < kExternalTableCount; ++t) {
      ValueRow row;
      row.nuclide = nuclide;
      row.table = kExposureModes[t].table;
      row.measure = quantity == "EFFECTIVE" ? "effective dose" : "equivalent dose";
      row.quantity = quantity;
      const std::string text = ValueText(values[t], k);
      if (!Trim(text).empty()) row.value = NumberFromText(text);
      row.unit = kExposureModes[t].unit;
      rows.Add(std::move(row));
    }
  }
}

}  // namespace

ReportStatus WriteExternalDose(const ReportContext& ctx, std::string_view name, int ext_dose_rec) {
  // All seven tables must be there before anything is written, so that a missing one never
  // leaves a half table behind.
  std::array<std::unique_ptr<RecordFile>, kExternalTableCount> tables;
  for (int t = 1; t <= kExternalTableCount; ++t) {
    tables[static_cast<std::size_t>(t - 1)] =
        OpenDataFile(ctx, {ExternalTableFile(t), kExternalRecordLength}, kTableNotice);
    if (!tables[static_cast<std::size_t>(t - 1)]) return ReportStatus::kMissingData;
  }

  for (int t = 1; t <= kExternalTableCount; ++t) {
    const RecordFile& table = *tables[static_cast<std::size_t>(t - 1)];
    std::string problem;
    std::optional<std::string> record;
    bool sound = HoldsWholeRecords(table, &problem) &&
                 (t > 1 || ReadWholeRecord(table, kExternalLayout.names_record, &problem)) &&
                 (record = ReadWholeRecord(table, ext_dose_rec, &problem));
    for (int k = 1; sound && k <= kColumns; ++k) {
      const auto field = kExternalLayout.ValueField(k);
      sound = CheckValueField(*record, ext_dose_rec, field.offset, field.width, &problem);
    }
    if (!sound) return RefuseDamagedFile(ctx.console, ExternalTableFile(t), problem);
  }

  std::array<std::string, kColumns> names;
  const std::string name_record = tables[0]->Read(kExternalLayout.names_record);
  for (int k = 1; k <= kColumns; ++k) {
    std::string column = Trim(ReplaceBars(ValueText(name_record, k)));
    names[static_cast<std::size_t>(k - 1)] = column == "E" ? "Effective" : column;
  }
  std::array<std::string, kExternalTableCount> values;
  for (int t = 0; t < kExternalTableCount; ++t) {
    values[static_cast<std::size_t>(t)] = tables[static_cast<std::size_t>(t)]->Read(ext_dose_rec);
  }

  if (ctx.values) AddRows(*ctx.values, Trim(name), names, values);
  ReportText report;
  MarkIllustrative(report, std::any_of(tables.begin(), tables.end(), [](const auto& table) {
                     return HoldsIllustrativeValues(*table);
                   }));
  report.Line(Trim(name) + " External Equivalent/Effective Dose Coefficients (Sv) per");
  report.EmptyLine();
  report.TabTo(13).Line("  Air       Water    ----------------- Ground -----------------------");
  report.TabTo(13).Line("Submersion Immersion  Surface  --- Ground Volume Source (Bq-s/m3) ---");
  report.Line(" Organ       (Bq-s/m3) (Bq-s/m3) (Bq-s/m2)   1 cm     5 cm      15 cm    Infinite");
  report.Rule(81);
  for (const int k : kRowOrder) {
    report.Put(FormatText(" \\       \\ ", ProperCase(names[static_cast<std::size_t>(k - 1)])));
    for (const auto& record : values) report.Put(FormatText(" \\       \\", ValueText(record, k)));
    report.EndLine();
  }
  report.Rule(81).EmptyLine().EmptyLine();
  return ctx.output.Append(report.Text()) ? ReportStatus::kWritten : ReportStatus::kOutputFailed;
}

}  // namespace radikon
