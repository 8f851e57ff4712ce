/*
 * Runs the data check as a command: it reads the arguments, chooses the data root, prints each
 * file's lines as its check ends, then prints the totals and turns the outcome into an exit
 * status. The findings go to out, while a failure to write them is told on err. That failure is
 * tested last and takes precedence, so a run with problems whose output was lost returns
 * kExitNotWritten.
 */
#include "filguard_command.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>

#include "data/data_root.h"
#include "data/problem.h"
#include "data/root_location.h"
#include "data/shown_text.h"
#include "data_root_check.h"
#include "platform/command_line.h"
#include "report_lines.h"

namespace radikon {

namespace {

std::string Usage() {
  return "Usage: Filguard [--root DIR]\nRun 'Filguard --help' for more.\n";
}

// The prompt has no line end, so it is flushed by hand to be seen before the read blocks. At end
// of input getline returns at once and the program goes on.
void WaitForEnter(std::istream& in, std::ostream& out) {
  out << "Press Enter to return." << std::flush;
  std::string line;
  std::getline(in, line);
}

}  // namespace

int RunFilguard(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err, bool interactive) {
  CLI::App app{
      "Filguard checks the data files of RADIKON in a data root, so that no report reads past a "
      "file, prints a wrong number or fails. It checks:\n"
      "  - that every file a report reads is there (another letter case is accepted);\n"
      "  - that the record files are whole records ending in CR LF;\n"
      "  - the nuclide index: its header, names unique, in byte order and of elements with "
      "data, every element with data listed;\n"
      "  - every pointer and count of every nuclide, followed into its files as the reports "
      "read them: each record inside its file, counts a report can use (at most 3 f1 values, as in "
      "the sample, "
      "3 or 6 inhalation sets, LET counts 1 or 2);\n"
      "  - the value fields of every record read: numbers (no NaN or Infinity), and small "
      "enough for the inhalation dose sums;\n"
      "  - the deposition tables (RADIKON.DEP, ICRP66.TXT): complete, increasing sizes, "
      "fractions from 0 to 1, in RADIKON.DEP no region and age without deposition;\n"
      "  - the descriptive texts and the aerosol definition files (Input/*.inp), with "
      "RADIKON's own readers.",
      "Filguard"};
  app.footer(
      "One line per file (OK, or the number of problems), one line per problem with the file "
      "and the record or line (after 20 of one kind in a file, one line with the number of the "
      "rest), and a closing line with the totals. Control characters from the files are shown "
      "as \\x1b and the like. When standard input is a terminal, Filguard waits for Enter "
      "before it ends.\n\nExit status: 0 no problem (warnings allowed), 1 problems found (or no "
      "data root), 2 bad usage, 3 the result could not be written.");
  std::optional<std::string> given_root;
  AddRootOption(app, given_root, "DATA/ and Input/");
  AddVersionFlag(app);
  // A status here ends the run before a data root is looked for; an empty result means go on.
  if (const auto status = ParseCommandLine(app, args, Usage(), out, err)) return *status;
  // A data root that is not there is a problem of the data, as in every program: status 1.
  std::error_code ec;
  const auto root_path = ChooseDataRoot("Filguard", given_root, err);
  if (!root_path) return kExitDataProblem;
  const std::string root_text = root_path->string();

  const DataRoot root(root_text);
  auto shown_root = std::filesystem::absolute(root_text, ec).lexically_normal();
  // Normalizing "/data/root/." leaves a trailing slash and so an empty file name; the parent path
  // drops that slash. A bare "/" is its own parent and stays as it is.
  if (shown_root.has_parent_path() && !shown_root.has_filename()) {
    shown_root = shown_root.parent_path();  // "/data/root/" from "."
  }
  out << "Filguard: checking the data files in " << ShownText(ec ? root_text : shown_root.string())
      << "\n";
  // This is only a hint: the check still runs, and its findings decide the exit status.
  if (!FindEntryIgnoringCase(root.Path(), "DATA")) {
    out << "There is no DATA folder here: Filguard checks the folder that holds DATA/ and "
           "Input/ (give it with --root).\n";
  }
  // Each file's lines as soon as its check is done.
  const filguard::CheckReport report =
      filguard::CheckDataRoot(root, [&](const filguard::FileCheck& file) {
        // Called from within CheckDataRoot, once per file; the flush lets the user follow a long
        // check.
        for (const auto& line : filguard::FileLines(file)) out << line << "\n";
        out << std::flush;
      });
  out << filguard::ClosingLine(report) << "\n";
  if (interactive) WaitForEnter(in, out);
  out << std::flush;
  // A failed write leaves its error state set on the stream, so one test covers all the output
  // above. It must follow the flush, since buffered text may fail only then.
  if (!out) {
    err << "Filguard: the result could not be written to standard output\n";
    return kExitNotWritten;
  }
  return report.Problems() == 0 ? kExitOk : kExitDataProblem;
}

}  // namespace radikon
