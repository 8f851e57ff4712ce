#pragma once

#include <span>

#include "decay/decay_model.h"
#include "model/icrp107.h"

namespace radikon {

// The decay engine's model of the ICRP 107 index: each nuclide's half-life as the index states
// it (value and unit, the year the Julian one of 365.25 days) and its daughters with their
// branching fractions. The index's decay-constant column is not used: the engine takes
// ln 2 / half-life itself, so that what it computes follows from the stated half-life alone.
// A nuclide whose half-life cannot be read gets the half-life NaN, which BuildDecayChains
// refuses for a chain that reaches it.
DecayModel DecayModelOfIndex(std::span<const DecayNuclide> index);

}  // namespace radikon
