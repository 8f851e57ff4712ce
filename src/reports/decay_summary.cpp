#include "reports/decay_summary.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "reports/open_data_file.h"
#include "reports/report_text.h"
#include "reports/text.h"
#include "reports/value_rows.h"

namespace radikon {

namespace {

// The words after `key` in `line` up to a run of two blanks or a "(", trimmed; empty when the
// line does not hold `key`.
std::string StatedAfter(std::string_view line, std::string_view key) {
  const std::size_t at = line.find(key);
  if (at == std::string_view::npos) return {};
  std::string_view rest = line.substr(at + key.size());
  const std::size_t end = std::min(rest.find("  "), rest.find('('));
  return Trim(rest.substr(0, end));
}

// The half-life and the decay modes where a summary line states them ("T1/2 = 6.015 h",
// "Decay modes: IT, B-"), as rows of their own beside the line.
void AddStatedFacts(const ReportContext& ctx, const std::string& nuclide, const std::string& line) {
  const std::string half_life = StatedAfter(line, "T1/2 = ");
  const std::size_t blank = half_life.find(' ');
  if (blank != std::string::npos) {
    const std::string number = half_life.substr(0, blank);
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    if (end == number.c_str() + number.size() && std::isfinite(value)) {
      ValueRow row;
      row.nuclide = nuclide;
      row.table += "decay data";
      row.measure += "half-life";
      row.quantity += "T1/2";
      row.value = value;
      row.unit = Trim(half_life.substr(blank + 1));
      ctx.values->Add(std::move(row));
    }
  }
  for (const std::string_view key : {"Decay modes: ", "Decay mode: "}) {
    const std::string modes = StatedAfter(line, key);
    if (modes.empty()) continue;
    ValueRow row;
    row.nuclide = nuclide;
    row.table += "decay data";
    row.measure += "decay modes";
    row.quantity += "modes";
    row.text = modes;
    ctx.values->Add(std::move(row));
    break;
  }
}

}  // namespace

ReportStatus WriteDecaySummary(const ReportContext& ctx, std::string_view name, int decay_rec,
                               int line_count) {
  const auto file = OpenDataFile(ctx, kDecayFile, kDecayNotice);
  if (!file) return ReportStatus::kMissingData;
  std::string problem;
  if (!HoldsWholeRecords(*file, &problem) ||
      !RecordsInside(*file, decay_rec, line_count, &problem)) {
    return RefuseDamagedFile(ctx.console, kDecayFile.name, problem);
  }
  ReportText report;
  for (int i = 1; i <= line_count; ++i) {
    const auto record = ReadWholeRecord(*file, std::int64_t{decay_rec} + i - 1, &problem);
    if (!record) return RefuseDamagedFile(ctx.console, kDecayFile.name, problem);
    const std::string line = TrimRight(ReplaceBars(FieldText(*record, 0, 94)));
    report.Put(" ").Line(line);
    // The summary is text: its lines go over as they are, without a value.
    if (ctx.values) {
      ValueRow row;
      row.nuclide = Trim(name);
      row.table += "decay data";
      row.measure += "decay line";
      row.quantity += "line";
      row.text = line;
      ctx.values->Add(std::move(row));
      AddStatedFacts(ctx, Trim(name), line);
    }
  }
  report.EmptyLine();
  return ctx.output.Append(report.Text()) ? ReportStatus::kWritten : ReportStatus::kOutputFailed;
}

}  // namespace radikon
