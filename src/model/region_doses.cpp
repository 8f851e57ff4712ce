/*
 * Reads a nuclide's dose coefficients from the region files and weights them with deposition
 * fractions to get organ doses. RedDose checks a region's records before reading them and gives up
 * at the first file that fails; CombineRegions then sums its result over the regions. Both go by
 * the region order of kRegionCodes, so the deposition fractions must be indexed in that order too.
 */
#include "model/region_doses.h"

namespace radikon {

std::optional<RegionDoses> RedDose(LoadedData& data, DoseKind kind, const RecordSpan& span,
                                   F1LabelsFrom f1_from, LoadError* err) {
  const DoseFileLayout& layout = kind == DoseKind::kCommitted ? kRegionHdbLayout : kRegionIntLayout;
  RegionDoses doses;
  const std::int64_t first = span.first;
  const int sets = span.sets;
  // CombineRegions takes the number of sets from the size of this list, so it is set even before
  // any label is read.
  doses.f1.resize(static_cast<std::size_t>(sets));
  for (std::size_t r = 0; r < kRegionCount; ++r) {
    const std::string name = RegionFile(kRegionCodes[r], kind);
    const RecordFile* file = data.Records({name, layout.record_length}, err);
    if (!file) return std::nullopt;
    if (std::string problem;
        !CheckDoseRecords(*file, layout, first, sets, span.let_rule, &problem)) {
      *err = {LoadError::Kind::kDamaged, DataRoot::ShownPath(kDataFolder, name), problem};
      return std::nullopt;
    }
    if (r == 0) doses.labels = ReadColumnNames(*file, layout);
    // The acute branch dereferences let_rule, so `span` must come from RecordsOf for the region
    // files of the same `kind`; a committed span carries no rule.
    doses.sets[r] = kind == DoseKind::kCommitted
                        ? ReadComputedSets(*file, layout, first, sets)
                        : ReadSequentialSets(*file, layout, first, sets, *span.let_rule);
    // For kLastRegion the labels are overwritten region by region, and those of the last one
    // remain.
    const bool take_f1 = f1_from == F1LabelsFrom::kLastRegion || r == 0;
    for (std::size_t t = 0; t < doses.sets[r].size(); ++t) {
      const DoseSet& set = doses.sets[r][t];
      for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
        const DoseRow& row = set.rows[a];
        if (take_f1) doses.f1[t][a] = row.label;
        if (kind == DoseKind::kAcute) {
          if (row.let_count == 2) doses.let_count = 2;
          doses.let_label = row.let_code;
        }
      }
      doses.nuclide_name = set.rows[0].nuclide_name;
    }
  }
  return doses;
}

DataOrigin RegionOrigin(LoadedData& data, DoseKind kind) {
  const DoseFileLayout& layout = kind == DoseKind::kCommitted ? kRegionHdbLayout : kRegionIntLayout;
  std::vector<DataOrigin> origins;
  for (const std::string_view code : kRegionCodes) {
    const std::string name = RegionFile(code, kind);
    // With no error to fill, a file that cannot be had is left out of the combined origin and the
    // loop goes on.
    if (const RecordFile* file = data.Records({name, layout.record_length}, nullptr)) {
      origins.push_back(data.OriginOf(*file));
    }
  }
  return CombinedOrigin(origins);
}

OrganDoses CombineRegions(const DepositionFractions& dep, const RegionDoses& doses) {
  OrganDoses h;
  const std::size_t sets = doses.f1.size();
  const auto zero = [&] {
    return std::vector<std::array<std::vector<double>, kAgeGroupCount>>(sets, [] {
      std::array<std::vector<double>, kAgeGroupCount> ages;
      for (auto& v : ages) v.assign(kOrganColumns, 0.0);
      return ages;
    }());
  };
  h.low = zero();
  if (doses.let_count == 2) h.high = zero();
  const auto add = [](std::vector<double>& sum, const DoseRow& row, double w) {
    // A record past the end of a file holds zeros; a missing high-LET record holds nothing.
    for (std::size_t k = 0; k < sum.size() && k < row.values.size(); ++k) {
      sum[k] += row.values[k] * w;
    }
  };
  for (std::size_t r = 0; r < kRegionCount; ++r) {
    for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
      // One weight serves all sets of this region and age. Fractions 0.2 and 0.1 with coefficients
      // 5 and 10 add up to 0.2 * 5 + 0.1 * 10 = 2.
      const double w = dep[r][a];
      for (std::size_t t = 0; t < sets; ++t) {
        const DoseSet& set = doses.sets[r][t];
        add(h.low[t][a], set.rows[a], w);
        // The LET test also guards the index: `high` has no sets when the count is 1. A set
        // without high-LET rows adds nothing, leaving its zeros.
        if (doses.let_count == 2 && !set.high_let.empty()) add(h.high[t][a], set.high_let[a], w);
      }
    }
  }
  return h;
}

}  // namespace radikon
