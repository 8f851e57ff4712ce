#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace radikon::plot {

// A rectangle of character cells drawn in dots. In braille each cell holds 2 x 4 dots (the
// Unicode braille patterns, U+2800 plus one bit per dot); in ASCII each cell is one dot and
// shows the mark of the last curve that touched it. Dot (0, 0) is the top left.

enum class CellMarks { kBraille, kAscii };

struct CanvasCell {
  uint8_t dots = 0;  // braille: the pattern's bits
  char mark = 0;     // ASCII: the character shown; 0 when empty
  int colour = -1;   // the palette entry of the last curve drawn here; -1 none
  char text = 0;     // a character written over the cell (a caption); 0 when none
};

struct DotCanvas {
  CellMarks marks = CellMarks::kBraille;
  int columns = 0, rows = 0;  // in cells
  std::vector<CanvasCell> cells;
};

// How a curve is drawn: its colour, its ASCII mark, and the dash pattern of its lines ('1' a dot
// drawn, '0' left out, repeating; empty draws every dot).
struct Pen {
  int colour = -1;
  char mark = '*';
  std::string_view dashes;
  // The stems of sticks: dashed apart from the curve's line, with a period a legend cell shows.
  std::string_view stem_dashes;
  // The dots of a braille cell a marker fills, 2 x 4 as "dx dy" bits: bit dy * 2 + dx.
  unsigned marker_dots = 0xff;
};

DotCanvas MakeCanvas(CellMarks marks, int columns, int rows);
int DotColumns(const DotCanvas& canvas);
int DotRows(const DotCanvas& canvas);

// One dot; dots outside the canvas are left out.
void SetDot(DotCanvas& canvas, int x, int y, const Pen& pen, char mark);

// A straight line between two points given in dot coordinates (fractions allowed, anywhere,
// even far outside: the part inside the canvas is drawn). `step` counts the dots drawn along
// a curve so its dashes run on from one segment to the next.
void DrawSegment(DotCanvas& canvas, double x0, double y0, double x1, double y1, const Pen& pen,
                 int& step);

// Characters written over cells from (row, column) to the right, clipped to the canvas.
void WriteCaption(DotCanvas& canvas, int row, int column, std::string_view ascii_text);

// Whether a dot is set (braille) or a mark is shown at it (ASCII).
bool DotIsSet(const DotCanvas& canvas, int x, int y);

// One row of cells as text: braille characters (a blank cell is a space) or ASCII marks, with
// SGR colour sequences around coloured runs when `colour` is on. Exactly `columns` columns.
std::string CanvasRowText(const DotCanvas& canvas, int row, bool colour);

// The SGR sequence that starts palette entry `colour` and the one that ends it.
std::string ColourStart(int colour);
inline constexpr std::string_view kColourEnd = "\x1b[0m";
// How many distinct colours the palette has (the basic ANSI ones every colour terminal shows).
inline constexpr int kPaletteSize = 6;

// The UTF-8 text of the braille cell with these dot bits.
std::string BrailleCharacter(uint8_t dots);

}  // namespace radikon::plot
