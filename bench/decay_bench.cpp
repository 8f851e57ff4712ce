// The decay engine on an inventory of every ICRP 107 nuclide (1 Bq each) at 20 times from 1 us
// to 1E10 years: the chains and their ways worked out, the activities, and both together.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "decay/decay_activities.h"
#include "decay/decay_chain.h"
#include "decay/decay_test_chains.h"

namespace radikon {
namespace {

struct WholeIndex {
  DecayModel model;
  std::vector<std::string> names;
  std::vector<double> initial;
  std::vector<double> times;
};

const WholeIndex& Index() {
  static const WholeIndex index = [] {
    WholeIndex made;
    made.model = decay_test::ReadIcrp107(decay_test::Icrp107Path());
    for (const DecayModelNuclide& nuclide : made.model.nuclides) made.names.push_back(nuclide.name);
    made.initial.assign(made.names.size(), 1.0);
    // 20 times spread evenly in the logarithm from 1e-6 s to 1E10 years.
    const double last = 1e10 * 365.25 * 86400;
    for (int i = 0; i < 20; ++i) made.times.push_back(1e-6 * std::pow(last / 1e-6, i / 19.0));
    return made;
  }();
  return index;
}

DecayChains Chains() {
  return std::get<DecayChains>(BuildDecayChains(Index().model, Index().names));
}

void BM_DecayChainsOfWholeIndex(benchmark::State& state) {
  for (auto _ : state) {
    DecayChains chains = Chains();
    DecayPaths paths = PlanDecayPaths(chains);
    benchmark::DoNotOptimize(paths.steps.data());
  }
}
BENCHMARK(BM_DecayChainsOfWholeIndex)->Unit(benchmark::kMillisecond);

void BM_DecayActivitiesOfWholeIndexAt20Times(benchmark::State& state) {
  const DecayChains chains = Chains();
  const DecayPaths paths = PlanDecayPaths(chains);
  for (auto _ : state) {
    auto activities = ActivitiesOverTime(chains, paths, Index().initial, Index().times);
    benchmark::DoNotOptimize(std::get<DecayActivities>(activities).activity_bq.data());
  }
  state.counters["ways"] = static_cast<double>(paths.steps.size());
}
BENCHMARK(BM_DecayActivitiesOfWholeIndexAt20Times)->Unit(benchmark::kMillisecond);

void BM_DecayWholeIndexAt20Times(benchmark::State& state) {
  for (auto _ : state) {
    const DecayChains chains = Chains();
    const DecayPaths paths = PlanDecayPaths(chains);
    auto activities = ActivitiesOverTime(chains, paths, Index().initial, Index().times);
    benchmark::DoNotOptimize(std::get<DecayActivities>(activities).activity_bq.data());
  }
}
BENCHMARK(BM_DecayWholeIndexAt20Times)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace radikon

BENCHMARK_MAIN();
