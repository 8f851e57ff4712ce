/*
 * Writes the cancer risk tables for inhalation, ingestion and external exposure. Each report loads
 * the blocks of its route, returns early on a load error or for an output without text, builds its
 * table and ends in Finish. What a block means depends on its position, which differs by route:
 * absorption types followed by vapour forms, pairs of tap water and diet, or exposure modes.
 * Inhalation and ingestion print the coefficients as stored text, while external risk formats the
 * parsed numbers.
 */
#include "reports/risk_reports.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/default_absorption.h"
#include "data/template_format.h"
#include "model/risk_coefficients.h"
#include "reports/illustrative_data.h"
#include "reports/open_data_file.h"
#include "reports/report_text.h"
#include "reports/text.h"
#include "reports/value_rows_of.h"

namespace radikon {

namespace {

ReportStatus Finish(const ReportContext& ctx, const RiskCoefficients& risks, ReportText& report) {
  // Value rows are added first and stay in ctx.values even if the append then fails.
  if (ctx.values) AddValueRows(risks, *ctx.values);
  return ctx.output.Append(report.Text()) ? ReportStatus::kWritten : ReportStatus::kOutputFailed;
}

}  // namespace

ReportStatus WriteInhalationRisk(const ReportContext& ctx, const NuclideRecord& record) {
  LoadError error;
  const auto risks = LoadRiskCoefficients(ctx.data, record, Route::kInhalation, &error);
  if (!risks) return ShowLoadError(ctx.console, error, kTableNotice);
  if (!ctx.output.TakesText()) return ValuesOnly(ctx, *risks);
  const std::string_view name = record.NuclideName;
  const std::string& trimmed = risks->nuclide;
  // The count comes from the index record, but the blocks and descriptions come from the loaded
  // risks; these must hold at least 3 + count blocks and count descriptions, as the loop below
  // indexes them unchecked.
  const int vap_form_count = record.VapFormCount;

  ReportText report;
  MarkOrigin(report, risks->origin);
  report.Put(trimmed + " Inhalation Mortality and Morbidity Risk Coefficients");
  // A blank means that no default type is known for the nuclide, and the line is left out.
  if (const char type = DefaultAbsorptionType(name); type != ' ') {
    // The title already reaches past this column, so TabTo ends it and starts a new line. For
    // "I-131" that line gets 6 blanks, which puts the text under "Inhalation".
    report.TabTo(static_cast<int>(trimmed.size()) + 2)
        .Put("Default Absorption Type: ")
        .Put(std::string(1, type));
  }
  // Ends the default type's line when there is one, otherwise the title itself.
  report.EndLine();
  report.EmptyLine();
  report.Put(Spaces(10)).Line("------ Type F ------ ------ Type M ------ ------ Type S ------");
  report.Line("  Cancer  Mortality  Morbidity Mortality  Morbidity Mortality  Morbidity");
  report.Rule(71, 1);

  // Blocks 0, 1 and 2 are types F, M and S, in the order of the heading.
  const auto& types = risks->blocks;
  for (int s = 0; s < kCancerSites; ++s) {
    const auto i = static_cast<std::size_t>(s);
    // Site names come from the type F block alone, so the three blocks must list the sites in the
    // same order. No padding is added here, so the columns line up only if the site texts share
    // one width.
    report.Put(" ").Put(ProperCase(types[0][i].site));
    for (std::size_t t = 0; t < 3; ++t) {
      const RiskEntry& e = types[t][i];
      if (t > 0) report.Put("  ");
      report.Put(e.mortality.stored).Put(" ").Put(e.morbidity.stored);
    }
    report.EndLine();
  }
  report.Rule(71, 1);

  if (vap_form_count > 0) {
    report.EmptyLine();
    for (int v = 1; v <= vap_form_count; ++v) {
      // Vapour forms follow the three absorption types: form 1 is block 3 and form 2 is block 4,
      // while their descriptions start at index 0.
      const RiskBlock& block = risks->blocks[static_cast<std::size_t>(2 + v)];
      for (int s = 0; s < kCancerSites; ++s) {
        const RiskEntry& e = block[static_cast<std::size_t>(s)];
        // The heading is written on the first site's pass, once for each vapour form.
        if (s == 0) {
          report.Line(risks->vapour_descriptions[static_cast<std::size_t>(v - 1)]);
          report.EmptyLine();
          report.Put(Spaces(11)).Line("Mortality Morbidity");
          report.Line(" Cancer      (/Bq)    (/Bq)");
          report.Rule(30, 1);
        }
        report.Put(" ")
            .Put(ProperCase(e.site))
            .Put(e.mortality.stored)
            .Put("  ")
            .Line(e.morbidity.stored);
      }
      report.Rule(30).EmptyLine();
    }
  }
  report.EmptyLine().EmptyLine();
  return Finish(ctx, *risks, report);
}

ReportStatus WriteIngestionRisk(const ReportContext& ctx, const NuclideRecord& record) {
  LoadError error;
  const auto risks = LoadRiskCoefficients(ctx.data, record, Route::kIngestion, &error);
  if (!risks) return ShowLoadError(ctx.console, error, kTableNotice);
  if (!ctx.output.TakesText()) return ValuesOnly(ctx, *risks);

  ReportText report;
  MarkOrigin(report, risks->origin);
  report.Line(risks->nuclide + " Ingestion Mortality and Morbidity Risk Coefficients");
  report.EmptyLine();
  std::vector<std::string> sites;
  // Runs only while a full pair is left: 4 blocks give f = 0 and 1, and an unpaired last block
  // would be passed over.
  for (std::size_t f = 0; 2 * f + 1 < risks->blocks.size(); ++f) {
    report.Put(Spaces(10)).Line("--- Tap Water ---    ------ Diet ------");
    report.Put(Spaces(10)).Line("Mortality Morbidity  Mortality Morbidity");
    report.Line(" Cancer    (/Bq)      (/Bq)      (/Bq)     (/Bq)");
    report.Rule(50);
    // Each f1 value has its own pair of blocks, tap water then diet.
    const RiskBlock& tap = risks->blocks[2 * f];
    const RiskBlock& diet = risks->blocks[2 * f + 1];
    // The names are taken from the first tap water block and reused for later f1 values, so all
    // blocks must keep the same site order.
    if (f == 0) {
      // Trimming and then padding to the layout's site width gives each name the same length,
      // which keeps the numbers in their columns.
      for (const auto& e : tap)
        sites.push_back(PadRight(ProperCase(Trim(e.site)), kIngestionRiskLayout.site.width));
    }
    for (int s = 0; s < kCancerSites; ++s) {
      const auto i = static_cast<std::size_t>(s);
      report.Put(sites[i]);
      report.Put(tap[i].mortality.stored).Put(" ").Put(tap[i].morbidity.stored);
      report.Put("  ");
      report.Put(diet[i].mortality.stored).Put(" ").Put(diet[i].morbidity.stored);
      report.EndLine();
    }
    report.Rule(50).EmptyLine();
  }
  report.EmptyLine().EmptyLine();
  return Finish(ctx, *risks, report);
}

ReportStatus WriteExternalRisk(const ReportContext& ctx, const NuclideRecord& record) {
  LoadError error;
  const auto risks = LoadRiskCoefficients(ctx.data, record, Route::kExternal, &error);
  if (!risks) return ShowLoadError(ctx.console, error, kTableNotice);
  if (!ctx.output.TakesText()) return ValuesOnly(ctx, *risks);
  // The blocks must come as submersion, ground surface, ground volume, since the headings below
  // are fixed in that order.
  const auto& modes = risks->blocks;

  ReportText report;
  MarkOrigin(report, risks->origin);
  report.Line(risks->nuclide + " External Mortality and Morbidity Risk Coefficients");
  report.EmptyLine();
  report.Put(Spaces(11)).Put(Dashes(12)).Put(" Mortality ").Put(Dashes(10));
  report.Put("   ").Put(Dashes(12)).Put(" Morbidity ").Line(Dashes(10));
  // TabTo leaves 13 blanks and NextZone fills up to 14, so "Air" starts in column 15.
  report.TabTo(14).NextZone().Put("Air       ------ Ground ------").Put(Spaces(5));
  report.Line("Air       ------ Ground ------");
  report.Put(Spaces(10));
  // The three mode names appear once under Mortality and once under Morbidity. Each field is 12
  // wide, like the number picture " ##.##^^^^  " in the rows.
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
    // The 10-character name field matches the 10 blanks that open the mode heading.
    report.Put(FormatText("\\        \\", ProperCase(modes[0][i].site)));
    // All mortality values come before the morbidity values, so the modes are walked twice for
    // each site.
    for (const auto& mode : modes) {
      // A coefficient without a value is printed as zero, so the text does not tell it apart from
      // a stored zero.
      report.Put(FormatNumber(" ##.##^^^^  ", mode[i].mortality.value.value_or(0.0)));
    }
    for (const auto& mode : modes) {
      report.Put(FormatNumber(" ##.##^^^^  ", mode[i].morbidity.value.value_or(0.0)));
    }
    report.EndLine();
  }
  report.Rule(80).EmptyLine().EmptyLine();
  return Finish(ctx, *risks, report);
}

}  // namespace radikon
