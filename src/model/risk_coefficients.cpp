/*
 * Loads a nuclide's risk coefficients for one route. The route picks the file, its layout and the
 * index pointer; the record's counts then give the span, which is cut into blocks of kCancerSites
 * records. All blocks are checked before the first is read, so a damaged file yields an error and
 * no partial result.
 */
#include "model/risk_coefficients.h"

#include <algorithm>

#include "data/number_text.h"
#include "data/record_file.h"
#include "data/text_clean.h"
#include "model/form_descriptions.h"
#include "model/record_spans.h"

namespace radikon {

namespace {

// Checks blocks 1..blocks from `first`: whole records inside the file, the risk values blank or
// numbers.
bool CheckBlocks(const RecordFile& file, const RiskLayout& layout, std::int64_t first, int blocks,
                 std::string* err) {
  // Widened before the multiplication, so that a large block count does not overflow an int.
  const std::int64_t records = std::int64_t{kCancerSites} * blocks;
  if (!HoldsWholeRecords(file, err) || !RecordsInside(file, first, records, err)) return false;
  for (std::int64_t i = 0; i < records; ++i) {
    const auto record = ReadWholeRecord(file, first + i, err);
    if (!record) return false;
    for (const Field field : {layout.mortality, layout.morbidity}) {
      if (!CheckValueField(*record, first + i, field.offset, field.width, err)) return false;
    }
  }
  return true;
}

RiskBlock ReadBlock(const RecordFile& file, const RiskLayout& layout, std::int64_t first, int b,
                    bool keep_stored) {
  RiskBlock block;
  for (int s = 0; s < kCancerSites; ++s) {
    // Blocks count from 1: block 1 starts at `first`, block 3 two blocks' worth of records after
    // it.
    const std::string bytes = file.Read(first + std::int64_t{kCancerSites} * (b - 1) + s);
    const auto text = [&](Field field) { return FieldText(bytes, field.offset, field.width); };
    const auto value = [&](Field field) {
      RiskValue risk;
      std::string stored = text(field);
      // A blank field leaves the value unset, which keeps it apart from a stored zero. The text is
      // moved away after this line, since the number is read from it.
      if (!Trim(stored).empty()) risk.value = NumberFromText(stored);
      if (keep_stored) risk.stored = std::move(stored);
      return risk;
    };
    block.push_back({text(layout.site), value(layout.mortality), value(layout.morbidity)});
  }
  return block;
}

}  // namespace

std::optional<RiskCoefficients> LoadRiskCoefficients(LoadedData& data, const NuclideRecord& record,
                                                     Route route, LoadError* err) {
  const RecordFileSpec* spec = &kExternalRiskFile;
  const RiskLayout* layout = &kExternalRiskLayout;
  PointedFile pointed = PointedFile::kExternalRisk;
  if (route == Route::kIngestion) {
    spec = &kIngestionRiskFile;
    layout = &kIngestionRiskLayout;
    pointed = PointedFile::kIngestionRisk;
  } else if (route == Route::kInhalation) {
    spec = &kInhalationRiskFile;
    layout = &kInhalationRiskLayout;
    pointed = PointedFile::kInhalationRisk;
  }
  // Must come before RecordsOf, which raises negative counts to 0: an IngF1Count of -1 would
  // otherwise pass for a nuclide with no blocks.
  if (auto refused = CountError(record, pointed)) {
    *err = std::move(*refused);
    return std::nullopt;
  }
  const RecordSpan span = RecordsOf(record, pointed);
  const std::int64_t first = span.first;
  // Ingestion with two f1 values spans 2 * 2 = 4 blocks; inhalation with one vapour form spans 3 +
  // 1 = 4.
  const auto blocks = static_cast<int>(span.records / kCancerSites);
  const RecordFile* file = data.Records(*spec, err);
  if (!file) return std::nullopt;
  // ReadBlock does no checks of its own and relies on this one.
  if (std::string problem; !CheckBlocks(*file, *layout, first, blocks, &problem)) {
    *err = {LoadError::Kind::kDamaged, DataRoot::ShownPath(kDataFolder, spec->name), problem};
    return std::nullopt;
  }
  RiskCoefficients risks;
  risks.route = route;
  risks.nuclide = Trim(record.NuclideName);
  const bool keep_stored = route != Route::kExternal;
  for (int b = 1; b <= blocks; ++b) {
    risks.blocks.push_back(ReadBlock(*file, *layout, first, b, keep_stored));
  }
  // The vapour forms' blocks follow the three absorption types, so they start at blocks[3].
  if (route == Route::kInhalation && record.VapFormCount > 0) {
    risks.vapour_descriptions =
        ReadFormDescriptions(data, kVaporDescriptionsFile, record.NuclideName, record.VapFormCount);
  }
  risks.origin = data.OriginOf(*file);
  return risks;
}

}  // namespace radikon
