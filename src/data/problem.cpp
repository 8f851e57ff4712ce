/*
 * Builds the one line a user sees for a problem or a note, and SayProblem also turns the problem's
 * kind into the exit status, so one call gives both.
 */
#include "data/problem.h"

namespace radikon {

std::string Describe(const Problem& problem) {
  if (problem.where.empty()) return problem.what;
  return problem.where + ": " + problem.what;
}

int SayProblem(std::ostream& err, std::string_view program, const Problem& problem) {
  err << program << ": " << Describe(problem) << '\n';
  return ExitStatusOf(problem.kind);
}

void SayNote(std::ostream& err, std::string_view program, std::string_view where,
             std::string_view what) {
  err << program << ": ";
  if (!where.empty()) err << where << ": ";
  err << what << '\n';
}

}  // namespace radikon
