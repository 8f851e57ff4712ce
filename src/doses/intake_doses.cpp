/*
 * Computes the doses of intakes from committed dose coefficients and adds them up. Compute gets a
 * nuclide's tables from TablesOf, which has Load build them on first use and then keeps them; it
 * picks one table by exposure mode or with ChooseTable and scales that table's doses per becquerel
 * by the amount. DoseSums collects the results by quantity and age group, using the layout Compute
 * attaches to skip the lookup by name for doses it has seen in the same order. Compute reads the
 * typed fields CheckIntake sets, so that check comes first.
 */
#include "doses/intake_doses.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "data/ascii.h"
#include "data/default_absorption.h"
#include "model/data_sets.h"
#include "model/external_coefficients.h"
#include "model/ingestion_coefficients.h"
#include "model/inhalation_coefficients.h"
#include "model/nuclide_name.h"

namespace radikon {

namespace {

DataSet DataSetOf(const Intake& intake) {
  switch (intake.kind) {
    case Route::kExternal:
      return DataSet::kExternal;
    case Route::kIngestion:
      return DataSet::kIngestion;
    case Route::kInhalation:
      break;
  }
  // Only inhalation gets here. An AD goes before an AMAD, and Load and TablesOf decide in the same
  // order; the three have to agree, or a stored entry would not match its data set.
  return intake.ad ? DataSet::kInhalationMono : DataSet::kInhalationIcrp;
}

std::string Unreadable(std::string_view data_set, std::string_view nuclide,
                       const LoadError& error) {
  std::string problem = "the ";
  problem += data_set;
  problem += " coefficients of ";
  problem += nuclide;
  problem += " cannot be read: ";
  problem += error.file;
  if (error.kind == LoadError::Kind::kMissing) {
    problem += " is missing";
  } else {
    problem += " cannot be used: ";
    problem += error.problem;
  }
  return problem;
}

}  // namespace

// A failure is returned inside the result, as `problem`, so TablesOf stores it like a success and
// later intakes with the same key get the same reason without another load.
IntakeDoseCalculator::Tables IntakeDoseCalculator::Load(const Intake& intake) {
  Tables result;
  NuclideRecord record;
  // Zero means the index has no such nuclide, and the record is not used then.
  if (FindIndexNuclide(index_, intake.nuclide, &record) == 0) {
    result.problem = UnknownIndexNuclideText(index_, intake.nuclide);
    return result;
  }
  result.nuclide = TrimmedNuclideName(record.NuclideName);
  const DataSet set = DataSetOf(intake);
  result.data_set = InfoOf(set).command_name;
  result.default_type = DefaultAbsorptionType(record.NuclideName);
  if (!IsOffered(record, set)) {
    result.problem = result.nuclide;
    result.problem += " has no ";
    result.problem += intake.route;
    result.problem += " data (it has external and decay data only)";
    return result;
  }
  LoadError error;
  switch (intake.kind) {
    case Route::kIngestion:
      if (const auto c = LoadIngestionCoefficients(data_, record, DoseKind::kCommitted, &error)) {
        result.tables = IngestionTables(*c);
        result.origin = c->origin;
      } else {
        result.problem = Unreadable(result.data_set, result.nuclide, error);
      }
      break;
    case Route::kExternal:
      if (const auto c = LoadExternalCoefficients(data_, record, &error)) {
        // Compute uses the number of the exposure mode as index into these tables, so
        // kExposureModeTable has to list the modes in the order of their enum values, without
        // gaps.
        for (const auto& mode : kExposureModeTable) {
          result.tables.push_back(ExternalTable(*c, mode.mode));
        }
        result.origin = c->origin;
      } else {
        result.problem = Unreadable(result.data_set, result.nuclide, error);
      }
      break;
    case Route::kInhalation: {
      AerosolSize aerosol;
      DepositionData deposition;
      if (intake.ad) {
        aerosol.size_case = SizeCase::kMono;
        aerosol.ad = *intake.ad;
        deposition.grid = data_.Deposition(&error);
      } else {
        aerosol.size_case = SizeCase::kIcrp;
        aerosol.amad = intake.amad.value_or(1.0);
        deposition.icrp66 = data_.Icrp66(&error);
      }
      // Just one of the two was asked for, depending on the size case, so both being null means
      // that the one needed could not be read.
      if (!deposition.grid && !deposition.icrp66) {
        result.problem = Unreadable(result.data_set, result.nuclide, error);
        break;
      }
      const SizedDeposition sized = DepositionOfSize(aerosol, deposition);
      // Taken over before the refusal is looked at. The fractions for this size go into the
      // coefficients below, which is why the size is part of the key in TablesOf.
      result.warnings = sized.warnings;
      if (!sized.refusal.empty()) {
        result.problem = sized.refusal;
        break;
      }
      const F1LabelsFrom f1_from = F1LabelsFrom::kLastRegion;
      if (const auto c = LoadInhalationCoefficients(data_, record, DoseKind::kCommitted,
                                                    sized.fractions, f1_from, &error)) {
        result.tables = InhalationTables(*c);
        result.origin = c->origin;
        result.size = sized.parameters;
      } else {
        result.problem = Unreadable(result.data_set, result.nuclide, error);
      }
      break;
    }
  }
  // The effective dose before the organs, each in the data's order, as the doses are shown.
  for (CoefficientTable& table : result.tables) {
    // The partition is stable because the organs and the age groups within them must keep their
    // order.
    std::stable_partition(table.coefficients.begin(), table.coefficients.end(),
                          [](const DoseCoefficient& c) { return c.quantity.IsEffective(); });
  }
  // Without this, empty tables would reach ChooseTable and be reported as a wrong choice by the
  // user instead of a gap in the data.
  if (result.problem.empty() && result.tables.empty()) {
    result.problem = "the ";
    result.problem += result.data_set;
    result.problem += " data of ";
    result.problem += result.nuclide;
    result.problem += " hold no dose coefficients";
  }
  return result;
}

IntakeDoseCalculator::Tables& IntakeDoseCalculator::TablesOf(const Intake& intake) {
  // The nuclide as written, the route, and for inhalation which size and its bytes.
  key_.assign(intake.nuclide);
  // The zero byte ends the name, so that the bytes after it cannot be taken for a part of it.
  key_ += '\0';
  key_ += static_cast<char>(intake.kind);
  if (intake.kind == Route::kInhalation) {
    // A missing AMAD counts as 1.0, as in Load, so it shares an entry with an AMAD given as 1.0.
    // The letter added next keeps an AD of 1.0 apart from an AMAD of 1.0.
    const double size = intake.ad ? *intake.ad : intake.amad.value_or(1.0);
    key_ += intake.ad ? 'D' : 'A';
    key_.append(reinterpret_cast<const char*>(&size), sizeof size);
  }
  auto found = tables_.find(key_);
  if (found == tables_.end()) {
    Tables loaded = Load(intake);
    // Numbers run 0, 1, 2 in order of loading. DoseLayout identifies the tables by them, so they
    // stay unique only while no entry is removed and only within one calculator.
    loaded.number = tables_.size();
    found = tables_.emplace(key_, std::move(loaded)).first;
  }
  return found->second;
}

const std::vector<DoseValue>& IntakeDoseCalculator::DosesPerBecquerel(Tables& tables, std::size_t t,
                                                                      std::optional<AgeGroup> age) {
  if (tables.doses.size() < tables.tables.size()) tables.doses.resize(tables.tables.size());
  // One slot per age group and a last one, kAgeGroupCount, for when no age group is asked for and
  // all are listed. An empty slot has not been worked out yet.
  auto& doses = tables.doses[t][age ? IndexOf(*age) : kAgeGroupCount];
  if (doses) return *doses;
  const CoefficientTable& table = tables.tables[t];
  doses.emplace();
  for (const DoseCoefficient& c : table.coefficients) {
    // A column without a name is no organ anyone can be told of.
    const std::string_view name = NameOf(c.quantity);
    if (name.empty()) continue;
    // External coefficients belong to no age group; they stand whichever is asked for.
    if (age && c.age && *c.age != *age) continue;
    DoseValue dose;
    dose.quantity = name;
    dose.kind = c.quantity.kind;
    dose.measure = MeasureName(c.measure);
    if (c.age) dose.age_group = ShownName(*c.age);
    dose.coefficient = c.value;
    dose.coefficient_unit = table.unit;
    // The dose for 1 Bq; Compute replaces it in its own copy.
    dose.dose = c.value;
    doses->push_back(dose);
  }
  return *doses;
}

std::optional<IntakeDoses> IntakeDoseCalculator::Compute(const Intake& intake,
                                                         std::optional<AgeGroup> age,
                                                         std::vector<std::string>* notes,
                                                         std::string* problem, DoseProblem* kind) {
  Tables& tables = TablesOf(intake);
  *kind = DoseProblem::kData;
  // The kind set just above covers every failure to load; only a failed table choice further down
  // changes it.
  if (!tables.problem.empty()) {
    *problem = tables.problem;
    return std::nullopt;
  }
  std::size_t table_index = 0;
  std::string note;
  if (intake.kind == Route::kExternal) {
    // One table per exposure mode; the route and depth have chosen it.
    table_index = static_cast<std::size_t>(intake.exposure.value_or(ExposureMode::kAirSubmersion));
  } else {
    TableWish wish;
    wish.type = intake.absorption;
    wish.f1 = intake.f1_value;
    wish.form = intake.form;
    std::string reason;
    const auto choice = ChooseTable(tables.tables, wish, intake.kind == Route::kInhalation,
                                    tables.default_type, &reason);
    if (!choice) {
      *problem = tables.nuclide;
      *problem += ' ';
      *problem += intake.route;
      *problem += ": ";
      *problem += reason;
      // The data are there; the choice the user made (or has to make) does not fit them.
      *kind = DoseProblem::kChoice;
      return std::nullopt;
    }
    table_index = choice->index;
    note = choice->note;
  }
  const CoefficientTable* table = &tables.tables[table_index];
  // Without `notes` nothing is recorded as said either, so a later call that passes them still
  // gets the text.
  if (notes) {
    // What there is to say of a nuclide's tables is said the first time they are used in a way.
    const auto say = [&](const std::string& text) {
      std::string said = tables.nuclide + ' ' + intake.route + ": " + text;
      // emplace reports true only for a new text. The text includes nuclide and route, so the same
      // warning is given again for another nuclide but not for the next row of this one.
      if (choices_said_.emplace(said, intake.where).second) notes->push_back(said);
    };
    for (const std::string& warning : tables.warnings) say(warning);
    if (!note.empty()) say(note);
  }

  IntakeDoses result;
  // The result points to the caller's intake, and `size` below into the stored tables, so it must
  // not outlive either.
  result.intake = &intake;
  result.nuclide = tables.nuclide;
  result.data_set = tables.data_set;
  result.table = table->label;
  result.form = table->form;
  // Vapour forms do not depend on the aerosol.
  if (table->type && tables.size) result.size = &*tables.size;
  result.origin = tables.origin.label;
  result.origin_source = tables.origin.source;
  const double amount = intake.activity.becquerel;
  const std::vector<DoseValue>& per_becquerel = DosesPerBecquerel(tables, table_index, age);
  // A copy, because the scaling below must leave the stored doses per becquerel as they are.
  result.doses = per_becquerel;
  // The same three numbers stand for the same quantities and age groups in the same order,
  // whatever the amount. DoseSums::Add relies on that.
  result.layout = DoseLayout{tables.number, table_index, age ? IndexOf(*age) : kAgeGroupCount};
  // A coefficient of 2E-08 Sv/Bq and 1000 Bq give 2E-05 Sv; a NaN coefficient gives a NaN dose.
  for (DoseValue& dose : result.doses) dose.dose = dose.coefficient * amount;
  return result;
}

void DoseSums::Add(const IntakeDoses& intake) {
  ++intakes_;
  if (intake.layout) {
    const auto known = totals_of_layout_.find(*intake.layout);
    // The short way: dose d of a known layout goes to the total noted for position d. The size is
    // compared first, so a list of another length takes the long way below.
    if (known != totals_of_layout_.end() && known->second.size() == intake.doses.size()) {
      for (std::size_t d = 0; d < intake.doses.size(); ++d) {
        TotalDose& total = totals_[known->second[d]];
        total.dose += intake.doses[d].dose;
        ++total.intakes;
      }
      return;
    }
  }
  std::vector<std::size_t> slots;
  slots.reserve(intake.doses.size());
  for (const DoseValue& dose : intake.doses) {
    key_.clear();
    // Upper case in the key only: "Thyroid" and "THYROID" add to one total, which keeps the
    // spelling that came first.
    for (const char c : dose.quantity) key_ += AsciiUpper(c);
    key_ += '\0';
    key_ += dose.age_group;
    auto found = index_.find(key_);
    if (found == index_.end()) {
      // Stores a position, not a pointer, since totals_ may move its elements as it grows. The
      // size before push_back is the index of the new element.
      found = index_.emplace(key_, totals_.size()).first;
      totals_.push_back(TotalDose{std::string(dose.quantity), dose.kind, std::string(dose.measure),
                                  std::string(dose.age_group), 0.0, 0});
    }
    TotalDose& total = totals_[found->second];
    total.dose += dose.dose;
    ++total.intakes;
    slots.push_back(found->second);
  }
  // Written once all doses have their total, so the next intake of this layout can go the short
  // way.
  if (intake.layout) totals_of_layout_[*intake.layout] = std::move(slots);
}

std::vector<TotalDose> DoseSums::Totals() const {
  // Only the copy is reordered. index_ and totals_of_layout_ hold positions in totals_, and moving
  // its elements would send later doses to the wrong totals.
  std::vector<TotalDose> totals = totals_;
  std::stable_partition(totals.begin(), totals.end(),
                        [](const TotalDose& t) { return t.kind == QuantityKind::kEffective; });
  return totals;
}

}  // namespace radikon
