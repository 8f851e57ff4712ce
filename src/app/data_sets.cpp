/*
 * Keeps the table of data sets and turns a choice from it into a report. DataSetFromName maps a
 * batch name to a DataSet, and RunReport hands that value with the nuclide's record to RunDataSet,
 * which picks the report function and the record fields it needs. The predicates split the
 * inhalation doses by size case and by acute or committed dose, so that eight data sets share two
 * report functions. Rows gathered in ctx.values are cut back when a report is not written.
 */
#include "app/data_sets.h"

#include <array>

#include "data/data_files.h"
#include "data/text_clean.h"
#include "inhalation/inhalation_reports.h"
#include "reports/decay_summary.h"
#include "reports/external_dose.h"
#include "reports/ingestion_dose.h"
#include "reports/open_data_file.h"
#include "reports/risk_reports.h"

namespace radikon {

namespace {

// The size is written out, so a new data set needs it raised along with its row. A size left too
// large still compiles and adds a zero-filled row whose id equals kDecay.
constexpr std::array<DataSetInfo, 15> kDataSets = {{
    {DataSet::kDecay, "decay", "Nuclear Decay Data"},
    {DataSet::kExternal, "external", "External Dose Coefficients"},
    {DataSet::kIngestion, "ingestion", "Ingestion Committed Dose Coefficients"},
    {DataSet::kInhalationMono, "inhalation-mono", "Mono dispersed Inhalation Dose Coefficients"},
    {DataSet::kInhalationIcrp, "inhalation-icrp",
     "Poly dispersed Inhalation Dose Coefficients: ICRP AMAD"},
    {DataSet::kInhalationLogNormal, "inhalation-lognormal",
     "Poly dispersed Inhalation Dose Coefficients: User LogNormal"},
    {DataSet::kInhalationArbitrary, "inhalation-arbitrary",
     "Poly dispersed Inhalation Dose Coefficients: Arbitrary"},
    {DataSet::kIngestion30Day, "ingestion-30day", "Acute Ingestion Dose Coefficients"},
    {DataSet::kInhalation30DayMono, "inhalation-30day-mono",
     "Acute Inhalation Dose Coefficients: Mono dispersed"},
    {DataSet::kInhalation30DayIcrp, "inhalation-30day-icrp",
     "Acute Inhalation Dose Coefficients: Poly dispersed - ICRP AMAD"},
    {DataSet::kInhalation30DayLogNormal, "inhalation-30day-lognormal",
     "Acute Inhalation Dose Coefficients: Poly dispersed - User LogNormal"},
    {DataSet::kInhalation30DayArbitrary, "inhalation-30day-arbitrary",
     "Acute Inhalation Dose Coefficients: Poly dispersed - Arbitrary"},
    {DataSet::kRiskExternal, "risk-external", "External Risk Coefficients"},
    {DataSet::kRiskIngestion, "risk-ingestion", "Ingestion Risk Coefficients"},
    {DataSet::kRiskInhalation, "risk-inhalation",
     "Inhalation Risk (AMAD = 1 um) Mortality Coefficients"},
}};

}  // namespace

std::span<const DataSetInfo> AllDataSets() {
  // The span points into a constant with static storage, so a caller may keep it for the life of
  // the program.
  return kDataSets;
}

const DataSetInfo& InfoOf(DataSet set) {
  for (const auto& info : kDataSets) {
    if (info.id == set) return info;
  }
  // An id that matches no row, such as a new enumerator without one, gets the decay row instead of
  // a failure.
  return kDataSets[0];
}

std::optional<DataSet> DataSetFromName(std::string_view command_name) {
  for (const auto& info : kDataSets) {
    // The whole name must match, letter case included: "ingestion-30day" is found,
    // "Ingestion-30day" and "ingestion-30" give nullopt.
    if (info.command_name == command_name) return info.id;
  }
  return std::nullopt;
}

bool IsInhalationDose(DataSet set) {
  switch (set) {
    case DataSet::kInhalationMono:
    case DataSet::kInhalationIcrp:
    case DataSet::kInhalationLogNormal:
    case DataSet::kInhalationArbitrary:
    case DataSet::kInhalation30DayMono:
    case DataSet::kInhalation30DayIcrp:
    case DataSet::kInhalation30DayLogNormal:
    case DataSet::kInhalation30DayArbitrary:
      return true;
    // kRiskInhalation ends here too: it has its own report function and takes no SizeStep, so
    // RunDataSet names it separately when it checks the set count.
    default:
      return false;
  }
}

bool IsOffered(const NuclideRecord& record, DataSet set) {
  if (!record.IsExternalOnly()) return true;
  // RunReport does not ask this again, so the caller has to do it before running a report.
  return set == DataSet::kDecay || set == DataSet::kExternal || set == DataSet::kRiskExternal;
}

SizeCase SizeCaseOf(DataSet set) {
  switch (set) {
    case DataSet::kInhalationIcrp:
    case DataSet::kInhalation30DayIcrp:
      return SizeCase::kIcrp;
    case DataSet::kInhalationLogNormal:
    case DataSet::kInhalation30DayLogNormal:
      return SizeCase::kLogNormal;
    case DataSet::kInhalationArbitrary:
    case DataSet::kInhalation30DayArbitrary:
      return SizeCase::kArbitrary;
    // Both mono data sets land here, and so do sets without a particle size, for which the answer
    // means nothing. RunDataSet asks only after IsInhalationDose has said yes.
    default:
      return SizeCase::kMono;
  }
}

bool IsAcute(DataSet set) {
  // kIngestion30Day is not counted although it is a 30-day set: this choice is between the two
  // inhalation reports, and the switch in RunDataSet handles ingestion.
  return set == DataSet::kInhalation30DayMono || set == DataSet::kInhalation30DayIcrp ||
         set == DataSet::kInhalation30DayLogNormal || set == DataSet::kInhalation30DayArbitrary;
}

namespace {

ReportStatus RunDataSet(DataSet set, const NuclideRecord& r, const ReportContext& ctx,
                        SizeStep& size) {
  const std::string_view name = r.NuclideName;
  // Inhalation data come in three sets (absorption types F, M, S) per chemical form, one form or
  // two; any other count would make reports without dose tables or of other nuclides' rows.
  if ((IsInhalationDose(set) || set == DataSet::kRiskInhalation) &&
      (r.InhSetCount != 3 && r.InhSetCount != 6)) {
    std::string problem = "the record of ";
    problem += TrimRight(name);
    problem += " gives InhSetCount " + std::to_string(r.InhSetCount) + ", not 3 or 6";
    return RefuseDamagedFile(ctx.console, kIndexFile.name, problem);
  }
  // The eight inhalation doses return from this block, and the switch below names the other seven
  // sets, so its default is left for values outside the enum.
  if (IsInhalationDose(set)) {
    if (IsAcute(set)) {
      return AcuteInhalationReport(ctx, size, SizeCaseOf(set), name, r.InhAcuteRec, r.VapAcuteRec,
                                   r.InhSetCount, r.VapFormCount);
    }
    return CommittedInhalationReport(ctx, size, SizeCaseOf(set), name, r.InhDoseRec, r.VapDoseRec,
                                     r.InhSetCount, r.VapFormCount);
  }
  switch (set) {
    case DataSet::kDecay:
      return WriteDecaySummary(ctx, name, r.DecayRec, r.DecayLineCount);
    case DataSet::kExternal:
      return WriteExternalDose(ctx, name, r.ExtDoseRec);
    case DataSet::kIngestion:
      return WriteIngestionDose(ctx, name, r.IngDoseRec, r.IngF1Count);
    case DataSet::kIngestion30Day:
      return WriteIngestionAcuteDose(ctx, name, r.IngAcuteRec, r.IngF1Count);
    case DataSet::kRiskExternal:
      return WriteExternalRisk(ctx, name, r.ExtRiskRec);
    case DataSet::kRiskIngestion:
      return WriteIngestionRisk(ctx, name, r.IngRiskRec, r.IngF1Count);
    case DataSet::kRiskInhalation:
      return WriteInhalationRisk(ctx, name, r.InhRiskRec, r.VapRiskRec, r.InhSetCount,
                                 r.VapFormCount);
    default:
      return ReportStatus::kMissingData;
  }
}

}  // namespace

ReportStatus RunReport(DataSet set, const NuclideRecord& record, const ReportContext& ctx,
                       SizeStep& size) {
  if (!ctx.values) return RunDataSet(set, record, ctx, size);
  ctx.values->SetDataSet(InfoOf(set).command_name);
  // Earlier reports may have left rows, so their number is the mark to cut back to: with 40 rows
  // before and 12 added by a report that then fails, the first 40 stay.
  const std::size_t before = ctx.values->Rows().size();
  const ReportStatus status = RunDataSet(set, record, ctx, size);
  // Rows stand for a report written whole, as the batch command writes only those.
  if (status != ReportStatus::kWritten) ctx.values->KeepFirst(before);
  return status;
}

}  // namespace radikon
