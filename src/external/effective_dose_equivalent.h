#pragma once

#include <array>
#include <cstddef>

#include "external/single_energy_table.h"

namespace radikon::external {

// The effective dose equivalent of ICRP Publication 26 from the 25 tissues' equivalent doses,
// as the single-energy table's source defines it:
//   0.25 gonads (the larger of testes and ovaries), 0.15 breasts, 0.12 red marrow, 0.12 lungs,
//   0.03 thyroid, 0.03 bone surfaces, and 0.30 for the remainder: the mean of the five most
//   exposed tissues that have no weight of their own (0.06 each).
// The remainder tissues are every tissue of the table but the seven weighted ones and the skin
// (kRemainderTissues); the gall-bladder and heart walls count here only for the remainder.
struct EffectiveDoseEquivalent {
  double effective = 0;
  double gonads = 0;     // max(testes, ovaries)
  double remainder = 0;  // mean of the five largest remainder tissues
};

inline constexpr std::array<std::string_view, 17> kRemainderTissues = {
    "Adrenals", "Brain",    "GB_Wall", "Esophagus", "St_Wall", "SI_Wall",
    "ULI_Wall", "LLI_Wall", "Ht_Wall", "Kidneys",   "Liver",   "Pancreas",
    "Spleen",   "Thymus",   "UB_Wall", "Uterus",    "Muscle"};

EffectiveDoseEquivalent EffectiveDoseEquivalentOf(const TissueValues& doses);

}  // namespace radikon::external
