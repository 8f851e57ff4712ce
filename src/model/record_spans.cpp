#include "model/record_spans.h"

#include <algorithm>

#include "data/data_files.h"
#include "data/text_clean.h"

namespace radikon {

namespace {

std::string CountText(std::string_view field, int value) {
  return std::string(field) + " = " + std::to_string(value);
}

RecordSpan Computed(std::string_view field, int first, std::int64_t records, std::string counts) {
  RecordSpan span;
  span.field = field;
  span.first = first;
  span.records = records;
  span.counts = std::move(counts);
  return span;
}

// Sets of six age rows each, at computed positions.
RecordSpan Rows(std::string_view field, int first, int sets, std::string counts) {
  RecordSpan span = Computed(field, first, std::int64_t{kAgeGroupCount} * sets, std::move(counts));
  span.sets = sets;
  return span;
}

RecordSpan Walked(std::string_view field, int first, int sets, LetRule rule, std::string counts) {
  RecordSpan span;
  span.field = field;
  span.first = first;
  span.sets = sets;
  span.let_rule = rule;
  span.counts = std::move(counts);
  return span;
}

std::optional<std::string> Negative(std::string_view field, int value) {
  if (value >= 0) return std::nullopt;
  return CountText(field, value) + " is negative";
}

std::optional<std::string> F1CountProblem(const NuclideRecord& r) {
  if (auto negative = Negative("IngF1Count", r.IngF1Count)) return negative;
  if (r.IngF1Count > kMostF1Values) {
    return CountText("IngF1Count", r.IngF1Count) + ", more than " + std::to_string(kMostF1Values) +
           " (no nuclide of the sample data set has more; a larger count is taken for damage)";
  }
  return std::nullopt;
}

// Inhalation data come in three sets (absorption types F, M, S) per chemical form, one form or
// two; any other count would make reports without dose tables, or of other nuclides' rows.
std::optional<std::string> SetCountProblem(const NuclideRecord& r) {
  // Without inhalation data (both pointers 0) there are no sets to count.
  if (r.InhDoseRec == 0 && r.InhAcuteRec == 0) return std::nullopt;
  if (r.InhSetCount == 3 || r.InhSetCount == 6) return std::nullopt;
  std::string text = CountText("InhSetCount", r.InhSetCount);
  if (r.InhSetCount == 0) {
    text += ", but the nuclide has inhalation data (" + CountText("InhDoseRec", r.InhDoseRec) +
            ", " + CountText("InhAcuteRec", r.InhAcuteRec) +
            "), so its inhalation reports would have no dose tables;";
  } else {
    text += ";";
  }
  text += " 3 (types F, M and S) or 6 (two chemical forms) must stand";
  return text;
}

}  // namespace

RecordSpan RecordsOf(const NuclideRecord& r, PointedFile file) {
  constexpr std::int64_t kSites = kCancerSites;
  const int f1_values = std::max(r.IngF1Count, 0);
  const int sets = std::max(r.InhSetCount, 0);
  const int vapour_forms = std::max(r.VapFormCount, 0);
  switch (file) {
    case PointedFile::kDecaySummary:
      return Computed("DecayRec", r.DecayRec, std::max(r.DecayLineCount, 0),
                      CountText("DecayLineCount", r.DecayLineCount));
    case PointedFile::kExternalDose:
      return Computed("ExtDoseRec", r.ExtDoseRec, 1, "");
    case PointedFile::kExternalRisk:
      // Air submersion, ground surface, ground volume.
      return Computed("ExtRiskRec", r.ExtRiskRec, 3 * kSites, "");
    case PointedFile::kIngestionDose:
      return Rows("IngDoseRec", r.IngDoseRec, f1_values, CountText("IngF1Count", r.IngF1Count));
    case PointedFile::kIngestionAcute:
      // A set's first age row says whether high-LET records follow its rows.
      return Walked("IngAcuteRec", r.IngAcuteRec, f1_values, LetRule::kFirstRowOfSet,
                    CountText("IngF1Count", r.IngF1Count));
    case PointedFile::kIngestionRisk:
      // Tap water and diet for each f1 value.
      return Computed("IngRiskRec", r.IngRiskRec, 2 * kSites * f1_values,
                      CountText("IngF1Count", r.IngF1Count));
    case PointedFile::kRegionDose:
      return Rows("InhDoseRec", r.InhDoseRec, sets, CountText("InhSetCount", r.InhSetCount));
    case PointedFile::kRegionAcute:
      // Each row's own LET count says whether a high-LET record follows it.
      return Walked("InhAcuteRec", r.InhAcuteRec, sets, LetRule::kEveryRow,
                    CountText("InhSetCount", r.InhSetCount));
    case PointedFile::kInhalationRisk:
      // Types F, M and S, then one block per vapour form.
      return Computed("InhRiskRec", r.InhRiskRec, (3 + vapour_forms) * kSites,
                      CountText("VapFormCount", r.VapFormCount));
    case PointedFile::kVapourDose:
      return Rows("VapDoseRec", r.VapDoseRec, vapour_forms,
                  CountText("VapFormCount", r.VapFormCount));
    case PointedFile::kVapourAcute:
      // The vapour forms' 30-day rows have no high-LET records: they lie at computed positions.
      return Rows("VapAcuteRec", r.VapAcuteRec, vapour_forms,
                  CountText("VapFormCount", r.VapFormCount));
  }
  return {};
}

std::optional<std::string> CountProblem(const NuclideRecord& r, PointedFile file) {
  switch (file) {
    case PointedFile::kDecaySummary:
      return Negative("DecayLineCount", r.DecayLineCount);
    case PointedFile::kExternalDose:
    case PointedFile::kExternalRisk:
      return std::nullopt;
    case PointedFile::kIngestionDose:
    case PointedFile::kIngestionAcute:
    case PointedFile::kIngestionRisk:
      return F1CountProblem(r);
    case PointedFile::kRegionDose:
    case PointedFile::kRegionAcute:
      if (auto problem = SetCountProblem(r)) return problem;
      return Negative("VapFormCount", r.VapFormCount);
    case PointedFile::kInhalationRisk:
      // The risk blocks do not depend on the sets, but a record whose set count no report can
      // use is damaged, and its inhalation data sets are refused alike.
      if (auto problem = SetCountProblem(r)) return problem;
      return Negative("VapFormCount", r.VapFormCount);
    case PointedFile::kVapourDose:
    case PointedFile::kVapourAcute:
      return Negative("VapFormCount", r.VapFormCount);
  }
  return std::nullopt;
}

std::optional<LoadError> CountError(const NuclideRecord& record, PointedFile file) {
  auto problem = CountProblem(record, file);
  if (!problem) return std::nullopt;
  return LoadError{LoadError::Kind::kDamaged, DataRoot::ShownPath(kDataFolder, kIndexFile.name),
                   "the record of " + TrimRight(record.NuclideName) + ": " + *problem};
}

}  // namespace radikon
