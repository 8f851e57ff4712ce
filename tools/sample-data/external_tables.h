#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/data_files.h"

namespace radikon::sample {

// The sample's external dose tables (FGR12III1..7.DAT), computed for every ICRP 107 nuclide from
// its emissions and the single-energy coefficients the generator carries (src/external/ says
// how); not the published tables, and record 1 of each table says so.

// Record 1 of every external table: what its values are (carries kComputedMarker).
inline constexpr std::string_view kComputedExternalTitle =
    "COMPUTED BY RADIKON from ICRP 107 emissions and single-energy coefficients; not the "
    "published tables. Effective: ICRP 26 effective dose equivalent. Photons under 10 keV left "
    "out, over 5 MeV extrapolated; no fission gammas, delayed betas or fragments.";

// [table][file column]: the 27 values of the nuclide in each of the seven tables, in the
// files' column order (external::kExternalTableColumns).
using ExternalTableValues = std::array<std::array<double, 27>, kExternalTableCount>;

ExternalTableValues ComputedExternalTables(std::string_view nuclide);

}  // namespace radikon::sample
