/*
 * Computes a nuclide's external dose tables from its emission lines, its beta spectrum and
 * single-energy coefficients. Coefficients and spectra are parsed from built-in text on first use
 * and shared by later calls, so that cost is paid once; text that does not parse ends in a
 * std::logic_error. ComputedExternalTables joins the inputs and lays the results out by table and
 * file column.
 */
#include "sample-data/external_tables.h"

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "external/nuclide_external_doses.h"
#include "external/single_energy_table.h"
#include "sample-data/decay_data.h"
#include "sample-data/icrp107_files.h"

namespace radikon::sample {
namespace {

using external::ExternalPhysics;

ExternalPhysics LoadBuiltInPhysics() {
  std::string err;
  auto table = external::ParseSingleEnergyTable(SingleEnergyJson(), &err);
  if (!table) throw std::logic_error("the single-energy table built into the generator: " + err);
  return external::MakeExternalPhysics(std::move(*table));
}

const ExternalPhysics& BuiltInPhysics() {
  static const ExternalPhysics physics = LoadBuiltInPhysics();
  return physics;
}

std::map<std::string, BetaSpectrum, std::less<>> LoadBuiltInSpectra() {
  Icrp107Error err;
  auto spectra = ParseBetaSpectra(Icrp107BetaSpectra(), &err);
  if (!spectra) {
    throw std::logic_error("the ICRP 107 beta spectra built into the generator: " + Describe(err));
  }
  std::map<std::string, BetaSpectrum, std::less<>> by_name;
  for (BetaSpectrum& s : *spectra) {
    // The name is copied before the spectrum is moved into the map. For a repeated name, emplace
    // keeps the first spectrum.
    std::string name = s.nuclide;
    by_name.emplace(std::move(name), std::move(s));
  }
  return by_name;
}

// The pointer stays valid while the program runs, because the static map is not changed after
// loading; nullptr means no spectrum has that name.
const BetaSpectrum* BuiltInSpectrum(std::string_view nuclide) {
  static const auto spectra = LoadBuiltInSpectra();
  const auto it = spectra.find(nuclide);
  return it == spectra.end() ? nullptr : &it->second;
}

}  // namespace

ExternalTableValues ComputedExternalTables(std::string_view nuclide) {
  const NuclideEmissions* emissions = FindEmissions(Icrp107Emissions(), nuclide);
  // A nuclide ICRP 107 lists without a single emission gives no external dose.
  const NuclideEmissions none{std::string(nuclide), {}};
  // This may refer to the local empty table, which therefore has to live until the doses are
  // computed.
  const NuclideEmissions& e = emissions != nullptr ? *emissions : none;
  const external::NuclideExternalDoses doses = external::ExternalDosesOf(
      e, external::BetaSourceOf(e, BuiltInSpectrum(nuclide)), BuiltInPhysics());
  ExternalTableValues values{};
  for (std::size_t t = 0; t < doses.size(); ++t) {
    for (std::size_t k = 0; k < external::kExternalTableColumns.size(); ++k) {
      values[t][k] = external::ColumnValue(doses[t], external::kExternalTableColumns[k]);
    }
  }
  return values;
}

}  // namespace radikon::sample
