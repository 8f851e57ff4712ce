#include "intake_csv.h"

#include <gtest/gtest.h>

#include <string>

namespace radikon {
namespace {

TEST(IntakeCsvTest, QuotedFieldsKeepCommasQuotesAndLineEnds) {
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

TEST(IntakeCsvTest, ReadsColumnsByTheHeaderInAnyOrder) {
  std::string problem;
  const auto intakes = ReadIntakes(
      "Route,NUCLIDE,activity,type,amad\n"
      "\n"
      "inhalation,Pu-239,\"2 Bq\",s,5\n"
      "Ingestion,Cs-137,10kBq,,\n",
      &problem);
  ASSERT_TRUE(intakes) << problem;
  ASSERT_EQ(intakes->size(), 2u);
  const Intake& first = (*intakes)[0];
  EXPECT_EQ(first.where, "line 3");
  EXPECT_EQ(first.nuclide, "Pu-239");
  EXPECT_EQ(first.route, "inhalation");
  EXPECT_DOUBLE_EQ(first.activity.becquerel, 2.0);
  EXPECT_EQ(first.type, "S");
  EXPECT_EQ(first.amad, 5.0);
  const Intake& second = (*intakes)[1];
  EXPECT_EQ(second.where, "line 4");
  EXPECT_EQ(second.route, "ingestion");
  EXPECT_DOUBLE_EQ(second.activity.becquerel, 1e4);
  EXPECT_FALSE(second.type);
  EXPECT_FALSE(second.amad);
}

}  // namespace
}  // namespace radikon
