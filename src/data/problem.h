#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace radikon {

// What kept a piece of work from being done. Every reader and every command says its problems in
// this one shape; the kind alone decides the exit status, the same in every program, so that a
// script can tell a mistake in its own command from a problem of the data.
enum class ProblemKind {
  // The data or the system, the command being right: a missing or damaged data file, an unknown
  // nuclide or one without the data asked for, a data root that is not there. Filguard: problems
  // found in the data files.
  kData,
  // Bad usage: the command line (an unknown option, a malformed or out-of-range value), or an
  // input file the user wrote for the command (an intakes or inventory file with a bad row).
  kUsage,
  // An output that could not be written (a full disk, a closed pipe, a folder in its place).
  kNotWritten,
};

struct Problem {
  ProblemKind kind = ProblemKind::kData;
  // Where, as the user knows it: "DATA/RK_ING.HDB", "intakes.csv line 4", "command line"; empty
  // when the problem is nowhere in particular.
  std::string where;
  std::string what;
};

// The exit statuses of RADIKON's programs. Each program's --help and man page list them.
inline constexpr int kExitOk = 0;  // done; Filguard: no problem found (warnings allowed)
inline constexpr int kExitDataProblem = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitNotWritten = 3;
// A program ended by a signal (SIGINT, SIGTERM, SIGHUP) exits with 128 + the signal's number, as
// a shell reports it; that status is made where the terminal is restored (src/platform/).

constexpr int ExitStatusOf(ProblemKind kind) {
  switch (kind) {
    case ProblemKind::kData:
      return kExitDataProblem;
    case ProblemKind::kUsage:
      return kExitUsage;
    case ProblemKind::kNotWritten:
      return kExitNotWritten;
  }
  return kExitDataProblem;
}

// "where: what", or the what alone.
std::string Describe(const Problem& problem);

// Says the problem in one line on `err`, "program: where: what", and gives its exit status.
int SayProblem(std::ostream& err, std::string_view program, const Problem& problem);

// Says a note (a warning; the work goes on) in the same shape: "program: where: what".
void SayNote(std::ostream& err, std::string_view program, std::string_view where,
             std::string_view what);

}  // namespace radikon
