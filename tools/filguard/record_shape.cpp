/*
 * Checks that a file is made of fixed-length records that each end in CR LF, reading it in blocks
 * so that its size does not matter for memory. A first pass only counts line ends, to recognise a
 * file whose line ends were converted as a whole and report that once. If that is not the case, a
 * second pass looks at each complete record, and the bytes left over at the end are judged last.
 * The returned shape tells the caller whether the records can be used and how many are complete.
 */
#include "record_shape.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace radikon::filguard {

namespace {

// Bytes read at a time: whole records of about 1 MB.
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

// A run of badly ended records becomes one finding, placed at its first record, because one line
// of the wrong length shifts all that follow it.
void ReportShiftedRecords(std::int64_t first, std::int64_t last, std::size_t record_length,
                          FileCheck& check) {
  // The two bytes taken off are the CR LF, which the record length includes.
  const std::string line = std::to_string(record_length - 2);
  if (first == last) {
    check.Problem(AtRecord(first), "it does not end in CR LF: its line is longer or shorter than " +
                                       line + " characters");
    return;
  }
  check.Problem(AtRecord(first), "records " + std::to_string(first) + " to " +
                                     std::to_string(last) +
                                     " do not end in CR LF: a line from record " +
                                     std::to_string(first) + " on is longer or shorter than " +
                                     line + " characters, which shifts the records after it");
}

// Calls `each(block, offset)` for the file's bytes in blocks of whole records.
template <typename Each>
void ForEachBlock(const ByteSource& source, std::size_t record_length, Each each) {
  // Rounded down to whole records, so that no record straddles two blocks: for a length of 142,
  // 7384 records or 1,048,528 bytes. The max keeps one record per block when a record is longer
  // than the block target.
  const std::size_t block_size =
      std::max<std::size_t>(1, kBlockBytes / record_length) * record_length;
  std::vector<char> block(block_size);
  const std::uint64_t size = source.Size();
  for (std::uint64_t offset = 0; offset < size; offset += block_size) {
    const std::size_t n = source.ReadAt(offset, block.data(), block_size);
    // Ends the loop if the file yields nothing more before its stated size, and guarantees the
    // callbacks a block that is not empty, which `block.back()` relies on.
    if (n == 0) break;
    each(std::string_view(block.data(), n), offset);
  }
}

}  // namespace

RecordShape CheckRecordShape(const ByteSource& source, std::size_t record_length,
                             FileCheck& check) {
  RecordShape shape;
  const std::uint64_t size = source.Size();
  if (size == 0) {
    check.Problem("", "the file is empty");
    return shape;
  }
  std::int64_t line_feeds = 0;
  std::int64_t cr_line_feeds = 0;
  // Needed when a CR is the last byte of one block and its LF the first of the next.
  char before = '\0';  // the last byte of the block before
  ForEachBlock(source, record_length, [&](std::string_view block, std::uint64_t) {
    for (std::size_t i = 0; i < block.size(); ++i) {
      if (block[i] != '\n') continue;
      ++line_feeds;
      if ((i > 0 ? block[i - 1] : before) == '\r') ++cr_line_feeds;
    }
    before = block.back();
  });
  // A single CR LF anywhere is enough to go on to the second pass, and so is a file with no LF at
  // all, whose records then show up there as one run.
  if (line_feeds > 0 && cr_line_feeds == 0) {
    check.Problem("",
                  "its lines end in LF only, not in CR LF: the file was most likely copied with "
                  "a line-end conversion (a text-mode transfer or an editor), which makes every "
                  "record one byte short, so RADIKON would read each record from the wrong "
                  "place; copy the file again unchanged");
    return shape;
  }

  shape.usable = true;
  // The division drops a partial last record: 1000 bytes at length 142 give 7 complete records and
  // a tail of 6 bytes.
  shape.complete_records = static_cast<std::int64_t>(size / record_length);
  // First record of the open run of badly ended records; 0 means none, as records count from 1. It
  // lives outside the callback so that a run can cross blocks.
  std::int64_t run_start = 0;
  ForEachBlock(source, record_length, [&](std::string_view block, std::uint64_t offset) {
    const auto first = static_cast<std::int64_t>(offset / record_length) + 1;
    // `end` is one past the record's last byte, so a partial record at the end of the last block
    // is left out.
    for (std::size_t end = record_length; end <= block.size(); end += record_length) {
      const std::int64_t r = first + static_cast<std::int64_t>(end / record_length) - 1;
      if (block[end - 2] != '\r' || block[end - 1] != '\n') {
        if (run_start == 0) run_start = r;
        // The text of such a record is not searched: shifted bytes may include the line end of a
        // neighbour, which would be reported as a control character.
        continue;
      }
      if (run_start != 0) {
        // The first good record closes the run: if 5 to 9 are bad and 10 is good, the finding
        // names 5 to 9.
        ReportShiftedRecords(run_start, r - 1, record_length, check);
        run_start = 0;
      }
      // A line holds text only; the reports refuse a record with a control byte in it.
      const std::size_t start = end - record_length;
      for (std::size_t i = start; i + 2 < end; ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters without this cast.
        const auto c = static_cast<unsigned char>(block[i]);
        if (c < 0x20 || c == 0x7F) {
          char shown[8];
          std::snprintf(shown, sizeof shown, "\\x%02x", c);
          check.Problem(AtRecord(r), "column " + std::to_string(i - start + 1) +
                                         " holds a control character (" + shown + ")");
          // One finding per record is enough; the rest of the line is skipped.
          break;
        }
      }
    }
  });
  // A run that reaches the last complete record has no good record after it to close it.
  if (run_start != 0) ReportShiftedRecords(run_start, shape.complete_records, record_length, check);

  const std::uint64_t tail = size % record_length;
  if (tail != 0) {
    const std::int64_t last = shape.complete_records + 1;
    // The reports refuse a file that is not whole records, so this is a problem too.
    if (tail == record_length - 2) {
      // Judged by the byte count alone: at length 142, a tail of 140 bytes lands here, while 141
      // bytes gets the message below.
      check.Problem(AtRecord(last), "the last record lacks its CR LF line end");
    } else {
      check.Problem(AtRecord(last),
                    "the file ends inside this record: it holds " + std::to_string(tail) +
                        " of its " + std::to_string(record_length) + " bytes (the file size, " +
                        std::to_string(size) +
                        " bytes, is not a whole number of records; was it cut short?)");
    }
  }
  return shape;
}

}  // namespace radikon::filguard
