/*
 * Loads the vapour dose coefficients of one nuclide, for committed or 30-day doses. The dose kind
 * picks both the file and the layout it is read with, and the two must match. The records are
 * checked before anything is taken from them, so a damaged file yields an error and no partly
 * filled result.
 */
#include "model/vapour_doses.h"

#include "model/form_descriptions.h"

namespace radikon {

namespace {

const RecordFileSpec& SpecOf(DoseKind kind) {
  return kind == DoseKind::kCommitted ? kVaporHdbFile : kVaporIntFile;
}

}  // namespace

DataOrigin VapourOrigin(LoadedData& data, DoseKind kind) {
  // With no error target passed, a file that cannot be had shows up only as an empty origin.
  const RecordFile* file = data.Records(SpecOf(kind), nullptr);
  return file ? data.OriginOf(*file) : DataOrigin{};
}

std::optional<VapourDoses> LoadVapourDoses(LoadedData& data, DoseKind kind, const RecordSpan& span,
                                           LoadError* err) {
  const std::int64_t first = span.first;
  const int form_count = span.sets;
  const RecordFileSpec& spec = SpecOf(kind);
  const DoseFileLayout& layout = kind == DoseKind::kCommitted ? kVaporHdbLayout : kVaporIntLayout;
  const RecordFile* file = data.Records(spec, err);
  if (!file) return std::nullopt;
  // This check covers the same first record and form count as the reads below, so it has to come
  // before them.
  if (std::string problem;
      !CheckDoseRecords(*file, layout, first, form_count, std::nullopt, &problem)) {
    *err = {LoadError::Kind::kDamaged, DataRoot::ShownPath(kDataFolder, spec.name), problem};
    return std::nullopt;
  }
  VapourDoses doses;
  doses.kind = kind;
  doses.columns = ReadColumnNames(*file, layout);
  // The name is taken from the nuclide's first record and then serves as the key for its form
  // descriptions.
  doses.stored_name = FieldText(file->Read(first), 0, 7);
  doses.descriptions =
      ReadFormDescriptions(data, kVaporDescriptionsFile, doses.stored_name, form_count);
  doses.forms = ReadComputedSets(*file, layout, first, form_count);
  doses.origin = data.OriginOf(*file);
  return doses;
}

}  // namespace radikon
