/*
 * Combines photon lines, bremsstrahlung and skin electrons into the doses of each geometry.
 * MakeExternalPhysics prepares the kernels once, BetaSourceOf picks and scales a nuclide's
 * spectrum, and ExternalDosesOf uses both for every geometry. ColumnValue then reads single table
 * columns from the result.
 */
#include "external/nuclide_external_doses.h"

#include <cstddef>
#include <utility>

#include "external/electron_skin.h"
#include "external/photon_coefficients.h"

namespace radikon::external {

ExternalPhysics MakeExternalPhysics(SingleEnergyTable table) {
  ExternalPhysics physics{std::move(table), {}};
  for (std::size_t g = 0; g < kGeometries.size(); ++g) {
    // Built from physics.table, as the parameter has been moved from. ExternalDosesIn finds a
    // kernel by the enum's value, so kGeometries must list the geometries in that order.
    physics.kernels[g] = MakeBremsstrahlungKernel(physics.table, kGeometries[g]);
  }
  return physics;
}

BetaSource BetaSourceOf(const NuclideEmissions& emissions, const BetaSpectrum* spectrum) {
  double beta_yield = 0;
  bool delayed = false;
  for (const EmissionLine& line : emissions.lines) {
    if (line.radiation == "B-" || line.radiation == "B+") beta_yield += line.yield.value;
    if (line.radiation == "DB") delayed = true;
  }
  // An empty source has a null spectrum, which leaves out bremsstrahlung and the spectrum's part
  // of the skin dose.
  if (spectrum == nullptr || spectrum->points.size() < 2 || beta_yield <= 0) return {};
  if (!delayed) return {spectrum, 1.0};
  double integral = 0;
  const auto& p = spectrum->points;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    integral += 0.5 * (p[i + 1].energy_mev - p[i].energy_mev) * (p[i].per_mev + p[i + 1].per_mev);
  }
  if (!(integral > 0)) return {};
  // A yield of 0.1 with an integral of 0.4 scales the spectrum by 0.25. The source only points to
  // the spectrum, which must outlive it.
  return {spectrum, beta_yield / integral};
}

GeometryDoses ExternalDosesIn(const NuclideEmissions& emissions, const BetaSource& beta,
                              const ExternalPhysics& physics, Geometry geometry) {
  GeometryDoses d;
  d.photons = PhotonCoefficients(emissions, physics.table, geometry);
  if (beta.spectrum != nullptr) {
    d.bremsstrahlung = BremsstrahlungOfSpectrum(physics.kernels[static_cast<std::size_t>(geometry)],
                                                *beta.spectrum, beta.scale);
  }
  for (std::size_t t = 0; t < kTissueCount; ++t) d.tissues[t] = d.photons[t] + d.bremsstrahlung[t];
  // Needs the finished tissue sums, as does the skin dose below.
  d.effective = EffectiveDoseEquivalentOf(d.tissues);
  d.skin_electrons =
      ElectronSkinDose(emissions, beta.spectrum, beta.scale, physics.table.SkinOf(geometry));
  // The electrons are added here and not to the skin tissue, so the two skin columns differ by
  // them.
  d.skin_dose = d.tissues[*TissueIndex("Skin")] + d.skin_electrons;
  return d;
}

NuclideExternalDoses ExternalDosesOf(const NuclideEmissions& emissions, const BetaSource& beta,
                                     const ExternalPhysics& physics) {
  NuclideExternalDoses doses;
  for (std::size_t g = 0; g < kGeometries.size(); ++g) {
    doses[g] = ExternalDosesIn(emissions, beta, physics, kGeometries[g]);
  }
  return doses;
}

double ColumnValue(const GeometryDoses& doses, const ExternalColumn& column) {
  switch (column.kind) {
    case ColumnKind::kTissue:
      // Only this kind looks up the tissue name; the other columns leave it empty.
      return doses.tissues[*TissueIndex(column.tissue)];
    case ColumnKind::kGonads:
      return doses.effective.gonads;
    case ColumnKind::kRemainder:
      return doses.effective.remainder;
    case ColumnKind::kEffective:
      return doses.effective.effective;
    case ColumnKind::kSkinDose:
      return doses.skin_dose;
  }
  return 0;
}

}  // namespace radikon::external
