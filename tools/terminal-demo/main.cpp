// Tries the terminal console by hand: colours, a list box, a message box, a typed line, and the
// mouse reported on the bottom rows. q ends it.

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/terminal_console.h"

namespace {

using radikon::ConsoleEvent;
using radikon::TerminalConsole;

// A row of the console, padded so that it never reaches the last column (which would wrap).
void Status(TerminalConsole& console, int row, const std::string& text) {
  // Cutting and then padding makes every status text equally long, so a short one wipes out what a
  // longer one left on the row.
  std::string line = text.substr(0, radikon::kConsoleColumns - 1);
  line.resize(radikon::kConsoleColumns - 1, ' ');
  console.SetColors(radikon::kYellow, radikon::kBlue);
  console.MoveTo(row, 1);
  console.Print(line);
}

void DrawScreen(TerminalConsole& console) {
  console.SetColors(radikon::kBrightWhite, radikon::kBlue);
  console.Clear();
  console.PrintLine(" RADIKON terminal console demo");
  console.SetColors(radikon::kYellow, radikon::kBlue);
  console.PrintLine(" Yellow on blue, as the program writes its prompts.");
  console.EndLine();
  for (int color = 0; color < 16; ++color) {
    // Colour 0 is shown on 7, since on 0 it would be invisible; the others are shown on 0.
    console.SetColors(color, color == 0 ? 7 : 0);
    console.Print(" " + std::to_string(color) + " ");
  }
  console.SetColors(radikon::kBrightWhite, radikon::kBlue);
  console.EndLine();
  console.EndLine();
  console.PrintLine(
      " l  list box (40 radionuclides, scrolls)   L  list box of file names (answers text)");
  console.PrintLine(" m  message box                             r  read a line");
  console.PrintLine(
      " w  wait for a key or click                 p  print 30 lines (the screen scrolls)");
  console.PrintLine(" c  clear and draw this screen again        q  quit");
}

std::vector<std::string> NuclideRows() {
  std::vector<std::string> rows;
  // Masses 120 to 159 give the 40 rows the menu promises. The marks come from simple divisions of
  // the mass, not from nuclear data: 140 divides by 7, 2 and 5 and gives "Cs-140m" with Ext, Int
  // and Chain, while 121 gives "Cs-121 " with Ext alone.
  for (int mass = 120; mass < 160; ++mass) {
    std::string name = "Cs-" + std::to_string(mass);
    if (mass % 7 == 0) name += "m";
    name.resize(7, ' ');
    rows.push_back(name + "\t Ext\t" + (mass % 2 == 0 ? " Int" : "    ") + "\t" +
                   (mass % 5 == 0 ? " Chain" : ""));
  }
  return rows;
}

}  // namespace

int main() {
  std::string problem;
  auto console = TerminalConsole::Open(&problem);
  if (console == nullptr) {
    std::fprintf(stderr, "terminal-demo: %s\n", problem.c_str());
    return 1;
  }
  if (!console->WaitForUsableSize()) return 0;
  console->SetTitle("RADIKON terminal demo");
  console->ShowCursor(false);
  DrawScreen(*console);

  std::string pointer_text;
  // Each pass refreshes the pointer row if needed, then handles at most one event. Row 44 belongs
  // to the pointer and row 43 to the messages about events.
  for (;;) {
    int row = 0;
    int column = 0;
    std::string now =
        console->PointerCell(&row, &column)
            ? "Pointer at row " + std::to_string(row) + ", column " + std::to_string(column)
            : "Pointer position unknown";
    // Redraws only on a change, as idle passes follow each other about every 10 ms. The remembered
    // text starts out empty, so the first pass always draws.
    if (now != pointer_text) {
      pointer_text = now;
      Status(*console, 44, " " + now);
    }
    const ConsoleEvent event = console->ReadEvent();
    if (event.kind == ConsoleEvent::Kind::kNone) {
      // Without this pause the loop would keep a processor busy while nothing happens.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    if (event.kind == ConsoleEvent::Kind::kResize) {
      // Waits only if the new size is unusable; a false answer from the wait leaves the loop and
      // ends the program with 0.
      if (!console->SizeIsUsable() && !console->WaitForUsableSize()) break;
      Status(*console, 43, " Resized");
      continue;
    }
    if (event.kind == ConsoleEvent::Kind::kMouse) {
      Status(*console, 43,
             std::string(" ") + (event.double_click ? "Double-click" : "Click") + " with the " +
                 (event.left ? "left" : "right") + " button at row " + std::to_string(event.row) +
                 ", column " + std::to_string(event.column));
      continue;
    }
    switch (event.key) {
      case 'q':
        // Returns directly, since a break would leave only the switch and the loop would go on.
        return 0;
      // The braces are needed: without them later case labels would jump past the initialised
      // locals, which C++ does not allow.
      case 'l': {
        radikon::ListBoxRequest request;
        request.heading = "    External / Internal / Chain Parent";
        request.title = "Select Radioisotope";
        request.rows = NuclideRows();
        request.row = 2;
        const std::string answer = console->ListBox(request);
        Status(*console, 43, " List box answer: \"" + answer + "\"");
        break;
      }
      case 'L': {
        radikon::ListBoxRequest request;
        request.heading = "Select Aerosol Definition File";
        request.title = "Aerosol Input Files (*.INP)";
        request.rows = {"COARSE.INP", "FINE.INP", "WELDING.INP"};
        request.mode = 0;
        const std::string answer = console->ListBox(request);
        Status(*console, 43, " List box answer: \"" + answer + "\"");
        break;
      }
      case 'm':
        console->MessageBox(
            " To retain this information save the file in a folder of your choice. This second "
            "sentence is here so that the text is long enough to be wrapped onto a second line.",
            "Save Selected RADIKON Data");
        Status(*console, 43, " Message box closed");
        break;
      case 'r': {
        console->SetColors(radikon::kBrightWhite, radikon::kBlue);
        console->MoveTo(12, 2);
        console->Print("Type a line: ");
        // The cursor is shown only while a line is being typed, and hidden again before Status
        // moves it.
        console->ShowCursor(true);
        const std::string line = console->ReadLine();
        console->ShowCursor(false);
        Status(*console, 43, " Read: \"" + line + "\"");
        break;
      }
      case 'w':
        Status(*console, 43, " Press a key (or left click mouse) to continue...");
        console->WaitForKey();
        // Drops input still queued after the wait, so that it does not reach the loop as a
        // command.
        console->DiscardInput();
        Status(*console, 43, " Done waiting");
        break;
      case 'p':
        console->SetColors(radikon::kBrightWhite, radikon::kBlue);
        console->MoveTo(44, 1);
        for (int i = 1; i <= 30; ++i) console->PrintLine(" Printed line " + std::to_string(i));
        // Scrolling carries the pointer row away. Emptying the remembered text makes the next pass
        // draw it again even if the pointer has not moved.
        pointer_text.clear();
        break;
      case 'c':
        DrawScreen(*console);
        pointer_text.clear();
        break;
      default:
        // Keys without a command show their numeric code, so 'a' appears as 97.
        Status(*console, 43, " Key " + std::to_string(event.key));
        break;
    }
  }
  return 0;
}
