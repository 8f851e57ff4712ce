/*
 * Gathers one nuclide's external dose coefficients from the seven exposure-mode tables into a
 * single ExternalCoefficients. The nuclide's record number is looked up once and used in all the
 * tables. Work runs in three passes: open the tables, check and convert the nuclide's record in
 * each, then take the column names from the first table. A failure in either of the first two
 * passes ends the load with nothing returned.
 */
#include "model/external_coefficients.h"

#include <vector>

#include "data/number_text.h"
#include "data/text_clean.h"
#include "model/record_spans.h"

namespace radikon {

namespace {

// Columns count from 0 here and from 1 in the layout, so column 0 reads ValueField(1).
std::string ValueText(std::string_view record, std::size_t column) {
  const auto field = kExternalLayout.ValueField(static_cast<int>(column) + 1);
  return FieldText(record, field.offset, field.width);
}

}  // namespace

std::optional<ExternalCoefficients> LoadExternalCoefficients(LoadedData& data,
                                                             const NuclideRecord& record,
                                                             LoadError* err) {
  const std::int64_t rec = RecordsOf(record, PointedFile::kExternalDose).first;
  // Every table is opened before any is read, so that a missing one is named first.
  std::array<const RecordFile*, kExposureModeCount> tables{};
  for (std::size_t t = 0; t < kExposureModeCount; ++t) {
    tables[t] =
        data.Records({ExternalTableFile(static_cast<int>(t) + 1), kExternalRecordLength}, err);
    if (!tables[t]) return std::nullopt;
  }
  ExternalCoefficients coefficients;
  coefficients.nuclide = Trim(record.NuclideName);
  std::vector<DataOrigin> origins;
  for (std::size_t t = 0; t < kExposureModeCount; ++t) {
    const RecordFile& table = *tables[t];
    std::string problem;
    std::optional<std::string> bytes;
    // The chain stops at the first check that fails. The names record is checked for the first
    // table alone, because the read after the loop takes it from there without a check of its own.
    bool sound = HoldsWholeRecords(table, &problem) &&
                 (t > 0 || ReadWholeRecord(table, kExternalLayout.names_record, &problem)) &&
                 (bytes = ReadWholeRecord(table, rec, &problem));
    // Testing sound first keeps *bytes from being dereferenced when the record could not be read.
    for (int k = 1; sound && k <= kExternalLayout.columns; ++k) {
      const auto field = kExternalLayout.ValueField(k);
      sound = CheckValueField(*bytes, rec, field.offset, field.width, &problem);
    }
    if (!sound) {
      *err = {LoadError::Kind::kDamaged,
              DataRoot::ShownPath(kDataFolder, ExternalTableFile(static_cast<int>(t) + 1)),
              problem};
      return std::nullopt;
    }
    for (std::size_t k = 0; k < kExternalColumns; ++k) {
      std::string text = ValueText(*bytes, k);
      // A blank field stays nullopt, which keeps it distinct from a zero in the table.
      if (!Trim(text).empty()) coefficients.values[t][k] = NumberFromText(text);
      coefficients.stored[t][k] = std::move(text);
    }
    origins.push_back(data.OriginOf(table));
  }
  const std::string names = tables[0]->Read(kExternalLayout.names_record);
  for (std::size_t k = 0; k < kExternalColumns; ++k) {
    std::string column = Trim(ReplaceBars(ValueText(names, k)));
    coefficients.columns[k] = column == "E" ? "Effective" : column;
  }
  coefficients.origin = CombinedOrigin(origins);
  return coefficients;
}

}  // namespace radikon
