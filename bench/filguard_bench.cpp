// Speed of Filguard's whole check of the bundled sample data root (every file read, every
// pointer of every nuclide followed).
// Run: build/bench/filguard_bench
#include <benchmark/benchmark.h>

#include "data/data_root.h"
#include "data_root_check.h"

namespace radikon {
namespace {

void BM_CheckSampleRoot(benchmark::State& state) {
  const DataRoot root(RADIKON_SAMPLE_ROOT);
  for (auto _ : state) {
    const filguard::CheckReport report = filguard::CheckDataRoot(root);
    if (report.Problems() != 0) state.SkipWithError("the sample has problems");
    benchmark::DoNotOptimize(report.files.size());
  }
}
BENCHMARK(BM_CheckSampleRoot)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace radikon

BENCHMARK_MAIN();
