#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/nuclide_index.h"
#include "model/size_deposition.h"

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

// The index record's pointer to the data of the data set: DecayRec, ExtDoseRec, IngDoseRec, ...
int RecordPointerOf(const NuclideRecord& record, DataSet set);

// Whether the nuclide has the data set: an external-only nuclide (no ingestion data) has its
// decay data, external dose and external risk only; the inhalation doses need internal data;
// and a pointer of 0 means the data root holds no data of that kind for it.
bool IsOffered(const NuclideRecord& record, DataSet set);

// The size case of an inhalation dose data set.
SizeCase SizeCaseOf(DataSet set);
bool IsAcute(DataSet set);

// The data sets the nuclide has, as --list shows them: the inhalation size cases folded into
// one word each ("inhalation-*", "inhalation-30day-*").
std::string OfferedSummary(const NuclideRecord& record);

}  // namespace radikon
