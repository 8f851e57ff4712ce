// The whole bundled sample through the batch command in one process, as text, CSV and JSON
// (`all all --amad 1`, output thrown away), and 200,000 intakes through the dose calculator.
// Run: build/bench/whole_sample_bench. The figures of a Release build on an idle machine are
// the ones to compare with the goals; bench/scale/run.sh measures the programs as processes,
// with their peak memory, on a frozen copy of the sample.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "batch_command.h"
#include "data/data_root.h"
#include "data/nuclide_index.h"
#include "doses/intake_doses.h"
#include "model/data_sets.h"
#include "model/loaded_data.h"

namespace radikon {
namespace {

// Counts what is written and keeps nothing.
class NullBuffer final : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void WholeSample(benchmark::State& state, const char* format) {
  NullBuffer sink;
  std::ostream out(&sink);
  std::ostream err(&sink);
  const std::vector<std::string> args = {
      "radikon-report", "--root", RADIKON_SAMPLE_ROOT, "--format", format, "all", "all",
      "--amad",         "1"};
  for (auto _ : state) {
    if (RunBatchCommand(args, out, err) != 0) state.SkipWithError("radikon-report failed");
  }
}
BENCHMARK_CAPTURE(WholeSample, text, "text")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeSample, csv, "csv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeSample, json, "json")->Unit(benchmark::kMillisecond);

// Intakes as bench/scale/make_intakes.sh writes them: three in four ingestion, one in four
// inhalation (AMAD 1 and 5 um, types F, M, S in turn), adult doses.
void IntakeDoses200k(benchmark::State& state) {
  const DataRoot root(RADIKON_SAMPLE_ROOT);
  const auto index = OpenNuclideIndex(root, nullptr);
  std::vector<std::string> nuclides;
  for (const NuclideRecord& record : index->AllRecords()) {
    if (IsOffered(record, DataSet::kIngestion)) {
      nuclides.push_back(TrimmedNuclideName(record.NuclideName));
    }
  }
  std::vector<Intake> intakes(200000);
  for (std::size_t i = 0; i < intakes.size(); ++i) {
    Intake& intake = intakes[i];
    intake.nuclide = nuclides[(i * 7) % nuclides.size()];
    intake.activity.becquerel = 1000;
    if (i % 4 == 3) {
      intake.kind = Route::kInhalation;
      intake.route = "inhalation";
      intake.amad = i % 8 == 3 ? 1.0 : 5.0;
      intake.absorption = kAbsorptionTypes[i % 3];
    } else {
      intake.kind = Route::kIngestion;
      intake.route = "ingestion";
    }
  }
  for (auto _ : state) {
    LoadedData data(root);
    IntakeDoseCalculator calculator(data, *index);
    DoseSums sums;
    for (const Intake& intake : intakes) {
      std::string problem;
      DoseProblem kind = DoseProblem::kData;
      std::vector<std::string> notes;
      if (const auto doses =
              calculator.Compute(intake, AgeGroup::kAdult, &notes, &problem, &kind)) {
        sums.Add(*doses);
      }
    }
    benchmark::DoNotOptimize(sums.Totals());
  }
}
BENCHMARK(IntakeDoses200k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace radikon

BENCHMARK_MAIN();
