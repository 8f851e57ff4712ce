#include "data/default_absorption.h"

namespace radikon {

namespace {

// Keys in atomic-number order, two characters each, and one letter per key. Rubidium (the 12th
// entry, between Se and Sr) is an alkali metal like K, Cs and Fr and takes F; ruthenium takes M.
constexpr std::string_view kKeys =
    "H-C-NaS-K-CaFeCoZnAsSeRbSrZrNbMoRuAgSbTeI-CsCeSmEuTbDyHoErTmW-PtTlPbFrRaThU-NpPuAmCmBkCfEsFm";
constexpr std::string_view kLetters = "MMFMFMMMMMFFMMMMMMMMFFMMMMMMMMFFFMFMSMMMMMMFMM";
static_assert(kKeys.size() == 2 * kLetters.size());

}  // namespace

char DefaultAbsorptionType(std::string_view nuclide_name) {
  if (nuclide_name.size() < 2) return ' ';
  const std::string_view key = nuclide_name.substr(0, 2);
  for (std::size_t p = kKeys.find(key); p != std::string_view::npos; p = kKeys.find(key, p + 1)) {
    if (p % 2 == 0) return kLetters[p / 2];
  }
  return ' ';
}

}  // namespace radikon
