// The whole work of radikon-decay for an inventory of every nuclide of the bundled ICRP 107
// index (1 Bq each) at 20 times from 1 us to 1E10 years: the index read from the sample data
// root, the run computed, and the run written as CSV (the largest output per value).

#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "decay/decay_run.h"
#include "decay_output.h"
#include "model/icrp107.h"

namespace radikon {
namespace {

struct Inputs {
  std::vector<DecayNuclide> index;
  std::vector<InventoryItem> inventory;
  std::vector<TimeSpan> times;
};

const Inputs& WholeIndex() {
  static const Inputs inputs = [] {
    Inputs made;
    Icrp107Error err;
    auto index = LoadIcrp107Index(RADIKON_SAMPLE_ROOT, &err);
    if (!index) throw std::runtime_error(Describe(err));
    made.index = std::move(*index);
    for (const DecayNuclide& n : made.index) {
      made.inventory.push_back({n.name, "1 Bq", 1.0, "command line"});
    }
    const double last = 1e10 * 365.25 * 86400;
    for (int i = 0; i < 20; ++i) {
      const double seconds = 1e-6 * std::pow(last / 1e-6, i / 19.0);
      made.times.push_back({seconds, std::to_string(seconds) + " s"});
    }
    return made;
  }();
  return inputs;
}

void BM_DecayRunLoadAndCompute(benchmark::State& state) {
  const Inputs& inputs = WholeIndex();
  for (auto _ : state) {
    Icrp107Error err;
    const auto index = LoadIcrp107Index(RADIKON_SAMPLE_ROOT, &err);
    auto run = ComputeDecayRun(*index, inputs.inventory, inputs.times);
    benchmark::DoNotOptimize(std::get<DecayRun>(run).activities.activity_bq.data());
  }
}
BENCHMARK(BM_DecayRunLoadAndCompute)->Unit(benchmark::kMillisecond);

void BM_DecayRunComputeAndWriteCsv(benchmark::State& state) {
  const Inputs& inputs = WholeIndex();
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto run = ComputeDecayRun(inputs.index, inputs.inventory, inputs.times);
    std::ostringstream out;
    WriteDecayCsv(std::get<DecayRun>(run), out);
    bytes = out.str().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["csv_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DecayRunComputeAndWriteCsv)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace radikon

BENCHMARK_MAIN();
