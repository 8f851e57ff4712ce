#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "decay/decay_model.h"

namespace radikon {

// A nuclide a member comes from, and the fraction of that nuclide's decays that make it.
struct ChainParent {
  std::size_t member = 0;
  double branching = 0;
};

// A nuclide of the chains: radioactive with its decay constant (ln 2 / half-life, per second),
// or stable (an end of a chain, decay constant 0).
struct ChainMember {
  std::string name;
  bool stable = false;
  long double decay_constant_per_s = 0;
  std::vector<ChainParent> parents;
};

// Every nuclide an inventory's nuclides decay into, each after all of its parents (chains that
// branch and join again, as the uranium and thorium series do, make one graph). roots[i] is the
// member of the inventory's i-th nuclide.
struct DecayChains {
  std::vector<ChainMember> members;
  std::vector<std::size_t> roots;
};

// Why chains or activities could not be made: the nuclide concerned (may be empty) and why.
struct DecayError {
  std::string nuclide;
  std::string reason;
};

// The chains of the named nuclides. An error for a name the model does not hold, a half-life
// that is not a positive number, a branching fraction that is negative or not a number, and a
// nuclide that decays back into itself.
std::variant<DecayChains, DecayError> BuildDecayChains(const DecayModel& model,
                                                       std::span<const std::string> nuclides);

}  // namespace radikon
