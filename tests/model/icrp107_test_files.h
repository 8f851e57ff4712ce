#pragma once

#include <string>

namespace radikon::testing {

// Small ICRP 107 files in the source's layouts, for the readers' tests: a few lines each, their
// numbers there to be read back (the spectra are cut to a few points, not whole spectra).

inline const std::string kIcrp107EmissionHeader =
    "nuclide,radiation,type_code,energy_MeV,yield_per_decay\n";
inline const std::string kIcrp107Emissions = kIcrp107EmissionHeader +
                                             "Ba-137m,G,1,0.661657,0.897393\r\n"
                                             "Ba-137m,X,2,3.1817e-02,0.0199\r\n"
                                             "Cs-137,B-,5,0.174293,0.943995\r\n";

inline const std::string kIcrp107Index =
    "nuclide,half_life,half_life_unit,decay_modes,daughter_1,branching_1,daughter_2,"
    "branching_2,daughter_3,branching_3,daughter_4,branching_4,alpha_energy_MeV,"
    "electron_energy_MeV,photon_energy_MeV,air_kerma_rate_constant_Gy_m2_per_Bq_s,"
    "air_kerma_coefficient_Gy_m2_per_Bq_s\n"
    "Cs-137,30.1671,y,B-,Ba-137m,0.94399,Ba-137,0.056005,,0,,0,0,0.18836,0,6.108e-23,6.108e-23\n";

inline const std::string kIcrp107Spectra =
    "Cs-137        3\n0.00000 1.486E+00\n0.00010 1.400E+00\n0.51400 0.000E+00\n"
    "N-16  2\n10.000001.711E-03\n10.420700.000E+00\n";

}  // namespace radikon::testing
