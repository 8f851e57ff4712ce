#include "model/decay_summary.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/text_clean.h"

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

std::optional<StatedHalfLife> HalfLifeStated(std::string_view line) {
  const std::string half_life = StatedAfter(line, "T1/2 = ");
  const std::size_t blank = half_life.find(' ');
  if (blank == std::string::npos) return std::nullopt;
  const std::string number = half_life.substr(0, blank);
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  if (end != number.c_str() + number.size() || !std::isfinite(value)) return std::nullopt;
  return StatedHalfLife{value, Trim(half_life.substr(blank + 1))};
}

std::string ModesStated(std::string_view line) {
  for (const std::string_view key : {"Decay modes: ", "Decay mode: "}) {
    std::string modes = StatedAfter(line, key);
    if (!modes.empty()) return modes;
  }
  return {};
}

LoadError Damaged(std::string problem) {
  return {LoadError::Kind::kDamaged, DataRoot::ShownPath(kDataFolder, kDecayFile.name),
          std::move(problem)};
}

}  // namespace

std::optional<DecaySummary> LoadDecaySummary(LoadedData& data, const NuclideRecord& record,
                                             LoadError* err) {
  const RecordFile* file = data.Records(kDecayFile, err);
  if (!file) return std::nullopt;
  std::string problem;
  if (!HoldsWholeRecords(*file, &problem) ||
      !RecordsInside(*file, record.DecayRec, record.DecayLineCount, &problem)) {
    *err = Damaged(std::move(problem));
    return std::nullopt;
  }
  DecaySummary summary;
  summary.nuclide = Trim(record.NuclideName);
  for (int i = 1; i <= record.DecayLineCount; ++i) {
    const auto bytes = ReadWholeRecord(*file, std::int64_t{record.DecayRec} + i - 1, &problem);
    if (!bytes) {
      *err = Damaged(std::move(problem));
      return std::nullopt;
    }
    DecayLine line;
    line.text = TrimRight(ReplaceBars(FieldText(*bytes, 0, 94)));
    line.half_life = HalfLifeStated(line.text);
    line.modes = ModesStated(line.text);
    summary.lines.push_back(std::move(line));
  }
  return summary;
}

}  // namespace radikon
