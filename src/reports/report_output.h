#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

namespace radikon {

// Where a report's section goes. The interactive program appends to the report file in OutPut;
// the batch command writes to standard output or appends to a file of the user's.
class ReportOutput {
 public:
  virtual ~ReportOutput() = default;
  // Appends the bytes; false when they could not be written.
  virtual bool Append(std::string_view bytes) = 0;
  // False for an output that keeps no text: the reports then make none, only their values.
  virtual bool TakesText() const { return true; }
};

// Keeps no text: for a caller that wants a report's values only (CSV and JSON output).
class NoTextOutput final : public ReportOutput {
 public:
  bool Append(std::string_view) override { return true; }
  bool TakesText() const override { return false; }
};

// Opens the file for appending (creating it when missing), writes, closes: each report's section
// lands in the file before the next report runs. The folder is created only with
// kMakeWhenMissing (the interactive program's OutPut, which the user may have removed meanwhile).
class FileReportOutput final : public ReportOutput {
 public:
  enum class Folder { kMustExist, kMakeWhenMissing };
  explicit FileReportOutput(std::filesystem::path path, Folder folder = Folder::kMustExist)
      : path_(std::move(path)), folder_(folder) {}
  bool Append(std::string_view bytes) override;
  const std::filesystem::path& Path() const { return path_; }
  // The system's error number (errno) of the last Append that failed; 0 while none has.
  int Error() const { return error_; }

 private:
  std::filesystem::path path_;
  Folder folder_;
  int error_ = 0;
};

// Collects the sections in memory, for output that must be all or nothing.
class MemoryReportOutput final : public ReportOutput {
 public:
  bool Append(std::string_view bytes) override {
    text_ += bytes;
    return true;
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// Appends `bytes` to the file at `path` (made when missing) as a whole: when the write fails
// part way (a full disk, a file-size limit), the file is cut back to what it was, or removed
// when it was not there before. On failure errno holds the system's reason.
bool AppendWhole(const std::filesystem::path& path, std::string_view bytes);

// The same for the whole of the open file `source`, read from its start a piece at a time, so
// that a large output is appended whole without being held in memory.
bool AppendWholeFile(const std::filesystem::path& path, int source);

// Writes all of `bytes` to the open file `fd`, going on after interrupted or short writes; on
// failure errno says why (EIO for a write that wrote nothing).
bool WriteAll(int fd, std::string_view bytes);

class StreamReportOutput final : public ReportOutput {
 public:
  explicit StreamReportOutput(std::ostream& out) : out_(out) {}
  bool Append(std::string_view bytes) override;

 private:
  std::ostream& out_;
};

}  // namespace radikon
