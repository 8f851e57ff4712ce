#pragma once

// The words of the data model: routes, age groups, measures, exposure modes and absorption
// types, each an enum with one table of names. Strings appear only at the edges (files, command
// lines, CSV and JSON); inside the program these enums are what a value is about.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "data/data_files.h"

namespace radikon {

enum class Route { kIngestion, kInhalation, kExternal };

// The six age groups of the coefficient tables, in the order of their columns.
enum class AgeGroup { kNewborn, k1Year, k5Years, k10Years, k15Years, kAdult };

// The names users type for the age groups besides the shown names of the tables
// (kAgeGroupNames), in the same order.
inline constexpr std::array<std::string_view, kAgeGroupCount> kAgeGroupAliases = {
    "infant", "1y", "5y", "10y", "15y", "adult"};

constexpr std::size_t IndexOf(AgeGroup age) {
  return static_cast<std::size_t>(age);
}
constexpr AgeGroup AgeGroupAt(std::size_t index) {
  return static_cast<AgeGroup>(index);
}
constexpr std::string_view ShownName(AgeGroup age) {
  return kAgeGroupNames[IndexOf(age)];
}
// The age group a user names by its shown name or its alias, in any letter case.
std::optional<AgeGroup> AgeGroupFromName(std::string_view name);
// "\"Newborn\" (infant), \"1 y old\" (1y), ...", for messages.
std::string AgeGroupNameList();

// What a dose coefficient or a dose is of: an organ or tissue as the data name it, the
// remainder tissues together, or the whole body as the effective dose weighs it.
enum class QuantityKind { kOrgan, kRemainder, kEffective };

struct Quantity {
  QuantityKind kind = QuantityKind::kOrgan;
  std::string organ;  // organs only: the label as the data name it, trimmed

  bool IsEffective() const { return kind == QuantityKind::kEffective; }
  bool operator==(const Quantity&) const = default;
};

// How the rows of the two quantities that are no organ are named in every output.
inline constexpr std::string_view kEffectiveName = "EFFECTIVE";
inline constexpr std::string_view kRemainderName = "REMAINDER";

// The quantity a column or row label stands for. An effective-dose label ("E", "Effective",
// "EFFECTIVE", any case, blanks around it) is the effective dose, so that the rows and
// coefficients of every table can be picked the same way; every other label (organs, regions,
// sites as the files name them) is an organ of that name, trimmed. This is the one place that
// tells the effective-dose rows of the files from the others.
Quantity QuantityOfLabel(std::string_view label);
// "EFFECTIVE", "REMAINDER" or the organ's name.
std::string_view NameOf(const Quantity& quantity);
// NameOf(QuantityOfLabel(label)).
std::string QuantityName(std::string_view label);

// The organs and tissues the effective dose weighs, as the dose files label their columns.
enum class Tissue {
  kStomachWall,
  kLung,
  kRedMarrow,
  kUpperLargeIntestineWall,
  kLowerLargeIntestineWall,
  kBladderWall,
  kLiver,
  kThyroid,
  kBreasts,
  kThymus,
  kBoneSurface,
  kSkin,
  kOvaries,
  kTestes,
  kAdrenals,
  kSmallIntestineWall,
  kKidneys,
  kPancreas,
  kSpleen,
  kUterus,
  kBrain,
  kMuscle,
  kExtrathoracic,
};
inline constexpr std::size_t kTissueCount = 23;

struct TissueLabel {
  Tissue tissue;
  std::string_view label;  // as the files label the column, in lower case
};
inline constexpr std::array<TissueLabel, kTissueCount> kTissueLabels = {{
    {Tissue::kStomachWall, "st_wall"},
    {Tissue::kLung, "lung"},
    {Tissue::kRedMarrow, "r_marrow"},
    {Tissue::kUpperLargeIntestineWall, "uli_wall"},
    {Tissue::kLowerLargeIntestineWall, "lli_wall"},
    {Tissue::kBladderWall, "ub_wall"},
    {Tissue::kLiver, "liver"},
    {Tissue::kThyroid, "thyroid"},
    {Tissue::kBreasts, "breasts"},
    {Tissue::kThymus, "thymus"},
    {Tissue::kBoneSurface, "bone_sur"},
    {Tissue::kSkin, "skin"},
    {Tissue::kOvaries, "ovaries"},
    {Tissue::kTestes, "testes"},
    {Tissue::kAdrenals, "adrenals"},
    {Tissue::kSmallIntestineWall, "si_wall"},
    {Tissue::kKidneys, "kidneys"},
    {Tissue::kPancreas, "pancreas"},
    {Tissue::kSpleen, "spleen"},
    {Tissue::kUterus, "uterus"},
    {Tissue::kBrain, "brain"},
    {Tissue::kMuscle, "muscle"},
    {Tissue::kExtrathoracic, "et_reg"},
}};
constexpr std::string_view LabelOf(Tissue tissue) {
  return kTissueLabels[static_cast<std::size_t>(tissue)].label;
}
// The tissue a column label names, compared trimmed and in any letter case ("LUNG", " lung ");
// nothing for a column the effective dose does not weigh.
std::optional<Tissue> TissueOfLabel(std::string_view label);

// What a number is.
enum class Measure {
  kEquivalentDose,
  kEffectiveDose,
  // The effective dose equivalent of ICRP 26 (other tissue weights than the effective dose of
  // ICRP 60): what the external tables' "E" column holds.
  kEffectiveDoseEquivalent,
  kAbsorbedDose,
  kMortalityRisk,
  kMorbidityRisk,
  kDepositionFraction,
  kDecayLine,
  kHalfLife,
  kDecayModes,
};
std::string_view MeasureName(Measure measure);  // "equivalent dose"

// The seven geometries of the external dose coefficients, in the order of their tables.
enum class ExposureMode {
  kAirSubmersion,
  kWaterImmersion,
  kGroundSurface,
  kSoil1cm,
  kSoil5cm,
  kSoil15cm,
  kSoilInfinite,
};
inline constexpr std::size_t kExposureModeCount = 7;

struct ExposureModeNames {
  ExposureMode mode;
  std::string_view name;  // as the values' rows name the table: "ground volume 15 cm"
  std::string_view unit;  // of its coefficients: "Sv per Bq s/m3"
};
inline constexpr std::array<ExposureModeNames, kExposureModeCount> kExposureModeTable = {{
    {ExposureMode::kAirSubmersion, "air submersion", "Sv per Bq s/m3"},
    {ExposureMode::kWaterImmersion, "water immersion", "Sv per Bq s/m3"},
    {ExposureMode::kGroundSurface, "ground surface", "Sv per Bq s/m2"},
    {ExposureMode::kSoil1cm, "ground volume 1 cm", "Sv per Bq s/m3"},
    {ExposureMode::kSoil5cm, "ground volume 5 cm", "Sv per Bq s/m3"},
    {ExposureMode::kSoil15cm, "ground volume 15 cm", "Sv per Bq s/m3"},
    {ExposureMode::kSoilInfinite, "ground volume infinite", "Sv per Bq s/m3"},
}};
constexpr const ExposureModeNames& NamesOf(ExposureMode mode) {
  return kExposureModeTable[static_cast<std::size_t>(mode)];
}

// Lung absorption types of inhaled particles.
enum class AbsorptionType { kF, kM, kS };
inline constexpr std::array<AbsorptionType, 3> kAbsorptionTypes = {
    AbsorptionType::kF, AbsorptionType::kM, AbsorptionType::kS};
constexpr char LetterOf(AbsorptionType type) {
  return "FMS"[static_cast<std::size_t>(type)];
}
// "F", "M" or "S" in either case.
std::optional<AbsorptionType> AbsorptionTypeFromLetter(std::string_view letter);
// The inhalation coefficient sets come as F, M, S per chemical form: set t has type t mod 3.
constexpr AbsorptionType TypeOfSet(std::size_t set) {
  return kAbsorptionTypes[set % 3];
}

}  // namespace radikon
