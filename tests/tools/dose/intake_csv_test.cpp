/*
 * Pins down how CSV text becomes a list of intakes, how one intake is then checked, and how text
 * is escaped before a message quotes it. ReadIntakes takes the whole text and gives back either
 * the intakes or an empty result with the reason in `problem`. CheckIntake returns its problem as
 * text, empty for a sound intake, and may extend the intake's `where` so that the caller's message
 * points at a column. The escaping tested last is what the messages of the reading tests rely on.
 * No state passes between the tests.
 */
#include "intake_csv.h"

#include <gtest/gtest.h>

#include <string>

#include "data/shown_value.h"

namespace radikon {
namespace {

TEST(IntakeCsvTest, ReadsColumnsByTheHeaderInAnyOrder) {
  std::string problem;
  // Header names match in any letter case and in any order, so "NUCLIDE" in second place is still
  // the nuclide.
  const auto intakes = ReadIntakes(
      "Route,NUCLIDE,activity,type,amad\n"
      "\n"
      "inhalation,Pu-239,\"2 Bq\",s,5\n"
      "Ingestion,Cs-137,10kBq,,\n",
      &problem);
  // An assertion, not an expectation: the lines below dereference the result, which is empty on
  // failure.
  ASSERT_TRUE(intakes) << problem;
  ASSERT_EQ(intakes->size(), 2u);
  const Intake& first = (*intakes)[0];
  // Lines are counted as they stand in the file: the header is 1 and the blank line, though it
  // gives no intake, is 2.
  EXPECT_EQ(first.where, "line 3");
  EXPECT_TRUE(first.from_file);
  EXPECT_EQ(first.nuclide, "Pu-239");
  EXPECT_EQ(first.route, "inhalation");
  EXPECT_DOUBLE_EQ(first.activity.becquerel, 2.0);
  EXPECT_EQ(first.type, "S");
  EXPECT_EQ(first.amad, 5.0);
  const Intake& second = (*intakes)[1];
  EXPECT_EQ(second.where, "line 4");
  EXPECT_EQ(second.route, "ingestion");
  EXPECT_DOUBLE_EQ(second.activity.becquerel, 1e4);
  // An empty cell leaves the value absent rather than zero or blank, so "not given" stays distinct
  // from a given value.
  EXPECT_FALSE(second.type);
  EXPECT_FALSE(second.amad);
}

TEST(IntakeCsvTest, EverySpreadsheetDialectReadsTheSameIntakes) {
  // Each text describes the same single intake. The separator comes from the header line, or from
  // a leading "sep=" line, which is not itself the header. The rows of separators alone have 3 and
  // 7 fields against the header's 5, yet raise no field count problem.
  const char* const files[] = {
      "nuclide,route,activity,amad,f1\nCs-137,inhalation,1.5 kBq,2.5,\n",
      // A decimal comma where commas separate the fields is inside quotes.
      "nuclide,route,activity,amad,f1\r\nCs-137,inhalation,\"1,5 kBq\",\"2,5\",\r\n",
      // As a spreadsheet set up for a decimal comma saves CSV (UTF-8).
      "\xEF\xBB\xBFnuclide;route;activity;amad;f1\r\nCs-137;inhalation;1,5 kBq;2,5;\r\n",
      "nuclide;route;activity;amad;f1\nCs-137;inhalation;1.5 kBq;2.5;\n",
      "sep=;\nnuclide;route;activity;amad;f1\nCs-137;inhalation;1,5 kBq;2,5;\n",
      // A row a spreadsheet left empty, with no value, is left out whatever its length.
      "nuclide;route;activity;amad;f1\n;;\nCs-137;inhalation;1,5 kBq;2,5;\n;;;;;;\n",
  };
  for (const char* file : files) {
    std::string problem;
    const auto intakes = ReadIntakes(file, &problem);
    ASSERT_TRUE(intakes) << file << ": " << problem;
    ASSERT_EQ(intakes->size(), 1u) << file;
    EXPECT_EQ((*intakes)[0].nuclide, "Cs-137") << file;
    // Both "1,5 kBq" and "1.5 kBq" are 1.5 times 1000, so 1500 Bq.
    EXPECT_DOUBLE_EQ((*intakes)[0].activity.becquerel, 1500.0) << file;
    EXPECT_EQ((*intakes)[0].amad, 2.5) << file;
    EXPECT_FALSE((*intakes)[0].f1) << file;
  }
  // An f1 with a decimal comma is the same f1 with a point.
  std::string problem;
  const auto ingestion =
      ReadIntakes("nuclide;route;activity;f1\nSr-90;ingestion;1 Bq;0,3\n", &problem);
  ASSERT_TRUE(ingestion) << problem;
  // The f1 is compared as text, so the comma itself must have been turned into a point.
  EXPECT_EQ((*ingestion)[0].f1, "0.3");
}

// Messages are compared whole, so a change of wording in the reader must be made here too. "1,5
// kBq" without quotes splits into "1" and "5 kBq", hence 4 fields against 3. In quotes, one digit
// after the comma can only be a decimal, but the three of "1,500" could also be thousands, so that
// value is refused rather than guessed.
TEST(IntakeCsvTest, ProblemsOfAnIntakesFileNameTheColumn) {
  const struct {
    std::string csv;
    std::string problem;
  } cases[] = {
      {"nuclide,route,activity\nCs-137,ingestion,1 Bq,2\n",
       "line 2: 4 fields where the header has 3 (a value that holds a comma, such as a decimal "
       "comma, must be in quotes)"},
      {"nuclide,route,activity\nCs-137,ingestion,1,5 kBq\n",
       "line 2: 4 fields where the header has 3 (a value that holds a comma, such as a decimal "
       "comma, must be in quotes)"},
      {"nuclide;route;activity\nCs-137;ingestion;1 kBq;x\n",
       "line 2: 4 fields where the header has 3 (a value that holds a semicolon must be in "
       "quotes)"},
      {"nuclide,route,activity\nCs-137,ingestion,\"1,500 kBq\"\n",
       "line 2, column 'activity': '1,500 kBq' could be 1.500 kBq or 1500 kBq (a comma between "
       "thousands): write it without the thousands comma, or as 1.500 kBq"},
      {"nuclide;route;activity;amad\nCs-137;inhalation;1 kBq;1,2,3\n",
       "line 2, column 'amad': '1,2,3' holds more than one comma"},
      {"nuclide,,route,activity\nCs-137,x,ingestion,1 Bq\n",
       "line 2, column 2: a value in a column the header does not name: 'x'"},
      {"nuclide,route,activity,Route\n",
       "line 1, column 'Route': the header names it twice, columns 2 and 4"},
      {"route,activity\n",
       "line 1, column 'nuclide': the header row has no such column (it needs nuclide, route and "
       "activity)"},
      {"nuclide,route,activity\nCs-137,,1 Bq\n", "line 2, column 'route': no route given"},
      {"nuclide,route,activity\nCs-137,ingestion\n", "line 2: 2 fields where the header has 3"},
      {"nuclide,route,activity\nCs-137,ingestion,\n",
       "line 2, column 'activity': no activity given"},
      {"nuclide,route;activity\n",
       "line 1: the header line holds both commas and semicolons outside quotes, so it cannot be "
       "told which one separates the fields"},
      {"nuclide,route,activity\nCs-137,ingestion,1 Bq\n\"\n",
       "line 3, column 'nuclide': a quoted field is not closed"},
      {"\"nuclide\" x,route,activity\n", "line 1, column 1: text after a closing quote"},
      {"nuclide,route,activity,form\nCs-137,ingestion,1 Bq,\"two\nlines\"\n",
       "line 2, column 'form': the value 'two\\x0alines' holds a control character"},
      {"nuclide,route,activity\nCs-137\xE2\x80\x8B,ingestion,1 Bq\n",
       "line 2, column 'nuclide': the value 'Cs-137\\u200b' holds a character that does not "
       "show"},
      {"", "the file holds no header row and no intakes"},
      {"nuclide,route,activity\n,,\n", "the file holds a header row but no intakes"},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_FALSE(ReadIntakes(c.csv, &problem)) << c.csv;
    EXPECT_EQ(problem, c.problem) << c.csv;
  }
}

TEST(IntakeCsvTest, CheckIntakeNamesTheColumnOfAFileRowOnly) {
  Intake row;
  row.where = "f.csv line 4";
  row.from_file = true;
  row.route = "inhalation";
  row.type = "X";
  EXPECT_EQ(CheckIntake(row, {}), "unknown absorption type 'X' (F, M or S)");
  // CheckIntake writes to the intake it is given: the column is appended to `where`, while the
  // returned text does not repeat it.
  EXPECT_EQ(row.where, "f.csv line 4, column 'type'");
  // A value an option gave for every row is not the row's.
  Intake from_option;
  from_option.where = "f.csv line 5";
  from_option.from_file = true;
  from_option.route = "ingestion";
  IntakeDefaults defaults;
  defaults.f1 = "2";
  // The row has no f1 of its own, so the "2" from the defaults is what gets checked and refused.
  EXPECT_NE(CheckIntake(from_option, defaults), "");
  EXPECT_EQ(from_option.where, "f.csv line 5");
  // The command line has no columns.
  Intake command_line;
  command_line.where = "command line";
  command_line.route = "swallowing";
  EXPECT_NE(CheckIntake(command_line, {}), "");
  EXPECT_EQ(command_line.where, "command line");
  // And a sound row keeps its place as it is.
  Intake sound;
  sound.where = "f.csv line 6";
  sound.from_file = true;
  sound.route = "ingestion";
  EXPECT_EQ(CheckIntake(sound, {}), "");
  EXPECT_EQ(sound.where, "f.csv line 6");
}

TEST(ShownValueTest, WhatDoesNotShowIsEscaped) {
  EXPECT_EQ(ShownValue("10 \u00B5"
                       "Ci, 5 \u03BC"
                       "Ci, Cs-137 \u00E9"),
            "10 \u00B5"
            "Ci, 5 \u03BC"
            "Ci, Cs-137 \u00E9");
  EXPECT_EQ(ShownValue("\xEF\xBB\xBFnuclide"), "\\ufeffnuclide");
  EXPECT_EQ(ShownValue("a\tb\r\n\x1b[0m\x7f"), "a\\x09b\\x0d\\x0a\\x1b[0m\\x7f");
  EXPECT_EQ(ShownValue("10\xC2\xA0kBq \xC2\x9B"), "10\\u00a0kBq \\u009b");
  EXPECT_EQ(ShownValue("\xE2\x80\xAEgnp.exe"), "\\u202egnp.exe");  // right-to-left override
  // Bytes that are not UTF-8: Latin-1, a cut sequence, an overlong "/", a surrogate.
  EXPECT_EQ(ShownValue("\xB5"
                       "Ci \xE2\x82 \xC0\xAF \xED\xA0\x80"),
            "\\xb5Ci \\xe2\\x82 \\xc0\\xaf \\xed\\xa0\\x80");
  EXPECT_EQ(ShownValue("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");  // a four-byte character

  // The result is the end of a sentence that starts with the value, as in "the value '...' holds a
  // control character"; empty means nothing to report.
  EXPECT_EQ(HiddenCharacterProblem("Cs-137 10 \u00B5"
                                   "Ci"),
            "");
  EXPECT_EQ(HiddenCharacterProblem("a\x01"), "holds a control character");
  // These two bytes are U+0085, a control character beyond ASCII, so it counts as a control and
  // not merely as one that does not show.
  EXPECT_EQ(HiddenCharacterProblem("a\xC2\x85"), "holds a control character");
  // The literal is split because "a" is a hex digit and would otherwise be read as part of the
  // \xBF escape.
  EXPECT_EQ(HiddenCharacterProblem("\xEF\xBB\xBF"
                                   "a"),
            "holds a character that does not show");
  EXPECT_EQ(HiddenCharacterProblem("\xB5"
                                   "Ci"),
            "is not UTF-8 text");
}

}  // namespace
}  // namespace radikon
