// radikon: the full-screen terminal program. It runs in the folder that holds DATA/, Input/ and
// OutPut/ and takes no options.
#include <iostream>
#include <string>

#include "app/console_graphic_area.h"
#include "app/main_loop.h"
#include "data/data_root.h"
#include "platform/posix_services.h"
#include "platform/terminal_console.h"

int main() {
  using namespace radikon;
  std::string problem;
  auto console = TerminalConsole::Open(&problem);
  if (!console) {
    std::cerr << "radikon: " << problem << "\n";
    return 1;
  }
  if (!console->SizeIsUsable() && !console->WaitForUsableSize()) return 1;
  const DataRoot root(".");
  ConsoleGraphicArea gfx(*console,
                         [&](int* row, int* column) { return console->PointerCell(row, column); });
  PosixServices services(
      root.Path(), *console, [&] { console->Suspend(); },
      [&] {
        console->Resume();
        gfx.Redraw();
      });
  AppContext app{root, *console, gfx, services};
  const int status = RunRadikon(app);
  if (status != 0) {
    console.reset();  // the terminal back first, so that the message stays readable
    std::cerr << "radikon: DATA/RADIKON.NDX is missing or lists no nuclides; run radikon in the "
                 "folder that holds DATA/, Input/ and OutPut/.\n";
  }
  return status;
}
