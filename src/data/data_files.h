#pragma once

// What each file of a data root is: its name in DATA/, its record length (the line with its
// CR LF), and where its fields lie. The readers of the reports, Filguard and the sample
// generator take these facts from here and nowhere else.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace radikon {

inline constexpr std::string_view kDataFolder = "DATA";
inline constexpr std::string_view kInputFolder = "Input";
inline constexpr std::string_view kOutputFolder = "OutPut";

// A text field of a fixed-length record, from `offset` (0-based) for `width` characters.
struct Field {
  std::size_t offset = 0;
  std::size_t width = 0;
};

// A file of fixed-length records in DATA/.
struct RecordFileSpec {
  std::string_view name;
  std::size_t record_length = 0;
};

// ---------------------------------------------------------------------------------------------
// RADIKON.NDX: record 1 is the header, then one record per nuclide in name order.

inline constexpr RecordFileSpec kIndexFile{.name = "RADIKON.NDX", .record_length = 102};

struct IndexHeaderLayout {
  Field first_record, last_record;
};
inline constexpr IndexHeaderLayout kIndexHeaderLayout{.first_record = {0, 4},
                                                      .last_record = {4, 4}};

struct NuclideRecordLayout {
  Field name, info, ext_dose_rec, ext_risk_rec, ing_dose_rec, ing_risk_rec, ing_acute_rec,
      ing_f1_count, inh_dose_rec, inh_risk_rec, inh_acute_rec, inh_set_count, vap_dose_rec,
      vap_risk_rec, vap_acute_rec, vap_form_count, decay_rec, decay_line_count, chain_flag;
};
inline constexpr NuclideRecordLayout kNuclideRecordLayout{
    .name = {0, 7},
    .info = {7, 11},
    .ext_dose_rec = {18, 5},
    .ext_risk_rec = {23, 6},
    .ing_dose_rec = {29, 6},
    .ing_risk_rec = {35, 6},
    .ing_acute_rec = {41, 6},
    .ing_f1_count = {47, 2},
    .inh_dose_rec = {49, 6},
    .inh_risk_rec = {55, 6},
    .inh_acute_rec = {61, 6},
    .inh_set_count = {67, 2},
    .vap_dose_rec = {69, 6},
    .vap_risk_rec = {75, 6},
    .vap_acute_rec = {81, 6},
    .vap_form_count = {87, 2},
    .decay_rec = {89, 6},
    .decay_line_count = {95, 3},
    .chain_flag = {98, 2},
};
inline constexpr std::size_t kNuclideNameWidth = kNuclideRecordLayout.name.width;

// ---------------------------------------------------------------------------------------------
// I107SUM.DEC: the decay summary lines of every nuclide, one line a record.

inline constexpr RecordFileSpec kDecayFile{.name = "I107SUM.DEC", .record_length = 96};

// ---------------------------------------------------------------------------------------------
// FGR12III1.DAT .. FGR12III7.DAT: external dose coefficients, one table per exposure mode (air
// submersion, water immersion, ground surface, soil to 1 cm, 5 cm, 15 cm and infinite depth).

inline constexpr int kExternalTableCount = 7;
inline constexpr std::size_t kExternalRecordLength = 252;
// "FGR12III<t>.DAT", t = 1..7.
std::string ExternalTableFile(int t);

struct ExternalLayout {
  Field name;
  int columns = 0;
  std::size_t first_value = 0;  // column k (from 1) at first_value + value_width (k - 1)
  std::size_t value_width = 0;
  int names_record = 0;  // the record of the first table that names the columns
  Field ValueField(int k) const {
    return {first_value + value_width * static_cast<std::size_t>(k - 1), value_width};
  }
};
inline constexpr ExternalLayout kExternalLayout{
    .name = {0, 7}, .columns = 27, .first_value = 7, .value_width = 9, .names_record = 3};

// ---------------------------------------------------------------------------------------------
// RK_Ext.RSK, RK_ING.RSK, RK_INH.RSK: cancer risk coefficients, 15 site records per block.

inline constexpr RecordFileSpec kExternalRiskFile{.name = "RK_Ext.RSK", .record_length = 120};
inline constexpr RecordFileSpec kIngestionRiskFile{.name = "RK_ING.RSK", .record_length = 125};
inline constexpr RecordFileSpec kInhalationRiskFile{.name = "RK_INH.RSK", .record_length = 119};

inline constexpr int kCancerSites = 15;

struct RiskLayout {
  Field site, mortality, morbidity;
};
// The three risk files differ only in where the site name begins; mortality and morbidity
// follow it at 45 and 90 characters.
constexpr RiskLayout RiskLayoutAt(std::size_t site_offset) {
  return {.site = {site_offset, 9},
          .mortality = {site_offset + 45, 9},
          .morbidity = {site_offset + 90, 9}};
}
inline constexpr RiskLayout kExternalRiskLayout = RiskLayoutAt(19);
inline constexpr RiskLayout kIngestionRiskLayout = RiskLayoutAt(24);
inline constexpr RiskLayout kInhalationRiskLayout = RiskLayoutAt(18);

// ---------------------------------------------------------------------------------------------
// Dose-coefficient files: RK_ING.HDB/.INT (ingestion), the nine region files <code>.HDB/.INT
// (inhalation, per deposited Bq), RK_VAPOR.HDB/.INT (vapours). .HDB: committed doses; .INT:
// 30-day doses with optional high-LET rows. Record 1 is a title, record 2 the column names.

inline constexpr int kAgeGroupCount = 6;
// The age groups as the files and the tables head their columns, youngest first.
inline constexpr std::array<std::string_view, kAgeGroupCount> kAgeGroupNames = {
    "Newborn", "1 y old", "5 y old", "10 y old", "15 y old", "Adult"};

// How the column names of record 2 are cleaned; each file family has its own habit, and the
// reports print the names as the stored files make them.
enum class NameCleanup {
  kTrimThenBars,          // RK_ING.HDB, region .INT
  kBarsThenTrim,          // RK_ING.INT
  kBarsOnly,              // region .HDB
  kNone,                  // RK_VAPOR.HDB
  kBarsThenLeadingSpaces  // RK_VAPOR.INT
};

inline constexpr std::size_t kNoField = static_cast<std::size_t>(-1);
inline constexpr std::size_t kValueWidth = 10;

// Field positions of one family of dose-coefficient files. Column names (record 2) and values
// share values_offset, kValueWidth characters each.
struct DoseFileLayout {
  std::size_t record_length = 0;
  int columns = 0;
  std::size_t values_offset = 0;
  std::size_t name_offset = kNoField;       // the 7-character nuclide name; kNoField: none
  std::size_t set_label_offset = kNoField;  // region and vapour files: set and age ("F1")
  std::size_t label_offset = 0;             // the f1 label
  std::size_t label_width = 0;
  std::size_t let_count_offset = kNoField;  // .INT files with LET rows only
  std::size_t let_count_width = 0;
  std::size_t let_code_offset = kNoField;
  std::size_t let_code_width = 0;
  NameCleanup cleanup = NameCleanup::kNone;
};

inline constexpr DoseFileLayout kIngestionHdbLayout{.record_length = 372,
                                                    .columns = 35,
                                                    .values_offset = 20,
                                                    .label_offset = 13,
                                                    .label_width = 7,
                                                    .cleanup = NameCleanup::kTrimThenBars};
inline constexpr DoseFileLayout kIngestionIntLayout{.record_length = 356,
                                                    .columns = 33,
                                                    .values_offset = 24,
                                                    .label_offset = 13,
                                                    .label_width = 7,
                                                    .let_count_offset = 20,
                                                    .let_count_width = 3,
                                                    .let_code_offset = 23,
                                                    .let_code_width = 1,
                                                    .cleanup = NameCleanup::kBarsThenTrim};
inline constexpr DoseFileLayout kRegionHdbLayout{.record_length = 354,
                                                 .columns = 33,
                                                 .values_offset = 22,
                                                 .name_offset = 0,
                                                 .set_label_offset = 8,
                                                 .label_offset = 14,
                                                 .label_width = 8,
                                                 .cleanup = NameCleanup::kBarsOnly};
inline constexpr DoseFileLayout kRegionIntLayout{.record_length = 358,
                                                 .columns = 33,
                                                 .values_offset = 26,
                                                 .name_offset = 0,
                                                 .set_label_offset = 8,
                                                 .label_offset = 14,
                                                 .label_width = 9,
                                                 .let_count_offset = 23,
                                                 .let_count_width = 1,
                                                 .let_code_offset = 24,
                                                 .let_code_width = 2,
                                                 .cleanup = NameCleanup::kTrimThenBars};
inline constexpr DoseFileLayout kVaporHdbLayout{.record_length = 374,
                                                .columns = 35,
                                                .values_offset = 22,
                                                .name_offset = 0,
                                                .label_offset = 14,
                                                .label_width = 8,
                                                .cleanup = NameCleanup::kNone};
inline constexpr DoseFileLayout kVaporIntLayout{.record_length = 354,
                                                .columns = 33,
                                                .values_offset = 22,
                                                .name_offset = 0,
                                                .label_offset = 9,
                                                .label_width = 8,
                                                .cleanup = NameCleanup::kBarsThenLeadingSpaces};

inline constexpr RecordFileSpec kIngestionHdbFile{"RK_ING.HDB", kIngestionHdbLayout.record_length};
inline constexpr RecordFileSpec kIngestionIntFile{"RK_ING.INT", kIngestionIntLayout.record_length};
inline constexpr RecordFileSpec kVaporHdbFile{"RK_VAPOR.HDB", kVaporHdbLayout.record_length};
inline constexpr RecordFileSpec kVaporIntFile{"RK_VAPOR.INT", kVaporIntLayout.record_length};

// The nine source regions of the respiratory tract, in the order of the deposition table's
// columns; each has the dose files <code>.HDB and <code>.INT.
inline constexpr int kRegionCount = 9;
inline constexpr std::array<std::string_view, kRegionCount> kRegionCodes = {
    "AI", "BBE-GEL", "BBE-SOL", "BBE-SEQ", "BBI-GEL", "BBI-SOL", "BBI-SEQ", "ET1", "ET2"};
enum class DoseKind {
  kCommitted,  // the .HDB files: committed equivalent dose (Sv/Bq)
  kAcute       // the .INT files: 30-day absorbed dose (Gy/Bq)
};
// "<code>.HDB" (committed) or "<code>.INT" (30-day).
std::string RegionFile(std::string_view code, DoseKind kind);

// ---------------------------------------------------------------------------------------------
// Deposition tables and descriptive texts.

// RADIKON.DEP: deposition fractions over a grid of aerodynamic diameters.
inline constexpr RecordFileSpec kDepositionFile{.name = "RADIKON.DEP", .record_length = 510};
// ICRP66.TXT: the ICRP 66 default aerosols, a text file read by lines.
inline constexpr std::string_view kIcrp66File = "ICRP66.TXT";
// The texts that describe the chemical forms of every element.
inline constexpr std::string_view kIngestionDescriptionsFile = "Ingest.TXT";
inline constexpr std::string_view kInhalationDescriptionsFile = "Inhale.TXT";
inline constexpr std::string_view kVaporDescriptionsFile = "Vapors.TXT";

}  // namespace radikon
