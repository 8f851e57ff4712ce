#pragma once

#include <cstdint>
#include <source_location>
#include <string>
#include <vector>

namespace radikon::filguard {

// A problem gives wrong numbers or a failed report; a warning is worth knowing but harmless as
// the files stand (a short last record that no nuclide reads, an empty Input folder).
enum class Severity { kProblem, kWarning };

// Of each kind of finding in one file, this many are kept and shown; the rest are only counted,
// so that a damaged file of millions of records gives a readable result in bounded memory.
inline constexpr std::int64_t kShownPerKind = 20;

// One thing found in a file. `where` is "record 12", "line 3", or empty for the whole file.
struct Finding {
  Severity severity = Severity::kProblem;
  std::string where;
  std::string text;
  std::size_t kind = 0;  // index into FileCheck::kinds
};

// A kind of finding: the place in the checks that reports it.
struct FindingKind {
  std::string site;  // "file:line" of the check
  Severity severity = Severity::kProblem;
  std::int64_t count = 0;  // all findings of the kind, shown or not
};

// What the check found in one file that the reports read.
struct FileCheck {
  std::string shown_path;         // as RADIKON names it: "DATA/RK_ING.HDB"
  std::string found_as;           // the name on disk when it exists only in another letter case
  std::vector<Finding> findings;  // the shown ones, at most kShownPerKind of each kind
  std::vector<FindingKind> kinds;

  // The kind is the calling check: each place that reports findings is its own kind.
  void Problem(std::string where, std::string text,
               std::source_location site = std::source_location::current());
  void Warning(std::string where, std::string text,
               std::source_location site = std::source_location::current());
  void Add(Severity severity, std::string where, std::string text,
           const std::source_location& site);
  std::int64_t Problems() const;  // shown or not
  std::int64_t Warnings() const;
  // How many findings of the kind went unshown.
  std::int64_t Unshown(std::size_t kind) const;
};

struct CheckReport {
  std::vector<FileCheck> files;

  std::int64_t Problems() const;
  std::int64_t Warnings() const;
};

// "record 12", "line 3": the `where` of a finding.
std::string AtRecord(std::int64_t record);
std::string AtLine(std::int64_t line);

// "1 problem", "3 problems", "12,345 problems": a count with its noun.
std::string Counted(std::int64_t n, const std::string& singular, const std::string& plural);
// "12,345": digits in groups of three.
std::string Grouped(std::int64_t n);

}  // namespace radikon::filguard
