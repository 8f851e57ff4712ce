/*
 * Builds a nuclide's decay summary from stored text records, located through its index record, and
 * from its row in the ICRP 107 index. The record count and the span within the file are checked
 * before any record is read. A failure at any step returns nothing with the reason in err, but a
 * missing index only leaves the half-life and modes empty.
 */
#include "model/decay_summary.h"

#include <algorithm>

#include "data/text_clean.h"
#include "model/record_spans.h"

namespace radikon {

namespace {

LoadError Damaged(std::string problem) {
  return {LoadError::Kind::kDamaged, DataRoot::ShownPath(kDataFolder, kDecayFile.name),
          std::move(problem)};
}

// The nuclide's row of the ICRP 107 index; nothing when the root holds no index or the index
// does not list the nuclide. False when the index is there but cannot be used.
bool FindIndexRow(LoadedData& data, const std::string& nuclide, const DecayNuclide** row,
                  LoadError* err) {
  *row = nullptr;
  // A separate error object keeps the caller's err untouched when the index is merely missing.
  LoadError problem;
  const std::vector<DecayNuclide>* index = data.Icrp107Index(&problem);
  if (!index) {
    if (problem.kind == LoadError::Kind::kMissing) return true;
    *err = std::move(problem);
    return false;
  }
  const auto found = std::find_if(index->begin(), index->end(),
                                  [&](const DecayNuclide& n) { return n.name == nuclide; });
  // The row points into the index vector and is not a copy, so it is good only while that vector
  // stays unchanged.
  if (found != index->end()) *row = &*found;
  return true;
}

}  // namespace

std::optional<DecaySummary> LoadDecaySummary(LoadedData& data, const NuclideRecord& record,
                                             LoadError* err) {
  if (auto refused = CountError(record, PointedFile::kDecaySummary)) {
    *err = std::move(*refused);
    return std::nullopt;
  }
  const RecordSpan span = RecordsOf(record, PointedFile::kDecaySummary);
  const RecordFile* file = data.Records(kDecayFile, err);
  if (!file) return std::nullopt;
  std::string problem;
  if (!HoldsWholeRecords(*file, &problem) ||
      !RecordsInside(*file, span.first, span.records, &problem)) {
    *err = Damaged(std::move(problem));
    return std::nullopt;
  }
  DecaySummary summary;
  // FindIndexRow compares names exactly, so a padded name would miss its row.
  summary.nuclide = Trim(record.NuclideName);
  for (std::int64_t at = span.first; at <= span.Last(); ++at) {
    const auto bytes = ReadWholeRecord(*file, at, &problem);
    if (!bytes) {
      *err = Damaged(std::move(problem));
      return std::nullopt;
    }
    // Bars become blanks before the trim, so bars at the end of a line vanish too.
    summary.lines.push_back({TrimRight(ReplaceBars(FieldText(*bytes, 0, 94)))});
  }
  const DecayNuclide* row = nullptr;
  if (!FindIndexRow(data, summary.nuclide, &row, err)) return std::nullopt;
  if (row) {
    summary.half_life = row->half_life;
    summary.modes = row->modes;
  }
  return summary;
}

}  // namespace radikon
