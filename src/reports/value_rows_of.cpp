#include "reports/value_rows_of.h"

#include <array>

#include "data/number_text.h"
#include "data/text_clean.h"
#include "model/vocabulary.h"
#include "reports/export_vocabulary.h"

namespace radikon {

namespace {

// Rows handed on with what their values are (the note of the table they come from).
class NotedRows final : public ValueRows {
 public:
  NotedRows(ValueRows& rows, std::string_view note) : rows_(rows), note_(note) {}
  void BeginReport() override { rows_.BeginReport(); }
  void DropReport() override { rows_.DropReport(); }

 protected:
  void Take(const ValueRow& row) override {
    ValueRow noted = row;
    noted.note = note_;
    rows_.Add(noted);
  }

 private:
  ValueRows& rows_;
  std::string_view note_;
};

std::string_view Measured(const Quantity& quantity, Measure measure) {
  // An effective-dose line of an equivalent-dose table is an effective dose.
  if (quantity.IsEffective() && measure == Measure::kEquivalentDose) {
    return MeasureName(Measure::kEffectiveDose);
  }
  return MeasureName(measure);
}

ValueRow DecayRow(const std::string& nuclide, Measure measure, std::string_view quantity) {
  ValueRow row;
  row.nuclide = nuclide;
  row.table = "decay data";
  row.measure = MeasureName(measure);
  row.quantity = quantity;
  return row;
}

// ---------------------------------------------------------------------------------------------
// Ingestion

// The rows of one printed line of set `f`: column `quantity`, a value per age group.
template <typename Value>
void AddIngestionLine(const IngestionCoefficients& table, std::size_t f, ValueRows& rows,
                      const Quantity& quantity, std::string_view let, Measure measure,
                      std::string_view unit, Value value) {
  const DoseSet& set = table.sets[f];
  const std::string form = table.sets.size() > 1 ? Trim(table.descriptions[f]) : std::string();
  for (std::size_t a = 0; a < kAgeGroupCount && a < set.rows.size(); ++a) {
    const std::string heading = "f1=" + Trim(set.rows[a].label);
    ValueRow row;
    row.nuclide = table.nuclide;
    row.table = heading;
    row.form = form;
    row.measure = Measured(quantity, measure);
    row.quantity = NameOf(quantity);
    row.age_group = kAgeGroupNames[a];
    row.let = let;
    row.value = value(a);
    row.unit = unit;
    rows.Add(std::move(row));
  }
}

// ---------------------------------------------------------------------------------------------
// Risk

struct RiskTable {
  std::string_view table;
  std::string_view form;
  std::string_view unit;
};

// The mortality or morbidity row of one entry, under the site of the line it is printed on.
// `blank_is_zero`: the table prints a blank field as zero (it formats the number); otherwise it
// prints the field as stored and a blank has no value.
void AddRiskRow(ValueRows& rows, const std::string& nuclide, const RiskTable& where,
                std::string_view site, const RiskEntry& entry, bool mortality, bool blank_is_zero) {
  const RiskValue& risk = mortality ? entry.mortality : entry.morbidity;
  ValueRow row;
  row.nuclide = nuclide;
  row.table = where.table;
  row.form = where.form;
  row.measure = MeasureName(mortality ? Measure::kMortalityRisk : Measure::kMorbidityRisk);
  row.quantity = site;
  if (risk.value) {
    row.value = *risk.value;
  } else if (blank_is_zero) {
    row.value = 0.0;
  }
  row.unit = where.unit;
  rows.Add(std::move(row));
}

// Its mortality row, then its morbidity row, as the tables print them side by side.
void AddRiskRows(ValueRows& rows, const std::string& nuclide, const RiskTable& where,
                 std::string_view site, const RiskEntry& entry) {
  AddRiskRow(rows, nuclide, where, site, entry, true, false);
  AddRiskRow(rows, nuclide, where, site, entry, false, false);
}

// ---------------------------------------------------------------------------------------------
// Inhalation

ValueRow InhalationRow(const std::string& nuclide, const SizeParameters& size,
                       std::string_view table, std::string_view form) {
  ValueRow row;
  row.nuclide = nuclide;
  row.table = table;
  row.form = form;
  row.size = &size;
  return row;
}

// The deposition table's fractions, and its total row, per region and age group.
void AddDepositionRows(const std::string& nuclide, const SizedDeposition& size, ValueRows& rows) {
  const DepositionFractions& dep = size.fractions;
  for (std::size_t r = 0; r <= kRegionCount; ++r) {
    for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
      ValueRow row = InhalationRow(nuclide, size.parameters, "deposition fraction", "");
      row.measure = MeasureName(Measure::kDepositionFraction);
      row.quantity = r < kRegionCount ? kRegionCodes[r] : std::string_view("Total");
      row.age_group = kAgeGroupNames[a];
      if (r < kRegionCount) {
        row.value = dep[r][a];
      } else {
        // Summed as the table sums it, in region order.
        double total = 0;
        for (std::size_t q = 0; q < kRegionCount; ++q) total += dep[q][a];
        row.value = total;
      }
      row.unit = "1";
      rows.Add(std::move(row));
    }
  }
}

// The rows of one printed organ line: a value per age group.
struct OrganLine {
  std::string_view table;
  std::string_view form;
  Measure measure;
  std::string_view let;
  std::string_view unit;
};
void AddOrganLine(const std::string& nuclide, const SizeParameters& size, const OrganLine& line,
                  const std::string& label,
                  const std::array<std::vector<double>, kAgeGroupCount>& doses, std::size_t k,
                  ValueRows& rows) {
  const std::string quantity = QuantityName(label);
  for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
    ValueRow row = InhalationRow(nuclide, size, line.table, line.form);
    row.measure = MeasureName(line.measure);
    row.quantity = quantity;
    row.age_group = kAgeGroupNames[a];
    row.let = line.let;
    row.value = doses[a][k];
    row.unit = line.unit;
    rows.Add(std::move(row));
  }
}

void AddAgeRows(const std::string& nuclide, const SizeParameters& size, std::string_view table,
                std::string_view form, std::string_view quantity, Measure measure,
                const std::array<double, kAgeGroupCount>& values, ValueRows& rows) {
  for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
    ValueRow row = InhalationRow(nuclide, size, table, form);
    row.measure = MeasureName(measure);
    row.quantity = quantity;
    row.age_group = kAgeGroupNames[a];
    row.value = values[a];
    row.unit = "Sv/Bq";
    rows.Add(std::move(row));
  }
}

// The vapour forms' rows. Their coefficients do not depend on the aerosol size, so the rows
// carry none.
void AddVapourRows(const VapourDoses& vapour, ValueRows& rows) {
  const bool committed = vapour.kind == DoseKind::kCommitted;
  const Measure measure = committed ? Measure::kEquivalentDose : Measure::kAbsorbedDose;
  const std::string nuclide = Trim(vapour.stored_name);
  for (std::size_t v = 0; v < vapour.forms.size(); ++v) {
    const std::string description = Trim(vapour.descriptions[v]);
    for (std::size_t k = 0; k < vapour.columns.size(); ++k) {
      if (IsHiddenColumnName(vapour.columns[k])) continue;
      const Quantity quantity = QuantityOfLabel(vapour.columns[k]);
      for (std::size_t a = 0; a < vapour.forms[v].rows.size() && a < kAgeGroupCount; ++a) {
        ValueRow row;
        row.nuclide = nuclide;
        row.table = description;
        row.measure = Measured(quantity, measure);
        row.quantity = NameOf(quantity);
        row.age_group = kAgeGroupNames[a];
        row.value = vapour.forms[v].rows[a].values[k];
        row.unit = committed ? "Sv/Bq" : "Gy/Bq";
        rows.Add(std::move(row));
      }
    }
  }
}

}  // namespace

void AddValueRows(const DecaySummary& summary, ValueRows& rows) {
  // The facts the ICRP 107 index gives of the nuclide, as rows of their own after the summary's
  // first line, the one that names the nuclide.
  bool facts_added = false;
  const auto add_facts = [&] {
    facts_added = true;
    if (summary.half_life) {
      ValueRow row = DecayRow(summary.nuclide, Measure::kHalfLife, "T1/2");
      row.value = summary.half_life->value.value;
      row.unit = summary.half_life->unit;
      rows.Add(std::move(row));
    }
    if (!summary.modes.empty()) {
      std::string modes;
      for (const std::string& mode : summary.modes) {
        if (!modes.empty()) modes += ", ";
        modes += mode;
      }
      ValueRow row = DecayRow(summary.nuclide, Measure::kDecayModes, "modes");
      row.text = modes;
      rows.Add(std::move(row));
    }
  };
  for (const DecayLine& line : summary.lines) {
    // The summary is text: its lines go over as they are, without a value.
    ValueRow text = DecayRow(summary.nuclide, Measure::kDecayLine, "line");
    text.text = line.text;
    rows.Add(std::move(text));
    if (!facts_added) add_facts();
  }
  if (!facts_added) add_facts();
}

void AddValueRows(const ExternalCoefficients& table, ValueRows& all_rows) {
  NotedRows rows(all_rows, NoteOf(table.origin));
  for (const int k : kExternalRowOrder) {
    const auto column = static_cast<std::size_t>(k - 1);
    const Quantity quantity = QuantityOfLabel(table.columns[column]);
    for (std::size_t t = 0; t < kExposureModeCount; ++t) {
      ValueRow row;
      row.nuclide = table.nuclide;
      row.table = kExposureModeTable[t].name;
      // The external tables' effective column is the ICRP 26 effective dose equivalent.
      row.measure = quantity.IsEffective() ? MeasureName(Measure::kEffectiveDoseEquivalent)
                                           : MeasureName(Measure::kEquivalentDose);
      row.quantity = NameOf(quantity);
      if (table.values[t][column]) row.value = *table.values[t][column];
      row.unit = kExposureModeTable[t].unit;
      rows.Add(std::move(row));
    }
  }
}

void AddValueRows(const IngestionCoefficients& table, ValueRows& all_rows) {
  NotedRows rows(all_rows, NoteOf(table.origin));
  const bool committed = table.kind == DoseKind::kCommitted;
  const Measure measure = committed ? Measure::kEquivalentDose : Measure::kAbsorbedDose;
  const std::string_view unit = committed ? "Sv/Bq" : "Gy/Bq";
  const std::string low_let = committed ? std::string() : Trim(table.let_code);
  for (std::size_t f = 0; f < table.sets.size(); ++f) {
    const DoseSet& set = table.sets[f];
    for (std::size_t k = 0; k < table.columns.size(); ++k) {
      if (IsHiddenColumnName(table.columns[k])) continue;
      const Quantity quantity = QuantityOfLabel(table.columns[k]);
      AddIngestionLine(table, f, rows, quantity, low_let, measure, unit,
                       [&](std::size_t a) { return set.rows[a].values[k]; });
      if (!table.high_let) continue;
      // A set without high-LET records prints zeros on its H lines.
      AddIngestionLine(table, f, rows, quantity, "H", measure, unit,
                       [&](std::size_t a) { return HighLetValue(table, f, k, a); });
    }
  }
}

void AddValueRows(const RiskCoefficients& risks, ValueRows& all_rows) {
  NotedRows rows(all_rows, NoteOf(risks.origin));
  const std::string& nuclide = risks.nuclide;
  const auto& blocks = risks.blocks;
  switch (risks.route) {
    case Route::kInhalation: {
      for (std::size_t s = 0; s < static_cast<std::size_t>(kCancerSites); ++s) {
        for (std::size_t t = 0; t < 3; ++t) {
          const std::string letter(1, LetterOf(TypeOfSet(t)));
          AddRiskRows(rows, nuclide, {letter, "", "risk per Bq"}, Trim(blocks[0][s].site),
                      blocks[t][s]);
        }
      }
      for (std::size_t v = 0; v + 3 < blocks.size(); ++v) {
        const std::string form = Trim(risks.vapour_descriptions[v]);
        for (const RiskEntry& e : blocks[3 + v]) {
          AddRiskRows(rows, nuclide, {form, "", "risk per Bq"}, Trim(e.site), e);
        }
      }
      break;
    }
    case Route::kIngestion: {
      if (blocks.empty()) break;
      std::vector<std::string> printed_sites;  // the first block's, as the lines show
      for (const auto& e : blocks[0]) printed_sites.push_back(Trim(e.site));
      for (std::size_t f = 0; 2 * f + 1 < blocks.size(); ++f) {
        // The tables do not name the f1 value; they come in the order of the ingestion sets.
        std::string form = "f1 set ";
        form += std::to_string(f + 1);
        for (std::size_t s = 0; s < static_cast<std::size_t>(kCancerSites); ++s) {
          AddRiskRows(rows, nuclide, {"tap water", form, "risk per Bq"}, printed_sites[s],
                      blocks[2 * f][s]);
          AddRiskRows(rows, nuclide, {"diet", form, "risk per Bq"}, printed_sites[s],
                      blocks[2 * f + 1][s]);
        }
      }
      break;
    }
    case Route::kExternal: {
      constexpr std::array<RiskTable, 3> kModes = {{{"air submersion", "", "risk per Bq s/m3"},
                                                    {"ground surface", "", "risk per Bq s/m2"},
                                                    {"ground volume", "", "risk per Bq s/kg"}}};
      // In the table's order: a site's mortality in the three modes, then its morbidity.
      for (std::size_t s = 0; s < static_cast<std::size_t>(kCancerSites); ++s) {
        const std::string site = Trim(blocks[0][s].site);
        for (const bool mortality : {true, false}) {
          for (std::size_t m = 0; m < kModes.size(); ++m) {
            AddRiskRow(rows, nuclide, kModes[m], site, blocks[m][s], mortality, true);
          }
        }
      }
      break;
    }
  }
}

void AddValueRows(const InhalationCoefficients& table, const SizedDeposition& size,
                  ValueRows& all_rows) {
  const bool committed = table.kind == DoseKind::kCommitted;
  const RegionDoses& regions = table.regions;
  const std::string nuclide = Trim(regions.nuclide_name);
  // The deposition fractions are the ICRP 66 model's, whatever the dose coefficients are.
  AddDepositionRows(nuclide, size, all_rows);
  NotedRows rows(all_rows, NoteOf(table.origin));
  const std::string low_let = committed ? std::string() : Trim(regions.let_label);
  for (std::size_t t = 0; t < regions.f1.size(); ++t) {
    const std::string form = FormOfSet(table, t);
    const std::string type(1, LetterOf(TypeOfSet(t)));
    const Measure measure = committed ? Measure::kEquivalentDose : Measure::kAbsorbedDose;
    const std::string_view unit = committed ? "Sv/Bq" : "Gy/Bq";
    for (std::size_t k = 0; k < regions.labels.size(); ++k) {
      if (IsHiddenColumnName(regions.labels[k])) continue;
      AddOrganLine(nuclide, size.parameters, {type, form, measure, low_let, unit},
                   regions.labels[k], table.organs.low[t], k, rows);
      if (!committed && regions.let_count == 2) {
        AddOrganLine(nuclide, size.parameters, {type, form, measure, "H", unit}, regions.labels[k],
                     table.organs.high[t], k, rows);
      }
    }
    if (committed) {
      AddAgeRows(nuclide, size.parameters, type, form, kRemainderName, Measure::kEquivalentDose,
                 table.effective.remainder[t], rows);
      AddAgeRows(nuclide, size.parameters, type, form, kEffectiveName, Measure::kEffectiveDose,
                 table.effective.effective[t], rows);
    }
  }
  if (table.vapour) {
    NotedRows vapour_rows(all_rows, NoteOf(table.vapour->origin));
    AddVapourRows(*table.vapour, vapour_rows);
  }
}

}  // namespace radikon
