/*
 * Checks fixed-length record reading and the cutting of text and number fields out of a record. A
 * small image of two whole records and a short third is read once from memory and once from disk,
 * through one shared set of expectations. Records are numbered from 1, and a read outside the file
 * gives a full record of zero bytes instead of failing. The field tests build on that: zero bytes
 * become blanks in text and 0 in numbers.
 */
#include "data/record_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "fixture/fixture_root.h"

namespace radikon {
namespace {

using testing::RecordFileBuilder;
using testing::TempDir;
using testing::WriteFile;

constexpr std::size_t kLength = 12;  // 10 characters and CR LF

// Two whole records and the first three bytes of a third.
std::string TwoRecordsAndAShortTail() {
  RecordFileBuilder b(kLength);
  b.Add().Set(0, "FIRST 1.50");
  b.Add().Set(0, "SECOND  -2");
  // Gives 12 + 12 + 3 = 27 bytes, which count as three records because a started record counts.
  return b.Bytes() + "XYZ";
}

std::string Zeros(std::size_t n) {
  return std::string(n, '\0');
}

// The same reads must hold whether the bytes come from memory or from a file on disk.
void ExpectRecordsOfTwoAndAShortTail(const RecordFile& file) {
  EXPECT_EQ(file.RecordLength(), kLength);
  EXPECT_EQ(file.RecordCount(), 3);
  EXPECT_EQ(file.Read(1), "FIRST 1.50\r\n");
  EXPECT_EQ(file.Read(2), "SECOND  -2\r\n");
  EXPECT_EQ(file.Read(3), "XYZ" + Zeros(kLength - 3));
  // Record 0, negative numbers and the first one past the end, 4, all read as zeros. The two int64
  // limits matter because a byte offset of (n - 1) * 12 would overflow there if it were computed
  // before a range check.
  for (const std::int64_t n :
       {std::int64_t{0}, std::int64_t{-1}, std::int64_t{4}, std::int64_t{1000},
        std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
    EXPECT_EQ(file.Read(n), Zeros(kLength)) << "record " << n;
  }
}

TEST(RecordFileTest, ReadsRecordsFromOneAndZeroBytesOutsideTheFile) {
  const RecordFile file(MemorySource(TwoRecordsAndAShortTail()), kLength);
  ExpectRecordsOfTwoAndAShortTail(file);
}

TEST(RecordFileTest, ReadsTheSameFromAFileOnDisk) {
  const TempDir dir;
  const auto path = dir.Path() / "DATA" / "SHORT.DAT";
  WriteFile(path, TwoRecordsAndAShortTail());
  std::string err;
  const auto file = RecordFile::Open(path, kLength, &err);
  ASSERT_NE(file, nullptr) << err;
  ExpectRecordsOfTwoAndAShortTail(*file);
}

TEST(RecordFileTest, CountsRecordsThatHoldAnyByte) {
  const struct {
    // The count is the byte total divided by 12 and rounded up: 13 bytes give 2 records, 24 still
    // give 2.
    std::size_t bytes;
    std::int64_t records;
  } cases[] = {{0, 0}, {1, 1}, {11, 1}, {12, 1}, {13, 2}, {24, 2}, {25, 3}};
  for (const auto& c : cases) {
    const RecordFile file(MemorySource(std::string(c.bytes, 'x')), kLength);
    EXPECT_EQ(file.RecordCount(), c.records) << c.bytes << " bytes";
  }
}

TEST(RecordFileTest, EmptyFileReadsZeroBytesEverywhere) {
  const RecordFile file(MemorySource(""), kLength);
  EXPECT_EQ(file.RecordCount(), 0);
  EXPECT_EQ(file.Read(1), Zeros(kLength));
}

TEST(RecordFileTest, OpenReportsAMissingFileOrAFolder) {
  const TempDir dir;
  std::string err;
  EXPECT_EQ(RecordFile::Open(dir.Path() / "NOPE.DAT", kLength, &err), nullptr);
  EXPECT_NE(err.find("NOPE.DAT"), std::string::npos) << err;

  err.clear();
  EXPECT_EQ(RecordFile::Open(dir.Path(), kLength, &err), nullptr);
  EXPECT_FALSE(err.empty());
}

TEST(FieldTextTest, TurnsZeroBytesIntoSpacesAndKeepsTheWidth) {
  // The explicit length 6 keeps the two zero bytes; without it the string would end after AB.
  const std::string record = std::string("AB\0\0CD", 6) + "\r\n";
  EXPECT_EQ(FieldText(record, 0, 6), "AB  CD");
  EXPECT_EQ(FieldText(record, 1, 2), "B ");
  EXPECT_EQ(FieldText(Zeros(kLength), 0, 7), "       ");
  // Past the end of the record, in part or in whole: blanks of the full width.
  EXPECT_EQ(FieldText(record, 4, 6), "CD\r\n  ");
  EXPECT_EQ(FieldText(record, 100, 5), "     ");
  EXPECT_EQ(FieldText("", 0, 3), "   ");
}

TEST(FieldNumberTest, ReadsOnlyItsOwnCharacters) {
  const std::string record = "12345 2.5 3.5-1.5E+02\r\n";
  EXPECT_EQ(FieldInt(record, 1, 3), 234);
  EXPECT_EQ(FieldNumber(record, 5, 4), 2.5);
  // The field is " 2.5", halfway between 2 and 3, and goes to the even 2; " 3.5" below goes to 4.
  EXPECT_EQ(FieldInt(record, 5, 4), 2);  // ties to even
  EXPECT_EQ(FieldInt(record, 9, 4), 4);
  EXPECT_EQ(FieldNumber(record, 13, 8), -150.0);
  EXPECT_EQ(FieldNumber(record, 13, 6), -1.5);  // the exponent lies outside the field
}

TEST(FieldNumberTest, RecordPastTheEndReadsAsZero) {
  const RecordFile file(MemorySource(TwoRecordsAndAShortTail()), kLength);
  const std::string past_end = file.Read(9);
  EXPECT_EQ(FieldText(past_end, 0, 10), std::string(10, ' '));
  EXPECT_EQ(FieldNumber(past_end, 0, 10), 0.0);
  EXPECT_EQ(FieldInt(past_end, 6, 4), 0);
  // The short record: present bytes read, the missing tail is blank.
  EXPECT_EQ(FieldText(file.Read(3), 0, 6), "XYZ   ");
}

}  // namespace
}  // namespace radikon
