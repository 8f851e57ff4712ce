/*
 * Builds one nuclide's ingestion coefficients from the record file that the dose kind selects. The
 * record's counts are checked first, then the file is opened, then its records are checked; a
 * failure at one of these steps ends the load with *err set. Only then are the sets read, and the
 * LET summary is drawn from them. HighLetValue later looks up single values in the result.
 */
#include "model/ingestion_coefficients.h"

#include <algorithm>

#include "data/text_clean.h"
#include "model/form_descriptions.h"
#include "model/record_spans.h"

namespace radikon {

std::optional<IngestionCoefficients> LoadIngestionCoefficients(LoadedData& data,
                                                               const NuclideRecord& record,
                                                               DoseKind kind, LoadError* err) {
  const bool committed = kind == DoseKind::kCommitted;
  const RecordFileSpec& spec = committed ? kIngestionHdbFile : kIngestionIntFile;
  const DoseFileLayout& layout = committed ? kIngestionHdbLayout : kIngestionIntLayout;
  const PointedFile pointed =
      committed ? PointedFile::kIngestionDose : PointedFile::kIngestionAcute;
  if (auto refused = CountError(record, pointed)) {
    *err = std::move(*refused);
    return std::nullopt;
  }
  const RecordSpan span = RecordsOf(record, pointed);
  const std::int64_t first = span.first;
  const int f1_count = record.IngF1Count;
  const RecordFile* file = data.Records(spec, err);
  if (!file) return std::nullopt;
  // The readers below have no way to report an error, so records that are not sound must be
  // refused here, before the first of them runs.
  if (std::string problem;
      !CheckDoseRecords(*file, layout, first, f1_count, span.let_rule, &problem)) {
    *err = {LoadError::Kind::kDamaged, DataRoot::ShownPath(kDataFolder, spec.name), problem};
    return std::nullopt;
  }
  IngestionCoefficients coefficients;
  coefficients.kind = kind;
  coefficients.nuclide = Trim(record.NuclideName);
  coefficients.columns = ReadColumnNames(*file, layout);
  // A set's first age row says whether high-LET records follow its rows.
  coefficients.sets = committed
                          ? ReadComputedSets(*file, layout, first, f1_count)
                          : ReadSequentialSets(*file, layout, first, f1_count, *span.let_rule);
  if (!committed) {
    // One set with two LET records is enough to give the whole table high-LET lines; HighLetValue
    // then fills in zeros for the sets that have none.
    coefficients.high_let = std::any_of(coefficients.sets.begin(), coefficients.sets.end(),
                                        [](const DoseSet& set) { return set.let_count == 2; });
    if (!coefficients.sets.empty()) coefficients.let_code = coefficients.sets.back().let_code;
  }
  // With one f1 value the description file is not read, and a single empty string keeps the list
  // parallel to the sets. The max keeps a negative count from becoming a huge size in the cast.
  coefficients.descriptions =
      f1_count > 1
          ? ReadFormDescriptions(data, kIngestionDescriptionsFile, record.NuclideName, f1_count)
          : std::vector<std::string>(static_cast<std::size_t>(std::max(f1_count, 0)));
  coefficients.origin = data.OriginOf(*file);
  return coefficients;
}

double HighLetValue(const IngestionCoefficients& coefficients, std::size_t set, std::size_t column,
                    std::size_t age) {
  const DoseSet& s = coefficients.sets[set];
  // An empty high_let is the one case handled here. The set, age and column are not checked
  // against the sizes of the vectors, so the caller must keep them in range.
  return s.high_let.empty() ? 0.0 : s.high_let[age].values[column];
}

}  // namespace radikon
