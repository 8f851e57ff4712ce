/*
 * Picks the data set for an intake, runs its report in memory, sorts the report's values into
 * coefficient tables, chooses one by type, form and f1, and multiplies its coefficients by the
 * activity. SumDoses then adds up such results without going back to the data. An intake must pass
 * CheckIntake first, because its route decides the data set and its f1 text is parsed here without
 * catching a failure.
 */
#include "intake_doses.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/data_sets.h"
#include "coefficient_tables.h"
#include "data/default_absorption.h"
#include "inhalation/size_step.h"
#include "platform/stream_console.h"
#include "reports/illustrative_data.h"
#include "reports/report_output.h"

namespace radikon {

namespace {

std::string Upper(std::string_view text) {
  std::string upper;
  // toupper takes an int in the range of unsigned char, so a byte above 127 in a signed char has
  // to be cast first.
  for (const char c : text) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// The effective dose before the organs, each in the data's order.
std::vector<DoseValue> InShownOrder(std::vector<DoseValue> doses) {
  // The partition is stable, which keeps the organs in the order the data give them.
  std::stable_partition(doses.begin(), doses.end(),
                        [](const DoseValue& d) { return d.quantity == "EFFECTIVE"; });
  return doses;
}

}  // namespace

// The status starts as a data problem and becomes a usage problem only when no table fits the
// wish, so the other early returns set just the text. It keeps the data-problem value on success
// too: the returned optional is what tells success.
std::optional<IntakeDoses> ComputeIntakeDoses(const Intake& intake,
                                              const std::optional<std::string>& age,
                                              const DoseContext& ctx, std::string* problem,
                                              int* status) {
  *status = kExitDataProblem;
  NuclideRecord record;
  if (ctx.index.FindNuclideIgnoringCase(intake.nuclide, &record) == 0) {
    *problem = "no nuclide '";
    *problem += intake.nuclide;
    *problem += "' in DATA/RADIKON.NDX";
    return std::nullopt;
  }
  const std::string shown = TrimmedNuclideName(record.NuclideName);
  const bool inhalation = intake.route == "inhalation";
  const std::string external = ExternalTable(intake);
  // An external table goes before the route. Within inhalation a given AD selects the mono set; an
  // intake with just an AMAD, such as the 1.0 CheckIntake falls back to, uses the ICRP set.
  const DataSet set = !external.empty() ? DataSet::kExternal
                      : !inhalation     ? DataSet::kIngestion
                      : intake.ad       ? DataSet::kInhalationMono
                                        : DataSet::kInhalationIcrp;
  if (!IsOffered(record, set)) {
    *problem = shown;
    *problem += " has no ";
    *problem += intake.route;
    *problem += " data (it has external and decay data only)";
    return std::nullopt;
  }

  GivenSizeStep size;
  if (intake.ad) size.ad = *intake.ad;
  if (intake.amad) size.amad = *intake.amad;
  // Only the numbers are wanted: the report's text is made in memory and dropped.
  MemoryReportOutput output;
  StreamConsole console(ctx.err, "radikon-dose: ");
  ValueRows values;
  const ReportContext report{ctx.root, console, output, &values};
  if (RunReport(set, record, report, size) != ReportStatus::kWritten) {
    *problem = "the ";
    *problem += InfoOf(set).command_name;
    *problem += " report of ";
    *problem += shown;
    *problem += " could not be made";
    return std::nullopt;
  }
  // Reached once the report is written, so a report that failed adds no files to the provenance.
  for (const FileRead& file : values.FilesRead()) ctx.files.NoteFile(file);

  const std::vector<CoefficientTable> tables = !external.empty()
                                                   ? ExternalTables(values.Rows(), external)
                                               : inhalation ? InhalationTables(values.Rows())
                                                            : IngestionTables(values.Rows());
  if (tables.empty()) {
    *problem = "the ";
    *problem += InfoOf(set).command_name;
    *problem += " report of ";
    *problem += shown;
    *problem += " holds no dose coefficients";
    return std::nullopt;
  }
  TableWish wish;
  wish.type = intake.type;
  wish.form = intake.form;
  if (intake.f1) wish.f1 = std::stod(*intake.f1);  // checked by CheckIntake
  const auto choice =
      ChooseTable(tables, wish, inhalation, DefaultAbsorptionType(record.NuclideName), problem);
  if (!choice) {
    // ChooseTable has put its reason in the same string, so it is moved out before the nuclide and
    // route are written in front of it.
    std::string reason = std::move(*problem);
    *problem = shown;
    *problem += ' ';
    *problem += intake.route;
    *problem += ": ";
    *problem += reason;
    // The data are there; the choice the user made (or has to make) does not fit them.
    *status = kExitUsage;
    return std::nullopt;
  }
  if (!choice->note.empty()) {
    ctx.err << "radikon-dose: " << intake.where << ": " << shown << ' ' << intake.route << ": "
            << choice->note << '\n';
  }

  const CoefficientTable& table = tables[choice->index];
  IntakeDoses result;
  result.intake = intake;
  result.nuclide = shown;
  result.data_set = InfoOf(set).command_name;
  result.table = table.label;
  result.form = table.form;
  result.size = table.rows.front().size;
  result.illustrative = output.Text().find(kIllustrativeReportLine) != std::string::npos;
  for (const ValueRow& row : table.rows) {
    // A column without a name is no organ anyone can be told of.
    if (row.quantity.empty()) continue;
    // External coefficients belong to no age group; they stand whichever is asked for.
    if (age && !row.age_group.empty() && row.age_group != *age) continue;
    DoseValue dose;
    dose.quantity = row.quantity;
    dose.measure = row.measure;
    dose.age_group = row.age_group;
    dose.coefficient = row.value;
    dose.coefficient_unit = row.unit;
    // 2.0E-08 Sv/Bq times 1000 Bq gives 2.0E-05 Sv. A NaN coefficient gives a NaN dose, which
    // keeps a missing value from passing as zero.
    dose.dose = row.value * intake.activity.becquerel;
    result.doses.push_back(std::move(dose));
  }
  result.doses = InShownOrder(std::move(result.doses));
  return result;
}

std::vector<TotalDose> SumDoses(const std::vector<IntakeDoses>& intakes) {
  std::vector<TotalDose> totals;
  for (const IntakeDoses& intake : intakes) {
    for (const DoseValue& dose : intake.doses) {
      const std::string key = Upper(dose.quantity);
      // A linear search keeps the totals in the order they first come; the spelling of the first
      // intake is the one shown.
      auto total = std::find_if(totals.begin(), totals.end(), [&](const TotalDose& t) {
        return t.age_group == dose.age_group && Upper(t.quantity) == key;
      });
      if (total == totals.end()) {
        totals.push_back(TotalDose{dose.quantity, dose.measure, dose.age_group, 0.0, 0});
        total = totals.end() - 1;
      }
      // One NaN dose makes the whole total NaN, so a sum with a missing part cannot look complete.
      total->dose += dose.dose;
      ++total->intakes;
    }
  }
  std::stable_partition(totals.begin(), totals.end(),
                        [](const TotalDose& t) { return t.quantity == "EFFECTIVE"; });
  return totals;
}

}  // namespace radikon
