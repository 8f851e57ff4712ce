#include "inhalation/data_set_reports.h"

#include <array>

#include "data/data_files.h"
#include "data/text_clean.h"
#include "inhalation/inhalation_reports.h"
#include "model/record_spans.h"
#include "reports/decay_summary.h"
#include "reports/external_dose.h"
#include "reports/ingestion_dose.h"
#include "reports/open_data_file.h"
#include "reports/risk_reports.h"

namespace radikon {

namespace {

ReportStatus RunDataSet(DataSet set, const NuclideRecord& r, const ReportContext& ctx,
                        SizeStep& size) {
  // A record whose inhalation counts the loaders refuse is refused before the size is asked.
  if (IsInhalationDose(set) || set == DataSet::kRiskInhalation) {
    const PointedFile pointed = set == DataSet::kRiskInhalation ? PointedFile::kInhalationRisk
                                : IsAcute(set)                  ? PointedFile::kRegionAcute
                                                                : PointedFile::kRegionDose;
    if (const auto refused = CountError(r, pointed)) {
      return ShowLoadError(ctx.console, *refused, kTableNotice);
    }
  }
  if (IsInhalationDose(set)) {
    if (IsAcute(set)) {
      return AcuteInhalationReport(ctx, size, SizeCaseOf(set), r);
    }
    return CommittedInhalationReport(ctx, size, SizeCaseOf(set), r);
  }
  switch (set) {
    case DataSet::kDecay:
      return WriteDecaySummary(ctx, r);
    case DataSet::kExternal:
      return WriteExternalDose(ctx, r);
    case DataSet::kIngestion:
      return WriteIngestionDose(ctx, r);
    case DataSet::kIngestion30Day:
      return WriteIngestionAcuteDose(ctx, r);
    case DataSet::kRiskExternal:
      return WriteExternalRisk(ctx, r);
    case DataSet::kRiskIngestion:
      return WriteIngestionRisk(ctx, r);
    case DataSet::kRiskInhalation:
      return WriteInhalationRisk(ctx, r);
    default:
      return ReportStatus::kMissingData;
  }
}

}  // namespace

ReportStatus RunReport(DataSet set, const NuclideRecord& record, const ReportContext& ctx,
                       SizeStep& size) {
  if (!ctx.values) return RunDataSet(set, record, ctx, size);
  ctx.values->SetDataSet(InfoOf(set).command_name);
  ctx.values->BeginReport();
  const ReportStatus status = RunDataSet(set, record, ctx, size);
  // Rows stand for a report written whole, as the batch command writes only those.
  if (status != ReportStatus::kWritten) ctx.values->DropReport();
  // The files behind the rows, for their provenance: each once, in the order first read.
  for (const FileRead& file : ctx.data.FilesRead()) ctx.values->NoteFile(file);
  return status;
}

}  // namespace radikon
