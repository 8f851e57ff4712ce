#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "data/nuclide_index.h"
#include "reports/report_context.h"

namespace radikon {

// The data sets a user can ask for, in the order of the data-set menu.
enum class DataSet {
  kDecay,
  kExternal,
  kIngestion,
  kInhalationMono,
  kInhalationIcrp,
  kInhalationLogNormal,
  kInhalationArbitrary,
  kIngestion30Day,
  kInhalation30DayMono,
  kInhalation30DayIcrp,
  kInhalation30DayLogNormal,
  kInhalation30DayArbitrary,
  kRiskExternal,
  kRiskIngestion,
  kRiskInhalation,
};

struct DataSetInfo {
  DataSet id;
  std::string_view command_name;   // as the batch command takes it: "ingestion-30day"
  std::string_view console_title;  // echoed on the console when the report runs
};

std::span<const DataSetInfo> AllDataSets();
const DataSetInfo& InfoOf(DataSet set);
std::optional<DataSet> DataSetFromName(std::string_view command_name);

bool IsInhalationDose(DataSet set);

// Whether the data-set menu offers the data set for this nuclide: an external-only nuclide
// (no ingestion data) has its decay data, external dose and external risk only.
bool IsOffered(const NuclideRecord& record, DataSet set);

// Runs one of the tabulated reports (every data set but the inhalation doses) with the
// arguments taken from the nuclide record, as the data-set menu does.
ReportStatus RunTabulatedReport(DataSet set, const NuclideRecord& record, const ReportContext& ctx);

}  // namespace radikon
