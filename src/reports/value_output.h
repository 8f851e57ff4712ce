#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_root.h"
#include "reports/export_vocabulary.h"
#include "reports/value_rows.h"

namespace radikon {

// Adds `size` to `sizes` unless they hold it already.
void NoteSize(const SizeParameters& size, std::vector<SizeParameters>* sizes);

// The CSV header's column names, in order: the row's columns (nuclide … text), its size
// (size_case … median_um), then what the value is (note).
const std::vector<std::string_view>& ValueColumnNames();

// A row as the CSV and JSON write it: its fields in the order of ValueColumnNames.
ExportRow ExportRowOf(const ValueRow& row);

// RFC 4180 written as the rows come, appended to `out`: the header row at Begin, then one
// record per row; LF line ends. Nothing is kept but the text.
class CsvRowWriter {
 public:
  explicit CsvRowWriter(std::string& out) : out_(out) {}
  void Begin();
  void Write(const ValueRow& row);

 private:
  std::string& out_;
};

// {"schema": "radikon-report/1", "values": [{...}, ...], "sizes": [...], "provenance": {...}}
// written as the rows come, appended to `out`: the values under the CSV's column names, in its
// order, null where a row has no value (JsonExportWriter's layout). The sizes and the
// provenance close the document because they are known only once the last row is.
class JsonRowWriter {
 public:
  explicit JsonRowWriter(std::string& out) : json_(out) {}
  void Begin();
  void Write(const ValueRow& row);
  // The aerosols the rows were computed for, each once, and where the values came from.
  void End(const std::vector<SizeParameters>& sizes, const Provenance& provenance);
  // Whether a row has been written since Begin; set back when rows are taken back.
  bool AnyRow() const { return json_.AnyRow(); }
  void SetAnyRow(bool any_row) { json_.SetAnyRow(any_row); }

 private:
  JsonExportWriter json_;
};

// Rows written as CSV or JSON as they come. The document begins with the first report and its
// text waits, a report at a time, until the caller takes it; a dropped report's rows (and the
// beginning, when it was the first) are taken back. The sizes met are kept for the provenance.
class WrittenValueRows final : public ValueRows {
 public:
  enum class Format { kCsv, kJson };
  explicit WrittenValueRows(Format format) : format_(format) {}

  void BeginReport() override;
  void DropReport() override;
  // The text written since the last ClearText, valid until the next row.
  std::string_view Text() const { return text_; }
  // Forgets the text written so far (it has been handed on), keeping its room for the next.
  void ClearText();
  // Whether the document has begun: some report has been added and not dropped.
  bool Begun() const { return begun_; }
  // Ends a begun JSON document with the sizes met and the provenance; nothing for CSV.
  void Finish(const Provenance& provenance);
  const std::vector<SizeParameters>& Sizes() const { return sizes_; }

 protected:
  void Take(const ValueRow& row) override;

 private:
  struct Mark {
    std::size_t text = 0;
    std::size_t sizes = 0;
    bool begun = false;
    bool any_row = false;
  };

  Format format_;
  std::string text_;
  CsvRowWriter csv_{text_};
  JsonRowWriter json_{text_};
  bool begun_ = false;
  std::vector<SizeParameters> sizes_;
  Mark report_;
};

// The rows at once, through the writers above (the sizes: those of the rows, each once).
void WriteCsv(const std::vector<StoredValueRow>& rows, std::ostream& out);
void WriteJson(const std::vector<StoredValueRow>& rows, const Provenance& provenance,
               std::ostream& out);

}  // namespace radikon
