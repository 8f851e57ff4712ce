/*
 * Builds files of fixed-length records in memory and writes them out in binary, so that the CR LF
 * ends and record offsets reach the disk unchanged.
 */
#include "sample-data/record_writer.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace radikon::sample {

// The length counts CR LF, so it must be at least 2.
Record::Record(std::size_t length) : bytes_(length - 2, ' ') {
  bytes_ += "\r\n";
}

Record& Record::Set(std::size_t offset, std::string_view text) {
  for (std::size_t i = 0; i < text.size() && offset + i < bytes_.size() - 2; ++i) {
    bytes_[offset + i] = text[i];
  }
  return *this;
}

// In a width of 10 at offset 20, "1.234E-09" starts at 21. Text too long for the field keeps its
// leading characters.
Record& Record::SetRight(std::size_t offset, std::size_t width, std::string_view text) {
  if (text.size() >= width) return Set(offset, text.substr(0, width));
  return Set(offset + width - text.size(), text);
}

// The reference holds only until the next Add, which may move the records.
Record& RecordFileBuilder::Add() {
  records_.emplace_back(length_);
  return records_.back();
}

std::string RecordFileBuilder::Bytes() const {
  std::string bytes;
  bytes.reserve(records_.size() * length_);
  for (const auto& r : records_) bytes += r.Bytes();
  return bytes;
}

std::string FormattedNumber(const char* printf_format, double value) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, printf_format, value);
  return buffer;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing before the test lets a failed flush show up in the stream state too.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace radikon::sample
