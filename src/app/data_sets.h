#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "data/nuclide_index.h"
#include "inhalation/size_step.h"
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

// Whether the nuclide has the data set: an external-only nuclide (no ingestion data) has its
// decay data, external dose and external risk only; the inhalation doses need internal data.
bool IsOffered(const NuclideRecord& record, DataSet set);

// The size case of an inhalation dose data set.
SizeCase SizeCaseOf(DataSet set);
bool IsAcute(DataSet set);

// Runs the report of a data set with the arguments taken from the nuclide record, as the
// data-set menu does; the inhalation doses get their size from `size`. With `ctx.values` set,
// the report's rows are stamped with the data set's batch name; a report that is not written
// (any status but kWritten) leaves no rows.
ReportStatus RunReport(DataSet set, const NuclideRecord& record, const ReportContext& ctx,
                       SizeStep& size);

}  // namespace radikon
