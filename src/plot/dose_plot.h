#pragma once

#include <optional>
#include <string>
#include <variant>

#include "data/nuclide_index.h"
#include "model/loaded_data.h"
#include "model/vocabulary.h"
#include "plot/plot_result.h"

namespace radikon::plot {

// The range of the dose plot's sizes, um: the AMADs of the ICRP 66 default aerosols.
inline constexpr double kDosePlotFrom = 0.001;
inline constexpr double kDosePlotTo = 20;
// The ICRP default AMADs (public and workers), computed exactly and marked.
inline constexpr double kIcrpDefaultSizes[] = {1.0, 5.0};

// The organ a 30-day plot shows unless one is named: red marrow, as the tables name it.
inline constexpr std::string_view kDefaultAcuteOrgan = "R_Marrow";

struct DosePlotRequest {
  std::string nuclide;                 // as the user writes it
  std::optional<AbsorptionType> type;  // one curve of that type; else one per type
  std::optional<std::string> form;     // part of a chemical form's description; else the first
  AgeGroup age = AgeGroup::kAdult;
  bool mono = false;         // against the aerodynamic diameter of mono-dispersed particles
  std::optional<double> sg;  // log-normal aerosols of this S_g (else ICRP 66 default aerosols)
  // The 30-day absorbed dose of one organ (as the tables name it, any case, '_' or ' ') and LET
  // instead of the committed effective dose.
  bool thirty_day = false;
  std::string organ = std::string(kDefaultAcuteOrgan);
  bool high_let = false;
};

// The committed effective dose coefficient (or the 30-day absorbed dose of an organ) of a
// nuclide's inhaled particles against the aerosol's size from kDosePlotFrom to kDosePlotTo,
// log-log, one curve per absorption type, computed as the inhalation reports compute their tables:
// the deposition of each size by DepositionOfSize, combined with the region files by
// LoadInhalationCoefficients. Sizes the deposition cannot be had for (a log-normal aerosol the
// integration cannot resolve) are left out, with a note.
std::variant<PlotResult, Problem> DosePlot(LoadedData& data, const NuclideIndex& index,
                                           const DosePlotRequest& request);

}  // namespace radikon::plot
