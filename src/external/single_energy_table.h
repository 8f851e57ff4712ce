#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

struct SingleEnergyTable {
  std::array<double, kEnergyCount> energies_mev{};             // strictly increasing, positive
  std::array<CoefficientMatrix, kGeometries.size()> photon{};  // in the order of kGeometries

  const CoefficientMatrix& Of(Geometry geometry) const {
    return photon[static_cast<std::size_t>(geometry)];
  }
};

// Reads the JSON text of the table (the fields `energies`, `tissues` and `photon.<geometry>.adult`;
// others are ignored). Refuses, with the reason in *err, a text that is not JSON, a missing or
// mistyped field, a count other than 12 energies or 25 tissues, energies not positive and
// increasing, tissues other than kTissueNames, and a negative or non-finite coefficient.
std::optional<SingleEnergyTable> ParseSingleEnergyTable(std::string_view json, std::string* err);

// Reads the table from a file; a file that cannot be read is an error naming it.
std::optional<SingleEnergyTable> LoadSingleEnergyTable(const std::filesystem::path& file,
                                                       std::string* err);

}  // namespace radikon::external
