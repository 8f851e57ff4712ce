#pragma once

#include <string_view>

namespace radikon::sample {

// The files of tools/sample-data/icrp107/ and fgr12/ that the generator carries, built in from the
// source tree (cmake/EmbedFile.cmake), so that it reads nothing from there when it runs.

// nuclides.csv: the ICRP Publication 107 nuclide index.
std::string_view Icrp107IndexCsv();

// emissions.csv.xz: every emission line of ICRP 107, xz-compressed, byte for byte.
std::string_view Icrp107EmissionsXz();

// beta-spectra.bet: the beta spectra of ICRP 107.
std::string_view Icrp107BetaSpectra();

// LICENSE.TXT: the authors' notice, which goes along with every copy of the decay data.
std::string_view Icrp107LicenseText();

// fgr12/fgr12-energy.json: the single-energy external dose coefficients.
std::string_view SingleEnergyJson();

}  // namespace radikon::sample
