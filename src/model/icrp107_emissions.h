#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/icrp107_text.h"

namespace radikon {

// The emission lines of ICRP Publication 107 (emissions.csv.xz, unpacked by the caller): every
// radiation of every nuclide with its energy and yield.

// One emission as ICRP 107 lists it.
struct EmissionLine {
  std::string radiation;   // ICRP's code: "G", "X", "AQ", "B-", "B+", "IE", "AE", "A", ...
  int type_code = 0;       // ICRP's number of the kind: 1 gamma ... 11 neutron
  TableNumber energy_mev;  // for B- and B+ the mean energy of the branch's spectrum
  TableNumber yield;       // per nuclear transformation
};

struct NuclideEmissions {
  std::string nuclide;
  std::vector<EmissionLine> lines;  // in the order of the source
};

// Every nuclide's emissions, nuclides in the order of the source.
using EmissionTable = std::vector<NuclideEmissions>;

// The radiation codes of ICRP 107 and the type code each goes with; an unknown code gives 0.
int EmissionTypeCode(std::string_view radiation);

// Reads the CSV of emission lines (header "nuclide,radiation,type_code,energy_MeV,
// yield_per_decay"). Each nuclide's lines follow each other; energies and yields are numbers
// of at least 0; the type code agrees with the radiation code.
std::optional<EmissionTable> ParseEmissions(std::string_view csv, Icrp107Error* err);

// The emissions of a nuclide, or nullptr when the table has none.
const NuclideEmissions* FindEmissions(const EmissionTable& table, std::string_view nuclide);

}  // namespace radikon
