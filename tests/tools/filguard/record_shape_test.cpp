/*
 * Runs CheckRecordShape on short byte strings cut into six-byte records and holds each outcome
 * against a table row. The answer arrives in two ways: the returned shape carries the record count
 * and whether the file is usable, while the FileCheck passed in collects the findings.
 */
#include "record_shape.h"

#include <gtest/gtest.h>

#include "finding_match.h"

namespace radikon::filguard {
namespace {

using testing::Problem;
using testing::Warning;

constexpr std::size_t kLength = 6;  // four characters and CR LF

struct ShapeCase {
  const char* name;
  std::string bytes;
  // Counts full six-byte slices whether or not they end in CR LF: the 19 bytes of the long-line
  // case give 3, and the byte left over begins record 4. The LF-only file gives 0, though its 15
  // bytes would fill two.
  std::int64_t complete_records;
  // Stays true when single records are faulty; in this table the empty and the LF-only file turn
  // it false.
  bool usable;
  std::vector<testing::Expected> expected;
};

TEST(RecordShapeTest, WholeRecordsEndingInCrLfAreTheOnlyShapeWithoutFindings) {
  const std::string f = "DATA/X.DAT";
  const std::vector<ShapeCase> cases = {
      {"whole records", "abcd\r\nefgh\r\n", 2, true, {}},
      {"empty file", "", 0, false, {Problem(f, "", {"empty"})}},
      {"LF-only line ends", "abcd\nefgh\nijkl\n", 0, false, {Problem(f, "", {"LF only"})}},
      {"short last record",
       "abcd\r\nef",
       1,
       true,
       {Problem(f, "record 2", {"ends inside", "2 of its 6"})}},
      {"last record without its line end",
       "abcd\r\nefgh",
       1,
       true,
       {Problem(f, "record 2", {"lacks its CR LF"})}},
      {"one record with a bad line end",
       "abcd\r\nefgh\n\nijkl\r\n",
       3,
       true,
       {Problem(f, "record 2", {"does not end in CR LF", "4 characters"})}},
      {"a long line shifts the records after it",
       "abcd\r\nefghi\r\njklm\r\n",
       3,
       true,
       {Problem(f, "record 2", {"records 2 to 3 do not end in CR LF"}),
        Problem(f, "record 4", {"ends inside"})}},
      {"CR-only line ends",
       "abcd\r\refgh\r\r",
       2,
       true,
       {Problem(f, "record 1", {"records 1 to 2 do not end in CR LF"})}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FileCheck check{f, "", {}, {}};
    const RecordShape shape = CheckRecordShape(*MemorySource(c.bytes), kLength, check);
    EXPECT_EQ(shape.complete_records, c.complete_records);
    EXPECT_EQ(shape.usable, c.usable);
    EXPECT_TRUE(testing::FindsExactly(check, c.expected));
  }
}

}  // namespace
}  // namespace radikon::filguard
