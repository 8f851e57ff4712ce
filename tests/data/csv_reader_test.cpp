// CSV text as people and spreadsheets write it, read record by record.
#include "data/csv_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace radikon {
namespace {

TEST(CsvReaderTest, QuotedFieldsKeepCommasQuotesAndLineEnds) {
  std::string problem;
  const auto records = ReadCsvRecords(
      "a,\"b,c\",\"say \"\"hi\"\"\"\r\n"
      "\r\n"
      "\"two\nlines\",x\n"
      "last,,\n",
      &problem);
  ASSERT_TRUE(records) << problem;
  ASSERT_EQ(records->size(), 3u);
  EXPECT_EQ((*records)[0].fields, (std::vector<std::string>{"a", "b,c", "say \"hi\""}));
  EXPECT_EQ((*records)[0].line, 1);
  // The blank line 2 is left out; the quoted line end keeps the count of lines.
  EXPECT_EQ((*records)[1].fields, (std::vector<std::string>{"two\nlines", "x"}));
  EXPECT_EQ((*records)[1].line, 3);
  EXPECT_EQ((*records)[2].fields, (std::vector<std::string>{"last", "", ""}));
  EXPECT_EQ((*records)[2].line, 5);
}

TEST(CsvReaderTest, ProblemsNameTheLineAndTheField) {
  CsvReader reader("a,b\n\"c\",\"d\" e\n");
  CsvRecord record;
  CsvProblem problem;
  ASSERT_TRUE(reader.Next(&record, &problem));
  EXPECT_FALSE(reader.Next(&record, &problem));
  EXPECT_EQ(problem.line, 2);
  EXPECT_EQ(problem.field, 1u);
  EXPECT_EQ(problem.what, "text after a closing quote");
  // Nothing more is read after a problem.
  EXPECT_FALSE(reader.Next(&record, &problem));

  std::string text;
  EXPECT_FALSE(ReadCsvRecords("a,b\nc,\"d\n\ne", &text));
  EXPECT_EQ(text, "line 2, field 2: a quoted field is not closed");
}

TEST(CsvReaderTest, ReadsWhatSpreadsheetsSave) {
  // A byte-order mark first, then CR LF, LF and CR alone, and no line end at the very end.
  std::string problem;
  const auto records =
      ReadCsvRecords("\xEF\xBB\xBFnuclide,route\r\na,b\nc,\"d\r\ne\"\rf,g", &problem);
  ASSERT_TRUE(records) << problem;
  ASSERT_EQ(records->size(), 4u);
  EXPECT_EQ((*records)[0].fields, (std::vector<std::string>{"nuclide", "route"}));
  EXPECT_EQ((*records)[1].fields, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ((*records)[2].fields, (std::vector<std::string>{"c", "d\r\ne"}));
  EXPECT_EQ((*records)[2].line, 3);
  EXPECT_EQ((*records)[3].fields, (std::vector<std::string>{"f", "g"}));
  EXPECT_EQ((*records)[3].line, 5);  // the CR LF inside quotes counts as one line end
  // Only a mark at the very start is skipped.
  const auto later = ReadCsvRecords(
      "a,\xEF\xBB\xBF"
      "b\n",
      &problem);
  ASSERT_TRUE(later);
  EXPECT_EQ((*later)[0].fields[1],
            "\xEF\xBB\xBF"
            "b");
  EXPECT_TRUE(ReadCsvRecords("\xEF\xBB\xBF", &problem)->empty());
}

TEST(CsvReaderTest, TheSeparatorIsTheOneTheFirstLineUses) {
  const struct {
    const char* text;
    char separator;
    std::vector<std::string> first;   // the first record's fields
    std::vector<std::string> second;  // the second's
  } cases[] = {
      {"a,b\n1,2\n", ',', {"a", "b"}, {"1", "2"}},
      {"a;b\n1,5;2\n", ';', {"a", "b"}, {"1,5", "2"}},
      {"\xEF\xBB\xBF\r\n  \r\na;b\r\n1;\"x;y\"\r\n", ';', {"a", "b"}, {"1", "x;y"}},
      // Separators inside quotes do not count.
      {"\"a,1\";b\n1;2\n", ';', {"a,1", "b"}, {"1", "2"}},
      {"\"a;1\",b\n1,2\n", ',', {"a;1", "b"}, {"1", "2"}},
      // One column: nothing to tell, commas as RFC 4180 has them.
      {"nuclide\nCs-137\n", ',', {"nuclide"}, {"Cs-137"}},
      // A spreadsheet's hint names it, and is no record.
      {"sep=;\r\na,b;c\r\n1;2\r\n", ';', {"a,b", "c"}, {"1", "2"}},
      {"sep=,\na;b,c\n", ',', {"a;b", "c"}, {}},
  };
  for (const auto& c : cases) {
    std::string problem;
    const auto records = ReadCsvRecords(c.text, &problem);
    ASSERT_TRUE(records) << c.text << ": " << problem;
    ASSERT_GE(records->size(), 1u) << c.text;
    EXPECT_EQ((*records)[0].fields, c.first) << c.text;
    if (!c.second.empty()) {
      ASSERT_EQ(records->size(), 2u) << c.text;
      EXPECT_EQ((*records)[1].fields, c.second) << c.text;
    }
    EXPECT_EQ(CsvReader(c.text).Dialect().separator, c.separator) << c.text;
  }
  // Both outside quotes on the first line: which one separates cannot be told.
  std::string problem;
  EXPECT_FALSE(ReadCsvRecords("\na;b,c\n1;2\n", &problem));
  EXPECT_EQ(problem,
            "line 2: the header line holds both commas and semicolons outside quotes, so it cannot "
            "be told which one separates the fields");
}

TEST(CsvTableReaderTest, EveryRowHasTheHeadersFields) {
  const struct {
    const char* text;
    std::size_t rows;     // read before the end or the problem
    const char* problem;  // empty: none
  } cases[] = {
      {"nuclide,activity\nCs-137,1kBq\nSr-90,2kBq\n", 2, ""},
      // Rows with no value at all are left out, whatever their length, before the header too.
      {";;;\nnuclide;activity\n;\n;;;;\nCs-137;1kBq\n", 1, ""},
      {"nuclide,activity\nCs-137,1kBq,Sr-90,2kBq\n", 0,
       "4 fields where the header has 2 (a value that holds a comma, such as a decimal comma, "
       "must be in quotes)"},
      {"nuclide;activity\nCs-137;1kBq;x\n", 0,
       "3 fields where the header has 2 (a value that holds a semicolon must be in quotes)"},
      {"nuclide,activity\nCs-137,1kBq\nSr-90\nI-131,1kBq\n", 1, "1 field where the header has 2"},
  };
  for (const auto& c : cases) {
    CsvTableReader reader(c.text);
    CsvRecord record;
    CsvProblem problem;
    ASSERT_TRUE(reader.Next(&record, &problem)) << c.text;  // the header
    std::size_t rows = 0;
    while (reader.Next(&record, &problem)) {
      EXPECT_EQ(record.fields.size(), 2u) << c.text;
      ++rows;
    }
    EXPECT_EQ(rows, c.rows) << c.text;
    EXPECT_EQ(problem.what, c.problem) << c.text;
    if (*c.problem != '\0') {
      EXPECT_EQ(problem.field, CsvProblem::kWholeRecord) << c.text;
      EXPECT_EQ(problem.line, static_cast<int>(c.rows) + 2) << c.text;
      // Nothing more is read after a problem.
      EXPECT_FALSE(reader.Next(&record, &problem)) << c.text;
    }
  }
}

TEST(CsvReaderTest, DecimalCommasBecomePoints) {
  const CsvDialect comma{','};
  const CsvDialect semicolon{';'};
  const struct {
    const char* field;
    CsvDialect dialect;
    const char* read;     // empty: refused
    const char* problem;  // the start of the reason
  } cases[] = {
      {"1,5 kBq", semicolon, "1.5 kBq", ""},
      {"1,5 kBq", comma, "1.5 kBq", ""},
      {"1.5 kBq", semicolon, "1.5 kBq", ""},
      {"2,5E-3", semicolon, "2.5E-3", ""},
      {"1,500", semicolon, "1.500", ""},
      {"0,0001", comma, "0.0001", ""},
      // No thousands are grouped so: only a decimal comma.
      {"0,125 kBq", comma, "0.125 kBq", ""},
      {"1234,567", comma, "1234.567", ""},
      {"2,5000", comma, "2.5000", ""},
      {"12", comma, "12", ""},
      // Not a decimal comma: left for the number's reader to refuse.
      {"1, 5", semicolon, "1, 5", ""},
      {",5", semicolon, ",5", ""},
      // An English spreadsheet writes a comma between thousands.
      {"1,500 kBq", comma, "",
       "'1,500 kBq' could be 1.500 kBq or 1500 kBq (a comma between thousands)"},
      {"12,500", comma, "", "'12,500' could be 12.500 or 12500"},
      {"999,999e3", comma, "", "'999,999e3' could be 999.999e3 or 999999e3"},
      {"1,234.5", comma, "", "'1,234.5' holds both a comma and a point"},
      {"1.234,5", semicolon, "", "'1.234,5' holds both a comma and a point"},
      {"1,2,3", semicolon, "", "'1,2,3' holds more than one comma"},
  };
  for (const auto& c : cases) {
    std::string problem;
    const auto read = DecimalPointField(c.field, c.dialect, &problem);
    if (*c.read == '\0') {
      EXPECT_FALSE(read) << c.field;
      EXPECT_TRUE(problem.starts_with(c.problem)) << c.field << ": " << problem;
    } else {
      ASSERT_TRUE(read) << c.field << ": " << problem;
      EXPECT_EQ(*read, c.read) << c.field;
    }
  }
}

}  // namespace
}  // namespace radikon
