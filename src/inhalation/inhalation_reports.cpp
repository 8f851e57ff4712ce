#include "inhalation/inhalation_reports.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "data/default_absorption.h"
#include "deposition/aerosol_file.h"
#include "deposition/deposition_table.h"
#include "deposition/icrp66_table.h"
#include "deposition/log_normal.h"
#include "inhalation/deposition_report.h"
#include "inhalation/effective_dose.h"
#include "inhalation/region_doses.h"
#include "inhalation/vapor_tables.h"
#include "reports/dose_table_lines.h"
#include "reports/form_descriptions.h"
#include "reports/illustrative_data.h"
#include "reports/open_data_file.h"
#include "reports/template_format.h"
#include "reports/text.h"
#include "reports/value_rows.h"

namespace radikon {

namespace {

// What the size step hands to the dose tables.
struct SizeOutcome {
  ReportStatus status = ReportStatus::kWritten;  // anything else: the report ends here
  DepositionFractions dep{};
  double first = 0;   // AD, AMAD, or the mean diameter of an aerosol file
  double second = 0;  // S_g
  std::string deposition_text;
  SizeParameters parameters;  // the size as the value rows give it
};

SizeOutcome Stop(ReportStatus status) {
  SizeOutcome out;
  out.status = status;
  return out;
}

// A data file or an input the report cannot use: one line that names it and says why.
ReportStatus Refuse(MessageConsole& console, const std::string& message) {
  console.PrintLine(message);
  console.WaitForKey();
  return ReportStatus::kBadData;
}

std::optional<DepositionFile> DepositionData(const ReportContext& ctx, ReportStatus* status) {
  const auto records = OpenDataFile(ctx, kDepositionFile, kTableNotice);
  if (!records) {
    *status = ReportStatus::kMissingData;
    return std::nullopt;
  }
  std::string problem;
  auto file = ReadDepositionFile(*records, &problem);
  if (!file) {
    *status = Refuse(ctx.console, "The file DATA/RADIKON.DEP cannot be used: " + problem + ".");
  }
  return file;
}

SizeOutcome ArbitrarySize(const ReportContext& ctx, SizeStep& size, const DepositionFile& file) {
  while (true) {
    const AerosolChoice choice = size.AerosolFile();
    if (choice.outcome == AerosolChoiceOutcome::kCancelled) return Stop(ReportStatus::kLeft);
    // No aerosol file at all: the user has been told; a table of zero doses would only mislead.
    if (choice.outcome == AerosolChoiceOutcome::kNoFiles) return Stop(ReportStatus::kMissingData);
    const std::string shown = DataRoot::ShownPath("Input", choice.name);
    const auto path = ctx.root.Find("Input", choice.name);
    std::ifstream in;
    if (path) in.open(*path, std::ios::binary);
    if (!path || !in) {
      ShowMissingFile(ctx.console, shown, kTableNotice);
      return Stop(ReportStatus::kMissingData);
    }
    // A file the report cannot use is refused; where the user chose it, another may be chosen.
    std::string refusal;
    std::string problem;
    const auto definition = ParseAerosolDefinition(in, &problem);
    if (!definition) {
      refusal += "The aerosol file ";
      refusal += shown;
      refusal += " cannot be used: ";
      refusal += problem;
      refusal += ".";
    } else {
      ReportText text;
      const AerosolDeposition aerosol = DepositAerosol(*definition, LinearDepositionTable(file));
      WriteAerosolDeposition(text, shown, aerosol);
      if (AllFinite(aerosol.fractions) && std::isfinite(aerosol.stats.mean) &&
          std::isfinite(aerosol.stats.median)) {
        SizeOutcome out;
        out.dep = aerosol.fractions;
        out.first = aerosol.stats.mean;
        out.deposition_text = text.Text();
        out.parameters.size_case += "arbitrary";
        out.parameters.aerosol_file = shown;
        out.parameters.mean = aerosol.stats.mean;
        out.parameters.median = aerosol.stats.median;
        if (ctx.values) ctx.values->NoteFile({shown, *path, ""});
        return out;
      }
      refusal += "The aerosol file ";
      refusal += shown;
      refusal += " lies too far outside the deposition tables.";
    }
    if (!size.ChooseAgainAfter(refusal)) return Stop(Refuse(ctx.console, refusal));
  }
}

std::string ShownSize(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

// Sizes outside a table are used as they are, with a warning that names the table's range.
void WarnOutside(MessageConsole& console, std::string_view what, double size,
                 std::string_view table, double first, double last, std::string_view then) {
  if (size >= first && size <= last) return;
  std::string warning = "Warning: ";
  warning += what;
  warning += ' ';
  warning += ShownSize(size);
  warning += " um is outside ";
  warning += table;
  warning += " (";
  warning += ShownSize(first);
  warning += " to ";
  warning += ShownSize(last);
  warning += " um); ";
  warning += then;
  warning += ".";
  console.PrintWarningLine(warning);
}

SizeOutcome RunSizeStep(const ReportContext& ctx, SizeStep& size, SizeCase size_case,
                        bool committed, std::string_view name) {
  SizeOutcome out;
  ReportText text;
  if (size_case == SizeCase::kIcrp) {
    const auto path = ctx.root.Find(kDataFolder, kIcrp66File);
    std::ifstream in;
    if (path) in.open(*path, std::ios::binary);
    if (!path || !in) {
      ShowMissingFile(ctx.console, DataRoot::ShownPath(kDataFolder, kIcrp66File), kTableNotice);
      return Stop(ReportStatus::kMissingData);
    }
    std::string problem;
    const auto table = ParseIcrp66Table(in, &problem);
    if (!table) {
      return Stop(Refuse(ctx.console, "The file DATA/ICRP66.TXT cannot be used: " + problem + "."));
    }
    const auto amad = size.ConfirmedDiameter(DiameterKind::kAmad);
    if (!amad) return Stop(ReportStatus::kLeft);
    WarnOutside(ctx.console, "AMAD", *amad, "ICRP66.TXT", table->amad.front(), table->amad.back(),
                "the end column is used");
    out.first = *amad;
    out.parameters.size_case += "icrp";
    out.parameters.amad = *amad;
    if (ctx.values) {
      ctx.values->NoteFile({DataRoot::ShownPath(kDataFolder, kIcrp66File), *path, ""});
    }
    out.dep = Icrp66DepositionFractions(*table, *amad);
    WriteDepositionTable(text, name, out.dep, kIcrpDepositionTitle, IcrpDepositionSubtitle(*amad));
  } else {
    ReportStatus status = ReportStatus::kWritten;
    const auto file = DepositionData(ctx, &status);
    if (!file) return Stop(status);
    if (size_case == SizeCase::kArbitrary) return ArbitrarySize(ctx, size, *file);
    if (size_case == SizeCase::kMono) {
      const auto ad = committed ? size.PlainDiameter() : size.ConfirmedDiameter(DiameterKind::kAd);
      if (!ad) return Stop(ReportStatus::kLeft);
      WarnOutside(ctx.console, "AD", *ad, "RADIKON.DEP", file->diameter.front(),
                  file->diameter.back(), "its end pieces are extended");
      out.first = *ad;
      out.parameters.size_case += "mono";
      out.parameters.ad = *ad;
      out.dep = MonoDepositionFractions(*file, *ad);
      WriteDepositionTable(text, name, out.dep, kMonoDepositionTitle, MonoDepositionSubtitle(*ad));
    } else {
      const auto values = committed ? size.PlainAmadAndSg() : size.ConfirmedAmadAndSg();
      if (!values) return Stop(ReportStatus::kLeft);
      const auto bounds = LogNormalBounds(values->amad, values->sg);
      if (!bounds) {
        return Stop(Refuse(ctx.console, "RADIKON cannot integrate a log-normal aerosol with AMAD " +
                                            Trim(FormatNumber("##.###^^^^", values->amad)) +
                                            " and S_g " +
                                            Trim(FormatNumber("##.###^^^^", values->sg)) + "."));
      }
      if (std::string refusal = LogNormalRefusal(values->amad, values->sg, *bounds);
          !refusal.empty()) {
        return Stop(Refuse(ctx.console, refusal));
      }
      if (std::string warning = LogNormalResolutionWarning(values->amad, values->sg, *bounds);
          !warning.empty()) {
        ctx.console.PrintWarningLine(warning);
      }
      if (bounds->lo < file->diameter.front() || bounds->hi > file->diameter.back()) {
        std::string warning = "Warning: sizes ";
        warning += ShownSize(bounds->lo);
        warning += " to ";
        warning += ShownSize(bounds->hi);
        warning += " um leave RADIKON.DEP (";
        warning += ShownSize(file->diameter.front());
        warning += " to ";
        warning += ShownSize(file->diameter.back());
        warning += " um); its end pieces are extended.";
        ctx.console.PrintWarningLine(warning);
      }
      out.first = values->amad;
      out.second = values->sg;
      out.parameters.size_case += "lognormal";
      out.parameters.amad = values->amad;
      out.parameters.sg = values->sg;
      out.dep = LogNormalDepositionFractions(LinearDepositionTable(*file), values->amad, values->sg,
                                             *bounds);
      WriteDepositionTable(text, name, out.dep, kLogNormalDepositionTitle,
                           LogNormalDepositionSubtitle(values->amad, values->sg));
    }
  }
  if (!AllFinite(out.dep)) {
    return Stop(Refuse(
        ctx.console, "This size lies too far outside the deposition tables; nothing is written."));
  }
  out.deposition_text = text.Text();
  return out;
}

// Form descriptions 1 and 2 (sets 1-3 and 4-6), empty where none are read.
std::vector<std::string> FormDescriptions(const ReportContext& ctx, std::string_view name,
                                          int set_count, bool read) {
  std::vector<std::string> descriptions;
  if (read) {
    descriptions = ReadFormDescriptions(ctx.root, kInhalationDescriptionsFile, name, set_count / 3);
  }
  if (descriptions.size() < 2) descriptions.resize(2);
  return descriptions;
}

void WriteTitleLines(ReportText& report, const std::string& name, std::string_view title,
                     bool empty_line_after_type) {
  report.Line(name + std::string(title));
  if (const char type = DefaultAbsorptionType(name); type != ' ') {
    report.TabTo(static_cast<int>(name.size()) + 2)
        .Put("Default Absorption Type: ")
        .Line(std::string(1, type));
    if (empty_line_after_type) report.EmptyLine();
  }
}

std::string SetHeading(std::string_view tmpl, std::size_t t, const SizeOutcome& size,
                       bool two_values) {
  const std::string label = std::string(kAbsorptionTypeLetters[t % 6]) + ",";
  if (two_values) return FormatTemplate(tmpl, {label, size.first, size.second});
  return FormatTemplate(tmpl, {label, size.first});
}

// How the committed tables of the four size cases differ. The differences (a rule of 71 or 72,
// a trailing blank, a second empty line) are the report layouts as users' stored reports have
// them; they are kept to the byte, not made alike.
struct CommittedLayout {
  std::string_view heading;
  bool two_values;
  std::string_view organ_heading;
  int rule;
  bool blank_after_remainder;
  bool empty_line_after_type;
  std::string_view line_three;
  bool second_empty_line;
  F1LabelsFrom f1_from;
};

CommittedLayout CommittedLayoutOf(SizeCase size_case) {
  switch (size_case) {
    case SizeCase::kMono:
      return {"Absorption Type \\\\ Aerodynamic Diameter (um) = ##.####",
              false,
              " Organ/f1",
              70,
              true,
              false,
              "",
              false,
              F1LabelsFrom::kLastRegion};
    case SizeCase::kIcrp:
      return {"Absorption Type \\\\ AMAD = ##.####",
              false,
              " Organ/f1",
              69,
              false,
              false,
              "",
              false,
              F1LabelsFrom::kLastRegion};
    case SizeCase::kLogNormal:
      return {"Absorption Type \\\\ AMAD = ##.####, S_g = ##.####",
              true,
              " Organ/f1",
              69,
              true,
              true,
              " ",
              false,
              F1LabelsFrom::kFirstRegion};
    case SizeCase::kArbitrary:
      break;
  }
  return {"Type \\\\ AMAD = ##.####", false, "Organs/f1", 70, true, false, "", true,
          F1LabelsFrom::kLastRegion};
}

ReportStatus Append(const ReportContext& ctx, const std::string& text) {
  return ctx.output.Append(text) ? ReportStatus::kWritten : ReportStatus::kOutputFailed;
}

// The report goes out in one piece once all its data have been read: damaged data refuse the
// whole report. Missing files keep their older way: the deposition table stays when a region
// file is missing, and the dose tables when the vapour file is.
ReportStatus AppendReport(const ReportContext& ctx, const std::string& opening, ReportText& report,
                          ReportStatus vapour) {
  if (vapour == ReportStatus::kBadData) return vapour;
  std::string text = opening;
  text += report.Text();
  const ReportStatus written = Append(ctx, text);
  if (written != ReportStatus::kWritten) return written;
  return vapour;
}

// A report whose region files could not be read: a missing one leaves the deposition table.
ReportStatus NoRegionDoses(const ReportContext& ctx, const std::string& opening,
                           ReportStatus status) {
  if (status != ReportStatus::kMissingData) return status;
  const ReportStatus written = Append(ctx, opening);
  return written == ReportStatus::kWritten ? status : written;
}

// The report's first text: its deposition part, after the illustrative-values line when the
// coefficient files the report goes on to read say so.
std::string OpeningText(const ReportContext& ctx, DoseKind kind, bool vapour,
                        const std::string& deposition_text) {
  const DoseFileLayout& layout = kind == DoseKind::kCommitted ? kRegionHdbLayout : kRegionIntLayout;
  std::vector<std::string> names;
  for (const std::string_view code : kRegionCodes) names.push_back(RegionFile(code, kind));
  std::vector<RecordFileSpec> files;
  for (const std::string& name : names) files.push_back({name, layout.record_length});
  if (vapour) files.push_back(kind == DoseKind::kCommitted ? kVaporHdbFile : kVaporIntFile);
  ReportText mark;
  MarkIllustrative(mark, HoldsIllustrativeValues(ctx.root, files));
  std::string text = mark.Text();
  text += deposition_text;
  return text;
}

// What the rows of one inhalation report share.
struct InhalationRowBase {
  ValueRows& rows;
  std::string nuclide;
  const SizeParameters& size;
};

ValueRow InhalationRow(const InhalationRowBase& base, std::string_view table,
                       std::string_view form) {
  ValueRow row;
  row.nuclide = base.nuclide;
  row.table = table;
  row.form = form;
  row.size = base.size;
  return row;
}

// The deposition table's fractions, and its total row, per region and age group.
void AddDepositionRows(const InhalationRowBase& base, const DepositionFractions& dep) {
  for (std::size_t r = 0; r <= kRegionCount; ++r) {
    for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
      ValueRow row = InhalationRow(base, "deposition fraction", "");
      row.measure += "deposition fraction";
      row.quantity += r < kRegionCount ? kRegionCodes[r] : std::string_view("Total");
      row.age_group = kAgeGroupNames[a];
      if (r < kRegionCount) {
        row.value = dep[r][a];
      } else {
        // Summed as the table sums it, in region order.
        double total = 0;
        for (std::size_t q = 0; q < kRegionCount; ++q) total += dep[q][a];
        row.value = total;
      }
      row.unit += "1";
      base.rows.Add(std::move(row));
    }
  }
}

// The rows of one printed organ line: a value per age group.
void AddOrganLine(const InhalationRowBase& base, std::string_view table, std::string_view form,
                  const std::string& label,
                  const std::array<std::vector<double>, kAgeGroupCount>& doses, std::size_t k,
                  std::string_view measure, std::string_view let, std::string_view unit) {
  for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
    ValueRow row = InhalationRow(base, table, form);
    row.measure = measure;
    row.quantity = QuantityName(label);
    row.age_group = kAgeGroupNames[a];
    row.let = let;
    row.value = doses[a][k];
    row.unit = unit;
    base.rows.Add(std::move(row));
  }
}

void AddAgeRows(const InhalationRowBase& base, std::string_view table, std::string_view form,
                std::string_view quantity, std::string_view measure,
                const std::array<double, kAgeGroupCount>& values) {
  for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
    ValueRow row = InhalationRow(base, table, form);
    row.measure = measure;
    row.quantity = quantity;
    row.age_group = kAgeGroupNames[a];
    row.value = values[a];
    row.unit += "Sv/Bq";
    base.rows.Add(std::move(row));
  }
}

// The form description a set's heading shows, or empty.
std::string FormOfSet(const std::vector<std::string>& descriptions, std::size_t t, int set_count) {
  return set_count > 3 ? Trim(descriptions[t < 3 ? 0 : 1]) : std::string();
}

}  // namespace

ReportStatus CommittedInhalationReport(const ReportContext& ctx, SizeStep& size, SizeCase size_case,
                                       std::string_view name, int inh_dose_rec, int vap_dose_rec,
                                       int set_count, int vap_form_count) {
  const SizeOutcome sized = RunSizeStep(ctx, size, size_case, true, name);
  if (sized.status != ReportStatus::kWritten) return sized.status;
  const std::string opening =
      OpeningText(ctx, DoseKind::kCommitted, vap_form_count > 0, sized.deposition_text);

  const CommittedLayout layout = CommittedLayoutOf(size_case);
  ReportStatus status = ReportStatus::kWritten;
  const auto doses =
      RedDose(ctx, DoseKind::kCommitted, inh_dose_rec, set_count, layout.f1_from, &status);
  if (!doses) return NoRegionDoses(ctx, opening, status);
  const std::size_t sets = doses->f1.size();
  const std::string stored_name = doses->nuclide_name;
  const std::string trimmed = Trim(stored_name);
  const bool read_descriptions = size_case == SizeCase::kMono ? set_count / 3 > 1 : set_count > 3;
  const auto descriptions = FormDescriptions(ctx, stored_name, set_count, read_descriptions);
  const OrganDoses h = CombineRegions(sized.dep, *doses);
  const EffectiveDoses eff = EffectiveDose(doses->labels, h.low);
  if (ctx.values) {
    const InhalationRowBase base{*ctx.values, trimmed, sized.parameters};
    AddDepositionRows(base, sized.dep);
    for (std::size_t t = 0; t < sets; ++t) {
      const std::string form = FormOfSet(descriptions, t, set_count);
      const std::string_view type = kAbsorptionTypeLetters[t % 6];
      for (std::size_t k = 0; k < doses->labels.size(); ++k) {
        if (IsHiddenColumnName(doses->labels[k])) continue;
        AddOrganLine(base, type, form, doses->labels[k], h.low[t], k, "equivalent dose", "",
                     "Sv/Bq");
      }
      AddAgeRows(base, type, form, "REMAINDER", "equivalent dose", eff.remainder[t]);
      AddAgeRows(base, type, form, "EFFECTIVE", "effective dose", eff.effective[t]);
    }
  }

  ReportText report;
  const int indent = static_cast<int>(trimmed.size()) + 2;
  for (std::size_t t = 0; t < sets; ++t) {
    if (t == 0) {
      WriteTitleLines(report, trimmed, " Inhalation Equivalent/Effective Dose Coefficients (Sv/Bq)",
                      layout.empty_line_after_type);
    }
    report.Line(layout.line_three);
    report.TabTo(indent).Line(SetHeading(layout.heading, t, sized, layout.two_values));
    if (set_count > 3) report.TabTo(indent).Line(descriptions[t < 3 ? 0 : 1]);
    report.EmptyLine();
    WriteAgeNamesLine(report, 10);
    report.Put(layout.organ_heading);
    for (const auto& f1 : doses->f1[t]) report.Put(FormatText(" \\       \\", f1));
    report.EndLine();
    report.Rule(layout.rule);
    for (std::size_t k = 0; k < doses->labels.size(); ++k) {
      if (IsHiddenColumnName(doses->labels[k])) continue;
      report.Put(FormatText("\\       \\ ", ProperCase(doses->labels[k])));
      for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
        report.Put(FormatNumber("##.##^^^^ ", h.low[t][a][k]));
      }
      report.EndLine();
    }
    report.Put(" Remainder");
    for (const double rem : eff.remainder[t]) report.Put(FormatNumber("##.##^^^^ ", rem));
    if (layout.blank_after_remainder) report.Put(" ");
    report.EndLine();
    report.Put(" Effective");
    for (const double e : eff.effective[t]) report.Put(FormatNumber("##.##^^^^ ", e));
    report.EndLine();
    report.Rule(layout.rule);
    report.EmptyLine();
    if (layout.second_empty_line) report.EmptyLine();
  }
  const ReportStatus vapour = vap_form_count <= 0
                                  ? ReportStatus::kWritten
                                  : VaporCommittedTable(ctx, report, vap_dose_rec, vap_form_count);
  return AppendReport(ctx, opening, report, vapour);
}

ReportStatus AcuteInhalationReport(const ReportContext& ctx, SizeStep& size, SizeCase size_case,
                                   std::string_view name, int inh_acute_rec, int vap_acute_rec,
                                   int set_count, int vap_form_count) {
  const SizeOutcome sized = RunSizeStep(ctx, size, size_case, false, name);
  if (sized.status != ReportStatus::kWritten) return sized.status;
  const std::string opening =
      OpeningText(ctx, DoseKind::kAcute, vap_form_count > 0, sized.deposition_text);

  ReportStatus status = ReportStatus::kWritten;
  const auto doses =
      RedDose(ctx, DoseKind::kAcute, inh_acute_rec, set_count, F1LabelsFrom::kLastRegion, &status);
  if (!doses) return NoRegionDoses(ctx, opening, status);
  const std::size_t sets = doses->f1.size();
  const std::string stored_name = doses->nuclide_name;
  const std::string trimmed = Trim(stored_name);
  const auto descriptions = FormDescriptions(ctx, stored_name, set_count, set_count > 3);
  const OrganDoses h = CombineRegions(sized.dep, *doses);
  if (ctx.values) {
    const InhalationRowBase base{*ctx.values, trimmed, sized.parameters};
    AddDepositionRows(base, sized.dep);
    for (std::size_t t = 0; t < sets; ++t) {
      const std::string form = FormOfSet(descriptions, t, set_count);
      const std::string_view type = kAbsorptionTypeLetters[t % 6];
      for (std::size_t k = 0; k < doses->labels.size(); ++k) {
        if (IsHiddenColumnName(doses->labels[k])) continue;
        AddOrganLine(base, type, form, doses->labels[k], h.low[t], k, "absorbed dose",
                     Trim(doses->let_label), "Gy/Bq");
        if (doses->let_count == 2) {
          AddOrganLine(base, type, form, doses->labels[k], h.high[t], k, "absorbed dose", "H",
                       "Gy/Bq");
        }
      }
    }
  }

  std::string_view heading = "Absorption Type \\\\ Aerodynamic Diameter (um) = ##.####";
  if (size_case == SizeCase::kLogNormal) {
    heading = "Absorption Type \\\\ Aerodynamic Diameter (um) = ##.####, S_g = ##.###";
  } else if (size_case == SizeCase::kArbitrary) {
    heading = "Type \\\\ Aerodynamic Diameter (um) = ##.####";
  }
  const int high_let_indent = size_case == SizeCase::kArbitrary ? 9 : 10;

  ReportText report;
  const int indent = static_cast<int>(trimmed.size()) + 2;
  for (std::size_t t = 0; t < sets; ++t) {
    if (t == 0) {
      WriteTitleLines(report, trimmed, " Inhalation 30-Day Absorbed Dose Coefficients (Gy/Bq)",
                      false);
    }
    report.EmptyLine();
    report.TabTo(indent).Line(SetHeading(heading, t, sized, size_case == SizeCase::kLogNormal));
    if (set_count > 3) report.TabTo(indent).Line(descriptions[t < 3 ? 0 : 1]);
    report.EmptyLine();
    WriteAgeNamesLine(report, 12);
    report.Put("Organ/f1 LET");
    for (const auto& f1 : doses->f1[t]) report.Put(FormatText("\\       \\ ", f1));
    report.EndLine();
    report.Rule(71);
    for (std::size_t k = 0; k < doses->labels.size(); ++k) {
      if (IsHiddenColumnName(doses->labels[k])) continue;
      report.Put(
          FormatTemplate("\\       \\\\\\ ", {ProperCase(doses->labels[k]), doses->let_label}));
      for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
        report.Put(FormatNumber("##.##^^^^ ", h.low[t][a][k]));
      }
      report.EndLine();
      if (doses->let_count == 2) {
        report.Put(Spaces(high_let_indent)).Put("H ");
        for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
          report.Put(FormatNumber("##.##^^^^ ", h.high[t][a][k]));
        }
        report.EndLine();
      }
    }
    report.Rule(71);
    report.EmptyLine().EmptyLine();
  }
  const ReportStatus vapour = vap_form_count <= 0
                                  ? ReportStatus::kWritten
                                  : VaporAcuteTable(ctx, report, vap_acute_rec, vap_form_count);
  return AppendReport(ctx, opening, report, vapour);
}

}  // namespace radikon
