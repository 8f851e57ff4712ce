#include "reports/risk_reports.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/default_absorption.h"
#include "data/record_file.h"
#include "reports/form_descriptions.h"
#include "reports/illustrative_data.h"
#include "reports/open_data_file.h"
#include "reports/report_text.h"
#include "reports/template_format.h"
#include "reports/text.h"
#include "reports/value_rows.h"

namespace radikon {

namespace {

struct RiskEntry {
  std::string site;       // 9 characters as stored
  std::string mortality;  // 9 characters as stored
  std::string morbidity;  // 9 characters as stored
};

RiskEntry ReadEntry(const RecordFile& file, const RiskLayout& layout, std::int64_t record) {
  const std::string bytes = file.Read(record);
  const auto text = [&](Field field) { return FieldText(bytes, field.offset, field.width); };
  return RiskEntry{text(layout.site), text(layout.mortality), text(layout.morbidity)};
}

// Checks the blocks 1..blocks of a nuclide whose blocks start at `first`: whole records inside
// the file, the risk values blank or numbers.
bool CheckBlocks(const RecordFile& file, const RiskLayout& layout, std::int64_t first,
                 int blocks, std::string* err) {
  const std::int64_t records = std::int64_t{kCancerSites} * blocks;
  if (!HoldsWholeRecords(file, err) || !RecordsInside(file, first, records, err)) return false;
  for (std::int64_t i = 0; i < records; ++i) {
    const auto record = ReadWholeRecord(file, first + i, err);
    if (!record) return false;
    for (const Field field : {layout.mortality, layout.morbidity}) {
      if (!CheckValueField(*record, first + i, field.offset, field.width, err)) return false;
    }
  }
  return true;
}

// The 15 entries of block b (from 1) of a nuclide whose blocks start at `first`.
std::vector<RiskEntry> ReadBlock(const RecordFile& file, const RiskLayout& layout,
                                 std::int64_t first, int b) {
  std::vector<RiskEntry> block;
  for (int s = 0; s < kCancerSites; ++s) {
    block.push_back(ReadEntry(file, layout, first + std::int64_t{kCancerSites} * (b - 1) + s));
  }
  return block;
}

struct ExternalRiskMode {
  std::string_view table;
  std::string_view unit;
};

// Where the risk rows go and what they share.
struct RiskRowTarget {
  ValueRows& rows;
  std::string nuclide;
};

// The mortality or morbidity row of one entry, under the site of the line it is printed on (the
// first block's, as stored). `blank_is_zero`: the table prints a blank field as zero (it formats
// the number); otherwise it prints the field as stored and a blank has no value.
void AddRiskRow(const RiskRowTarget& target, std::string_view table, std::string_view form,
                std::string_view site, const RiskEntry& entry, bool mortality,
                std::string_view unit, bool blank_is_zero) {
  const std::string& text = mortality ? entry.mortality : entry.morbidity;
  ValueRow row;
  row.nuclide = target.nuclide;
  row.table = table;
  row.form = form;
  row.measure = mortality ? "mortality risk" : "morbidity risk";
  row.quantity = site;
  if (blank_is_zero || !Trim(text).empty()) row.value = NumberFromText(text);
  row.unit = unit;
  target.rows.Add(std::move(row));
}

// Its mortality row, then its morbidity row, as the tables print them side by side.
void AddRiskRows(const RiskRowTarget& target, std::string_view table, std::string_view form,
                 std::string_view site, const RiskEntry& entry, std::string_view unit,
                 bool blank_is_zero) {
  AddRiskRow(target, table, form, site, entry, true, unit, blank_is_zero);
  AddRiskRow(target, table, form, site, entry, false, unit, blank_is_zero);
}

ReportStatus Finish(const ReportContext& ctx, ReportText& report) {
  return ctx.output.Append(report.Text()) ? ReportStatus::kWritten : ReportStatus::kOutputFailed;
}

}  // namespace

ReportStatus WriteInhalationRisk(const ReportContext& ctx, std::string_view name, int inh_risk_rec,
                                 int /*vap_risk_rec*/, int /*inh_set_count*/, int vap_form_count) {
  const auto file = OpenDataFile(ctx, kInhalationRiskFile, kTableNotice);
  if (!file) return ReportStatus::kMissingData;
  // Three absorption types, then one block per vapour form.
  if (std::string problem; !CheckBlocks(*file, kInhalationRiskLayout, inh_risk_rec,
                                        3 + std::max(vap_form_count, 0), &problem)) {
    return RefuseDamagedFile(ctx.console, kInhalationRiskFile.name, problem);
  }
  std::vector<std::string> descriptions;
  if (vap_form_count > 0) {
    descriptions = ReadFormDescriptions(ctx.root, kVaporDescriptionsFile, name, vap_form_count);
  }

  const std::string trimmed = Trim(name);
  ReportText report;
  MarkIllustrative(report, HoldsIllustrativeValues(*file));
  report.Put(trimmed + " Inhalation Mortality and Morbidity Risk Coefficients");
  if (const char type = DefaultAbsorptionType(name); type != ' ') {
    report.TabTo(static_cast<int>(trimmed.size()) + 2)
        .Put("Default Absorption Type: ")
        .Put(std::string(1, type));
  }
  report.EndLine();
  report.EmptyLine();
  report.Put(Spaces(10)).Line("------ Type F ------ ------ Type M ------ ------ Type S ------");
  report.Line("  Cancer  Mortality  Morbidity Mortality  Morbidity Mortality  Morbidity");
  report.Rule(71, 1);

  std::array<std::vector<RiskEntry>, 3> types;
  for (int t = 1; t <= 3; ++t)
    types[static_cast<std::size_t>(t - 1)] =
        ReadBlock(*file, kInhalationRiskLayout, inh_risk_rec, t);
  if (ctx.values) {
    const RiskRowTarget target{*ctx.values, trimmed};
    for (int s = 0; s < kCancerSites; ++s) {
      for (std::size_t t = 0; t < 3; ++t) {
        const auto i = static_cast<std::size_t>(s);
        AddRiskRows(target, kAbsorptionTypeLetters[t], "", Trim(types[0][i].site), types[t][i],
                    "risk per Bq", false);
      }
    }
    for (int v = 1; v <= vap_form_count; ++v) {
      const auto block = ReadBlock(*file, kInhalationRiskLayout, inh_risk_rec, 3 + v);
      const std::string form = Trim(descriptions[static_cast<std::size_t>(v - 1)]);
      for (const RiskEntry& e : block) {
        AddRiskRows(target, form, "", Trim(e.site), e, "risk per Bq", false);
      }
    }
  }
  for (int s = 0; s < kCancerSites; ++s) {
    const auto i = static_cast<std::size_t>(s);
    report.Put(" ").Put(ProperCase(types[0][i].site));
    for (int t = 0; t < 3; ++t) {
      const RiskEntry& e = types[static_cast<std::size_t>(t)][i];
      if (t > 0) report.Put("  ");
      report.Put(e.mortality).Put(" ").Put(e.morbidity);
    }
    report.EndLine();
  }
  report.Rule(71, 1);

  if (vap_form_count > 0) {
    report.EmptyLine();
    for (int v = 1; v <= vap_form_count; ++v) {
      const auto block = ReadBlock(*file, kInhalationRiskLayout, inh_risk_rec, 3 + v);
      for (int s = 0; s < kCancerSites; ++s) {
        const RiskEntry& e = block[static_cast<std::size_t>(s)];
        if (s == 0) {
          report.Line(descriptions[static_cast<std::size_t>(v - 1)]);
          report.EmptyLine();
          report.Put(Spaces(11)).Line("Mortality Morbidity");
          report.Line(" Cancer      (/Bq)    (/Bq)");
          report.Rule(30, 1);
        }
        report.Put(" ").Put(ProperCase(e.site)).Put(e.mortality).Put("  ").Line(e.morbidity);
      }
      report.Rule(30).EmptyLine();
    }
  }
  report.EmptyLine().EmptyLine();
  return Finish(ctx, report);
}

ReportStatus WriteIngestionRisk(const ReportContext& ctx, std::string_view name, int ing_risk_rec,
                                int f1_count) {
  const auto file = OpenDataFile(ctx, kIngestionRiskFile, kTableNotice);
  if (!file) return ReportStatus::kMissingData;
  // Tap water and diet for each f1 value.
  if (std::string problem; !CheckBlocks(*file, kIngestionRiskLayout, ing_risk_rec,
                                        2 * std::max(f1_count, 0), &problem)) {
    return RefuseDamagedFile(ctx.console, kIngestionRiskFile.name, problem);
  }

  if (ctx.values) {
    const RiskRowTarget target{*ctx.values, Trim(name)};
    std::vector<std::string> printed_sites;  // the first block's, as the lines show
    for (const auto& e : ReadBlock(*file, kIngestionRiskLayout, ing_risk_rec, 1)) {
      printed_sites.push_back(Trim(e.site));
    }
    for (int f = 1; f <= f1_count; ++f) {
      // The tables do not name the f1 value; they come in the order of the ingestion sets.
      std::string form = "f1 set ";
      form += std::to_string(f);
      const auto tap = ReadBlock(*file, kIngestionRiskLayout, ing_risk_rec, 2 * f - 1);
      const auto diet = ReadBlock(*file, kIngestionRiskLayout, ing_risk_rec, 2 * f);
      for (int s = 0; s < kCancerSites; ++s) {
        const auto i = static_cast<std::size_t>(s);
        AddRiskRows(target, "tap water", form, printed_sites[i], tap[i], "risk per Bq", false);
        AddRiskRows(target, "diet", form, printed_sites[i], diet[i], "risk per Bq", false);
      }
    }
  }
  ReportText report;
  MarkIllustrative(report, HoldsIllustrativeValues(*file));
  report.Line(Trim(name) + " Ingestion Mortality and Morbidity Risk Coefficients");
  report.EmptyLine();
  std::vector<std::string> sites;
  for (int f = 1; f <= f1_count; ++f) {
    report.Put(Spaces(10)).Line("--- Tap Water ---    ------ Diet ------");
    report.Put(Spaces(10)).Line("Mortality Morbidity  Mortality Morbidity");
    report.Line(" Cancer    (/Bq)      (Bq)       (Bq)      (Bq)");
    report.Rule(50);
    // Each f1 value has its own pair of blocks, tap water then diet.
    const int tap_block = 2 * f - 1;
    const auto tap = ReadBlock(*file, kIngestionRiskLayout, ing_risk_rec, tap_block);
    const auto diet = ReadBlock(*file, kIngestionRiskLayout, ing_risk_rec, tap_block + 1);
    if (f == 1) {
      for (const auto& e : tap)
        sites.push_back(PadRight(ProperCase(Trim(e.site)), kIngestionRiskLayout.site.width));
    }
    for (int s = 0; s < kCancerSites; ++s) {
      const auto i = static_cast<std::size_t>(s);
      report.Put(sites[i]);
      report.Put(tap[i].mortality).Put(" ").Put(tap[i].morbidity);
      report.Put("  ");
      report.Put(diet[i].mortality).Put(" ").Put(diet[i].morbidity);
      report.EndLine();
    }
    report.Rule(50).EmptyLine();
  }
  report.EmptyLine().EmptyLine();
  return Finish(ctx, report);
}

ReportStatus WriteExternalRisk(const ReportContext& ctx, std::string_view name, int ext_risk_rec) {
  const auto file = OpenDataFile(ctx, kExternalRiskFile, kTableNotice);
  if (!file) return ReportStatus::kMissingData;
  // Air submersion, ground surface, ground volume.
  if (std::string problem; !CheckBlocks(*file, kExternalRiskLayout, ext_risk_rec, 3, &problem)) {
    return RefuseDamagedFile(ctx.console, kExternalRiskFile.name, problem);
  }
  std::array<std::vector<RiskEntry>, 3> modes;
  for (int m = 1; m <= 3; ++m) {
    modes[static_cast<std::size_t>(m - 1)] = ReadBlock(*file, kExternalRiskLayout, ext_risk_rec, m);
  }

  if (ctx.values) {
    constexpr std::array<ExternalRiskMode, 3> kModes = {{{"air submersion", "risk per Bq s/m3"},
                                                         {"ground surface", "risk per Bq s/m2"},
                                                         {"ground volume", "risk per Bq s/kg"}}};
    const RiskRowTarget target{*ctx.values, Trim(name)};
    // In the table's order: a site's mortality in the three modes, then its morbidity.
    for (int s = 0; s < kCancerSites; ++s) {
      const auto i = static_cast<std::size_t>(s);
      const std::string site = Trim(modes[0][i].site);
      for (const bool mortality : {true, false}) {
        for (std::size_t m = 0; m < modes.size(); ++m) {
          AddRiskRow(target, kModes[m].table, "", site, modes[m][i], mortality, kModes[m].unit,
                     true);
        }
      }
    }
  }
  ReportText report;
  MarkIllustrative(report, HoldsIllustrativeValues(*file));
  report.Line(Trim(name) + " External Mortality and Morbidity Risk Coefficients");
  report.EmptyLine();
  report.Put(Spaces(11)).Put(Dashes(12)).Put(" Mortality ").Put(Dashes(10));
  report.Put("   ").Put(Dashes(12)).Put(" Morbidity ").Line(Dashes(10));
  report.TabTo(14).NextZone().Put("Air       ------ Ground ------").Put(Spaces(5));
  report.Line("Air       ------ Ground ------");
  report.Put(Spaces(10));
  for (int twice = 0; twice < 2; ++twice) {
    for (const std::string_view mode : {"Submersion", " Surface  ", " Volume   "}) {
      report.Put(FormatText(" \\         \\", mode));
    }
  }
  report.EndLine();
  report.Line(" Cancer     (m3/Bq s)  (m2/Bq s)   (kg/Bq s)    (m3/Bq s)  (m2/Bq s)   (kg/Bq s)");
  report.Rule(80);
  for (int s = 0; s < kCancerSites; ++s) {
    const auto i = static_cast<std::size_t>(s);
    report.Put(FormatText("\\        \\", ProperCase(modes[0][i].site)));
    for (const auto& mode : modes) {
      report.Put(FormatNumber(" ##.##^^^^  ", NumberFromText(mode[i].mortality)));
    }
    for (const auto& mode : modes) {
      report.Put(FormatNumber(" ##.##^^^^  ", NumberFromText(mode[i].morbidity)));
    }
    report.EndLine();
  }
  report.Rule(80).EmptyLine().EmptyLine();
  return Finish(ctx, report);
}

}  // namespace radikon
