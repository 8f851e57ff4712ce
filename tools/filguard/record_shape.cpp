#include "record_shape.h"

#include <string>

namespace radikon::filguard {

namespace {

bool EndsInCrLf(std::string_view bytes, std::int64_t record, std::size_t record_length) {
  const std::size_t end = static_cast<std::size_t>(record) * record_length;
  return bytes[end - 2] == '\r' && bytes[end - 1] == '\n';
}

void ReportShiftedRecords(std::int64_t first, std::int64_t last, std::size_t record_length,
                          FileCheck& check) {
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

}  // namespace

RecordShape CheckRecordShape(std::string_view bytes, std::size_t record_length, FileCheck& check) {
  RecordShape shape;
  if (bytes.empty()) {
    check.Problem("", "the file is empty");
    return shape;
  }
  std::int64_t line_feeds = 0;
  std::int64_t cr_line_feeds = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\n') continue;
    ++line_feeds;
    if (i > 0 && bytes[i - 1] == '\r') ++cr_line_feeds;
  }
  if (line_feeds > 0 && cr_line_feeds == 0) {
    check.Problem("",
                  "its lines end in LF only, not in CR LF: the file was most likely copied with "
                  "a line-end conversion (a text-mode transfer or an editor), which makes every "
                  "record one byte short, so RADIKON would read each record from the wrong "
                  "place; copy the file again unchanged");
    return shape;
  }

  shape.usable = true;
  shape.complete_records = static_cast<std::int64_t>(bytes.size() / record_length);
  std::int64_t run_start = 0;
  for (std::int64_t r = 1; r <= shape.complete_records; ++r) {
    if (!EndsInCrLf(bytes, r, record_length)) {
      if (run_start == 0) run_start = r;
    } else if (run_start != 0) {
      ReportShiftedRecords(run_start, r - 1, record_length, check);
      run_start = 0;
    }
  }
  if (run_start != 0) ReportShiftedRecords(run_start, shape.complete_records, record_length, check);

  const std::size_t tail = bytes.size() % record_length;
  if (tail != 0) {
    const std::int64_t last = shape.complete_records + 1;
    if (tail == record_length - 2) {
      check.Warning(AtRecord(last), "the last record lacks its CR LF line end");
    } else {
      check.Warning(AtRecord(last),
                    "the file ends inside this record: it holds " + std::to_string(tail) +
                        " of its " + std::to_string(record_length) + " bytes (the file size, " +
                        std::to_string(bytes.size()) +
                        " bytes, is not a whole number of records; was it cut short?)");
    }
  }
  return shape;
}

}  // namespace radikon::filguard
