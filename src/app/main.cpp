// radikon: the full-screen terminal program. It works in a data root, the folder that holds
// DATA/, Input/ and OutPut/: the one given with --root, or the one the search of
// ChooseDataRoot finds.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/console_graphic_area.h"
#include "app/main_loop.h"
#include "data/data_root.h"
#include "data/nuclide_index.h"
#include "data/problem.h"
#include "platform/command_line.h"
#include "platform/posix_services.h"
#include "platform/terminal_console.h"

namespace {

constexpr const char* kUsage =
    "Usage: radikon [--root DIR]\n"
    "Run 'radikon --help' for more.\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace radikon;
  CLI::App cli{
      "RADIKON: pick a radionuclide on a periodic table and write plain-text reports of its "
      "dosimetric data (decay data, external, ingestion and inhalation dose coefficients, 30-day "
      "absorbed doses, cancer risk coefficients). A full-screen program for any terminal of at "
      "least 80 x 24 characters (the whole periodic table from 97 x 44), used with the mouse or "
      "the keyboard alone: arrows and Enter choose, typing an element's symbol or name or a "
      "radionuclide's name (Cs, cesium, caesium, Cs-137, cs137, 137Cs, 99mTc) finds it, F1 shows "
      "the user guide, q or F10 ends.",
      "radikon"};
  cli.footer(
      "Without --root the data root is the current directory when it holds DATA/, else "
      "$RADIKON_ROOT, else ${XDG_DATA_HOME:-$HOME/.local/share}/radikon, which is made as a copy "
      "of the installed sample data set when it holds no DATA/ yet. Reports are written into its "
      "OutPut/ folder.\n\nExit status: 0 ended by the user, 1 cannot start (no terminal, no usable "
      "data root or nuclide index, a report folder that cannot be written), 2 bad usage.");
  std::optional<std::string> root_text;
  cli.add_option("--root", root_text, "Folder that holds DATA/, Input/ and OutPut/")
      ->option_text("DIR");
  AddVersionFlag(cli);
  if (const auto status = ParseCommandLine(cli, std::vector<std::string>(argv, argv + argc), kUsage,
                                           std::cout, std::cerr)) {
    return *status;
  }

  const auto root_path = ChooseDataRoot("radikon", root_text, std::cerr);
  if (!root_path) return kExitDataProblem;
  const DataRoot root(*root_path);
  std::string problem;
  if (!CheckOutputFolderWritable(root, &problem)) {
    std::cerr << "radikon: " << problem
              << "\nStart radikon in a folder of your own that holds DATA/, or give one with "
                 "--root DIR.\n";
    return kExitDataProblem;
  }

  auto console = TerminalConsole::Open(&problem);
  if (!console) {
    std::cerr << "radikon: " << problem << "\n";
    return kExitDataProblem;
  }
  ConsoleGraphicArea gfx(*console,
                         [&](int* row, int* column) { return console->PointerCell(row, column); });
  PosixServices services(
      root.Path(), *console, [&] { console->Suspend(); },
      [&] {
        console->Resume();
        gfx.Redraw();
      });
  AppContext app{root, *console, gfx, services};
  // A terminal too small to start in is the main loop's to wait for: the user who gives up
  // there ends the program as from anywhere else.
  const int status = RunRadikon(app);
  if (status == kNoUsableIndex) {
    console.reset();  // the terminal back first, so that the message stays readable
    std::string reason;
    if (!OpenNuclideIndex(root, &reason)) {
      std::cerr << "radikon: " << reason << " (data root " << root.Path().string()
                << "); give the folder that holds DATA/, Input/ and OutPut/ with --root DIR.\n";
    }
  }
  return status;
}
