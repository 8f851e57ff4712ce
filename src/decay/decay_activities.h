#pragma once

#include <cstddef>
#include <span>
#include <variant>
#include <vector>

#include "decay/decay_chain.h"

namespace radikon {

// One way from an inventory nuclide down its chains to a radioactive member: the step before
// (none for the inventory nuclide itself), the product of the branching fractions so far and
// the number of nuclides on the way.
struct DecayPathStep {
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t member = 0;
  std::size_t previous = kNone;
  std::size_t root = 0;  // which inventory nuclide (index into DecayChains::roots)
  std::size_t length = 1;
  long double branching = 1;
};

// Every way from every inventory nuclide to each of its radioactive descendants, worked out
// once for any number of times. Each step follows the step it extends.
struct DecayPaths {
  std::vector<DecayPathStep> steps;
  std::size_t longest = 0;
};

DecayPaths PlanDecayPaths(const DecayChains& chains);

// Activities in Bq of every member at every time: activity_bq[t * members + m]. Stable
// members are 0.
struct DecayActivities {
  std::vector<double> times_s;
  std::size_t members = 0;
  std::vector<double> activity_bq;

  double At(std::size_t time, std::size_t member) const {
    return activity_bq[time * members + member];
  }
};

// The activities of every member at each time (seconds from the start, 0 allowed), from the
// activity of each inventory nuclide at time 0 (initial_bq[i] for chains.roots[i]).
//
// A member's amount along one way n_1 -> n_2 -> ... -> n_k is
//   N_1(0) * prod(b) * lambda_1 ... lambda_{k-1} * t^(k-1) * exp[-lambda_1 t, ..., -lambda_k t]
// with the divided difference of the exponential (ExpDividedDifference), so its activity is
//   A_1(0) * prod(b) * prod_{i=2..k}(lambda_i t) * exp[...],
// a product of positive factors: the members' activities are sums of positive terms and keep
// their digits however small they are beside the inventory's. An error for a time or an
// activity that is negative or not a number, or a count of activities other than of roots.
std::variant<DecayActivities, DecayError> ActivitiesOverTime(const DecayChains& chains,
                                                             const DecayPaths& paths,
                                                             std::span<const double> initial_bq,
                                                             std::span<const double> times_s);

}  // namespace radikon
