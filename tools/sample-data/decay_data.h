#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/icrp107_emissions.h"
#include "model/icrp107_index.h"

namespace radikon::sample {

// The nuclear decay data of the sample data set: the ICRP Publication 107 nuclide index
// (tools/sample-data/icrp107/nuclides.csv, carried inside the generator, read by the data
// model's parser), one row per nuclide, and the decay summary lines the generator writes from it.

using radikon::DecayDaughter;
using radikon::DecayNuclide;
using radikon::TableNumber;

// Every nuclide of ICRP 107, in the order of the index file.
const std::vector<DecayNuclide>& Icrp107Nuclides();

// Every emission line of ICRP 107, unpacked from the xz file carried inside the generator.
const EmissionTable& Icrp107Emissions();

// The nuclide of that name in ICRP 107, or nullptr.
const DecayNuclide* FindDecayNuclide(std::string_view name);

// A daughter is radioactive when ICRP 107 has it as a nuclide of its own; any other is stable.
bool IsRadioactive(std::string_view daughter);

// True when a daughter of the nuclide is radioactive.
bool HeadsChain(const DecayNuclide& nuclide);

// What record 1 of the decay summary file says after the file's name.
inline constexpr std::string_view kDecayFileSource =
    "ICRP Publication 107 decay data (Endo, Eckerman 2008); see ICRP107/LICENSE.TXT";

// Where the sample data set keeps the authors' notice of the decay data, below its root.
inline constexpr std::string_view kDecayLicensePath = "DATA/ICRP107/LICENSE.TXT";

// The longest summary line the generator writes: the decay report puts one blank in front of
// each, so that every line of the report fits a terminal of 80 columns. A record of the file
// holds 94 characters.
inline constexpr std::size_t kDecaySummaryWidth = 79;

// Where the lines after the first start: under the half-life, the first word after the name.
inline constexpr std::size_t kDecaySummaryIndent = 9;

// The nuclide's lines of the decay summary file, each at most kDecaySummaryWidth characters:
//   Cs-137   T1/2 = 30.1671 y   Decay mode: B-
//            Decay data of ICRP Publication 107
//            Daughter   Branching
//            Ba-137m    0.94399     radioactive
//            Ba-137     0.056005    stable
//            Mean energy per decay (MeV)     Air kerma (Gy m2/(Bq s))
//            alpha        0                  rate constant   6.108e-23
//            electrons    0.18836            coefficient     6.108e-23
//            photons      0
// A fission branch is the row "SF  <branching>  spontaneous fission"; a nuclide without
// daughters has the line "No daughter listed" in place of the table. Every number is written as
// the index writes it. The index holds no single emission lines, and a summary states none.
std::vector<std::string> DecaySummaryLines(const DecayNuclide& nuclide);

}  // namespace radikon::sample
