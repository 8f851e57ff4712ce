#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace radikon::sample {

// One fixed-length record: `length - 2` characters (blanks unless set) and CR LF.
class Record {
 public:
  explicit Record(std::size_t length);
  // Writes text at an offset from 0; text running past the line is cut.
  Record& Set(std::size_t offset, std::string_view text);
  // Writes text right-aligned in a field of `width` characters.
  Record& SetRight(std::size_t offset, std::size_t width, std::string_view text);
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// The records of one file, numbered from 1 as they are added.
class RecordFileBuilder {
 public:
  explicit RecordFileBuilder(std::size_t length) : length_(length) {}
  std::size_t RecordLength() const { return length_; }
  Record& Add();  // appends a blank record and returns it
  int Count() const { return static_cast<int>(records_.size()); }
  std::size_t Length() const { return length_; }
  std::string Bytes() const;

 private:
  std::size_t length_;
  std::vector<Record> records_;
};

// A number as a printf format writes it ("%.3E" gives "1.234E-09"), as the data files hold it.
std::string FormattedNumber(const char* printf_format, double value);

// Writes the bytes exactly (no line-end conversion), creating the folder; throws on failure.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace radikon::sample
