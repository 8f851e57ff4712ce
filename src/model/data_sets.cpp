/*
 * Ties each data set to its command word, console title, index-record pointer and particle-size
 * case. One constant table holds the names and answers lookups by enum value and by name, while
 * switches over the enum give the rest. Whether a nuclide has a set depends on its record pointer
 * and its external-only state, and the summary for listings walks the table and asks that question
 * for each row.
 */
#include "model/data_sets.h"

#include <array>

namespace radikon {

namespace {

// Row order matters: summaries list the sets in this order, and the first row is the fallback of
// InfoOf. The size is written out, so raising it without adding a row still compiles and leaves a
// zeroed row, which reads as kDecay with an empty name.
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
  return kDataSets;
}

const DataSetInfo& InfoOf(DataSet set) {
  for (const auto& info : kDataSets) {
    if (info.id == set) return info;
  }
  // Falls back to the decay row so that the reference is valid even for a value with no row in the
  // table.
  return kDataSets[0];
}

std::optional<DataSet> DataSetFromName(std::string_view command_name) {
  for (const auto& info : kDataSets) {
    // The match is exact, letter case included.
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
    // A new inhalation set counts as none until it is listed above, and OfferedSummary would then
    // print its full name instead of folding it.
    default:
      return false;
  }
}

int RecordPointerOf(const NuclideRecord& record, DataSet set) {
  switch (set) {
    case DataSet::kDecay:
      return record.DecayRec;
    case DataSet::kExternal:
      return record.ExtDoseRec;
    case DataSet::kIngestion:
      return record.IngDoseRec;
    case DataSet::kIngestion30Day:
      return record.IngAcuteRec;
    // The four size cases share one pointer, so a nuclide has all of them or none.
    case DataSet::kInhalationMono:
    case DataSet::kInhalationIcrp:
    case DataSet::kInhalationLogNormal:
    case DataSet::kInhalationArbitrary:
      return record.InhDoseRec;
    case DataSet::kInhalation30DayMono:
    case DataSet::kInhalation30DayIcrp:
    case DataSet::kInhalation30DayLogNormal:
    case DataSet::kInhalation30DayArbitrary:
      return record.InhAcuteRec;
    case DataSet::kRiskExternal:
      return record.ExtRiskRec;
    case DataSet::kRiskIngestion:
      return record.IngRiskRec;
    case DataSet::kRiskInhalation:
      return record.InhRiskRec;
  }
  // Reached only for a value outside the enum; IsOffered reads the 0 as no data.
  return 0;
}

bool IsOffered(const NuclideRecord& record, DataSet set) {
  // A pointer of 0 means the data root holds no data of that kind for the nuclide.
  if (RecordPointerOf(record, set) == 0) return false;
  if (!record.IsExternalOnly()) return true;
  // Even with a nonzero pointer, an external-only nuclide is refused the other sets.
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
    // Sets that are not inhalation doses land here too, so the result means something only where
    // IsInhalationDose holds.
    default:
      return SizeCase::kMono;
  }
}

bool IsAcute(DataSet set) {
  // True for the four 30-day inhalation sets alone; kIngestion30Day gives false.
  return set == DataSet::kInhalation30DayMono || set == DataSet::kInhalation30DayIcrp ||
         set == DataSet::kInhalation30DayLogNormal || set == DataSet::kInhalation30DayArbitrary;
}

std::string OfferedSummary(const NuclideRecord& record) {
  std::string text;
  bool committed_inhalation = false;
  bool acute_inhalation = false;
  for (const auto& info : AllDataSets()) {
    if (!IsOffered(record, info.id)) continue;
    std::string_view word = info.command_name;
    if (IsInhalationDose(info.id)) {
      // The family is told from the command word's prefix, so renaming those rows in the table
      // changes the folding.
      const bool acute = word.starts_with("inhalation-30day");
      bool& seen = acute ? acute_inhalation : committed_inhalation;
      // The first size case offered prints the folded word and the rest of its family is skipped:
      // a nuclide with only decay, external and committed inhalation data gives "decay external
      // inhalation-*".
      if (seen) continue;
      seen = true;
      word = acute ? "inhalation-30day-*" : "inhalation-*";
    }
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

}  // namespace radikon
