#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/loaded_data.h"
#include "model/size_deposition.h"
#include "model/vocabulary.h"

namespace radikon {

// One value of a report in tidy form: what it belongs to, then the value at full precision as
// read or computed, not as printed. A row is a view of the table being flattened: it holds
// while the call it is handed to lasts (StoredValueRow keeps one).
struct ValueRow {
  std::string_view nuclide;   // as the report names it: "Cs-137"
  std::string_view data_set;  // the data set's batch name: "ingestion", "inhalation-icrp"
  // What the report's table heading says the value belongs to: "f1=5.0E-04", "F", "air
  // submersion", "tap water", a vapour form's description, "deposition fraction", "decay data".
  std::string_view table;
  // A second part of the heading where the report has one: the chemical form's description, or
  // "f1 set 2" where a report repeats its tables per f1 value without naming it.
  std::string_view form;
  // What the number is: "equivalent dose", "effective dose", "absorbed dose", "mortality risk",
  // "morbidity risk", "deposition fraction", "decay line".
  std::string_view measure;
  // The organ, region or cancer site as the data file names it (trimmed; the tables may print
  // it in proper case), "EFFECTIVE", "REMAINDER", "Total" (deposition), "line" (decay data).
  std::string_view quantity;
  std::string_view age_group;  // one of kAgeGroupNames; empty where the table has no ages
  std::string_view let;        // "L" or "H" for 30-day absorbed doses, otherwise empty
  // NaN where the report holds no number (a blank field, a decay line).
  double value = std::numeric_limits<double>::quiet_NaN();
  std::string_view unit;                 // "Sv/Bq", "Gy/Bq", "Sv per Bq s/m3", "risk per Bq", "1"
  std::string_view text;                 // the line itself for decay lines
  const SizeParameters* size = nullptr;  // the aerosol the value was computed for
  // What the value is (NoteOf): empty for published data and a user's own, what computed
  // values were computed from, the illustrative-data line for illustrative ones.
  std::string_view note;
};

// A row that owns its text, for whoever keeps rows.
struct StoredValueRow {
  StoredValueRow() = default;
  explicit StoredValueRow(const ValueRow& row);
  ValueRow View() const;

  std::string nuclide;
  std::string data_set;
  std::string table;
  std::string form;
  std::string measure;
  std::string quantity;
  std::string age_group;
  std::string let;
  double value = std::numeric_limits<double>::quiet_NaN();
  std::string unit;
  std::string text;
  std::optional<SizeParameters> size;
  std::string note;
};

// Where reports put their values when the caller wants them as data. Reports hand over rows
// while they have the values in hand; the sink stamps each with the data set being run and
// keeps or writes it (CollectedValueRows, WrittenValueRows).
class ValueRows {
 public:
  virtual ~ValueRows() = default;

  // The batch name of the data set whose rows follow.
  void SetDataSet(std::string_view name) { data_set_ = name; }
  void Add(ValueRow row) {
    if (row.data_set.empty()) row.data_set = data_set_;
    Take(row);
  }
  // Each file once, in the order first read.
  void NoteFile(FileRead file);
  const std::vector<FileRead>& FilesRead() const { return files_; }

  // A report begins; DropReport takes back every row added since: a report that was not
  // written whole leaves no rows behind.
  virtual void BeginReport() = 0;
  virtual void DropReport() = 0;

 protected:
  virtual void Take(const ValueRow& row) = 0;

 private:
  std::string data_set_;
  std::vector<FileRead> files_;
};

// The rows kept, in the order added.
class CollectedValueRows final : public ValueRows {
 public:
  const std::vector<StoredValueRow>& Rows() const { return rows_; }
  void BeginReport() override { report_begins_ = rows_.size(); }
  void DropReport() override { rows_.resize(report_begins_); }

 protected:
  void Take(const ValueRow& row) override { rows_.emplace_back(row); }

 private:
  std::vector<StoredValueRow> rows_;
  std::size_t report_begins_ = 0;
};

}  // namespace radikon
