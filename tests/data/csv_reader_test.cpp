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

}  // namespace
}  // namespace radikon
