#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_files.h"
#include "data/record_file.h"

namespace radikon {

// The column names of record 2, cleaned as the layout says.
std::vector<std::string> ReadColumnNames(const RecordFile& file, const DoseFileLayout& layout);
std::string CleanColumnName(std::string_view raw, NameCleanup cleanup);

// One data row: a nuclide's values for one set and age group.
struct DoseRow {
  std::string nuclide_name;              // empty when the layout has none
  std::string label;                     // the f1 label, as stored (the tables print it so)
  double f1 = 0;                         // the same read as a number; NaN when it holds none
  int let_count = 1;                     // .INT only: 2 when a high-LET row follows
  std::string let_code;                  // .INT only: label of the low-LET row
  std::vector<std::string> value_texts;  // the value fields as stored
  std::vector<double> values;            // the same, read as numbers
};

DoseRow ParseDoseRow(std::string_view record, const DoseFileLayout& layout);

// The f1 value of a label field: the number it begins with ("5.0E-04"), NaN when it begins with
// none (a blank label).
double F1OfLabel(std::string_view label);

// The rows of a set, one per age group, with the high-LET rows where the set carries them.
struct DoseSet {
  std::vector<DoseRow> rows;      // kAgeGroupCount rows
  std::vector<DoseRow> high_let;  // kAgeGroupCount rows when let_count is 2, otherwise empty
  int let_count = 1;
  std::string let_code;
};

// .HDB files: the row of set t and age a is record first + 6(t - 1) + (a - 1).
std::vector<DoseSet> ReadComputedSets(const RecordFile& file, const DoseFileLayout& layout,
                                      std::int64_t first, int set_count);

// When a high-LET record follows a row in a .INT file.
enum class LetRule {
  kFirstRowOfSet,  // the LET count of a set's first age row governs the whole set
  kEveryRow        // each row's own LET count says whether a high-LET record follows it
};

// One record of a nuclide's rows in a .INT file, in reading order.
struct WalkedRow {
  std::int64_t record = 0;
  int set = 0;            // from 0
  int age = 0;            // from 0
  bool high_let = false;  // the high-LET row that follows the age group's row
  bool governs = false;   // its LET count says whether high-LET rows follow (`LetRule`)
};

// The rows of `set_count` sets from `first`, one after the other: per set and age group one
// row, followed by a high-LET row where the governing LET count is 2. `visit` is called with
// each row in turn; it returns the row's LET count for a governing row (any other value for
// the others), or nothing to end the walk there. The readers, their checks and Filguard all
// walk the rows with this, so that they take the same records.
void WalkSequentialRows(std::int64_t first, int set_count, LetRule rule,
                        const std::function<std::optional<int>(const WalkedRow&)>& visit);

// The LET count of a governing row: 1 or 2; nothing when its field holds anything else (a
// blank, 0, text).
std::optional<int> GoverningLetCount(std::string_view record, const DoseFileLayout& layout);

// .INT files: rows read one after the other from `first`; a set's position depends on the LET
// rows of the sets before it. The set's let_count and let_code are those of its first row.
std::vector<DoseSet> ReadSequentialSets(const RecordFile& file, const DoseFileLayout& layout,
                                        std::int64_t first, int set_count, LetRule rule);

// Checks exactly the records the readers above read for these arguments (`rule` empty for the
// computed sets of .HDB files), with the column-name record 2: the file is whole records, each
// record read lies inside it and is whole, every value field is blank or a finite number, and
// every LET count that governs the rows (GoverningLetCount) is 1 or 2. False, with `*err`
// naming the record and columns, otherwise.
bool CheckDoseRecords(const RecordFile& file, const DoseFileLayout& layout, std::int64_t first,
                      int set_count, std::optional<LetRule> rule, std::string* err);

// True for names the dose tables leave out: they contain "-" or "AI" (case-sensitive).
bool IsHiddenColumnName(std::string_view name);

}  // namespace radikon
