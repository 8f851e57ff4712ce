#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/record_file.h"

namespace radikon {

inline constexpr int kAgeGroupCount = 6;

// How the column names of record 2 are cleaned; each file family has its own habit.
enum class NameCleanup {
  kTrimThenBars,          // RK_ING.HDB, region .INT
  kBarsThenTrim,          // RK_ING.INT
  kBarsOnly,              // region .HDB
  kNone,                  // RK_VAPOR.HDB
  kBarsThenLeadingSpaces  // RK_VAPOR.INT
};

// Field positions of one family of dose-coefficient record files (offsets from 0).
struct DoseFileLayout {
  std::size_t record_length;
  int columns;
  std::size_t values_offset;  // column names (record 2) and values share it; 10 characters each
  std::size_t name_offset;    // 7-character nuclide name; npos when the file has none
  std::size_t label_offset;   // the f1 label
  std::size_t label_width;
  std::size_t let_count_offset;  // npos when the file has no LET rows
  std::size_t let_count_width;
  std::size_t let_code_offset;
  std::size_t let_code_width;
  NameCleanup cleanup;
};

inline constexpr std::size_t kNoField = static_cast<std::size_t>(-1);
inline constexpr std::size_t kValueWidth = 10;

inline constexpr DoseFileLayout kIngestionHdbLayout{
    372, 35, 20, kNoField, 13, 7, kNoField, 0, kNoField, 0, NameCleanup::kTrimThenBars};
inline constexpr DoseFileLayout kIngestionIntLayout{
    356, 33, 24, kNoField, 13, 7, 20, 3, 23, 1, NameCleanup::kBarsThenTrim};
inline constexpr DoseFileLayout kRegionHdbLayout{
    354, 33, 22, 0, 14, 8, kNoField, 0, kNoField, 0, NameCleanup::kBarsOnly};
inline constexpr DoseFileLayout kRegionIntLayout{
    358, 33, 26, 0, 14, 9, 23, 1, 24, 2, NameCleanup::kTrimThenBars};
inline constexpr DoseFileLayout kVaporHdbLayout{
    374, 35, 22, 0, 14, 8, kNoField, 0, kNoField, 0, NameCleanup::kNone};
inline constexpr DoseFileLayout kVaporIntLayout{
    354, 33, 22, 0, 9, 8, kNoField, 0, kNoField, 0, NameCleanup::kBarsThenLeadingSpaces};

// The column names of record 2, cleaned as the layout says.
std::vector<std::string> ReadColumnNames(const RecordFile& file, const DoseFileLayout& layout);
std::string CleanColumnName(std::string_view raw, NameCleanup cleanup);

// One data row: a nuclide's values for one set and age group.
struct DoseRow {
  std::string nuclide_name;              // empty when the layout has none
  std::string label;                     // the f1 label, as stored
  int let_count = 1;                     // .INT only: 2 when a high-LET row follows
  std::string let_code;                  // .INT only: label of the low-LET row
  std::vector<std::string> value_texts;  // the value fields as stored
  std::vector<double> values;            // the same, read as numbers
};

DoseRow ParseDoseRow(std::string_view record, const DoseFileLayout& layout);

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

// .INT files: rows read one after the other from `first`; a set's position depends on the LET
// rows of the sets before it. The set's let_count and let_code are those of its first row.
std::vector<DoseSet> ReadSequentialSets(const RecordFile& file, const DoseFileLayout& layout,
                                        std::int64_t first, int set_count, LetRule rule);

// True for names the dose tables leave out: they contain "-" or "AI" (case-sensitive).
bool IsHiddenColumnName(std::string_view name);

}  // namespace radikon
