#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace radikon::filguard {

// A problem gives wrong numbers or a failed report; a warning is worth knowing but harmless as
// the files stand (a short last record that no nuclide reads, an empty Input folder).
enum class Severity { kProblem, kWarning };

// One thing found in a file. `where` is "record 12", "line 3", or empty for the whole file.
struct Finding {
  Severity severity = Severity::kProblem;
  std::string where;
  std::string text;
};

// What the check found in one file that the reports read.
struct FileCheck {
  std::string shown_path;  // as RADIKON names it: "DATA/RK_ING.HDB"
  std::string found_as;    // the name on disk when it exists only in another letter case
  std::vector<Finding> findings;

  void Problem(std::string where, std::string text);
  void Warning(std::string where, std::string text);
  int Problems() const;
  int Warnings() const;
};

struct CheckReport {
  std::vector<FileCheck> files;

  int Problems() const;
  int Warnings() const;
};

// "record 12", "line 3": the `where` of a finding.
std::string AtRecord(std::int64_t record);
std::string AtLine(std::int64_t line);

// "1 problem", "3 problems": a count with its noun.
std::string Counted(std::int64_t n, const std::string& singular, const std::string& plural);

}  // namespace radikon::filguard
