/*
 * Computes activities in two stages. The first walks the decay graph depth first from each
 * inventory nuclide and lists one step for every way of reaching a radioactive member. The second
 * runs through that list once per time, building each step's term from the values its predecessor
 * left one level up, and adds the terms up by member. The list must therefore keep its order and
 * be used with the chains it was planned from.
 */
#include "decay/decay_activities.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "decay/exp_divided_difference.h"

namespace radikon {
namespace {

// Adds every way on from one step, finishing each child's whole branch before the next child. A
// member reached by two routes gets a step for each. The recursion ends because BuildDecayChains
// refuses cycles.
void Extend(const DecayChains& chains, const std::vector<std::vector<ChainParent>>& children,
            std::size_t step_index, DecayPaths& paths) {
  // A copy, not a reference: the push_back below may reallocate the steps.
  const DecayPathStep step = paths.steps[step_index];
  paths.longest = std::max(paths.longest, step.length);
  for (const ChainParent& child : children[step.member]) {
    // Stable members have no activity and no children, so a way can end before them.
    if (chains.members[child.member].stable) continue;
    paths.steps.push_back({child.member, step_index, step.root, step.length + 1,
                           step.branching * static_cast<long double>(child.branching)});
    Extend(chains, children, paths.steps.size() - 1, paths);
  }
}

// NaN fails the comparison, and isfinite turns away infinity.
bool Usable(double value) {
  return value >= 0 && std::isfinite(value);
}

}  // namespace

DecayPaths PlanDecayPaths(const DecayChains& chains) {
  // children[m]: the members m decays into, with the branching fractions.
  std::vector<std::vector<ChainParent>> children(chains.members.size());
  for (std::size_t m = 0; m < chains.members.size(); ++m) {
    for (const ChainParent& parent : chains.members[m].parents) {
      // Turns the parent links around: here the ChainParent's member is the child.
      children[parent.member].push_back({m, parent.branching});
    }
  }
  DecayPaths paths;
  for (std::size_t root = 0; root < chains.roots.size(); ++root) {
    const std::size_t member = chains.roots[root];
    if (chains.members[member].stable) continue;
    // A nuclide listed twice in the inventory gets steps for each entry, and their activities add
    // up.
    paths.steps.push_back({member, DecayPathStep::kNone, root, 1, 1.0L});
    Extend(chains, children, paths.steps.size() - 1, paths);
  }
  return paths;
}

std::variant<DecayActivities, DecayError> ActivitiesOverTime(const DecayChains& chains,
                                                             const DecayPaths& paths,
                                                             std::span<const double> initial_bq,
                                                             std::span<const double> times_s) {
  // Checked first, since both the loop below and step.root index initial_bq by root.
  if (initial_bq.size() != chains.roots.size()) {
    return DecayError{"", "the inventory gives " + std::to_string(initial_bq.size()) +
                              " activities for " + std::to_string(chains.roots.size()) +
                              " nuclides"};
  }
  for (std::size_t i = 0; i < initial_bq.size(); ++i) {
    if (!Usable(initial_bq[i])) {
      return DecayError{chains.members[chains.roots[i]].name,
                        "the activity is not a number from 0 up"};
    }
  }
  for (double t : times_s) {
    if (!Usable(t)) return DecayError{"", "a time is not a number from 0 up"};
  }

  const std::size_t member_count = chains.members.size();
  DecayActivities result;
  result.times_s.assign(times_s.begin(), times_s.end());
  result.members = member_count;
  result.activity_bq.assign(times_s.size() * member_count, 0.0);

  // The steps come in the order of a walk down each chain, every step after the one it extends,
  // so the divided differences grow one point at a time; scale[k] is the product for the last
  // step of length k + 1.
  GrowingExpDifferences differences;
  std::vector<long double> scale(paths.longest);
  std::vector<long double> sums(member_count);
  for (std::size_t ti = 0; ti < times_s.size(); ++ti) {
    const long double t = times_s[ti];
    std::fill(sums.begin(), sums.end(), 0.0L);
    for (const DecayPathStep& step : paths.steps) {
      const long double start = initial_bq[step.root];
      // All steps of a root share its start value, so they are skipped together and no later step
      // builds on a level that was left out.
      if (start == 0) continue;
      const std::size_t level = step.length - 1;
      const long double lambda_t = chains.members[step.member].decay_constant_per_s * t;
      // The first nuclide's own factor is left out because its start value is already an activity,
      // not an amount. With lambda_t of 2, 3 and 5 down a way, scale becomes 1, 3, 15. A sibling
      // branch overwrites its own level and still finds its predecessor's value above. At time 0
      // every level past the first is 0, so just the inventory's own steps contribute.
      scale[level] = level == 0 ? 1.0L : scale[level - 1] * lambda_t;
      const long double difference = AddExpDifferencePoint(differences, level, -lambda_t);
      // Summed in long double over all routes to the member, and narrowed to double only once the
      // sum is complete.
      sums[step.member] += start * step.branching * scale[level] * difference;
    }
    for (std::size_t m = 0; m < member_count; ++m) {
      result.activity_bq[ti * member_count + m] = static_cast<double>(sums[m]);
    }
  }
  return result;
}

}  // namespace radikon
