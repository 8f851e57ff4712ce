// radikon-sample-data: writes the bundled sample data root (DATA/ and Input/). The output is
// the same, byte for byte, on every run; the repository's sample/ is this program's output.

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "data/problem.h"
#include "platform/command_line.h"
#include "sample-data/sample_root.h"

// Parses the command line, then hands all the writing to WriteSampleRoot. Failures come back as
// exceptions, and the exit status tells a calling script whether the data root was written.
int main(int argc, char** argv) {
  CLI::App app{
      "Writes the RADIKON sample data root: DATA/ (nuclide index, decay summaries, deposition "
      "tables, external dose coefficients computed from ICRP 107 emissions, illustrative internal "
      "dose and risk coefficients, descriptive texts, documents) and "
      "Input/ (example aerosol definition files).",
      "radikon-sample-data"};
  std::string out;
  // A relative default, so it is found only when the program starts in the folder that holds
  // docs/.
  std::string guide = "docs/user-guide";
  app.add_option("ROOT", out, "Folder to write DATA/ and Input/ into (created when missing)")
      ->required();
  app.add_option("--guide", guide,
                 "Folder holding the built UserGuide.pdf and UserGuide.txt (default: "
                 "docs/user-guide)");
  radikon::AddVersionFlag(app);
  // A status returned here ends the program before anything is written; an empty result means the
  // options are filled in and the run goes on.
  if (const auto status = radikon::ParseCommandLine(
          app, std::vector<std::string>(argv, argv + argc),
          "Usage: radikon-sample-data [--guide DIR] ROOT\n", std::cout, std::cerr)) {
    return *status;
  }
  try {
    radikon::sample::WriteSampleRoot(out, guide);
  } catch (const std::exception& e) {
    // The message goes to standard error with the program's name in front.
    std::cerr << "radikon-sample-data: " << e.what() << "\n";
    return radikon::kExitDataProblem;
  }
  return radikon::kExitOk;
}
