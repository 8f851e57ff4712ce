/*
 * Computes a decay run in one pass: inventory items are matched to the index and added up per
 * nuclide, chains are built from the merged list, and activities are worked out for every chain
 * member and time. Each member then gets its air-kerma coefficient from the index. The parallel
 * lists must keep their order, because names go with initial activities, and members with
 * activities, by position alone. The first failure ends the run with a Problem.
 */
#include "decay/decay_run.h"

#include <unordered_map>

#include "data/ascii.h"
#include "data/shown_value.h"
#include "decay/decay_chain.h"
#include "decay/decay_model_of_index.h"
#include "model/nuclide_name.h"

namespace radikon {

double DecayRun::TotalActivityBq(std::size_t time) const {
  double sum = 0;
  for (std::size_t m = 0; m < members.size(); ++m) sum += ActivityBq(time, m);
  return sum;
}

double DecayRun::TotalAirKermaRateGyPerH(std::size_t time) const {
  double sum = 0;
  for (std::size_t m = 0; m < members.size(); ++m) sum += AirKermaRateGyPerH(time, m);
  return sum;
}

std::variant<DecayRun, Problem> ComputeDecayRun(std::span<const DecayNuclide> index,
                                                std::span<const InventoryItem> inventory,
                                                std::span<const TimeSpan> times) {
  // When index names differ only in letter case, emplace keeps the first.
  std::unordered_map<std::string, std::size_t> by_lower_name;
  for (std::size_t i = 0; i < index.size(); ++i)
    by_lower_name.emplace(AsciiLower(index[i].name), i);

  std::vector<std::string> names;
  names.reserve(index.size());
  for (const DecayNuclide& n : index) names.push_back(n.name);

  DecayRun run;
  std::unordered_map<std::size_t, std::size_t> inventory_of_index;
  for (const InventoryItem& item : inventory) {
    // The name as users write it ("cs137", "137Cs") is the index's name.
    const auto matched = MatchNuclideName(names, item.nuclide);
    // Without a match the item's own text is looked up, only so that the key is defined; the test
    // below refuses the item whatever that lookup finds.
    const auto found = by_lower_name.find(AsciiLower(matched.value_or(item.nuclide)));
    if (!matched || found == by_lower_name.end()) {
      return Problem{ProblemKind::kData, item.where,
                     "unknown nuclide '" + ShownValue(item.nuclide) +
                         "': ICRP 107 has no such radionuclide" +
                         NearestNuclidesText(names, item.nuclide)};
    }
    // The position offered is the one the push_back below will fill, so it is right only if that
    // follows at once. Items Cs-137 10 Bq, Co-60 5 Bq and Cs-137 2 Bq get positions 0, 1 and 0,
    // giving totals of 12 and 5 Bq.
    const auto [at, added] = inventory_of_index.emplace(found->second, run.inventory.size());
    if (added) run.inventory.push_back({index[found->second].name, 0, {}});
    DecayRunNuclide& nuclide = run.inventory[at->second];
    nuclide.becquerel += item.becquerel;
    nuclide.items.push_back(item);
  }
  run.times.assign(times.begin(), times.end());

  const DecayModel model = DecayModelOfIndex(index);
  // From here `names` holds the merged nuclides, in step with initial_bq.
  names.clear();
  std::vector<double> initial_bq;
  for (const DecayRunNuclide& n : run.inventory) {
    names.push_back(n.nuclide);
    initial_bq.push_back(n.becquerel);
  }
  auto chains = BuildDecayChains(model, names);
  // A failure in the chains concerns a nuclide and not one item, so `where` stays empty.
  if (const auto* error = std::get_if<DecayError>(&chains)) {
    return Problem{ProblemKind::kData, {}, error->nuclide + ": " + error->reason};
  }
  const DecayChains& built = std::get<DecayChains>(chains);
  std::vector<double> times_s;
  for (const TimeSpan& t : times) times_s.push_back(t.seconds);
  auto activities = ActivitiesOverTime(built, PlanDecayPaths(built), initial_bq, times_s);
  if (const auto* error = std::get_if<DecayError>(&activities)) {
    return Problem{ProblemKind::kData, {}, error->nuclide + ": " + error->reason};
  }
  run.activities = std::move(std::get<DecayActivities>(activities));
  // The order of built.members is kept, since AirKermaRateGyPerH uses one member number for both
  // the activity and the coefficient.
  for (const ChainMember& member : built.members) {
    DecayRunMember m{member.name, member.stable, 0};
    if (!member.stable) {
      const auto found = by_lower_name.find(AsciiLower(member.name));
      if (found != by_lower_name.end()) {
        m.air_kerma_coefficient = index[found->second].air_kerma_coefficient.value;
      }
    }
    run.members.push_back(std::move(m));
  }
  return run;
}

}  // namespace radikon
