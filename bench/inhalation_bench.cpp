// Speed of the deposition lookups and of whole inhalation reports, on the test fixture data
// root (written to a temporary folder). Run: build/bench/radikon_bench
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "data/nuclide_index.h"
#include "deposition/deposition_table.h"
#include "deposition/icrp66_table.h"
#include "deposition/log_normal.h"
#include "fixture/fixture_root.h"
#include "inhalation/data_set_reports.h"
#include "inhalation/inhalation_reports.h"
#include "platform/stream_console.h"

namespace radikon {
namespace {

// The fixture root, with Pu-239 (six coefficient sets) given the two vapour forms of C-14, so
// that one report exercises every part: six set tables and two vapour tables.
class BenchRoot {
 public:
  // Members are initialised in declaration order, so dir_ must stay above root_, and root_ is
  // constructed before this body writes the fixture files. The body then copies three fields of
  // the C-14 index record over those of Pu-239, on disk, so the reports meet them through the
  // normal readers.
  BenchRoot() {
    testing::WriteFixtureRoot(dir_.Path());
    const auto index_path = dir_.Path() / "DATA" / "RADIKON.NDX";
    auto index = NuclideIndex::Open(index_path, nullptr);
    NuclideRecord carbon;
    index->FindNuclideRecord("C-14   ", &carbon);
    // The result is a record number counted from 1, which put relies on for its file position.
    // Names are searched at full width, hence the padding blanks.
    const int plutonium = index->FindNuclideRecord("Pu-239 ", &plutonium_);
    std::fstream file(index_path, std::ios::in | std::ios::out | std::ios::binary);
    // Overwrites one fixed-width field in place, right-justified: 12 in a width of 6 becomes four
    // blanks and "12". The number must fit the width, since the padding length is an unsigned
    // difference.
    const auto put = [&](std::size_t offset, std::size_t width, int value) {
      std::string text = std::to_string(value);
      text.insert(0, width - text.size(), ' ');
      file.seekp(static_cast<std::streamoff>((plutonium - 1) * kIndexFile.record_length + offset));
      file.write(text.data(), static_cast<std::streamsize>(width));
    };
    put(69, 6, carbon.VapDoseRec);
    put(81, 6, carbon.VapAcuteRec);
    put(87, 2, carbon.VapFormCount);
    // Closing flushes the buffered writes, so the lookup below reads the patched bytes and
    // replaces the plutonium_ record fetched before the change.
    file.close();
    NuclideIndex::Open(index_path, nullptr)->FindNuclideRecord("Pu-239 ", &plutonium_);
  }
  const DataRoot& Root() const { return root_; }
  const NuclideRecord& Plutonium() const { return plutonium_; }

 private:
  testing::TempDir dir_;
  DataRoot root_{dir_.Path()};
  NuclideRecord plutonium_;
};

// Built on the first call and kept until the program exits, so all benchmarks share one patched
// fixture.
const BenchRoot& Root() {
  static const BenchRoot root;
  return root;
}

DepositionFile LoadDeposition() {
  std::string problem;
  const auto path = *Root().Root().Find("DATA", kDepositionFile.name);
  return *ReadDepositionFile(*RecordFile::Open(path, kDepositionFile.record_length, &problem),
                             &problem);
}

void BM_LogNormalDepositionFractions(benchmark::State& state) {
  const DepositionTable table = LinearDepositionTable(LoadDeposition());
  // The bounds are worked out once, outside the timing, from the same 1.0 and 2.5 that the loop
  // passes; change both places together.
  const auto bounds = *LogNormalBounds(1.0, 2.5);
  for (auto _ : state) {
    benchmark::DoNotOptimize(LogNormalDepositionFractions(table, 1.0, 2.5, bounds));
  }
}
BENCHMARK(BM_LogNormalDepositionFractions)->Unit(benchmark::kMicrosecond);

void BM_MonoDepositionFractions(benchmark::State& state) {
  const DepositionFile file = LoadDeposition();
  // Works on the file as read, not on the table from LinearDepositionTable that the log-normal
  // lookup takes.
  for (auto _ : state) benchmark::DoNotOptimize(MonoDepositionFractions(file, 3.7));
}
BENCHMARK(BM_MonoDepositionFractions)->Unit(benchmark::kMicrosecond);

void BM_Icrp66DepositionFractions(benchmark::State& state) {
  std::string problem;
  std::ifstream in(*Root().Root().Find("DATA", kIcrp66File), std::ios::binary);
  const Icrp66Table table = *ParseIcrp66Table(in, &problem);
  // Parsing is done before the loop, so the time is that of the lookup alone.
  for (auto _ : state) benchmark::DoNotOptimize(Icrp66DepositionFractions(table, 2.2));
}
BENCHMARK(BM_Icrp66DepositionFractions)->Unit(benchmark::kMicrosecond);

// A whole report: every data file read, every table written (to memory).
void RunWholeReport(benchmark::State& state, DataSet set) {
  std::ostringstream messages;
  StreamConsole console(messages);
  GivenSizeStep size;
  size.aerosol_file = "bimodal.inp";
  for (auto _ : state) {
    // A fresh stream for each pass keeps the size below that of one report.
    std::ostringstream out;
    StreamReportOutput output(out);
    const ReportContext ctx{Root().Root(), console, output};
    if (RunReport(set, Root().Plutonium(), ctx, size) != ReportStatus::kWritten) {
      state.SkipWithError("the report was not written");
      // SkipWithError only marks the run as failed; the loop has to be left explicitly.
      break;
    }
    // str() copies the whole text, and that copy is part of the measured time.
    benchmark::DoNotOptimize(out.str().size());
  }
}

void BM_CommittedLogNormalReport(benchmark::State& state) {
  RunWholeReport(state, DataSet::kInhalationLogNormal);
}
BENCHMARK(BM_CommittedLogNormalReport)->Unit(benchmark::kMicrosecond);

void BM_AcuteLogNormalReport(benchmark::State& state) {
  RunWholeReport(state, DataSet::kInhalation30DayLogNormal);
}
BENCHMARK(BM_AcuteLogNormalReport)->Unit(benchmark::kMicrosecond);

void BM_CommittedArbitraryReport(benchmark::State& state) {
  RunWholeReport(state, DataSet::kInhalationArbitrary);
}
BENCHMARK(BM_CommittedArbitraryReport)->Unit(benchmark::kMicrosecond);

void BM_AcuteIcrpReport(benchmark::State& state) {
  RunWholeReport(state, DataSet::kInhalation30DayIcrp);
}
BENCHMARK(BM_AcuteIcrpReport)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace radikon

// Supplies main, which runs the benchmarks that the BENCHMARK lines registered during static
// initialisation.
BENCHMARK_MAIN();
