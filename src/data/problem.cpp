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

std::string ExitStatusHelp(std::string_view data_problem_examples) {
  std::string text = "Exit status: 0 done, 1 a data problem (";
  text += data_problem_examples;
  text +=
      "), 2 bad usage (the command line, or a bad row of an input file), 3 an output that "
      "could not be written.";
  return text;
}

}  // namespace radikon
