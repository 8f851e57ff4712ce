#pragma once

// One case of the deposition model as radikon-deposition's "region" shows it: an age group (or
// the reference worker) chosen by name, and the nine source-region fractions of a mono-dispersed
// particle or an ICRP 66 default aerosol with the regional deposits behind them.

#include <optional>
#include <string>
#include <string_view>

#include "deposition/model/icrp66_model.h"

namespace radikon::deposition_model {

// Sizes the model is used for, um: from 1E-5 (below the smallest diameter of RADIKON.DEP) to
// 1000 (ten times the largest particle the inhalability formula is fitted to).
inline constexpr double kSmallestCaseSize = 1e-5;
inline constexpr double kLargestCaseSize = 1000;

// The name the reference worker is chosen by; it is in none of the tables.
inline constexpr std::string_view kWorkerName = "Worker";

// An age group of the model and the name a case is headed with.
struct NamedAgeGroup {
  const AgeGroup* group = nullptr;
  std::string name;
};

// A group by its name as the tables give it ("Newborn", "1 y old", ..., "Adult") or its number
// "1".."6", or the worker by kWorkerName; the case of the letters counts. Nothing for any other
// text.
std::optional<NamedAgeGroup> AgeGroupByName(std::string_view text);

// "Adult, mono-dispersed, aerodynamic diameter 0.5 um", a blank line, then the case's lines.
std::string MonoDispersedCaseText(const NamedAgeGroup& group, double diameter,
                                  const Particle& particle = {});

// "Adult, ICRP 66 default aerosol, AMAD 1 um, GSD 2.470", a blank line, then the case's lines.
std::string DefaultAerosolCaseText(const NamedAgeGroup& group, double amad,
                                   const Particle& particle = {});

// The lines of a case: the nine source regions in the order of kRegionCodes and their SUM, a
// blank line, then the regions ET1, ET2, BB, bb, AI and TOTAL; each a name padded to 8 and the
// fraction as "%12.5E".
std::string CaseDepositText(const CaseDeposit& deposit);

}  // namespace radikon::deposition_model
