#pragma once

#include "model/decay_summary.h"
#include "model/external_coefficients.h"
#include "model/ingestion_coefficients.h"
#include "model/inhalation_coefficients.h"
#include "model/risk_coefficients.h"
#include "model/size_deposition.h"
#include "reports/report_context.h"
#include "reports/value_rows.h"

namespace radikon {

// The values of a table as rows, one for each number its report prints, in the report's order
// (CSV and JSON are these rows). Values are as read or computed, not as printed.
void AddValueRows(const DecaySummary& summary, ValueRows& rows);
void AddValueRows(const ExternalCoefficients& table, ValueRows& rows);
void AddValueRows(const IngestionCoefficients& table, ValueRows& rows);
void AddValueRows(const RiskCoefficients& risks, ValueRows& rows);
// The deposition fractions of the aerosol, then the organ doses of every set, then the vapour
// forms (which carry no size).
void AddValueRows(const InhalationCoefficients& table, const SizedDeposition& size,
                  ValueRows& rows);

// A report whose output takes no text (NoTextOutput) ends here, once its data are loaded: its
// values go to the context's rows and no text is made.
template <typename... Table>
ReportStatus ValuesOnly(const ReportContext& ctx, const Table&... table) {
  if (ctx.values) AddValueRows(table..., *ctx.values);
  return ReportStatus::kWritten;
}

}  // namespace radikon
