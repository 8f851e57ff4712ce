// The one problem shape of every command: its kind alone decides the exit status, and it is said
// as "program: where: what" (the where left out when there is none).
#include <gtest/gtest.h>

#include <sstream>

#include "data/problem.h"

namespace radikon {
namespace {

TEST(ProblemTest, TheKindDecidesTheExitStatus) {
  struct Case {
    ProblemKind kind;
    int status;
  };
  for (const Case c : {Case{ProblemKind::kData, 1}, Case{ProblemKind::kUsage, 2},
                       Case{ProblemKind::kNotWritten, 3}}) {
    EXPECT_EQ(ExitStatusOf(c.kind), c.status);
    std::ostringstream err;
    EXPECT_EQ(SayProblem(err, "radikon-dose", {c.kind, "intakes.csv line 4", "unknown unit"}),
              c.status);
    EXPECT_EQ(err.str(), "radikon-dose: intakes.csv line 4: unknown unit\n");
  }
  std::ostringstream err;
  SayProblem(err, "radikon-plot", {ProblemKind::kNotWritten, "", "cannot write p.svg"});
  SayNote(err, "radikon-plot", "", "a note");
  SayNote(err, "radikon-dose", "command line", "a note");
  EXPECT_EQ(err.str(),
            "radikon-plot: cannot write p.svg\nradikon-plot: a note\n"
            "radikon-dose: command line: a note\n");
}

}  // namespace
}  // namespace radikon
