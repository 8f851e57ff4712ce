/*
 * Builds the fixed-width coefficient files of the sample data set in memory and returns them as a
 * map from file name to bytes. CoefficientFiles has WriteHeaders put the titles and column names
 * into one builder per file, then goes through the nuclides once, appending their rows to the
 * builders and an index record that points to them. Pointers are record numbers counted from 1,
 * each taken from a builder's count just before the rows go in, so headers must be complete first.
 * Where one pointer serves a group of files, such as the external tables or the region files,
 * those files must grow in step.
 */
#include "sample-data/coefficient_files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "data/data_files.h"
#include "data/nuclide_index.h"
#include "deposition/model/icrp66_model.h"
#include "external/nuclide_external_doses.h"
#include "model/effective_dose.h"
#include "model/vocabulary.h"
#include "sample-data/dose_model.h"
#include "sample-data/emission_summary.h"
#include "sample-data/external_tables.h"
#include "sample-data/record_writer.h"
#include "sample-data/sample_nuclides.h"

namespace radikon::sample {

namespace {

constexpr int kAges = kAgeGroupCount;
constexpr int kRegions = kRegionCount;

// A number or label right-aligned in its field, as the readers' fields expect it.
void Put(Record& record, Field field, std::string_view text) {
  record.SetRight(field.offset, field.width, text);
}

// Values too small to matter are written as 0, as published tables do.
constexpr double kSmallest = 1e-35;

// For example 1.234e-9 becomes 1.234E-09. Cutting off below 1e-35 also keeps small values from
// needing a three-digit exponent, which would make the text one character longer.
std::string Value(double v) {
  return FormattedNumber("%.3E", v < kSmallest ? 0.0 : v);
}

// One decimal is kept, so 0.05 reads 5.0E-02; f1 values that differ only beyond the second digit
// would get the same label.
std::string F1Text(double f1) {
  return FormattedNumber("%.1E", f1);
}

// ---- Column sets ----

// The organ columns of the 35-column committed files (RK_ING.HDB, RK_VAPOR.HDB) and of the
// 33-column 30-day files (RK_ING.INT, RK_VAPOR.INT), as indices into OrganLabels(); -1 is the
// oesophagus, -2 the remainder, -3 the effective dose.
constexpr int kEsophagus = -1, kRemainder = -2, kEffective = -3;

// One index is left out and the oesophagus is put in, so there are as many columns as organs, but
// in another order than OrganLabels(). The same list must serve the names and the values of a
// file, or values would stand under the wrong heading.
std::vector<int> ThirtyDayColumns() {
  std::vector<int> columns;
  for (int k = 0; k <= 24; ++k) columns.push_back(k);  // the printed organs, ET_REG and HEART
  columns.push_back(kEsophagus);
  // Stops short of the last organ, which is appended after the loop. A label inserted into
  // OrganLabels() moves these fixed indices, 24, 25 and 28, to other organs.
  for (int k = 25; k < kOrganCount - 1; ++k) {
    if (k != 28) columns.push_back(k);  // the hidden airway quantities but BB-BAS
  }
  columns.push_back(kOrganCount - 1);  // AI
  return columns;
}

// The two extra columns come last, so the committed and 30-day files agree in all the columns
// before them.
std::vector<int> CommittedColumns() {
  std::vector<int> columns = ThirtyDayColumns();
  columns.push_back(kRemainder);
  columns.push_back(kEffective);
  return columns;
}

std::string ColumnLabel(int column) {
  switch (column) {
    case kEsophagus:
      return "ESOPHAGUS";
    case kRemainder:
      return std::string(kRemainderName);
    case kEffective:
      return std::string(kEffectiveName);
    default:
      return std::string(OrganLabels()[static_cast<std::size_t>(column)]);
  }
}

std::vector<std::string> RegionLabels() {
  std::vector<std::string> labels;
  for (auto l : OrganLabels()) labels.emplace_back(l);
  return labels;
}

// An unknown label is a mistake in this program's own tables, not in its input, hence the
// logic_error.
std::size_t OrganIndex(std::string_view label) {
  const auto& labels = OrganLabels();
  const auto it = std::find(labels.begin(), labels.end(), label);
  if (it == labels.end()) throw std::logic_error("no organ " + std::string(label));
  return static_cast<std::size_t>(it - labels.begin());
}

double ColumnValue(int column, const std::array<double, kOrganCount>& doses, int age,
                   bool committed) {
  // The dose model has no oesophagus column of its own here, so the thymus dose is used. This has
  // to come before the test of `committed`, or the 30-day files would show 0 for the oesophagus.
  if (column == kEsophagus) return doses[OrganIndex("THYMUS")];
  if (column >= 0) return doses[static_cast<std::size_t>(column)];
  if (!committed) return 0;
  static const std::vector<std::string> labels = RegionLabels();
  // Remainder and effective dose come out of one calculation, which is run again for each of the
  // two columns. The labels tell it which organ each dose belongs to, so they must be in the order
  // of `doses`.
  const auto e = EffectiveDoseOfAge(labels, std::vector<double>(doses.begin(), doses.end()), age);
  return column == kRemainder ? e.remainder : e.effective;
}

// Uses the same offsets as ValueField, so name k stands over value k.
void NameRecord(Record& record, const DoseFileLayout& layout,
                const std::vector<std::string>& names) {
  for (std::size_t k = 0; k < names.size(); ++k) {
    record.Set(layout.values_offset + kValueWidth * k, names[k]);
  }
}

std::vector<std::string> Labels(const std::vector<int>& columns) {
  std::vector<std::string> names;
  for (int c : columns) names.push_back(ColumnLabel(c));
  return names;
}

// ---- Risk ----

constexpr std::array<std::string_view, 15> kCancerSites = {
    "ESOPHAGUS", "STOMACH", "COLON",  "LIVER",   "LUNG",     "BONE",     "SKIN", "BREAST",
    "OVARY",     "BLADDER", "KIDNEY", "THYROID", "LEUKEMIA", "RESIDUAL", "TOTAL"};

// Nominal cancer mortality per Sv of each site, the ratio of incidence to mortality, and the
// organ whose dose stands for the site: its label among OrganLabels() and its column in the
// external tables.
struct SiteRisk {
  std::string_view organ;
  std::string_view external_column;
  // For the stomach, 1 Sv gives a mortality of 110e-4 and, with the ratio 1 / 0.90, a morbidity of
  // about 122e-4. The divisor is the share of cases that are fatal.
  double mortality_per_sv;
  double morbidity_ratio;
};
// The rows must stay in the order of kCancerSites, because AddRiskBlock pairs names and risks by
// position alone. There are 14 rows for 15 names, as TOTAL is summed and not listed. For skin the
// ratio is 500, so 1 Sv adds 2e-4 to the mortality total but 0.1 to the morbidity total.
constexpr std::array<SiteRisk, 14> kSiteRisks = {{
    {"THYMUS", "ESOPHAGUS", 30e-4, 1 / 0.95},  // oesophagus (the thymus stands in)
    {"ST_WALL", "ST|WALL", 110e-4, 1 / 0.90},
    {"COLON", "ULI|WALL", 85e-4, 1 / 0.55},
    {"LIVER", "LIVER", 15e-4, 1 / 0.95},
    {"LUNG", "LUNGS", 85e-4, 1 / 0.95},
    {"BONE_SUR", "BONE|SURF", 5e-4, 1 / 0.70},
    {"SKIN", "SKIN", 2e-4, 1 / 0.002},
    {"BREASTS", "BREAST", 20e-4, 1 / 0.50},
    {"OVARIES", "OVARIES", 10e-4, 1 / 0.70},
    {"UB_WALL", "BLADDER", 30e-4, 1 / 0.50},
    {"KIDNEYS", "KIDNEYS", 10e-4, 1 / 0.65},
    {"THYROID", "THYROID", 8e-4, 1 / 0.10},
    {"R_MARROW", "R|MARROW", 50e-4, 1 / 0.99},  // leukaemia
    {"MUSCLE", "MUSCLE", 40e-4, 1 / 0.71},      // residual: soft tissue
}};

// Entry 14 is the total. The zero initialisation is needed, since RiskFrom adds to it.
struct RiskBlock {
  std::array<double, 15> mortality{};
  std::array<double, 15> morbidity{};
};

// The 14 sites from the dose `dose_of` gives for each, and their total as the 15th.
template <typename DoseOf>
RiskBlock RiskFrom(DoseOf dose_of) {
  RiskBlock b;
  for (std::size_t s = 0; s < kSiteRisks.size(); ++s) {
    const auto& r = kSiteRisks[s];
    // A stomach dose of 2e-9 Sv gives a mortality of 2.2e-11 and a morbidity of about 2.4e-11, and
    // both also go into the totals.
    b.mortality[s] = dose_of(r) * r.mortality_per_sv;
    b.morbidity[s] = b.mortality[s] * r.morbidity_ratio;
    b.mortality[14] += b.mortality[s];
    b.morbidity[14] += b.morbidity[s];
  }
  return b;
}

RiskBlock RiskOf(const std::array<double, kOrganCount>& dose) {
  return RiskFrom([&](const SiteRisk& r) { return dose[OrganIndex(r.organ)]; });
}

// Lifetime intakes weigh the adult years most.
constexpr std::array<double, kAges> kDietWeights = {0.01, 0.04, 0.07, 0.08, 0.10, 0.70};
// Indexed by age group with the adults last. Each of the two sets of weights adds up to 1, so
// Weighted gives an average: a dose that is the same at all ages comes out unchanged.
constexpr std::array<double, kAges> kTapWaterWeights = {0.02, 0.05, 0.08, 0.09, 0.10, 0.66};

std::array<double, kOrganCount> Weighted(
    const std::array<std::array<double, kOrganCount>, kAges>& d,
    const std::array<double, kAges>& weights) {
  std::array<double, kOrganCount> sum{};
  for (int a = 0; a < kAges; ++a)
    for (int k = 0; k < kOrganCount; ++k) sum[k] += weights[a] * d[a][k];
  return sum;
}

// Writes 15 records whatever the values, zeros included. Pointers count on this fixed length: the
// block after this one starts 15 records later.
void AddRiskBlock(RecordFileBuilder& file, const RiskLayout& layout, const std::string& lead,
                  const RiskBlock& block) {
  for (std::size_t s = 0; s < kCancerSites.size(); ++s) {
    auto& r = file.Add().Set(0, lead).Set(layout.site.offset, kCancerSites[s]);
    Put(r, layout.mortality,
        FormattedNumber("%.2E", block.mortality[s] < kSmallest ? 0.0 : block.mortality[s]));
    Put(r, layout.morbidity,
        FormattedNumber("%.2E", block.morbidity[s] < kSmallest ? 0.0 : block.morbidity[s]));
  }
}

// ---- External exposure ----

// The external tables' columns in file order (the report prints them in its own order: adrenals
// first, effective dose and skin dose last).
constexpr std::array<std::string_view, 27> kExternalColumns = [] {
  // Taken from the external module's own table, so the names cannot drift from it. An index beyond
  // that table would stop the build, because this is evaluated as a constant.
  std::array<std::string_view, 27> names{};
  for (std::size_t k = 0; k < names.size(); ++k) names[k] = external::kExternalTableColumns[k].name;
  return names;
}();

// Depth of each column's organ below the body surface, cm (the remainder, gonads, effective
// dose and skin dose are formed from the others).
constexpr std::array<double, 27> kDepthCm = {8, 9, 2, 4, 1, 5, 0, 8, 6, 8, 7, 1.5, 8, 7,
                                             0, 5, 3, 9, 5, 0, 6, 1, 7, 8, 6, 0,   0};

std::size_t ExternalColumn(std::string_view name) {
  const auto it = std::find(kExternalColumns.begin(), kExternalColumns.end(), name);
  if (it == kExternalColumns.end())
    throw std::logic_error("no external column " + std::string(name));
  return static_cast<std::size_t>(it - kExternalColumns.begin());
}

// The illustrative external doses that the sample's external risk coefficients are made from
// (the external tables themselves are computed from the emissions: external_tables.h).
struct ExternalTables {
  // Tables 0 to 6 are air, water, ground surface, soil to 1, 5 and 15 cm, and soil of infinite
  // depth. The risk blocks use 0, 2 and 6.
  std::array<std::array<double, 27>, 7> value{};  // [table][file column]
};

// Photon dose per MeV emitted, Sv per (Bq s/m3), (Bq s/m2) or (Bq s/m3) of soil, at the
// body surface.
constexpr double kAirPerMeV = 7.0e-14;
constexpr double kWaterPerMeV = kAirPerMeV * 1.1e-3;
constexpr double kGroundPerMeV = 1.5e-15;

// Makes a dose at the body surface for each table, weakens it exponentially with the depth of each
// organ, and then forms the combined columns from the organs. A nuclide without photons gets zero
// for all organs and keeps only the electron part of the skin dose.
ExternalTables ExternalOf(const SampleNuclide& n) {
  const Emissions e = EmissionsOf(*n.decay);
  ExternalTables t;
  // All the photon energy per decay, as photons of the effective energy (EmissionsOf says how
  // it is found): the decay data hold no single lines.
  if (e.photon > 0) {
    // The effective energy is a divisor below, so it is used only when photons are emitted.
    const double energy = e.photon_effective_mev;
    const double mev = e.photon;
    // At 0.1 MeV this is 0.2 per cm, at 0.4 MeV 0.1 per cm. An organ 8 cm deep then gets
    // exp(-1.6), about 20%, or exp(-0.8), about 45%, of the surface dose.
    const double mu = 0.2 * std::sqrt(0.1 / energy);       // attenuation in tissue, per cm
    const double relax = 0.03 + 0.06 * std::sqrt(energy);  // soil relaxation length, m
    // A soil layer gives the share 1 - exp(-depth / relax) of the infinite soil's dose. At 1 MeV
    // relax is 0.09 m, so the layers of 1, 5 and 15 cm give about 11%, 43% and 81%. The order is
    // that of the tables, with infinite soil last.
    const std::array<double, 7> surface = {
        kAirPerMeV * mev,
        kWaterPerMeV * mev,
        kGroundPerMeV * mev,
        kGroundPerMeV * mev * relax * (1 - std::exp(-0.01 / relax)),
        kGroundPerMeV * mev * relax * (1 - std::exp(-0.05 / relax)),
        kGroundPerMeV * mev * relax * (1 - std::exp(-0.15 / relax)),
        kGroundPerMeV * mev * relax,
    };
    for (int table = 0; table < 7; ++table) {
      for (int c = 0; c < 27; ++c) {
        // A depth of 0 leaves the surface value as it is. What this puts into REMAINDER, GONADS, E
        // and SKIN|DOSE is overwritten in the loop below.
        t.value[table][c] += surface[table] * std::exp(-kDepthCm[c] * mu);
      }
    }
  }
  // Electrons count towards the skin dose alone, and from the 5 cm soil layer on they add nothing.
  const std::array<double, 7> beta_skin = {1.5e-14, 1.5e-17, 2e-16, 1e-18, 0, 0, 0};
  for (int table = 0; table < 7; ++table) {
    auto& v = t.value[table];
    const auto col = ExternalColumn;
    // The remainder is the plain mean of nine organs. It and the gonads must be set before E,
    // which reads both.
    v[col("REMAINDER")] = (v[col("ADRENALS")] + v[col("BRAIN")] + v[col("SI|WALL")] +
                           v[col("KIDNEYS")] + v[col("MUSCLE")] + v[col("PANCREAS")] +
                           v[col("SPLEEN")] + v[col("THYMUS")] + v[col("UTERUS")]) /
                          9;
    v[col("GONADS")] = std::max(v[col("OVARIES")], v[col("TESTES")]);
    const double colon = 0.568 * v[col("ULI|WALL")] + 0.432 * v[col("LLI|WALL")];
    // With colon, the weights are 0.20, four times 0.12, six times 0.05 and twice 0.01, which add
    // up to 1. A uniform dose therefore gives an E equal to that dose; the two colon parts, 0.568
    // and 0.432, add up to 1 as well.
    v[col("E")] = 0.20 * v[col("GONADS")] +
                  0.12 * (v[col("R|MARROW")] + colon + v[col("LUNGS")] + v[col("ST|WALL")]) +
                  0.05 * (v[col("BLADDER")] + v[col("BREAST")] + v[col("LIVER")] +
                          v[col("ESOPHAGUS")] + v[col("THYROID")] + v[col("REMAINDER")]) +
                  0.01 * (v[col("SKIN")] + v[col("BONE|SURF")]);
    v[col("SKIN|DOSE")] = v[col("SKIN")] + beta_skin[table] * e.electron;
  }
  return t;
}

// External risk per unit integrated concentration from the organ doses of a table.
RiskBlock ExternalRisk(const std::array<double, 27>& v, double per_unit) {
  // `per_unit` changes the concentration unit. At 1600 kg/m3, 1 Bq/kg is 1600 Bq/m3, so the risk
  // per Bq s/kg is 1600 times the risk per Bq s/m3.
  return RiskFrom(
      [&](const SiteRisk& r) { return v[ExternalColumn(r.external_column)] * per_unit; });
}

// ---- Deposition of the 1 um AMAD default aerosol (for the inhalation risk) ----

std::array<std::array<double, kRegions>, kAges> OneMicronDeposition() {
  std::array<std::array<double, kRegions>, kAges> dep{};
  for (int a = 0; a < kAges; ++a) {
    // The result depends on age and region but not on the nuclide, so one calculation serves the
    // whole run. The regions must come in the order RegionDoses numbers them, since the two are
    // multiplied index by index.
    const auto& group = deposition_model::ReferenceAgeGroup(a);
    const auto c = deposition_model::DefaultAerosolDeposit(*group.subject, group.budget, 1.0,
                                                           deposition_model::Particle{});
    for (int r = 0; r < kRegions; ++r) dep[a][r] = c.sources[static_cast<std::size_t>(r)];
  }
  return dep;
}

// Types 0, 1 and 2 are F, M and S. An f1 of 0.3 becomes 0.3, 0.1 and 0.01, while 0.002 is below
// both caps and stays the same for all three.
double TypeF1(double f1, int type) {
  return type == 0 ? f1 : std::min(f1, type == 1 ? 0.1 : 0.01);
}

struct Builders {
  RecordFileBuilder index{kIndexFile.record_length}, decay{kDecayFile.record_length},
      ing_hdb{kIngestionHdbFile.record_length}, ing_int{kIngestionIntFile.record_length},
      ext_risk{kExternalRiskFile.record_length}, ing_risk{kIngestionRiskFile.record_length},
      inh_risk{kInhalationRiskFile.record_length}, vap_hdb{kVaporHdbFile.record_length},
      vap_int{kVaporIntFile.record_length};
  // Empty until WriteHeaders adds one builder per exposure table and per region. Their positions
  // are the table number less 1 and the place in kRegionCodes, which the rest of the code uses as
  // indices.
  std::vector<RecordFileBuilder> external, region_hdb, region_int;
};

// The title of record 1: as much as the line holds.
void Title(RecordFileBuilder& file, std::string_view name, const std::string& what) {
  file.Add().Set(0, IllustrativeTitle(std::string(name), what, file.RecordLength() - 2));
}

// Must run once, on fresh builders, before any nuclide is written, because the pointers count the
// header records too. A header record added or dropped here shifts the pointers along with the
// rows.
void WriteHeaders(Builders& b, int nuclide_count) {
  auto& header = b.index.Add();
  Put(header, kIndexHeaderLayout.first_record, "2");
  // Record 1 is the header itself, so the nuclides take records 2 to count + 1: three nuclides
  // give 2 and 4.
  Put(header, kIndexHeaderLayout.last_record, std::to_string(nuclide_count + 1));
  // After the two header fields, two blanks and what the file is.
  header.Set(kIndexHeaderLayout.last_record.offset + kIndexHeaderLayout.last_record.width + 2,
             "RADIKON.NDX  nuclide index of the RADIKON sample data set");
  b.decay.Add().Set(0, std::string(kDecayFile.name) + "  " + std::string(kDecayFileSource));
  Title(b.ing_hdb, kIngestionHdbFile.name, "ingestion committed equivalent dose per Bq (Sv/Bq)");
  Title(b.ing_int, kIngestionIntFile.name, "ingestion 30-day absorbed dose per Bq (Gy/Bq)");
  Title(b.ext_risk, kExternalRiskFile.name, "external cancer risk coefficients");
  Title(b.ing_risk, kIngestionRiskFile.name, "ingestion cancer risk coefficients");
  Title(b.inh_risk, kInhalationRiskFile.name, "inhalation cancer risk coefficients");
  Title(b.vap_hdb, kVaporHdbFile.name, "vapour committed equivalent dose per Bq (Sv/Bq)");
  Title(b.vap_int, kVaporIntFile.name, "vapour 30-day absorbed dose per Bq (Gy/Bq)");
  static const std::array<std::string_view, 7> kExposure = {
      "air submersion, per Bq s/m3",        "water immersion, per Bq s/m3",
      "ground surface, per Bq s/m2",        "soil to 1 cm depth, per Bq s/m3",
      "soil to 5 cm depth, per Bq s/m3",    "soil to 15 cm depth, per Bq s/m3",
      "soil of infinite depth, per Bq s/m3"};
  for (int t = 1; t <= kExternalTableCount; ++t) {
    // The reference is good only within this turn of the loop, since the next emplace_back may
    // move the builders. The three records added here put the first nuclide's row at record 4.
    auto& table = b.external.emplace_back(kExternalRecordLength);
    table.Add().Set(0, kComputedExternalTitle);
    table.Add().Set(0, ExternalTableFile(t) + "  external dose, " +
                           std::string(kExposure[static_cast<std::size_t>(t - 1)]) +
                           " (Sv): nuclide, then the equivalent dose of 23 organs, gonads, "
                           "remainder, effective dose equivalent, skin dose");
    auto& names = table.Add();
    for (std::size_t k = 0; k < kExternalColumns.size(); ++k) {
      // ValueField counts the value columns from 1, kExternalColumns from 0.
      names.Set(kExternalLayout.ValueField(static_cast<int>(k) + 1).offset, kExternalColumns[k]);
    }
  }
  // Title and names make two records, so data rows begin at record 3 in these files. The risk
  // files have a title only and begin at 2.
  NameRecord(b.ing_hdb.Add(), kIngestionHdbLayout, Labels(CommittedColumns()));
  NameRecord(b.ing_int.Add(), kIngestionIntLayout, Labels(ThirtyDayColumns()));
  NameRecord(b.vap_hdb.Add(), kVaporHdbLayout, Labels(CommittedColumns()));
  NameRecord(b.vap_int.Add(), kVaporIntLayout, Labels(ThirtyDayColumns()));
  for (const std::string_view code : kRegionCodes) {
    const std::string region(code);
    // Both vectors grow in the order of kRegionCodes, and each region file gets the same two
    // header records, which lets one pointer fit them all.
    auto& hdb = b.region_hdb.emplace_back(kRegionHdbLayout.record_length);
    auto& acute = b.region_int.emplace_back(kRegionIntLayout.record_length);
    Title(hdb, RegionFile(code, DoseKind::kCommitted),
          "committed equivalent dose per Bq deposited in " + region + " (Sv/Bq)");
    Title(acute, RegionFile(code, DoseKind::kAcute),
          "30-day absorbed dose per Bq deposited in " + region + " (Gy/Bq)");
    NameRecord(hdb.Add(), kRegionHdbLayout, RegionLabels());
    NameRecord(acute.Add(), kRegionIntLayout, RegionLabels());
  }
}

Field ValueField(const DoseFileLayout& layout, std::size_t k) {
  return {layout.values_offset + kValueWidth * k, kValueWidth};
}

// `columns` must be the list the file's name record was made from. `committed` must be true for a
// list with remainder and effective dose, which would otherwise be written as 0.
void PutValues(Record& record, const DoseFileLayout& layout, const std::vector<int>& columns,
               const std::array<double, kOrganCount>& doses, int age, bool committed) {
  for (std::size_t k = 0; k < columns.size(); ++k) {
    Put(record, ValueField(layout, k), Value(ColumnValue(columns[k], doses, age, committed)));
  }
}

// Region files hold the organs in the plain order of OrganLabels(), matching the names from
// RegionLabels(), without the oesophagus, remainder or effective dose.
void PutOrgans(Record& record, const DoseFileLayout& layout,
               const std::array<double, kOrganCount>& doses) {
  for (std::size_t k = 0; k < doses.size(); ++k)
    Put(record, ValueField(layout, k), Value(doses[k]));
}

// The first fields of a dose row: the nuclide's name where the layout has one, the set and age
// ("F1") where it has them, and the f1 label.
Record& DoseRowStart(RecordFileBuilder& file, const DoseFileLayout& layout, const std::string& name,
                     const std::string& set_label, const std::string& f1_label) {
  // Returns the new row for its values. Callers fill it before they add another row to the same
  // file, so the reference is not used past a later Add.
  auto& row = file.Add().Set(0, name);
  if (layout.set_label_offset != kNoField) row.Set(layout.set_label_offset, set_label);
  return row.Set(layout.label_offset, f1_label);
}

// The LET fields of a 30-day row: the count of rows of this age (1, or 2 with the high-LET row
// that follows), "L"; a high-LET row: 0, "H".
void PutLet(Record& row, const DoseFileLayout& layout, int count, const char* code) {
  Put(row, {layout.let_count_offset, layout.let_count_width}, std::to_string(count));
  row.Set(layout.let_code_offset, code);
}

}  // namespace

// The notice follows the file name directly so that it survives the cut when a long description
// does not fit in `width`; what is lost is the end of the description.
std::string IllustrativeTitle(const std::string& file, const std::string& what, std::size_t width) {
  std::string text =
      file + "  ILLUSTRATIVE VALUES, NOT REFERENCE DATA - RADIKON sample data set: " + what + ".";
  if (text.size() > width) text.resize(width);
  return text;
}

std::map<std::string, std::string> CoefficientFiles() {
  const auto& nuclides = SampleNuclides();
  Builders b;
  WriteHeaders(b, static_cast<int>(nuclides.size()));
  const auto committed_columns = CommittedColumns();
  const auto acute_columns = ThirtyDayColumns();
  const auto one_micron = OneMicronDeposition();

  for (const SampleNuclide& n : nuclides) {
    const std::string name = PadNuclideName(n.name);
    const NuclideRecordLayout& f = kNuclideRecordLayout;
    auto& rec = b.index.Add();
    rec.Set(f.name.offset, name).Set(f.info.offset, n.decay->half_life.Stated());
    const auto put = [&rec](Field field, long value) { Put(rec, field, std::to_string(value)); };

    // Read before the lines are added, so it names the first of them. The emission lines follow
    // the decay summary without a gap, and one pointer and one count cover both.
    const int decay_rec = b.decay.Count() + 1;
    std::vector<std::string> lines = DecaySummaryLines(*n.decay);
    for (std::string& line : EmissionSummaryLines(FindEmissions(Icrp107Emissions(), n.name))) {
      lines.push_back(std::move(line));
    }
    // DecayLineCount has three digits.
    if (lines.size() > 999)
      throw std::logic_error("the decay summary of " + n.name + " is too long");
    for (const auto& line : lines) b.decay.Add().Set(0, line);
    // Every nuclide has the external tables computed from its emissions.
    const int ext_rec = b.external[0].Count() + 1;
    // Each nuclide adds exactly one row to each table, decay-only ones included, so the count of
    // table 0 holds for all seven. The first nuclide is at record 4, the next at 5, and so on.
    const ExternalTableValues computed = ComputedExternalTables(n.name);
    for (std::size_t t = 0; t < kExternalTableCount; ++t) {
      auto& r = b.external[t].Add().Set(kExternalLayout.name.offset, name);
      for (int k = 1; k <= kExternalLayout.columns; ++k) {
        Put(r, kExternalLayout.ValueField(k), Value(computed[t][static_cast<std::size_t>(k - 1)]));
      }
    }
    put(f.ext_dose_rec, ext_rec);
    // These nuclides add no rows to the risk, intake or vapour files. Leaving the loop early also
    // keeps the code below from asking for their chemistry.
    if (n.decay_only) {
      // Every other pointer and count 0: no data of those kinds.
      for (const Field field :
           {f.ext_risk_rec, f.ing_dose_rec, f.ing_risk_rec, f.ing_acute_rec, f.ing_f1_count,
            f.inh_dose_rec, f.inh_risk_rec, f.inh_acute_rec, f.inh_set_count, f.vap_dose_rec,
            f.vap_risk_rec, f.vap_acute_rec, f.vap_form_count}) {
        put(field, 0);
      }
      put(f.decay_rec, decay_rec);
      put(f.decay_line_count, static_cast<long>(lines.size()));
      rec.Set(f.chain_flag.offset, HeadsChain(*n.decay) ? " Y" : " N");
      continue;
    }

    const ExternalTables ext = ExternalOf(n);
    // One pointer covers three blocks of 15 records in a fixed order: air submersion at the
    // pointer, ground surface 15 records on, ground volume 30 on.
    const int ext_risk_rec = b.ext_risk.Count() + 1;
    AddRiskBlock(b.ext_risk, kExternalRiskLayout, name + "  air submersion",
                 ExternalRisk(ext.value[0], 1.0));
    AddRiskBlock(b.ext_risk, kExternalRiskLayout, name + "  ground surface",
                 ExternalRisk(ext.value[2], 1.0));
    // Per kg of soil: a soil density of 1600 kg/m3.
    AddRiskBlock(b.ext_risk, kExternalRiskLayout, name + "  ground volume",
                 ExternalRisk(ext.value[6], 1600.0));

    // 0 means no data. It cannot be mistaken for a position, as record numbers start at 1.
    // External-only nuclides keep these zeros.
    int ing_dose_rec = 0, ing_acute_rec = 0, ing_risk_rec = 0;
    int inh_dose_rec = 0, inh_acute_rec = 0, inh_risk_rec = 0;
    int vap_dose_rec = 0, vap_acute_rec = 0, vap_risk_rec = 0;
    if (!n.ExternalOnly()) {
      // The chemistry is dereferenced only inside this branch, so external-only nuclides need
      // none.
      const auto& chem = *n.chemistry;
      const int let = n.high_let ? 2 : 1;

      // Ingestion: one set of six age rows per f1 value.
      ing_dose_rec = b.ing_hdb.Count() + 1;
      ing_acute_rec = b.ing_int.Count() + 1;
      ing_risk_rec = b.ing_risk.Count() + 1;
      // One form makes six committed rows, six 30-day rows (twelve with high LET) and 30 risk
      // records. The three forms of Pu thus take 18 committed rows and 90 risk records.
      for (const IngestedForm& form : chem.ingested) {
        std::array<std::array<double, kOrganCount>, kAges> committed{};
        for (int a = 0; a < kAges; ++a) {
          // The rows carry the f1 of their own age, while the risk labels below carry the form's
          // adult value.
          const double f1 = AgeF1(form.f1, a);
          const OrganDoses d = IngestionDoses(n, f1, a);
          committed[a] = d.committed;
          auto& row = DoseRowStart(b.ing_hdb, kIngestionHdbLayout, name, "", F1Text(f1));
          PutValues(row, kIngestionHdbLayout, committed_columns, d.committed, a, true);
          auto& low = DoseRowStart(b.ing_int, kIngestionIntLayout, name, "", F1Text(f1));
          // Without high-LET doses the row has count 1 and a blank code. With them, the low row
          // has 2 and "L" and the high row right after it has 0 and "H".
          PutLet(low, kIngestionIntLayout, let, let == 2 ? "L" : " ");
          PutValues(low, kIngestionIntLayout, acute_columns, d.acute_low, a, false);
          if (let == 2) {
            auto& high = DoseRowStart(b.ing_int, kIngestionIntLayout, name, "", F1Text(f1));
            PutLet(high, kIngestionIntLayout, 0, "H");
            PutValues(high, kIngestionIntLayout, acute_columns, d.acute_high, a, false);
          }
        }
        // Needs the committed doses of all six ages, so it follows the age loop. Tap water comes
        // before diet for each form, and a reader stepping by blocks depends on that order.
        RiskBlock tap = RiskOf(Weighted(committed, kTapWaterWeights));
        RiskBlock diet = RiskOf(Weighted(committed, kDietWeights));
        AddRiskBlock(b.ing_risk, kIngestionRiskLayout,
                     name + " f1 " + F1Text(form.f1) + " tap water", tap);
        AddRiskBlock(b.ing_risk, kIngestionRiskLayout, name + " f1 " + F1Text(form.f1) + " diet",
                     diet);
      }

      // Inhalation: the nine region files, three sets (F, M, S) per chemical form.
      inh_dose_rec = b.region_hdb[0].Count() + 1;
      inh_acute_rec = b.region_int[0].Count() + 1;
      // Indexed by type, age and organ. It starts at zero because the region loop adds up its
      // parts.
      std::array<std::array<std::array<double, kOrganCount>, kAges>, 3> risk_dose{};
      for (std::size_t form = 0; form < chem.inhaled.size(); ++form) {
        for (int type = 0; type < 3; ++type) {
          const std::string set = std::string(1, "FMS"[type]);
          for (int a = 0; a < kAges; ++a) {
            const double f1 = AgeF1(TypeF1(chem.inhaled[form].f1, type), a);
            // With the regions innermost, the row for a given form, type and age has the same
            // position in each region file, so the pointers taken from region 0 hold for the
            // others. Two inhaled forms make 36 committed rows per region file.
            for (int r = 0; r < kRegions; ++r) {
              const OrganDoses d = RegionDoses(n, r, type, f1, a);
              // The risk file has one block per type, not per form, so the first form stands for
              // the element.
              if (form == 0) {
                // Doses are per Bq deposited in a region; weighting them by the deposition and
                // adding over the regions gives the dose per Bq inhaled. With 0.1 deposited and
                // 2e-8 Sv/Bq, a region adds 2e-9.
                for (int k = 0; k < kOrganCount; ++k)
                  risk_dose[type][a][k] += one_micron[a][r] * d.committed[k];
              }
              // Ages are numbered from 1 in the files, so type S at the third age is "S3".
              const std::string set_label = set + std::to_string(a + 1);
              auto& row =
                  DoseRowStart(b.region_hdb[r], kRegionHdbLayout, name, set_label, F1Text(f1));
              PutOrgans(row, kRegionHdbLayout, d.committed);
              auto& low =
                  DoseRowStart(b.region_int[r], kRegionIntLayout, name, set_label, F1Text(f1));
              PutLet(low, kRegionIntLayout, let, let == 2 ? "L" : " ");
              PutOrgans(low, kRegionIntLayout, d.acute_low);
              if (let == 2) {
                auto& high =
                    DoseRowStart(b.region_int[r], kRegionIntLayout, name, set_label, F1Text(f1));
                PutLet(high, kRegionIntLayout, 0, "H");
                PutOrgans(high, kRegionIntLayout, d.acute_high);
              }
            }
          }
        }
      }
      inh_risk_rec = b.inh_risk.Count() + 1;
      for (int type = 0; type < 3; ++type) {
        AddRiskBlock(b.inh_risk, kInhalationRiskLayout,
                     name + " type " + std::string(1, "FMS"[type]),
                     RiskOf(Weighted(risk_dose[type], kDietWeights)));
      }

      // Vapours: six age rows per form in each vapour file, a risk block per form.
      if (!chem.vapors.empty()) {
        vap_dose_rec = b.vap_hdb.Count() + 1;
        vap_acute_rec = b.vap_int.Count() + 1;
        // Vapour risks go into the inhalation risk file, after the three type blocks of the same
        // nuclide, so this pointer is counted from inh_risk and not from a vapour file.
        vap_risk_rec = b.inh_risk.Count() + 1;
        for (const VaporForm& form : chem.vapors) {
          std::array<std::array<double, kOrganCount>, kAges> committed{};
          for (int a = 0; a < kAges; ++a) {
            const OrganDoses d = VaporDoses(n, form, a);
            committed[a] = d.committed;
            // Only a label: VaporDoses works from the vapour form and is not given this f1.
            const std::string f1 = F1Text(AgeF1(chem.ingested[0].f1, a));
            auto& row = DoseRowStart(b.vap_hdb, kVaporHdbLayout, name, "", f1);
            PutValues(row, kVaporHdbLayout, committed_columns, d.committed, a, true);
            auto& low = DoseRowStart(b.vap_int, kVaporIntLayout, name, "", f1);
            // Alpha and electron energy together: the vapour 30-day file has one row per age.
            std::array<double, kOrganCount> total{};
            for (int k = 0; k < kOrganCount; ++k) total[k] = d.acute_low[k] + d.acute_high[k];
            PutValues(low, kVaporIntLayout, acute_columns, total, a, false);
          }
          AddRiskBlock(b.inh_risk, kInhalationRiskLayout, name + " vapour",
                       RiskOf(Weighted(committed, kDietWeights)));
        }
      }
    }

    put(f.ext_risk_rec, ext_risk_rec);
    put(f.ing_dose_rec, ing_dose_rec);
    put(f.ing_risk_rec, ing_risk_rec);
    put(f.ing_acute_rec, ing_acute_rec);
    // The three counts come from the nuclide and not from the loops above, so they have to agree
    // with the sets written there: one per ingested form, three per inhaled form and one per
    // vapour.
    put(f.ing_f1_count, n.F1Count());
    put(f.inh_dose_rec, inh_dose_rec);
    put(f.inh_risk_rec, inh_risk_rec);
    put(f.inh_acute_rec, inh_acute_rec);
    put(f.inh_set_count, n.InhalationSets());
    put(f.vap_dose_rec, vap_dose_rec);
    put(f.vap_risk_rec, vap_risk_rec);
    put(f.vap_acute_rec, vap_acute_rec);
    put(f.vap_form_count, n.VaporForms());
    put(f.decay_rec, decay_rec);
    put(f.decay_line_count, static_cast<long>(lines.size()));
    rec.Set(f.chain_flag.offset, HeadsChain(*n.decay) ? " Y" : " N");
  }

  std::map<std::string, std::string> files;
  // Files are keyed by name, so a second file under the same name would replace the first.
  const auto put_file = [&files](std::string_view name, const RecordFileBuilder& file) {
    files[std::string(name)] = file.Bytes();
  };
  put_file(kIndexFile.name, b.index);
  put_file(kDecayFile.name, b.decay);
  put_file(kIngestionHdbFile.name, b.ing_hdb);
  put_file(kIngestionIntFile.name, b.ing_int);
  put_file(kExternalRiskFile.name, b.ext_risk);
  put_file(kIngestionRiskFile.name, b.ing_risk);
  put_file(kInhalationRiskFile.name, b.inh_risk);
  put_file(kVaporHdbFile.name, b.vap_hdb);
  put_file(kVaporIntFile.name, b.vap_int);
  // Tables are numbered from 1 and builders from 0, in the order WriteHeaders created them.
  for (int t = 1; t <= kExternalTableCount; ++t) {
    put_file(ExternalTableFile(t), b.external[static_cast<std::size_t>(t - 1)]);
  }
  // Must go through kRegionCodes in the same order as WriteHeaders, or a region's rows would be
  // stored under another region's file name.
  for (std::size_t r = 0; r < kRegionCount; ++r) {
    put_file(RegionFile(kRegionCodes[r], DoseKind::kCommitted), b.region_hdb[r]);
    put_file(RegionFile(kRegionCodes[r], DoseKind::kAcute), b.region_int[r]);
  }
  return files;
}

}  // namespace radikon::sample
