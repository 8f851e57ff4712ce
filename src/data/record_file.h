#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/disk.h"

namespace radikon {

// `source` read a block of `block` bytes at a time, the last block kept: for a run that reads a
// file's records mostly in order and does not expect the file to change meanwhile. Not
// thread-safe.
std::unique_ptr<ByteSource> BlockCache(std::unique_ptr<ByteSource> source, std::size_t block);

// A text file of fixed-length records (each a line plus CR LF), read by record number from 1.
// A record below 1 or past the end reads as zero bytes, and so does the missing tail of a short
// last record: a read never leaves the file, and callers see empty texts and zero numbers.
class RecordFile {
 public:
  RecordFile(std::unique_ptr<ByteSource> source, std::size_t record_length);

  static std::unique_ptr<RecordFile> Open(const std::filesystem::path& path,
                                          std::size_t record_length, std::string* err);

  std::size_t RecordLength() const { return record_length_; }
  // Records that hold at least one byte of the file (a short last record counts).
  std::int64_t RecordCount() const;
  std::uint64_t ByteSize() const;
  std::string Read(std::int64_t record) const;

 private:
  std::unique_ptr<ByteSource> source_;
  std::size_t record_length_;
};

// Checked reading, for what a report is about to use: damaged data are refused, never read as
// numbers. Each says what is wrong in `*err` (naming the record and the columns, not the file,
// which the caller names).
//
// The file holds whole records only, and at least one.
bool HoldsWholeRecords(const RecordFile& file, std::string* err);
// Record `record` lies inside the file and is whole: its full length, ending in CR LF, with no
// control byte in its line.
std::optional<std::string> ReadWholeRecord(const RecordFile& file, std::int64_t record,
                                           std::string* err);
// Records first .. first + count - 1 all lie inside the file (count 0 asks for none).
bool RecordsInside(const RecordFile& file, std::int64_t first, std::int64_t count,
                   std::string* err);
// A value field of record `record_number`: blank (it reads as 0), or one plain number that is
// finite. Text that is no number, or a number with more after it, is refused.
bool CheckValueField(std::string_view record, std::int64_t record_number, std::size_t offset,
                     std::size_t width, std::string* err);

// Field access within a record. Zero bytes read as spaces, so a field past the end of the file
// is blank text of its full width and reads as the number 0.
std::string FieldText(std::string_view record, std::size_t offset, std::size_t width);
double FieldNumber(std::string_view record, std::size_t offset, std::size_t width);
// The number rounded to the nearest integer, ties to even, held inside the int range.
int FieldInt(std::string_view record, std::size_t offset, std::size_t width);

}  // namespace radikon
