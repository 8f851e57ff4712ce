/*
 * Turns fixed-width dose records into column names, rows and sets, and can check the same records
 * beforehand. The layout supplies the field offsets throughout. Computed sets lie at positions
 * found by arithmetic, while in sequential files a row may be followed by a high-LET record, so
 * each position depends on the rows before it. WalkSequentialRows settles that order for reader
 * and checker alike, steered by the LET count its visitor returns. The readers report no errors
 * themselves; CheckDoseRecords does that.
 */
#include "data/dose_records.h"

#include <limits>

#include "data/number_text.h"
#include "data/text_clean.h"

namespace radikon {

std::string CleanColumnName(std::string_view raw, NameCleanup cleanup) {
  switch (cleanup) {
    case NameCleanup::kTrimThenBars:
      return ReplaceBars(Trim(raw));
    case NameCleanup::kBarsThenTrim:
      return Trim(ReplaceBars(raw));
    case NameCleanup::kBarsOnly:
      return ReplaceBars(raw);
    case NameCleanup::kNone:
      return std::string(raw);
    case NameCleanup::kBarsThenLeadingSpaces:
      return TrimLeft(ReplaceBars(raw));
  }
  // Reached only by a value outside the enumerators; the name then stays as it is, as for kNone.
  return std::string(raw);
}

std::vector<std::string> ReadColumnNames(const RecordFile& file, const DoseFileLayout& layout) {
  const std::string record = file.Read(2);
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(layout.columns));
  for (int k = 0; k < layout.columns; ++k) {
    // Names and values share the same offsets, so name k in record 2 stands over value k of each
    // data row.
    const std::size_t offset = layout.values_offset + kValueWidth * static_cast<std::size_t>(k);
    names.push_back(CleanColumnName(FieldText(record, offset, kValueWidth), layout.cleanup));
  }
  return names;
}

// Shortening from the end is what keeps the whole number: for "5.0E-04*" the eight characters fail
// and the first seven give 0.0005, whereas growing from the front would settle for "5". A blank
// label is empty after trimming, skips the loop and gives NaN.
double F1OfLabel(std::string_view label) {
  const std::string text = Trim(label);
  // The longest start of the text that is one number: a label may carry a mark after it.
  for (std::size_t n = text.size(); n > 0; --n) {
    const std::string_view start = std::string_view(text).substr(0, n);
    if (IsPlainNumber(start)) return NumberFromText(start);
  }
  return std::numeric_limits<double>::quiet_NaN();
}

DoseRow ParseDoseRow(std::string_view record, const DoseFileLayout& layout) {
  DoseRow row;
  if (layout.name_offset != kNoField) row.nuclide_name = FieldText(record, layout.name_offset, 7);
  row.label = FieldText(record, layout.label_offset, layout.label_width);
  row.f1 = F1OfLabel(row.label);
  // A layout without LET fields leaves let_count at 1 and let_code empty.
  if (layout.let_count_offset != kNoField) {
    row.let_count = FieldInt(record, layout.let_count_offset, layout.let_count_width);
    row.let_code = FieldText(record, layout.let_code_offset, layout.let_code_width);
  }
  row.value_texts.reserve(static_cast<std::size_t>(layout.columns));
  row.values.reserve(static_cast<std::size_t>(layout.columns));
  for (int k = 0; k < layout.columns; ++k) {
    const std::size_t offset = layout.values_offset + kValueWidth * static_cast<std::size_t>(k);
    row.value_texts.push_back(FieldText(record, offset, kValueWidth));
    row.values.push_back(NumberFromText(row.value_texts.back()));
  }
  return row;
}

std::vector<DoseSet> ReadComputedSets(const RecordFile& file, const DoseFileLayout& layout,
                                      std::int64_t first, int set_count) {
  std::vector<DoseSet> sets;
  for (int t = 0; t < set_count; ++t) {
    DoseSet set;
    for (int a = 0; a < kAgeGroupCount; ++a) {
      // Both t and a count from 0 here: with first = 100, the fourth age row of the third set is
      // record 100 + 6 * 2 + 3 = 115.
      const std::int64_t record = first + std::int64_t{kAgeGroupCount} * t + a;
      set.rows.push_back(ParseDoseRow(file.Read(record), layout));
    }
    sets.push_back(std::move(set));
  }
  return sets;
}

// The cursor `next` moves by one for each record visited, low or high. With first = 10 and a first
// count of 2 under kFirstRowOfSet, age 0 takes records 10 and 11, age 1 takes 12 and 13, and the
// next set begins at 22. Under kEveryRow with counts 1, 2, 1, 1, 1, 1 the only high-LET record is
// 12, and the next set begins at 17.
void WalkSequentialRows(std::int64_t first, int set_count, LetRule rule,
                        const std::function<std::optional<int>(const WalkedRow&)>& visit) {
  std::int64_t next = first;
  for (int t = 0; t < set_count; ++t) {
    int set_let = 1;
    for (int a = 0; a < kAgeGroupCount; ++a) {
      const WalkedRow row{next++, t, a, false, rule == LetRule::kEveryRow || a == 0};
      const auto let = visit(row);
      if (!let) return;
      // Kept for the later ages of the set, whose own counts are ignored under kFirstRowOfSet.
      if (a == 0) set_let = *let;
      const int governing = row.governs ? *let : set_let;
      // A high-LET row's answer is tested only for being present; its number has no effect.
      if (governing == 2 && !visit(WalkedRow{next++, t, a, true, false})) return;
    }
  }
}

std::optional<int> GoverningLetCount(std::string_view record, const DoseFileLayout& layout) {
  const std::string text = Trim(FieldText(record, layout.let_count_offset, layout.let_count_width));
  if (text == "1") return 1;
  if (text == "2") return 2;
  return std::nullopt;
}

std::vector<DoseSet> ReadSequentialSets(const RecordFile& file, const DoseFileLayout& layout,
                                        std::int64_t first, int set_count, LetRule rule) {
  // Sized before the walk because the visitor indexes by set. A negative count becomes 0 instead
  // of a huge unsigned size.
  std::vector<DoseSet> sets(static_cast<std::size_t>(std::max(set_count, 0)));
  WalkSequentialRows(first, set_count, rule, [&](const WalkedRow& walked) -> std::optional<int> {
    DoseSet& set = sets[static_cast<std::size_t>(walked.set)];
    DoseRow row = ParseDoseRow(file.Read(walked.record), layout);
    const int let_count = row.let_count;
    if (walked.high_let) {
      // Only the first high-LET row of a set changes the size; later calls keep the rows already
      // stored. Indexing by age keeps high_let in step with rows, and under kEveryRow an age
      // without such a record keeps a default row.
      set.high_let.resize(kAgeGroupCount);
      set.high_let[static_cast<std::size_t>(walked.age)] = std::move(row);
      return 1;
    }
    if (walked.age == 0) {
      set.let_count = let_count;
      set.let_code = row.let_code;
    }
    set.rows.push_back(std::move(row));
    // The walk takes a high-LET record next only when this is exactly 2, so any other count reads
    // on with the next age.
    return let_count;
  });
  return sets;
}

namespace {

// One row's record: whole, its values numbers; for a row whose LET count governs, that count
// (1 or 2), for the others 1.
std::optional<int> CheckRow(const RecordFile& file, const DoseFileLayout& layout,
                            std::int64_t record, bool governs, std::string* err) {
  const auto bytes = ReadWholeRecord(file, record, err);
  if (!bytes) return std::nullopt;
  for (int k = 0; k < layout.columns; ++k) {
    const std::size_t offset = layout.values_offset + kValueWidth * static_cast<std::size_t>(k);
    if (!CheckValueField(*bytes, record, offset, kValueWidth, err)) return std::nullopt;
  }
  if (layout.let_count_offset == kNoField || !governs) return 1;
  const auto let = GoverningLetCount(*bytes, layout);
  if (!let) {
    const std::string text =
        Trim(FieldText(*bytes, layout.let_count_offset, layout.let_count_width));
    // Columns are shown counting from 1: offset 20 with width 2 is reported as "columns 21-22".
    const std::size_t from = layout.let_count_offset + 1;
    const std::size_t to = layout.let_count_offset + layout.let_count_width;
    *err = "record " + std::to_string(record) +
           (from == to ? ", column " + std::to_string(from)
                       : ", columns " + std::to_string(from) + "-" + std::to_string(to)) +
           ": the LET count \"" + text +
           "\" is neither 1 (no high-LET row follows) nor 2 (one follows)";
  }
  return let;
}

}  // namespace

bool CheckDoseRecords(const RecordFile& file, const DoseFileLayout& layout, std::int64_t first,
                      int set_count, std::optional<LetRule> rule, std::string* err) {
  if (!HoldsWholeRecords(file, err)) return false;
  if (!ReadWholeRecord(file, 2, err)) return false;
  if (set_count <= 0) return true;
  if (!rule) {
    const std::int64_t rows = std::int64_t{kAgeGroupCount} * set_count;
    if (!RecordsInside(file, first, rows, err)) return false;
    for (std::int64_t i = 0; i < rows; ++i) {
      // Nothing governs here, since the positions of computed sets do not depend on a LET count.
      if (!CheckRow(file, layout, first + i, false, err)) return false;
    }
    return true;
  }
  // The rows follow one another; a high-LET record follows a row as the rule says. A set takes
  // at least six records, so a count that cannot fit is refused before any is read.
  if (!RecordsInside(file, first, std::int64_t{kAgeGroupCount} * set_count, err)) return false;
  bool sound = true;
  WalkSequentialRows(first, set_count, *rule, [&](const WalkedRow& row) {
    const auto let = CheckRow(file, layout, row.record, row.governs, err);
    // A failed row also ends the walk, so no later row can overwrite the false stored here.
    sound = let.has_value();
    return let;
  });
  return sound;
}

bool IsHiddenColumnName(std::string_view name) {
  return name.find('-') != std::string_view::npos || name.find("AI") != std::string_view::npos;
}

}  // namespace radikon
