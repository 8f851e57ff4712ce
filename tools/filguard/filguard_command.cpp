#include "filguard_command.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>

#include "app/command_line.h"
#include "data/data_root.h"
#include "data_root_check.h"
#include "report_lines.h"

namespace radikon {

namespace {

constexpr int kNoProblem = 0;
constexpr int kProblems = 1;

std::string Usage() {
  return "Usage: Filguard [--root DIR]\nRun 'Filguard --help' for more.\n";
}

void WaitForEnter(std::istream& in, std::ostream& out) {
  out << "Press Enter to return." << std::flush;
  std::string line;
  std::getline(in, line);
}

}  // namespace

int RunFilguard(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err, bool interactive) {
  CLI::App app{
      "Filguard checks the data files of RADIKON: that every file a report reads is there, that "
      "the record files are whole records ending in CR LF, that the nuclide index is in order "
      "and each of its pointers stays inside its file, and that the deposition tables, the "
      "descriptive texts and the aerosol definition files can be used.",
      "Filguard"};
  app.footer(
      "One line per file (OK, or the number of problems), one line per problem with the file "
      "and the record or line, and a closing line with the totals. When standard input is a "
      "terminal, Filguard waits for Enter before it ends.\n\nExit status: 0 no problem (warnings "
      "allowed), 1 problems found, 2 bad usage.");
  std::optional<std::string> given_root;
  app.add_option("--root", given_root,
                 "Folder that holds DATA/ and Input/ (default: the current directory when it "
                 "holds DATA/, else $RADIKON_ROOT, else the user's copy of the sample)")
      ->option_text("DIR");
  AddVersionFlag(app);
  if (const auto status = ParseCommandLine(app, args, Usage(), out, err)) return *status;
  std::error_code ec;
  if (given_root && !std::filesystem::is_directory(*given_root, ec)) {
    err << "Filguard: " << *given_root << " is not a folder\n" << Usage();
    return kExitUsage;
  }
  const auto root_path = ChooseDataRoot("Filguard", given_root, err);
  if (!root_path) return kProblems;
  const std::string root_text = root_path->string();

  const DataRoot root(root_text);
  auto shown_root = std::filesystem::absolute(root_text, ec).lexically_normal();
  if (shown_root.has_parent_path() && !shown_root.has_filename()) {
    shown_root = shown_root.parent_path();  // "/data/root/" from "."
  }
  out << "Filguard: checking the data files in " << (ec ? root_text : shown_root.string()) << "\n";
  if (!FindEntryIgnoringCase(root.Path(), "DATA")) {
    out << "There is no DATA folder here: Filguard checks the folder that holds DATA/ and "
           "Input/ (give it with --root).\n";
  }
  const filguard::CheckReport report = filguard::CheckDataRoot(root);
  for (const auto& line : filguard::ReportLines(report)) out << line << "\n";
  if (interactive) WaitForEnter(in, out);
  out << std::flush;
  return report.Problems() == 0 ? kNoProblem : kProblems;
}

}  // namespace radikon
