#pragma once

#include <string_view>

#include "external/single_energy_table.h"
#include "model/icrp107_beta_spectra.h"
#include "model/icrp107_emissions.h"

namespace radikon::external {

// True for the electron lines whose skin dose is summed line by line: conversion ("IE") and
// Auger ("AE") electrons. Beta particles come from their spectrum instead.
bool IsSummedElectron(std::string_view radiation);

// An electron table's value at an energy: log-log between its energies, 0 below the first (the
// electrons stop before the basal layer), the last pair's slope above the last.
double ElectronSkinAt(const ElectronSkinTable& table, double energy_mev);

// The skin dose of a nuclide's electrons in one geometry: its conversion and Auger lines
// (yield × table value) and, where it has one, its beta spectrum (per MeV and decay) times
// `spectrum_scale`, integrated by the trapezoidal rule on the spectrum's points. Sv per
// (Bq s m^-3), or per (Bq s m^-2) for the surface.
double ElectronSkinDose(const NuclideEmissions& emissions, const BetaSpectrum* spectrum,
                        double spectrum_scale, const ElectronSkinTable& table);

}  // namespace radikon::external
