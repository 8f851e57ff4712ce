#pragma once

#include <string>
#include <vector>

#include "plot/axis_ticks.h"
#include "plot/dot_canvas.h"
#include "plot/plot.h"

namespace radikon::plot {

// A plot drawn as lines of text for a terminal: braille cells (2 x 4 dots a character) or ASCII
// marks, optionally coloured with SGR sequences. Nothing here touches the terminal; the caller
// prints the lines (terminal_environment.h says what the terminal in front of it can show).

struct TerminalCanvasOptions {
  int width = 80;   // character cells across: no line is wider
  int height = 24;  // lines: no more are given
  CellMarks marks = CellMarks::kBraille;
  bool colour = false;  // SGR colour sequences around the curves and legend marks
};

// Where a panel's plot area lies among the lines DrawPlot gives, and what its axes show.
struct PanelPlace {
  int first_line = 0;    // the line of the area's top row of cells
  int first_column = 0;  // the display column of its leftmost cell
  int rows = 0, columns = 0;
  AxisSpan x, y;
};

struct TerminalPlotLayout {
  bool fits = false;  // false: the window is too small, and DrawPlot says so in one line
  std::vector<PanelPlace> panels;
};

// The plot as at most `options.height` lines, each at most `options.width` display columns
// (trailing blanks left off): the title, each panel with its y axis label, ticks and labels,
// the x axis under the last panel of a run sharing it, the legend, the source; "illustrative
// values" across every plot area when the origin is illustrative. Panels share the height.
// A window too small for it gives one line that says so.
std::vector<std::string> DrawPlot(const Plot& plot, const TerminalCanvasOptions& options);

// The layout DrawPlot uses: the tests place values through it.
TerminalPlotLayout LayOutTerminalPlot(const Plot& plot, const TerminalCanvasOptions& options);

}  // namespace radikon::plot
