#pragma once

#include <span>

#include "decay/decay_model.h"
#include "model/icrp107_index.h"

namespace radikon {

// The decay engine's model of the ICRP 107 index: each nuclide's half-life in seconds, as the
// index's reader counted it from the stated value and unit (TimeUnits), and its daughters with
// their branching fractions. The index's decay-constant column is not used: the engine takes
// ln 2 / half-life itself, so that what it computes follows from the stated half-life alone.
DecayModel DecayModelOfIndex(std::span<const DecayNuclide> index);

}  // namespace radikon
