// radikon-sample-data: writes the bundled sample data root (DATA/ and Input/). The output is
// the same, byte for byte, on every run; the repository's sample/ is this program's output.

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>
#include <string>

#include "sample-data/sample_root.h"

int main(int argc, char** argv) {
  CLI::App app{
      "Writes the RADIKON sample data root: DATA/ (nuclide index, decay summaries, deposition "
      "tables, illustrative dose and risk coefficients, descriptive texts, documents) and "
      "Input/ (example aerosol definition files).",
      "radikon-sample-data"};
  std::string out;
  std::string guide = "docs/user-guide";
  app.add_option("ROOT", out, "Folder to write DATA/ and Input/ into (created when missing)")
      ->required();
  app.add_option("--guide", guide,
                 "Folder holding the built UserGuide.pdf and UserGuide.txt (default: "
                 "docs/user-guide)");
  CLI11_PARSE(app, argc, argv);
  try {
    radikon::sample::WriteSampleRoot(out, guide);
  } catch (const std::exception& e) {
    std::cerr << "radikon-sample-data: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
