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
// read or computed, not as printed.
struct ValueRow {
  std::string nuclide;   // as the report names it: "Cs-137"
  std::string data_set;  // the data set's batch name: "ingestion", "inhalation-icrp"
  // What the report's table heading says the value belongs to: "f1=5.0E-04", "F", "air
  // submersion", "tap water", a vapour form's description, "deposition fraction", "decay data".
  std::string table;
  // A second part of the heading where the report has one: the chemical form's description, or
  // "f1 set 2" where a report repeats its tables per f1 value without naming it.
  std::string form;
  // What the number is: "equivalent dose", "effective dose", "absorbed dose", "mortality risk",
  // "morbidity risk", "deposition fraction", "decay line".
  std::string measure;
  // The organ, region or cancer site as the data file names it (trimmed; the tables may print
  // it in proper case), "EFFECTIVE", "REMAINDER", "Total" (deposition), "line" (decay data).
  std::string quantity;
  std::string age_group;  // one of kAgeGroupNames; empty where the table has no ages
  std::string let;        // "L" or "H" for 30-day absorbed doses, otherwise empty
  // NaN where the report holds no number (a blank field, a decay line).
  double value = std::numeric_limits<double>::quiet_NaN();
  std::string unit;  // "Sv/Bq", "Gy/Bq", "Sv per Bq s/m3", "risk per Bq", "1"
  std::string text;  // the line itself for decay lines
  std::optional<SizeParameters> size;
};

// Where reports put their values when the caller wants them as data. Reports push rows while
// they have the values in hand; the sink stamps each with the data set being run.
class ValueRows {
 public:
  // The batch name of the data set whose rows follow.
  void SetDataSet(std::string_view name) { data_set_ = name; }
  void Add(ValueRow row);
  // Each file once, in the order first read.
  void NoteFile(FileRead file);

  const std::vector<ValueRow>& Rows() const { return rows_; }
  const std::vector<FileRead>& FilesRead() const { return files_; }

  // Drops the rows added after the first `count`: a report that was not written whole leaves
  // no rows behind.
  void KeepFirst(std::size_t count);

 private:
  std::string data_set_;
  std::vector<ValueRow> rows_;
  std::vector<FileRead> files_;
};

}  // namespace radikon
