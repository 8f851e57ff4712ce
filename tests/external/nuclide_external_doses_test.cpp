#include "external/nuclide_external_doses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "external/bremsstrahlung.h"
#include "external/electron_skin.h"
#include "external/single_energy_table.h"
#include "model/icrp107.h"

namespace radikon::external {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(RADIKON_SOURCE_DIR);

const ExternalPhysics& Physics() {
  static const ExternalPhysics physics = [] {
    std::string err;
    auto table = LoadSingleEnergyTable(
        kSource / "tools" / "sample-data" / "fgr12" / "fgr12-energy.json", &err);
    EXPECT_TRUE(table.has_value()) << err;
    return MakeExternalPhysics(table.value_or(SingleEnergyTable{}));
  }();
  return physics;
}

const Icrp107Data& Icrp107() {
  static const Icrp107Data data = [] {
    Icrp107Error err;
    auto d = LoadIcrp107(kSource / "sample", &err);
    EXPECT_TRUE(d.has_value()) << Describe(err);
    return d.value_or(Icrp107Data{});
  }();
  return data;
}

NuclideExternalDoses DosesOf(const std::string& nuclide) {
  const NuclideEmissions* e = FindEmissions(Icrp107().emissions, nuclide);
  EXPECT_NE(e, nullptr) << nuclide;
  const BetaSpectrum* spectrum = nullptr;
  for (const BetaSpectrum& s : Icrp107().beta_spectra) {
    if (s.nuclide == nuclide) spectrum = &s;
  }
  return ExternalDosesOf(*e, BetaSourceOf(*e, spectrum), Physics());
}

std::size_t Geometry(external::Geometry g) {
  return static_cast<std::size_t>(g);
}

// Worked independently from the same tables (a short script outside the program: log-log
// interpolation of each line, the ICRP 26 weights; for the electrons the trapezoidal rule on the
// spectrum, for the bremsstrahlung a midpoint rule of 20 steps in ln k on each spectrum
// interval, so 2 % apart at most). Ba-137m: its 661.657 keV gamma ray (yield 0.897393) and the
// barium X rays of 32-37 keV; conversion and Auger electrons.
TEST(NuclideExternalDoses, AgreeWithValuesWorkedOutsideTheProgram) {
  const std::size_t skin = *TissueIndex("Skin");
  const NuclideExternalDoses ba = DosesOf("Ba-137m");
  const struct {
    const char* what;
    double value, expected, tolerance;
  } cases[] = {
      {"Ba-137m air E", ba[Geometry(Geometry::kAir)].effective.effective, 2.8889e-14, 1e-4},
      {"Ba-137m air skin", ba[Geometry(Geometry::kAir)].tissues[skin], 3.3206e-14, 1e-4},
      {"Ba-137m surface E", ba[Geometry(Geometry::kSurface)].effective.effective, 5.8239e-16, 1e-4},
      {"Ba-137m infinite soil E", ba[Geometry(Geometry::kSoilInfinite)].effective.effective,
       1.9196e-17, 1e-4},
      {"Ba-137m air skin electrons", ba[Geometry(Geometry::kAir)].skin_electrons, 4.1277e-15, 1e-4},
      {"Ba-137m surface skin electrons", ba[Geometry(Geometry::kSurface)].skin_electrons,
       9.3586e-16, 1e-4},
      {"Sr-90 air skin electrons", DosesOf("Sr-90")[0].skin_electrons, 9.1219e-15, 1e-3},
      {"Y-90 air skin electrons", DosesOf("Y-90")[0].skin_electrons, 6.1960e-14, 1e-3},
      {"Y-90 air bremsstrahlung E",
       EffectiveDoseEquivalentOf(DosesOf("Y-90")[0].bremsstrahlung).effective, 1.9380e-16, 0.02},
      {"Y-90 infinite soil bremsstrahlung E",
       EffectiveDoseEquivalentOf(DosesOf("Y-90")[Geometry(Geometry::kSoilInfinite)].bremsstrahlung)
           .effective,
       1.2946e-19, 0.02},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.value / c.expected, 1.0, c.tolerance) << c.what << ": " << c.value;
  }
  // Ba-137m has no beta particles: no bremsstrahlung, and its tissues are its photons'.
  for (double b : ba[0].bremsstrahlung) EXPECT_EQ(b, 0);
}

// The columns of the files hold what their names say.
TEST(NuclideExternalDoses, ColumnsHoldTheirQuantities) {
  const NuclideExternalDoses cs = DosesOf("Cs-137");
  for (const GeometryDoses& g : cs) {
    for (const ExternalColumn& column : kExternalTableColumns) {
      const double v = ColumnValue(g, column);
      switch (column.kind) {
        case ColumnKind::kTissue:
          EXPECT_EQ(v, g.photons[*TissueIndex(column.tissue)] +
                           g.bremsstrahlung[*TissueIndex(column.tissue)])
              << column.name;
          break;
        case ColumnKind::kGonads:
          EXPECT_EQ(
              v, std::max(g.tissues[*TissueIndex("Testes")], g.tissues[*TissueIndex("Ovaries")]));
          break;
        case ColumnKind::kRemainder:
          EXPECT_EQ(v, g.effective.remainder);
          break;
        case ColumnKind::kEffective:
          EXPECT_EQ(v, EffectiveDoseEquivalentOf(g.tissues).effective);
          break;
        case ColumnKind::kSkinDose:
          EXPECT_EQ(v, g.tissues[*TissueIndex("Skin")] + g.skin_electrons);
          EXPECT_GT(g.skin_electrons, 0);  // Cs-137's betas reach the skin's basal layer
          break;
      }
    }
  }
  // Every tissue column names a tissue of the table, each once; GB_Wall and Ht_Wall have none.
  std::vector<std::string_view> seen;
  for (const ExternalColumn& column : kExternalTableColumns) {
    if (column.kind != ColumnKind::kTissue) continue;
    EXPECT_TRUE(TissueIndex(column.tissue).has_value()) << column.tissue;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), column.tissue), 0) << column.tissue;
    seen.push_back(column.tissue);
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "GB_Wall"), 0);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Ht_Wall"), 0);
}

// k dN/dk = 0.01 T S(T, k/T): the table's value at its own points, linear in k/T between
// fractions, log T between energies, and falling to 0 at k = T.
TEST(Bremsstrahlung, IntensityReadsTheTable) {
  BremsstrahlungTable t;
  t.electron_kev = {100, 1000};
  t.fractions = {0, 0.5, 0.9};
  t.s = {{4, 2, 1}, {8, 4, 2}};
  EXPECT_DOUBLE_EQ(BremsstrahlungIntensity(t, 0.1, 0), 0.01 * 0.1 * 4);
  EXPECT_DOUBLE_EQ(BremsstrahlungIntensity(t, 1.0, 0.5), 0.01 * 1.0 * 4);
  EXPECT_DOUBLE_EQ(BremsstrahlungIntensity(t, 0.1, 0.25), 0.01 * 0.1 * 3);
  EXPECT_NEAR(BremsstrahlungIntensity(t, 0.1, 0.95), 0.01 * 0.1 * 0.5, 1e-15);
  EXPECT_DOUBLE_EQ(BremsstrahlungIntensity(t, 0.1, 1.0), 0);
  // Half way in log T between 100 keV and 1 MeV: the mean of the two rows.
  EXPECT_DOUBLE_EQ(BremsstrahlungIntensity(t, std::sqrt(0.1), 0), 0.01 * std::sqrt(0.1) * 6);
  // Outside the energies the nearest row.
  EXPECT_DOUBLE_EQ(BremsstrahlungIntensity(t, 5.0, 0), 0.01 * 5.0 * 8);
}

// An electron too slow to give a photon of 10 keV gives nothing; faster ones give more; the
// kernel agrees with the direct sum where it is worked out and between its points.
TEST(Bremsstrahlung, KernelFollowsTheElectronEnergy) {
  const ExternalPhysics& p = Physics();
  const std::size_t lungs = *TissueIndex("Lng_Tiss");
  for (double b : BremsstrahlungOfElectron(p.table, Geometry::kAir, 0.009)) EXPECT_EQ(b, 0);
  double before = 0;
  for (double t : {0.02, 0.1, 0.5, 2.0, 8.0}) {
    const double direct = BremsstrahlungOfElectron(p.table, Geometry::kAir, t)[lungs];
    const double kernel = KernelAt(p.kernels[0], t)[lungs];
    EXPECT_GT(direct, before) << t;
    EXPECT_NEAR(kernel / direct, 1.0, 0.01) << t;
    before = direct;
  }
}

// Skin: conversion and Auger lines count line by line, below the table's first energy (electrons
// that stop before the basal layer) they add nothing, the spectrum by the trapezoidal rule.
TEST(ElectronSkin, LinesAndSpectrumThroughTheTable) {
  ElectronSkinTable table;
  table.energies_mev = {0.1, 1.0};
  table.values = {1e-15, 1e-14};
  NuclideEmissions e;
  e.lines = {{"IE", 6, {"1", 1.0}, {"0.5", 0.5}},
             {"AE", 7, {"0.05", 0.05}, {"1", 1.0}},  // below the table
             {"G", 1, {"1", 1.0}, {"1", 1.0}},       // a photon: not here
             {"B-", 5, {"0.3", 0.3}, {"1", 1.0}}};   // betas come from the spectrum
  EXPECT_DOUBLE_EQ(ElectronSkinDose(e, nullptr, 1.0, table), 0.5 * 1e-14);
  BetaSpectrum flat;
  flat.points = {{0.1, 2.0}, {1.0, 2.0}};
  // Trapezoid over 0.1..1 MeV of 2 per MeV times the two end values.
  EXPECT_DOUBLE_EQ(ElectronSkinDose(e, &flat, 0.5, table),
                   0.5 * 1e-14 + 0.5 * 0.9 * 0.5 * (2.0 * 1e-15 + 2.0 * 1e-14));
  EXPECT_DOUBLE_EQ(ElectronSkinAt(table, std::sqrt(0.1)), std::sqrt(1e-15 * 1e-14));
}

// The spectra are per decay; where a nuclide's spectrum also holds the delayed betas of its
// fission products, it is scaled to the nuclide's own beta yield; without beta lines, none.
TEST(NuclideExternalDoses, BetaSpectrumIsTheNuclidesOwn) {
  BetaSpectrum s;
  s.points = {{0, 2.0}, {1.0, 0.0}};  // integral 1
  NuclideEmissions plain;
  plain.lines = {{"B-", 5, {"0.3", 0.3}, {"0.8", 0.8}}};
  EXPECT_EQ(BetaSourceOf(plain, &s).scale, 1.0);
  NuclideEmissions fission = plain;
  fission.lines.push_back({"DB", 5, {"1", 1.0}, {"0.2", 0.2}});
  EXPECT_DOUBLE_EQ(BetaSourceOf(fission, &s).scale, 0.8);
  NuclideEmissions alpha;
  alpha.lines = {{"A", 8, {"5", 5.0}, {"1", 1.0}}, {"DB", 5, {"1", 1.0}, {"0.2", 0.2}}};
  EXPECT_EQ(BetaSourceOf(alpha, &s).spectrum, nullptr);
  EXPECT_EQ(BetaSourceOf(plain, nullptr).spectrum, nullptr);
  // Cf-252's spectrum is all delayed betas: no beta dose is made of it.
  const NuclideExternalDoses cf = DosesOf("Cf-252");
  for (double b : cf[0].bremsstrahlung) EXPECT_EQ(b, 0);
}

}  // namespace
}  // namespace radikon::external
