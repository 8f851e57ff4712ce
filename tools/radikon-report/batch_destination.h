#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

namespace radikon {

// Where the reports of one run of the batch command go: standard output, appended to a file,
// or a file replaced. Each report is handed over whole, once it has been made.
//
// - Standard output gets each report at once.
// - Appending writes the run's reports to a temporary file as they come and appends that file
//   in one piece at Finish (AppendWholeFile): the file gets the whole run, or keeps what it had,
//   and a run of any size is never held in memory.
// - Replacing writes to a temporary file in the file's folder and renames it over the file at
//   Finish; until then the file stays as it was.
// Either way a run that fails or makes no report leaves the file so and removes the temporary
// file.
class BatchDestination {
 public:
  enum class Kind { kStandardOutput, kAppend, kReplace };

  BatchDestination(Kind kind, std::ostream& out, std::filesystem::path file)
      : kind_(kind), out_(out), file_(std::move(file)) {}
  ~BatchDestination();
  BatchDestination(const BatchDestination&) = delete;
  BatchDestination& operator=(const BatchDestination&) = delete;

  // Gets ready to take reports (makes the temporary file).
  bool Begin();
  bool Add(std::string_view report);
  // Puts the reports in place; without any report, the file is not touched.
  bool Finish();

  // "standard output" or the file's name, for messages.
  std::string Where() const;
  bool IsFile() const { return kind_ != Kind::kStandardOutput; }
  // The system's error number (errno) of the last step that failed; 0 when it gave none.
  int Error() const { return error_; }

 private:
  bool Fail();
  bool MakeTemporary(const std::filesystem::path& folder);
  void RemoveTemporary();

  Kind kind_;
  std::ostream& out_;
  std::filesystem::path file_;
  bool any_report_ = false;
  int temporary_fd_ = -1;
  std::filesystem::path temporary_;
  int error_ = 0;
};

}  // namespace radikon
