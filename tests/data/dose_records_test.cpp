/*
 * Checks how dose rows, column names and sets of rows are read from fixed-length records. The file
 * tests lay out records with RecordFileBuilder, wrap the bytes through FileOf in a RecordFile and
 * hand that to the reader under test. Records count from 1: a title, the column names, then data
 * rows from record 3. In the set tests a row carries its record number in its label and first
 * value, so the expected labels tell which records were taken. One reader finds rows by
 * arithmetic; the other steps along by LET counts, where one misread count shifts the rows that
 * follow.
 */
#include "data/dose_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/text_clean.h"
#include "fixture/fixture_root.h"

namespace radikon {
namespace {

using testing::RecordFileBuilder;

// Negative, so it cannot be mistaken for a real offset: 0 is one, the place of the nuclide name in
// four of the families. The offsets that may hold it are therefore int and are cast only after the
// test against it.
constexpr int kNone = -1;

// The field positions of each file family, written out independently of the layout constants.
struct FileCase {
  const char* file;
  const DoseFileLayout* layout;
  std::size_t record_length;
  int columns;
  // Offsets count from 0. The value columns follow one another from here, ten characters each.
  std::size_t values_offset;
  int name_offset;  // kNone: no nuclide name
  std::size_t label_offset;
  std::size_t label_width;
  int let_count_offset;  // kNone: no LET rows
  std::size_t let_count_width;
  std::size_t let_code_offset;
  std::size_t let_code_width;
  // Column name " |A|B |   " after the clean-up the family applies.
  const char* cleaned_name;
};

// In rows without a LET count the three zeros after kNone are only fillers, and the tests skip
// them. Several fields touch: in RK_ING.INT the count fills 20 to 22, the code 23, and the values
// begin at 24.
const FileCase kFiles[] = {
    {"RK_ING.HDB", &kIngestionHdbLayout, 372, 35, 20, kNone, 13, 7, kNone, 0, 0, 0, " A B  "},
    {"RK_ING.INT", &kIngestionIntLayout, 356, 33, 24, kNone, 13, 7, 20, 3, 23, 1, "A B"},
    {"region .HDB", &kRegionHdbLayout, 354, 33, 22, 0, 14, 8, kNone, 0, 0, 0, "  A B     "},
    {"region .INT", &kRegionIntLayout, 358, 33, 26, 0, 14, 9, 23, 1, 24, 2, " A B  "},
    {"RK_VAPOR.HDB", &kVaporHdbLayout, 374, 35, 22, 0, 14, 8, kNone, 0, 0, 0, " |A|B |   "},
    {"RK_VAPOR.INT", &kVaporIntLayout, 354, 33, 22, 0, 9, 8, kNone, 0, 0, 0, "A B     "},
};

// A value of full field width that differs from column to column: "3.0002E-03".
std::string ValueText(int column) {
  char buf[48];
  // The four digits after the point are the column number, so no two columns share a text even
  // though the first digit repeats after 9 columns and the exponent after 20. Column 34 gives
  // "8.0034E-15", again ten characters.
  std::snprintf(buf, sizeof buf, "%d.%04dE-%02d", column % 9 + 1, column, column % 20 + 1);
  return buf;
}

std::unique_ptr<RecordFile> FileOf(const RecordFileBuilder& b, std::size_t record_length) {
  // The record length is passed separately from the one the builder used. Callers give the
  // layout's own length, so a wrong length in a layout would cut the records in the wrong places.
  return std::make_unique<RecordFile>(MemorySource(b.Bytes()), record_length);
}

TEST(DoseFileLayoutTest, ReadsEveryFieldOfADataRow) {
  for (const auto& f : kFiles) {
    SCOPED_TRACE(f.file);
    EXPECT_EQ(f.layout->record_length, f.record_length);
    // Built with the length from the table above, not the layout's, so that the two are set
    // against each other when the file is read back.
    RecordFileBuilder b(f.record_length);
    b.Add().Set(0, "title record");
    b.Add();
    auto& row = b.Add();
    // Every field filled to its width, so a field read one character off shows.
    const std::string label = std::string("0.1234567890").substr(0, f.label_width);
    row.Set(f.label_offset, label);
    if (f.name_offset != kNone) row.Set(static_cast<std::size_t>(f.name_offset), "Pu-239m");
    // Cut to the field: "L" where the code is one character wide, "LH" where it is two.
    const std::string let_code = std::string("LH").substr(0, f.let_code_width);
    if (f.let_count_offset != kNone) {
      // The count stands at the right of its field, so a field three wide holds two blanks before
      // the 2 and the parser has to get past them.
      row.SetRight(static_cast<std::size_t>(f.let_count_offset), f.let_count_width, "2");
      row.Set(f.let_code_offset, let_code);
    }
    for (int k = 0; k < f.columns; ++k) {
      row.Set(f.values_offset + 10 * static_cast<std::size_t>(k), ValueText(k));
    }

    const auto file = FileOf(b, f.layout->record_length);
    const DoseRow parsed = ParseDoseRow(file->Read(3), *f.layout);
    EXPECT_EQ(parsed.nuclide_name, f.name_offset == kNone ? "" : "Pu-239m");
    EXPECT_EQ(parsed.label, label);
    // The label's number, read where the row is parsed.
    EXPECT_EQ(parsed.f1, std::strtod(label.c_str(), nullptr));
    // A family without LET fields reports one row per age, with an empty code, so callers need no
    // special case for it.
    EXPECT_EQ(parsed.let_count, f.let_count_offset == kNone ? 1 : 2);
    EXPECT_EQ(parsed.let_code, f.let_count_offset == kNone ? "" : let_code);
    ASSERT_EQ(parsed.value_texts.size(), static_cast<std::size_t>(f.columns));
    ASSERT_EQ(parsed.values.size(), static_cast<std::size_t>(f.columns));
    for (int k = 0; k < f.columns; ++k) {
      const std::string text = ValueText(k);
      EXPECT_EQ(parsed.value_texts[static_cast<std::size_t>(k)], text) << "column " << k;
      EXPECT_EQ(parsed.values[static_cast<std::size_t>(k)], std::strtod(text.c_str(), nullptr))
          << "column " << k;
    }
  }
}

TEST(DoseFileLayoutTest, AnF1LabelIsTheNumberItBeginsWith) {
  // Blanks before the number are passed over and reading stops where the number ends. A label that
  // begins with no number gives NaN and not 0, so it stays distinct from a real value.
  const struct {
    const char* label;
    double f1;  // NaN: none
  } cases[] = {
      {"5.0E-04", 5.0E-04},  {" 1.0E+00 ", 1.0},
      {"0.05", 0.05},        {"1.0E-02*", 1.0E-02},  // a mark after the number
      {"1.0E-", 1.0},  // an exponent cut short reads as the number before it
      {"", std::nan("")},    {"       ", std::nan("")},
      {"n/a", std::nan("")}, {"-", std::nan("")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const double f1 = F1OfLabel(c.label);
    // NaN is unequal even to itself, so EXPECT_EQ could not check these cases.
    if (std::isnan(c.f1)) {
      EXPECT_TRUE(std::isnan(f1)) << f1;
    } else {
      EXPECT_EQ(f1, c.f1);
    }
  }
}

TEST(DoseFileLayoutTest, CleansTheColumnNamesAsEachFamilyDoes) {
  for (const auto& f : kFiles) {
    SCOPED_TRACE(f.file);
    RecordFileBuilder b(f.record_length);
    b.Add().Set(0, "title record");
    auto& names = b.Add();
    for (int k = 0; k < f.columns; ++k) {
      names.Set(f.values_offset + 10 * static_cast<std::size_t>(k), "COL|" + std::to_string(k));
    }
    // Ten characters, the whole field, so nothing of the "COL|0" written there before is left.
    names.Set(f.values_offset, " |A|B |   ");
    const auto file = FileOf(b, f.layout->record_length);
    const auto read = ReadColumnNames(*file, *f.layout);
    ASSERT_EQ(read.size(), static_cast<std::size_t>(f.columns));
    EXPECT_EQ(read[0], f.cleaned_name);
    const std::string last = "COL|" + std::to_string(f.columns - 1);
    // Families differ in the trailing blanks they keep, so the last name is trimmed before
    // comparing. What remains shows the bar: "COL|34" only where no clean-up applies, else "COL
    // 34".
    EXPECT_EQ(Trim(read.back()), f.layout->cleanup == NameCleanup::kNone
                                     ? last
                                     : "COL " + std::to_string(f.columns - 1));
  }
}

TEST(CleanColumnNameTest, EachCleanupInItsOrder) {
  // The order shows when bars stand at the edges. " |A|B |   " trimmed first is "|A|B |", and its
  // bars then leave blanks at both ends: " A B  ". With the bars blanked first, the trim takes
  // those blanks as well and leaves "A B".
  const struct {
    NameCleanup cleanup;
    const char* raw;
    const char* cleaned;
  } cases[] = {
      {NameCleanup::kTrimThenBars, "BONE|SURF ", "BONE SURF"},
      {NameCleanup::kTrimThenBars, " |A|B |   ", " A B  "},
      {NameCleanup::kTrimThenBars, "  | |     ", "   "},  // trimmed before the bars turn blank
      {NameCleanup::kBarsThenTrim, " |A|B |   ", "A B"},
      {NameCleanup::kBarsThenTrim, "  | |     ", ""},
      {NameCleanup::kBarsThenTrim, "||||||||||", ""},
      {NameCleanup::kBarsThenTrim, "\tLUNGS\t  ", "\tLUNGS\t"},  // spaces only
      {NameCleanup::kBarsOnly, " |A|B |   ", "  A B     "},
      {NameCleanup::kBarsOnly, "  | |     ", "          "},
      {NameCleanup::kNone, " |A|B |   ", " |A|B |   "},
      {NameCleanup::kNone, "  | |     ", "  | |     "},
      {NameCleanup::kBarsThenLeadingSpaces, " |A|B |   ", "A B     "},
      {NameCleanup::kBarsThenLeadingSpaces, "|LUNGS|   ", "LUNGS    "},
      {NameCleanup::kBarsThenLeadingSpaces, "  | |     ", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CleanColumnName(c.raw, c.cleanup), c.cleaned)
        << '"' << c.raw << "\" with clean-up " << static_cast<int>(c.cleanup);
  }
}

TEST(IsHiddenColumnNameTest, HidesNamesWithADashOrUpperCaseAI) {
  // The two letters count anywhere in the name, so "AIRWAYS" is hidden as "BB AI" is. They must be
  // adjacent and both upper case: "A I", "Ai" and "aI" stay visible.
  const struct {
    const char* name;
    bool hidden;
  } cases[] = {
      {"AI", true},         {"BB AI", true},  {"AIRWAYS", true},    {"LLI-WALL", true},
      {"-", true},          {"E-REM", true},  {"ET-AIRWAYS", true}, {"ai", false},
      {"Retina ai", false}, {"Ai", false},    {"aI", false},        {"A I", false},
      {"EFFECTIVE", false}, {"LUNGS", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsHiddenColumnName(c.name), c.hidden) << c.name;
}

// A row whose label names its own record ("r7"), so a test sees where each row was read from.
std::string RowLabel(std::int64_t record) {
  std::string label = "r";
  label += std::to_string(record);
  return label;
}

// RK_ING.HDB rows from record 3 on, `count` of them; value 1 of each row is its record number.
std::unique_ptr<RecordFile> ComputedFile(int count) {
  RecordFileBuilder b(372);
  b.Add().Set(0, "RK_ING.HDB");
  b.Add().Set(20, "ADRENALS");
  // Index 0 becomes record 3, after the title and the column names, so a count of 20 fills records
  // 3 to 22.
  for (int i = 0; i < count; ++i) {
    b.Add().Set(13, RowLabel(i + 3)).SetRight(20, 10, std::to_string(i + 3));
  }
  return FileOf(b, kIngestionHdbLayout.record_length);
}

TEST(ReadComputedSetsTest, RowOfSetAndAgeIsFirstPlusSixPerSet) {
  const auto file = ComputedFile(20);
  // Starts at record 5 and not at the first data row, so a reader that ignored its start would
  // fail. Set 0 takes records 5 to 10 and set 1 records 11 to 16.
  const auto sets = ReadComputedSets(*file, kIngestionHdbLayout, 5, 2);
  ASSERT_EQ(sets.size(), 2u);
  for (int t = 0; t < 2; ++t) {
    ASSERT_EQ(sets[t].rows.size(), static_cast<std::size_t>(kAgeGroupCount));
    EXPECT_TRUE(sets[t].high_let.empty());
    for (int a = 0; a < kAgeGroupCount; ++a) {
      // Set 1, age 2 is record 5 + 6 + 2 = 13.
      const std::int64_t record = 5 + 6 * t + a;
      const DoseRow& row = sets[t].rows[static_cast<std::size_t>(a)];
      EXPECT_EQ(Trim(row.label), RowLabel(record)) << "set " << t << " age " << a;
      EXPECT_EQ(row.values[0], static_cast<double>(record));
    }
  }
  // Asking for no sets gives an empty result even though record 3 exists.
  EXPECT_TRUE(ReadComputedSets(*file, kIngestionHdbLayout, 3, 0).empty());
}

TEST(ReadComputedSetsTest, RowsPastTheEndReadBlankAndZero) {
  // Six rows fill records 3 to 8. Reading from record 6 finds three of them for ages 0 to 2; ages
  // 3 to 5 and the whole second set lie past the end.
  const auto file = ComputedFile(6);
  const auto sets = ReadComputedSets(*file, kIngestionHdbLayout, 6, 2);
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(Trim(sets[0].rows[2].label), RowLabel(8));  // the last record of the file
  for (const std::size_t a : {3u, 4u, 5u}) {
    const DoseRow& row = sets[0].rows[a];
    // The blank label keeps its full width of seven, as the value text below keeps its ten: a row
    // past the end looks like a record of spaces.
    EXPECT_EQ(row.label, "       ");
    ASSERT_EQ(row.values.size(), 35u);
    for (const double v : row.values) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(row.value_texts[0], "          ");
  }
  // A set wholly past the end still has its six rows, so indexing by age stays valid.
  ASSERT_EQ(sets[1].rows.size(), 6u);
  EXPECT_EQ(sets[1].rows[5].label, "       ");
}

// RK_ING.INT rows from record 3 on, one per entry of `let_counts`; the LET code of a row is "L"
// when its count is 2.
std::unique_ptr<RecordFile> SequentialFile(const std::vector<int>& let_counts) {
  RecordFileBuilder b(356);
  b.Add().Set(0, "RK_ING.INT");
  b.Add().Set(24, "ADRENALS");
  for (std::size_t i = 0; i < let_counts.size(); ++i) {
    const auto record = static_cast<std::int64_t>(i) + 3;
    b.Add()
        .Set(13, RowLabel(record))
        .SetRight(20, 3, std::to_string(let_counts[i]))
        .Set(23, let_counts[i] == 2 ? "L" : " ")
        .SetRight(24, 10, std::to_string(record));
  }
  return FileOf(b, kIngestionIntLayout.record_length);
}

std::vector<std::string> Labels(const std::vector<DoseRow>& rows) {
  std::vector<std::string> labels;
  // Trimmed, so the label of a row past the end becomes an empty string in the lists compared
  // below.
  for (const auto& row : rows) labels.push_back(Trim(row.label));
  return labels;
}

// Takes the records one by one, not as first and last, because the low-LET rows of a set can skip
// records.
std::vector<std::string> LabelRange(std::vector<std::int64_t> records) {
  std::vector<std::string> labels;
  for (const auto r : records) labels.push_back(RowLabel(r));
  return labels;
}

TEST(ReadSequentialSetsTest, SetWithTwoLetRowsTakesTwelveRecords) {
  // Set 1: LET count 1, records 3..8. Set 2: count 2, records 9..20, low and high LET
  // alternating. Set 3: count 1, records 21..26.
  std::vector<int> counts(6, 1);
  // One pair for each age: the low-LET row says 2 and the high-LET row after it says 0.
  for (int a = 0; a < 6; ++a) counts.insert(counts.end(), {2, 0});
  counts.insert(counts.end(), 6, 1);
  const auto file = SequentialFile(counts);

  const auto sets = ReadSequentialSets(*file, kIngestionIntLayout, 3, 3, LetRule::kFirstRowOfSet);
  ASSERT_EQ(sets.size(), 3u);
  EXPECT_EQ(sets[0].let_count, 1);
  EXPECT_EQ(Labels(sets[0].rows), LabelRange({3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(sets[0].high_let.empty());

  EXPECT_EQ(sets[1].let_count, 2);
  EXPECT_EQ(sets[1].let_code, "L");
  EXPECT_EQ(Labels(sets[1].rows), LabelRange({9, 11, 13, 15, 17, 19}));
  EXPECT_EQ(Labels(sets[1].high_let), LabelRange({10, 12, 14, 16, 18, 20}));
  EXPECT_EQ(sets[1].high_let[5].values[0], 20.0);

  EXPECT_EQ(sets[2].let_count, 1);
  // The code comes back as it stands in the file, a blank here, and not trimmed to nothing.
  EXPECT_EQ(sets[2].let_code, " ");
  EXPECT_EQ(Labels(sets[2].rows), LabelRange({21, 22, 23, 24, 25, 26}));
  EXPECT_TRUE(sets[2].high_let.empty());
}

// Rows 3..9: the first row says 2, the rows after it say 1. Rows 10..16: the first row says 1,
// the third says 2. The two rules read the same file in different places.
std::unique_ptr<RecordFile> MixedLetFile() {
  // 24 rows in all, records 3 to 26, which is enough for both rules to read their sets without
  // running past the end.
  return SequentialFile({2, 0, 1, 1, 1, 1, 1,  // records 3..9
                         1, 1, 2, 0, 1, 1, 1,  // records 10..16
                         1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
}

TEST(ReadSequentialSetsTest, FirstRowOfSetGovernsTheWholeSet) {
  const auto file = MixedLetFile();
  const auto sets = ReadSequentialSets(*file, kIngestionIntLayout, 3, 2, LetRule::kFirstRowOfSet);
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].let_count, 2);
  // The 2 in record 3 makes all six ages take two records, so the set ends at record 14. The 1s in
  // records 5 to 13 and the 2 in record 12 are passed over.
  EXPECT_EQ(Labels(sets[0].rows), LabelRange({3, 5, 7, 9, 11, 13}));
  EXPECT_EQ(Labels(sets[0].high_let), LabelRange({4, 6, 8, 10, 12, 14}));
  // The second set starts at record 15, which says 1.
  EXPECT_EQ(sets[1].let_count, 1);
  EXPECT_EQ(Labels(sets[1].rows), LabelRange({15, 16, 17, 18, 19, 20}));
  EXPECT_TRUE(sets[1].high_let.empty());
}

TEST(ReadSequentialSetsTest, EveryRowFollowsItsOwnLetCount) {
  const auto file = MixedLetFile();
  const auto sets = ReadSequentialSets(*file, kIngestionIntLayout, 3, 3, LetRule::kEveryRow);
  ASSERT_EQ(sets.size(), 3u);
  EXPECT_EQ(sets[0].let_count, 2);
  // Only record 3 says 2, so only record 4 is skipped as its high-LET row. The set takes seven
  // records and the next begins at 10, not at 15 as under the other rule.
  EXPECT_EQ(Labels(sets[0].rows), LabelRange({3, 5, 6, 7, 8, 9}));
  ASSERT_FALSE(sets[0].high_let.empty());
  EXPECT_EQ(Trim(sets[0].high_let[0].label), RowLabel(4));

  EXPECT_EQ(sets[1].let_count, 1);  // from the set's first row
  // Record 12, the third age, says 2 and claims record 13. The set's own count stays 1 all the
  // same, so that count alone does not tell whether high-LET rows are present.
  EXPECT_EQ(Labels(sets[1].rows), LabelRange({10, 11, 12, 14, 15, 16}));
  ASSERT_GT(sets[1].high_let.size(), 2u);
  // High-LET rows are placed by age: the one that follows age 2 is at index 2, although it is the
  // only one the set has.
  EXPECT_EQ(Trim(sets[1].high_let[2].label), RowLabel(13));

  EXPECT_EQ(Labels(sets[2].rows), LabelRange({17, 18, 19, 20, 21, 22}));
}

// The check walks the rows as the reader does: a LET count that governs must be 1 or 2; the
// high-LET rows' own counts, and under the first-row rule those of a set's later rows, are not
// read.
TEST(CheckDoseRecordsTest, AGoverningLetCountIsOneOrTwo) {
  const struct {
    const char* name;
    LetRule rule;
    std::vector<std::string> counts;  // of records 3.. (the rest of the 12 rows say 1)
    std::string problem;              // empty: sound
  } cases[] = {
      {"high-LET rows carry 0", LetRule::kFirstRowOfSet, {"2", "0", "1", "0"}, ""},
      {"a later row of a set is not read", LetRule::kFirstRowOfSet, {"1", "x", "7"}, ""},
      {"blank where it governs",
       LetRule::kFirstRowOfSet,
       {""},
       "record 3, columns 21-23: the LET count \"\" is neither 1 (no high-LET row follows) nor 2"},
      {"0 where it governs", LetRule::kFirstRowOfSet, {"0"}, "record 3, columns 21-23"},
      {"3 where it governs", LetRule::kFirstRowOfSet, {"3"}, "the LET count \"3\" is neither"},
      {"every row governs", LetRule::kEveryRow, {"1", "0"}, "record 4, columns 21-23"},
      {"the high-LET row after a row is not read", LetRule::kEveryRow, {"2", "0", "1"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordFileBuilder b(356);
    b.Add().Set(0, "RK_ING.INT");
    b.Add().Set(24, "ADRENALS");
    // Twelve rows cover one set even when each of its six ages takes two records, so no case fails
    // merely for lack of records.
    for (std::size_t i = 0; i < 12; ++i) {
      b.Add().SetRight(20, 3, i < c.counts.size() ? c.counts[i] : "1").SetRight(24, 10, "1.0E-09");
    }
    const auto file = FileOf(b, kIngestionIntLayout.record_length);
    std::string problem;
    const bool sound = CheckDoseRecords(*file, kIngestionIntLayout, 3, 1, c.rule, &problem);
    EXPECT_EQ(sound, c.problem.empty()) << problem;
    if (!c.problem.empty()) {
      // Looks for a part of the message, so a case may give just its beginning or its middle. The
      // columns in it count from 1: offset 20 with width 3 is named 21-23.
      EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
  }
}

TEST(ReadSequentialSetsTest, RowsPastTheEndReadBlankWithoutHighLetRows) {
  // Records 3 to 6 only. Both rules read ages 0 and 1 from records 3 and 5, with 4 and 6 as their
  // high-LET rows, and then run past the end.
  const auto file = SequentialFile({2, 0, 2, 0});
  for (const LetRule rule : {LetRule::kFirstRowOfSet, LetRule::kEveryRow}) {
    const auto sets = ReadSequentialSets(*file, kIngestionIntLayout, 3, 2, rule);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(Labels(sets[0].rows), (std::vector<std::string>{"r3", "r5", "", "", "", ""}));
    // The first row of this set is past the end, so its count reads as 0, neither 1 nor 2, and
    // must not bring in high-LET rows.
    EXPECT_EQ(sets[1].let_count, 0);
    EXPECT_TRUE(sets[1].high_let.empty());
    ASSERT_EQ(sets[1].rows.size(), 6u);
    EXPECT_EQ(sets[1].rows[0].values[0], 0.0);
  }
}

}  // namespace
}  // namespace radikon
