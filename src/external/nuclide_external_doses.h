#pragma once

#include <array>
#include <string_view>

#include "external/bremsstrahlung.h"
#include "external/effective_dose_equivalent.h"
#include "external/single_energy_table.h"
#include "model/icrp107_beta_spectra.h"
#include "model/icrp107_emissions.h"

namespace radikon::external {

// A nuclide's external dose coefficients in the seven geometries, computed from its ICRP 107
// emissions:
// - every tissue: its photon lines (gamma, X and annihilation photons; yield × single-energy
//   coefficient, log-log in energy, none below 10 keV, extrapolated above 5 MeV) plus the
//   bremsstrahlung of its beta spectrum in the source medium;
// - the ICRP 26 effective dose equivalent of those tissues (EffectiveDoseEquivalentOf);
// - the skin dose: the skin's photon dose plus that of its electrons (beta spectrum, conversion
//   and Auger lines) through the geometry's electron skin table.
// Left out, as the single-energy method does not cover them: prompt and delayed fission gammas,
// delayed betas, fission fragments, neutrons; alpha particles and recoils give no external dose.

// The tables and what is worked out from them once: a bremsstrahlung kernel per geometry.
struct ExternalPhysics {
  SingleEnergyTable table;
  std::array<BremsstrahlungKernel, kGeometries.size()> kernels;
};

ExternalPhysics MakeExternalPhysics(SingleEnergyTable table);

// The beta spectrum a nuclide's doses use. ICRP 107's spectra are per decay (their integral is
// the beta yield), but for nuclides with spontaneous fission they hold the delayed betas of the
// fission products too; those are left out by scaling the spectrum to the nuclide's own beta
// (B- and B+) yield. No spectrum, or no beta lines: nothing.
struct BetaSource {
  const BetaSpectrum* spectrum = nullptr;
  double scale = 0;
};

BetaSource BetaSourceOf(const NuclideEmissions& emissions, const BetaSpectrum* spectrum);

struct GeometryDoses {
  TissueValues photons{};         // of the photon lines
  TissueValues bremsstrahlung{};  // of the beta particles slowing down in the medium
  TissueValues tissues{};         // their sum: what a tissue's column holds
  EffectiveDoseEquivalent effective;
  double skin_electrons = 0;  // the electrons' skin dose
  double skin_dose = 0;       // tissues' skin plus skin_electrons
};

// In the order of kGeometries.
using NuclideExternalDoses = std::array<GeometryDoses, kGeometries.size()>;

NuclideExternalDoses ExternalDosesOf(const NuclideEmissions& emissions, const BetaSource& beta,
                                     const ExternalPhysics& physics);

// The same for one geometry.
GeometryDoses ExternalDosesIn(const NuclideEmissions& emissions, const BetaSource& beta,
                              const ExternalPhysics& physics, Geometry geometry);

// ---- The 27 columns of the external tables, in their files' order ----

enum class ColumnKind { kTissue, kGonads, kRemainder, kEffective, kSkinDose };

struct ExternalColumn {
  std::string_view name;  // as the files name it, bars for blanks: "BONE|SURF"
  ColumnKind kind = ColumnKind::kTissue;
  std::string_view tissue;  // the single-energy table's tissue of a kTissue column
};

// 23 tissues (lungs from Lng_Tiss, bladder from UB_Wall, ...; the gall-bladder and heart walls
// have no column and count only for the remainder), the gonads, the remainder, the effective
// dose equivalent ("E") and the skin dose.
inline constexpr std::array<ExternalColumn, 27> kExternalTableColumns = {{
    {"OVARIES", ColumnKind::kTissue, "Ovaries"},
    {"ADRENALS", ColumnKind::kTissue, "Adrenals"},
    {"BONE|SURF", ColumnKind::kTissue, "Bone_Sur"},
    {"BRAIN", ColumnKind::kTissue, "Brain"},
    {"BREAST", ColumnKind::kTissue, "Breasts"},
    {"THYMUS", ColumnKind::kTissue, "Thymus"},
    {"REMAINDER", ColumnKind::kRemainder, {}},
    {"ESOPHAGUS", ColumnKind::kTissue, "Esophagus"},
    {"ST|WALL", ColumnKind::kTissue, "St_Wall"},
    {"SI|WALL", ColumnKind::kTissue, "SI_Wall"},
    {"ULI|WALL", ColumnKind::kTissue, "ULI_Wall"},
    {"THYROID", ColumnKind::kTissue, "Thyroid"},
    {"LLI|WALL", ColumnKind::kTissue, "LLI_Wall"},
    {"KIDNEYS", ColumnKind::kTissue, "Kidneys"},
    {"GONADS", ColumnKind::kGonads, {}},
    {"LUNGS", ColumnKind::kTissue, "Lng_Tiss"},
    {"MUSCLE", ColumnKind::kTissue, "Muscle"},
    {"PANCREAS", ColumnKind::kTissue, "Pancreas"},
    {"R|MARROW", ColumnKind::kTissue, "R_Marrow"},
    {"SKIN", ColumnKind::kTissue, "Skin"},
    {"SPLEEN", ColumnKind::kTissue, "Spleen"},
    {"TESTES", ColumnKind::kTissue, "Testes"},
    {"BLADDER", ColumnKind::kTissue, "UB_Wall"},
    {"UTERUS", ColumnKind::kTissue, "Uterus"},
    {"LIVER", ColumnKind::kTissue, "Liver"},
    {"E", ColumnKind::kEffective, {}},
    {"SKIN|DOSE", ColumnKind::kSkinDose, {}},
}};

double ColumnValue(const GeometryDoses& doses, const ExternalColumn& column);

}  // namespace radikon::external
