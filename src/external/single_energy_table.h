#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radikon::external {

// The single-energy photon dose coefficients of Federal Guidance Report No. 12 (EPA-402-R-93-081,
// 1993): for each source geometry, the equivalent dose rate of 25 organs and tissues of the adult
// per photon emitted per unit source, at 12 photon energies from 10 keV to 5 MeV.

inline constexpr std::size_t kEnergyCount = 12;
inline constexpr std::size_t kTissueCount = 25;

// The tissues in the order of every row of the table; the loader refuses a file that names
// others or orders them differently, so the index of a name here is its row everywhere.
inline constexpr std::array<std::string_view, kTissueCount> kTissueNames = {
    "R_Marrow", "Adrenals", "Bone_Sur", "Brain",    "Breasts", "GB_Wall", "Esophagus",
    "St_Wall",  "SI_Wall",  "ULI_Wall", "LLI_Wall", "Ht_Wall", "Kidneys", "Liver",
    "Lng_Tiss", "Ovaries",  "Pancreas", "Skin",     "Spleen",  "Testes",  "Thymus",
    "Thyroid",  "UB_Wall",  "Uterus",   "Muscle"};

// The row of a tissue name, or nullopt for a name not in the table.
std::optional<std::size_t> TissueIndex(std::string_view name);

// The source geometries: submersion in a semi-infinite cloud of air, immersion in water, a
// contaminated ground surface, and a uniform source in soil to 1, 5, 15 cm and infinite depth.
enum class Geometry { kAir, kWater, kSurface, kSoil1, kSoil5, kSoil15, kSoilInfinite };

inline constexpr std::array<Geometry, 7> kGeometries = {
    Geometry::kAir,   Geometry::kWater,  Geometry::kSurface,     Geometry::kSoil1,
    Geometry::kSoil5, Geometry::kSoil15, Geometry::kSoilInfinite};

// The geometry's key in the file: "air", "water", "surface", "soil1", "soil5", "soil15",
// "soilInf".
std::string_view GeometryKey(Geometry geometry);

// One value per tissue, in the order of kTissueNames.
using TissueValues = std::array<double, kTissueCount>;

// A geometry's coefficients: a row per tissue, a column per energy. Sv per (photon m^-3 s^-1)
// for the volume sources, per (photon m^-2 s^-1) for the surface.
using CoefficientMatrix = std::array<std::array<double, kEnergyCount>, kTissueCount>;

// The media of the sources: what beta particles slow down in, and which electron skin table a
// geometry reads. Air and water are their own; the ground surface and every soil depth give off
// their bremsstrahlung in soil; the electron skin dose has a table of its own for the surface.
enum class Medium { kAir, kWater, kSoil };
enum class SkinSource { kAir, kWater, kSoil, kSurface };

Medium MediumOf(Geometry geometry);
SkinSource SkinSourceOf(Geometry geometry);

// The skin dose of electrons of one energy emitted in the source, at the depth of the skin's
// basal layer: Sv per (electron m^-3 s^-1), or per (electron m^-2 s^-1) for the surface — the
// same unit as the photon coefficients. (At 1 MeV in air it is 6.66E-14, within a few per cent
// of half the dose rate in an infinite cloud, 1 MeV / 1.2 kg m^-3 = 1.34E-13 Gy: so it is per
// electron emitted per unit volume, not per unit fluence.) Below the first energy the electrons
// do not reach the basal layer.
struct ElectronSkinTable {
  std::vector<double> energies_mev;  // strictly increasing, positive
  std::vector<double> values;        // the same count, finite and at least 0
};

// Bremsstrahlung of an electron of kinetic energy T slowing down fully in the medium:
// k dN/dk = 0.01 T S(T, k/T), photons per electron with T and k in MeV; `s` has a row per
// electron energy and a column per fraction k/T.
struct BremsstrahlungTable {
  std::vector<double> electron_kev;  // strictly increasing, positive
  std::vector<double> fractions;     // k/T: strictly increasing, from 0, below 1
  std::vector<std::vector<double>> s;
};

struct SingleEnergyTable {
  std::array<double, kEnergyCount> energies_mev{};             // strictly increasing, positive
  std::array<CoefficientMatrix, kGeometries.size()> photon{};  // in the order of kGeometries
  std::array<ElectronSkinTable, 4> skin{};                     // in the order of SkinSource
  std::array<BremsstrahlungTable, 3> brems{};                  // in the order of Medium

  const CoefficientMatrix& Of(Geometry geometry) const {
    return photon[static_cast<std::size_t>(geometry)];
  }
  const ElectronSkinTable& SkinOf(Geometry geometry) const {
    return skin[static_cast<std::size_t>(SkinSourceOf(geometry))];
  }
  const BremsstrahlungTable& BremsOf(Geometry geometry) const {
    return brems[static_cast<std::size_t>(MediumOf(geometry))];
  }
};

// Reads the JSON text of the table (the fields `energies`, `tissues`, `photon.<geometry>.adult`,
// `skin.<air|water|soil|surface>` with `E` and `h`, and `brems.<air|water|soil>` with `T`, `kt`
// and `S`; others are ignored). Refuses, with the reason in *err, a text that is not JSON, a
// missing or mistyped field, a count other than 12 energies or 25 tissues, energies not positive
// and increasing, tissues other than kTissueNames, rows of another length than their axis, and
// a negative or non-finite coefficient.
std::optional<SingleEnergyTable> ParseSingleEnergyTable(std::string_view json, std::string* err);

// Reads the table from a file; a file that cannot be read is an error naming it.
std::optional<SingleEnergyTable> LoadSingleEnergyTable(const std::filesystem::path& file,
                                                       std::string* err);

}  // namespace radikon::external
