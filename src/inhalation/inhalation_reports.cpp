/*
 * Produces the committed and the acute inhalation reports for one nuclide. Both take the same
 * path: settle the particle size and its deposition, load the dose coefficients for that
 * deposition, build the tables in memory, then append everything in one go. A status travels along
 * this path, and any value but kWritten ends the report at that step, after the user has been told
 * where there is something to tell. When the output takes no text, the path branches off to the
 * values alone before any table is built.
 */
#include "inhalation/inhalation_reports.h"

#include <sstream>
#include <string>
#include <vector>

#include "data/default_absorption.h"
#include "data/template_format.h"
#include "deposition/aerosol_file.h"
#include "inhalation/deposition_report.h"
#include "inhalation/vapor_tables.h"
#include "model/inhalation_coefficients.h"
#include "model/size_deposition.h"
#include "reports/dose_table_lines.h"
#include "reports/illustrative_data.h"
#include "reports/open_data_file.h"
#include "reports/text.h"
#include "reports/value_rows_of.h"

namespace radikon {

namespace {

// What the size step hands to the dose tables.
struct SizeOutcome {
  ReportStatus status = ReportStatus::kWritten;  // anything else: the report ends here
  SizedDeposition sized;
  std::string deposition_text;
};

// Carries a status and nothing else: the deposition and its text stay at their defaults, so
// callers must look at `status` before they use them.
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

// A deposition table that cannot be had: missing (the usual notice), or damaged.
ReportStatus TableUnavailable(MessageConsole& console, const LoadError& error) {
  // Only an absent file counts as missing data. A file that is there but damaged goes through
  // Refuse and returns kBadData, with the loader's problem in the message.
  if (error.kind == LoadError::Kind::kMissing) {
    ShowMissingFile(console, error.file, kTableNotice);
    return ReportStatus::kMissingData;
  }
  return Refuse(console, "The file " + error.file + " cannot be used: " + error.problem + ".");
}

// The warnings of a size, then its refusal if it has one. Warnings stay on the screen until the
// user has read them: the data-set list that comes back next would cover them.
ReportStatus TellAboutSize(MessageConsole& console, const SizedDeposition& sized) {
  for (const std::string& warning : sized.warnings) console.PrintWarningLine(warning);
  if (!sized.refusal.empty()) return Refuse(console, sized.refusal);
  // Reached only without a refusal, because Refuse already waits for a key; the user is thus
  // stopped once, not twice.
  if (!sized.warnings.empty()) console.PromptForKey("Press any key to continue.");
  return ReportStatus::kWritten;
}

// Repeats until a file yields a deposition, the user cancels, there is no file to offer, or
// ChooseAgainAfter declines another try. It writes its own deposition text, so RunSizeStep returns
// the outcome as it is.
SizeOutcome ArbitrarySize(const ReportContext& ctx, SizeStep& size, const DepositionFile& grid) {
  while (true) {
    const AerosolChoice choice = size.AerosolFile();
    if (choice.outcome == AerosolChoiceOutcome::kCancelled) return Stop(ReportStatus::kLeft);
    // No aerosol file at all: the user has been told; a table of zero doses would only mislead.
    if (choice.outcome == AerosolChoiceOutcome::kNoFiles) return Stop(ReportStatus::kMissingData);
    const std::string shown = DataRoot::ShownPath(kInputFolder, choice.name);
    // The path is needed only for the note of files read, the bytes for parsing. Either one
    // lacking is treated as a missing file and ends the report without another choice.
    const auto path = ctx.root.Find(kInputFolder, choice.name);
    const auto bytes = ctx.root.ReadWhole(kInputFolder, choice.name);
    if (!path || !bytes) {
      ShowMissingFile(ctx.console, shown, kTableNotice);
      return Stop(ReportStatus::kMissingData);
    }
    // A file the report cannot use is refused; where the user chose it, another may be chosen.
    std::string refusal;
    // Declared inside the loop, so the reason for one file does not carry over to the next.
    std::string problem;
    std::istringstream in(*bytes);
    const auto definition = ParseAerosolDefinition(in, &problem);
    if (!definition) {
      refusal += "The aerosol file ";
      refusal += shown;
      refusal += " cannot be used: ";
      refusal += problem;
      refusal += ".";
    } else {
      AerosolSize aerosol;
      aerosol.size_case = SizeCase::kArbitrary;
      // Points into `definition`, which lives until the end of this branch; DepositionOfSize must
      // run before that.
      aerosol.aerosol = &*definition;
      aerosol.aerosol_file = shown;
      SizeOutcome out;
      // This size case works from the deposition grid alone, so the ICRP 66 table is passed as
      // null.
      out.sized = DepositionOfSize(aerosol, {&grid, nullptr});
      if (out.sized.refusal.empty()) {
        ReportText text;
        WriteAerosolDeposition(text, shown, *out.sized.aerosol);
        out.deposition_text = text.Text();
        // Noted only once the file has given a deposition. Files that were tried and refused do
        // not appear among those RunReport lists as the sources of the rows.
        ctx.data.NoteFile({shown, *path, ""});
        return out;
      }
      refusal = out.sized.refusal;
    }
    // The refusal is offered to the size step first. If that returns true the loop asks for a file
    // again; otherwise the message is shown and the report ends as kBadData.
    if (!size.ChooseAgainAfter(refusal)) return Stop(Refuse(ctx.console, refusal));
  }
}

// Loads the deposition table the size case needs, asks for the size, computes the fractions and
// writes their text. The table comes before the question, so a user is not asked for a size that
// could not be used. `committed` only selects which form of question is put for the mono and
// log-normal cases.
SizeOutcome RunSizeStep(const ReportContext& ctx, SizeStep& size, SizeCase size_case,
                        bool committed, std::string_view name) {
  SizeOutcome out;
  ReportText text;
  LoadError error;
  AerosolSize aerosol;
  aerosol.size_case = size_case;
  DepositionData data;
  // The ICRP case reads a table of its own, and its diameter is confirmed for committed and acute
  // doses alike. The other cases share the grid.
  if (size_case == SizeCase::kIcrp) {
    data.icrp66 = ctx.data.Icrp66(&error);
    if (!data.icrp66) return Stop(TableUnavailable(ctx.console, error));
    const auto amad = size.ConfirmedDiameter(DiameterKind::kAmad);
    if (!amad) return Stop(ReportStatus::kLeft);
    aerosol.amad = *amad;
  } else {
    data.grid = ctx.data.Deposition(&error);
    if (!data.grid) return Stop(TableUnavailable(ctx.console, error));
    // Leaves early with the text already written, which is why the switch below has nothing to do
    // for this case.
    if (size_case == SizeCase::kArbitrary) return ArbitrarySize(ctx, size, *data.grid);
    if (size_case == SizeCase::kMono) {
      // An empty answer means the user left, and the report ends as kLeft with no message.
      const auto ad = committed ? size.PlainDiameter() : size.ConfirmedDiameter(DiameterKind::kAd);
      if (!ad) return Stop(ReportStatus::kLeft);
      aerosol.ad = *ad;
    } else {
      const auto values = committed ? size.PlainAmadAndSg() : size.ConfirmedAmadAndSg();
      if (!values) return Stop(ReportStatus::kLeft);
      aerosol.amad = values->amad;
      aerosol.sg = values->sg;
    }
  }
  out.sized = DepositionOfSize(aerosol, data);
  // Warnings and refusals come before any text is made, so a refused size leaves no deposition
  // table behind.
  if (const ReportStatus told = TellAboutSize(ctx.console, out.sized);
      told != ReportStatus::kWritten) {
    return Stop(told);
  }
  // A reference into `out`, so `out.sized` must not be replaced while the tables are being
  // written.
  const DepositionFractions& dep = out.sized.fractions;
  switch (size_case) {
    case SizeCase::kIcrp:
      WriteDepositionTable(text, name, dep, kIcrpDepositionTitle,
                           IcrpDepositionSubtitle(aerosol.amad), out.sized.parameters.size_note);
      break;
    case SizeCase::kMono:
      WriteDepositionTable(text, name, dep, kMonoDepositionTitle,
                           MonoDepositionSubtitle(aerosol.ad), out.sized.parameters.size_note);
      break;
    case SizeCase::kLogNormal:
      WriteDepositionTable(text, name, dep, kLogNormalDepositionTitle,
                           LogNormalDepositionSubtitle(aerosol.amad, aerosol.sg),
                           out.sized.parameters.size_note);
      break;
    case SizeCase::kArbitrary:
      break;
  }
  out.deposition_text = text.Text();
  return out;
}

// Expects a trimmed name: its length sets the column of the second line, which starts under the
// first word of the title, as the titles begin with a blank.
void WriteTitleLines(ReportText& report, const std::string& name, std::string_view title,
                     bool empty_line_after_type) {
  report.Line(name + std::string(title));
  // A blank stands for no default type. The type line is then left out, and so is the empty line
  // that may follow it.
  if (const char type = DefaultAbsorptionType(name); type != ' ') {
    report.TabTo(static_cast<int>(name.size()) + 2)
        .Put("Default Absorption Type: ")
        .Line(std::string(1, type));
    if (empty_line_after_type) report.EmptyLine();
  }
}

// The letter and its comma are two characters and fill the two-character field at the `\\` of the
// template. `two_values` must be true just where the template has a second number, the S_g of the
// log-normal headings.
std::string SetHeading(std::string_view tmpl, std::size_t t, const SizedDeposition& size,
                       bool two_values) {
  const std::string label = std::string(1, LetterOf(TypeOfSet(t))) + ",";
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
  // Either 69 or 70 in the layouts below, used for the rule above the organ rows and the one after
  // the effective dose.
  int rule;
  bool blank_after_remainder;
  bool empty_line_after_type;
  // Printed before the type heading of every absorption set. The log-normal layout has a single
  // blank here, which makes its line differ by one byte from the empty line of the others.
  std::string_view line_three;
  bool second_empty_line;
  // Handed on to the coefficient loader to choose which region the f1 labels are taken from. The
  // log-normal layout takes the first region, the others the last.
  F1LabelsFrom f1_from;
};

// The values are matched to the fields by position, and several neighbours are plain bools, so a
// field added or moved in the struct has to be moved in all four lists.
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
  // The arbitrary case breaks out of the switch to get here. It is the only layout with a second
  // empty line after each set.
  return {"Type \\\\ AMAD = ##.####", false, "Organs/f1", 70, true, false, "", true,
          F1LabelsFrom::kLastRegion};
}

// The coefficients of the sized aerosol; a missing or damaged file is told on the console.
std::optional<InhalationCoefficients> Coefficients(const ReportContext& ctx,
                                                   const NuclideRecord& record, DoseKind kind,
                                                   const SizeOutcome& sized, F1LabelsFrom f1_from,
                                                   ReportStatus* status) {
  LoadError error;
  // The regional fractions of the chosen size go in here, which is how the size step shapes the
  // doses.
  auto coefficients =
      LoadInhalationCoefficients(ctx.data, record, kind, sized.sized.fractions, f1_from, &error);
  if (!coefficients) {
    // The vapour file depends on the kind of dose. Its shown path is compared with the file in the
    // error to pick the notice: a failed vapour file gets the one with a wait, any other the plain
    // one. `status` is written only on failure.
    const RecordFileSpec& vapour = kind == DoseKind::kCommitted ? kVaporHdbFile : kVaporIntFile;
    const bool vapour_file = error.file == DataRoot::ShownPath(kDataFolder, vapour.name);
    *status = ShowLoadError(ctx.console, error, vapour_file ? kDoseNoticeWithWait : kDoseNotice);
  }
  return coefficients;
}

// The report goes out in one piece once all its data have been read: a missing or damaged file
// refuses the whole report, so that it is written whole or not at all.
ReportStatus AppendReport(const ReportContext& ctx, const InhalationCoefficients& coefficients,
                          const SizeOutcome& sized, ReportText& tables) {
  ReportText mark;
  MarkOrigin(mark, coefficients.origin);
  // The order in the output is the mark of origin, then the deposition, then the dose tables.
  std::string text = mark.Text();
  text += sized.deposition_text;
  text += tables.Text();
  // The rows are added before the text is known to be written. If the append fails, the status is
  // kOutputFailed and RunReport drops them again.
  if (ctx.values) AddValueRows(coefficients, sized.sized, *ctx.values);
  return ctx.output.Append(text) ? ReportStatus::kWritten : ReportStatus::kOutputFailed;
}

}  // namespace

// Writes a table for every absorption set, with the equivalent doses by organ, the remainder and
// the effective dose for each age. The wording and spacing come from the layout of the size case,
// so the loop itself is the same for all four.
ReportStatus CommittedInhalationReport(const ReportContext& ctx, SizeStep& size, SizeCase size_case,
                                       const NuclideRecord& record) {
  const SizeOutcome sized = RunSizeStep(ctx, size, size_case, true, record.NuclideName);
  if (sized.status != ReportStatus::kWritten) return sized.status;
  const CommittedLayout layout = CommittedLayoutOf(size_case);
  ReportStatus status = ReportStatus::kWritten;
  const auto table =
      Coefficients(ctx, record, DoseKind::kCommitted, sized, layout.f1_from, &status);
  if (!table) return status;
  // By now the size has been asked and the coefficients loaded, so a run for values only meets the
  // same refusals as a written report.
  if (!ctx.output.TakesText()) return ValuesOnly(ctx, *table, sized.sized);
  const RegionDoses& doses = table->regions;
  const OrganDoses& h = table->organs;
  const EffectiveDoses& eff = table->effective;
  const std::string trimmed = Trim(doses.nuclide_name);
  // One f1 row per absorption set, so the number of rows is the number of tables.
  const std::size_t set_count = doses.f1.size();

  ReportText report;
  const int indent = static_cast<int>(trimmed.size()) + 2;
  for (std::size_t t = 0; t < set_count; ++t) {
    if (t == 0) {
      WriteTitleLines(report, trimmed, " Inhalation Equivalent/Effective Dose Coefficients (Sv/Bq)",
                      layout.empty_line_after_type);
    }
    report.Line(layout.line_three);
    report.TabTo(indent).Line(SetHeading(layout.heading, t, sized.sized, layout.two_values));
    // Only with more than three sets is a description needed to tell them apart: the first three
    // take description 0 and the rest description 1. With six sets, t = 2 still has the first and
    // t = 3 the second.
    if (set_count > 3) report.TabTo(indent).Line(table->descriptions[t < 3 ? 0 : 1]);
    report.EmptyLine();
    WriteAgeNamesLine(report, 10);
    report.Put(layout.organ_heading);
    // The organ heading is 9 characters and each label adds a blank and a 9-character field, so
    // the first label starts at column 11. That is where the numbers start after the 10-character
    // organ names.
    for (const auto& f1 : doses.f1[t]) report.Put(FormatText(" \\       \\", f1));
    report.EndLine();
    report.Rule(layout.rule);
    for (std::size_t k = 0; k < doses.labels.size(); ++k) {
      // Skipping leaves `k` alone, so it still points at the right column of the dose arrays.
      if (IsHiddenColumnName(doses.labels[k])) continue;
      report.Put(FormatText("\\       \\ ", ProperCase(doses.labels[k])));
      for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
        report.Put(FormatNumber("##.##^^^^ ", h.low[t][a][k]));
      }
      report.EndLine();
    }
    // Ten characters, like the organ field above, to keep the columns in line; the same holds for
    // the effective dose.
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
  // Vapour tables follow after the last set, and only when the loader supplied vapour data.
  if (table->vapour) WriteVaporCommittedTables(report, *table->vapour);
  return AppendReport(ctx, *table, sized, report);
}

// Follows the committed report's path but passes false to the size step and takes the f1 labels
// from the last region in every size case. Its tables hold absorbed doses split by LET and have no
// remainder or effective line.
ReportStatus AcuteInhalationReport(const ReportContext& ctx, SizeStep& size, SizeCase size_case,
                                   const NuclideRecord& record) {
  const SizeOutcome sized = RunSizeStep(ctx, size, size_case, false, record.NuclideName);
  if (sized.status != ReportStatus::kWritten) return sized.status;
  ReportStatus status = ReportStatus::kWritten;
  const auto table =
      Coefficients(ctx, record, DoseKind::kAcute, sized, F1LabelsFrom::kLastRegion, &status);
  if (!table) return status;
  if (!ctx.output.TakesText()) return ValuesOnly(ctx, *table, sized.sized);
  const RegionDoses& doses = table->regions;
  const OrganDoses& h = table->organs;
  const std::string trimmed = Trim(doses.nuclide_name);
  const std::size_t set_count = doses.f1.size();

  std::string_view heading = "Absorption Type \\\\ Aerodynamic Diameter (um) = ##.####";
  if (size_case == SizeCase::kLogNormal) {
    // S_g has three decimals here, against four in the committed heading.
    heading = "Absorption Type \\\\ Aerodynamic Diameter (um) = ##.####, S_g = ##.###";
  } else if (size_case == SizeCase::kArbitrary) {
    heading = "Type \\\\ Aerodynamic Diameter (um) = ##.####";
  }
  // The low row's label takes 12 characters: 9 for the organ, 2 for the LET label and a blank. Ten
  // spaces and "H " give the same 12, so the high row lines up; in the arbitrary case it starts
  // one character further left.
  const int high_let_indent = size_case == SizeCase::kArbitrary ? 9 : 10;

  ReportText report;
  const int indent = static_cast<int>(trimmed.size()) + 2;
  for (std::size_t t = 0; t < set_count; ++t) {
    if (t == 0) {
      WriteTitleLines(report, trimmed, " Inhalation 30-Day Absorbed Dose Coefficients (Gy/Bq)",
                      false);
    }
    report.EmptyLine();
    report.TabTo(indent).Line(
        SetHeading(heading, t, sized.sized, size_case == SizeCase::kLogNormal));
    if (set_count > 3) report.TabTo(indent).Line(table->descriptions[t < 3 ? 0 : 1]);
    report.EmptyLine();
    WriteAgeNamesLine(report, 12);
    report.Put("Organ/f1 LET");
    for (const auto& f1 : doses.f1[t]) report.Put(FormatText("\\       \\ ", f1));
    report.EndLine();
    // The 12-character label and six columns of 10 make 72, and the last character is a trailing
    // blank, hence 71.
    report.Rule(71);
    for (std::size_t k = 0; k < doses.labels.size(); ++k) {
      if (IsHiddenColumnName(doses.labels[k])) continue;
      report.Put(
          FormatTemplate("\\       \\\\\\ ", {ProperCase(doses.labels[k]), doses.let_label}));
      for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
        report.Put(FormatNumber("##.##^^^^ ", h.low[t][a][k]));
      }
      report.EndLine();
      // With two LET components, a second row from the high doses follows each organ. Otherwise
      // only the low array is printed, under the label the data supply.
      if (doses.let_count == 2) {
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
  if (table->vapour) WriteVaporAcuteTables(report, *table->vapour);
  return AppendReport(ctx, *table, sized, report);
}

}  // namespace radikon
