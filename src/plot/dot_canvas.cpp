/*
 * Draws lines and captions into a grid of character cells and turns the grid, row by row, into
 * terminal text. DrawSegment cuts a line to the canvas, walks its dots and hands those the dash
 * pattern keeps to SetDot, which finds the cell and records a braille bit or a mark there.
 * Captions lie over the drawing in a field of their own in the same cells. CanvasRowText reads the
 * cells as they stand, so drawing has to come before it.
 */
#include "plot/dot_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace radikon::plot {
namespace {

// The bit of each dot of a braille cell, by its row (0..3) and column (0..1).
constexpr uint8_t kBrailleBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

// Blue, red, green, magenta, cyan, yellow: yellow last, as it is faint on a light background.
constexpr const char* kPalette[kPaletteSize] = {"34", "31", "32", "35", "36", "33"};

int DotsAcross(CellMarks marks) {
  return marks == CellMarks::kBraille ? 2 : 1;
}
int DotsDown(CellMarks marks) {
  return marks == CellMarks::kBraille ? 4 : 1;
}

bool DashOn(std::string_view dashes, int step) {
  return dashes.empty() || dashes[static_cast<size_t>(step) % dashes.size()] == '1';
}

// Liang-Barsky: cuts the segment to the box [0, width] x [0, height]; false when nothing of it
// lies inside.
bool ClipSegment(double& x0, double& y0, double& x1, double& y1, double width, double height) {
  // Points on the segment are start + t * (dx, dy), and enter..leave is the part of t in 0..1
  // still inside. With width 10, a segment from x = -5 to 5 meets the left side at t = -5 / -10 =
  // 0.5, so its start moves to x = 0.
  const double dx = x1 - x0, dy = y1 - y0;
  double enter = 0, leave = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0, width - x0, y0, height - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      // Parallel to this side, so there is no crossing to compute: the segment is wholly outside
      // it or not cut by it.
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      enter = std::max(enter, t);
    } else {
      leave = std::min(leave, t);
    }
    if (enter > leave) return false;
  }
  // The far end goes first, because both ends are computed from the original x0 and y0, which the
  // next two lines overwrite.
  x1 = x0 + leave * dx;
  y1 = y0 + leave * dy;
  x0 = x0 + enter * dx;
  y0 = y0 + enter * dy;
  return true;
}

}  // namespace

DotCanvas MakeCanvas(CellMarks marks, int columns, int rows) {
  columns = std::max(0, columns);
  rows = std::max(0, rows);
  return {.marks = marks,
          .columns = columns,
          .rows = rows,
          .cells = std::vector<CanvasCell>(static_cast<size_t>(columns) * rows)};
}

int DotColumns(const DotCanvas& canvas) {
  return canvas.columns * DotsAcross(canvas.marks);
}
int DotRows(const DotCanvas& canvas) {
  return canvas.rows * DotsDown(canvas.marks);
}

void SetDot(DotCanvas& canvas, int x, int y, const Pen& pen, char mark) {
  if (x < 0 || y < 0 || x >= DotColumns(canvas) || y >= DotRows(canvas)) return;
  const int across = DotsAcross(canvas.marks), down = DotsDown(canvas.marks);
  // On a braille canvas 10 cells wide, dot (5, 6) falls in cell row 1, column 2, index 12, and
  // sets bit [2][1], 0x20.
  CanvasCell& cell = canvas.cells[static_cast<size_t>(y / down) * canvas.columns + x / across];
  if (canvas.marks == CellMarks::kBraille) {
    // Bits add up, so curves crossing in a cell keep their dots, but the cell has one colour and
    // the last curve takes it.
    cell.dots |= kBrailleBit[y % down][x % across];
  } else {
    cell.mark = mark;
  }
  cell.colour = pen.colour;
}

void DrawSegment(DotCanvas& canvas, double x0, double y0, double x1, double y1, const Pen& pen,
                 int& step) {
  const double width = DotColumns(canvas) - 1, height = DotRows(canvas) - 1;
  if (width < 0 || height < 0) return;
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
  // Half a dot of slack, so an end on the canvas's last dot is not cut away by rounding.
  x0 += 0.5, y0 += 0.5, x1 += 0.5, y1 += 0.5;
  // The box spans the number of dots, so a cut end can land exactly on width + 1; the clamps below
  // bring it back to the last dot.
  if (!ClipSegment(x0, y0, x1, y1, width + 1, height + 1)) return;
  // Bresenham from the rounded ends; clipping keeps them inside, so they fit an int.
  int x = std::clamp(static_cast<int>(std::floor(x0)), 0, static_cast<int>(width));
  int y = std::clamp(static_cast<int>(std::floor(y0)), 0, static_cast<int>(height));
  const int x_end = std::clamp(static_cast<int>(std::floor(x1)), 0, static_cast<int>(width));
  const int y_end = std::clamp(static_cast<int>(std::floor(y1)), 0, static_cast<int>(height));
  // dy is kept negative so that one error term serves both axes. From (0, 0) to (3, 1) the error
  // starts at 3 - 1 = 2 and the walk visits (0, 0), (1, 0), (2, 1), (3, 1).
  const int dx = std::abs(x_end - x), dy = -std::abs(y_end - y);
  const int sx = x < x_end ? 1 : -1, sy = y < y_end ? 1 : -1;
  int error = dx + dy;
  while (true) {
    if (DashOn(pen.dashes, step)) SetDot(canvas, x, y, pen, pen.mark);
    // Dots in the gaps count too, otherwise the pattern would stop at its first '0'.
    ++step;
    // Tested after drawing, so a segment within a single dot still shows that dot.
    if (x == x_end && y == y_end) break;
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x += sx;
    }
    if (doubled <= dx) {
      error += dx;
      y += sy;
    }
  }
}

void WriteCaption(DotCanvas& canvas, int row, int column, std::string_view ascii_text) {
  if (row < 0 || row >= canvas.rows) return;
  for (size_t i = 0; i < ascii_text.size(); ++i) {
    const int at = column + static_cast<int>(i);
    if (at < 0 || at >= canvas.columns) continue;
    CanvasCell& cell = canvas.cells[static_cast<size_t>(row) * canvas.columns + at];
    // The dots or mark below stay in the cell, so DotIsSet still reports them under a caption.
    cell.text = ascii_text[i];
    cell.colour = -1;
  }
}

bool DotIsSet(const DotCanvas& canvas, int x, int y) {
  if (x < 0 || y < 0 || x >= DotColumns(canvas) || y >= DotRows(canvas)) return false;
  const int across = DotsAcross(canvas.marks), down = DotsDown(canvas.marks);
  const CanvasCell& cell =
      canvas.cells[static_cast<size_t>(y / down) * canvas.columns + x / across];
  if (canvas.marks == CellMarks::kBraille)
    return (cell.dots & kBrailleBit[y % down][x % across]) != 0;
  return cell.mark != 0;
}

std::string CanvasRowText(const DotCanvas& canvas, int row, bool colour) {
  std::string text;
  int open = -1;  // the colour of the run being written
  for (int column = 0; column < canvas.columns; ++column) {
    // The row is not checked here: it must lie in 0..rows - 1.
    const CanvasCell& cell = canvas.cells[static_cast<size_t>(row) * canvas.columns + column];
    const bool drawn = cell.text == 0 && (cell.dots != 0 || cell.mark != 0);
    const int wanted = colour && drawn ? cell.colour : -1;
    // Sequences are written only where the colour changes: cells coloured 0, 0, 1 give start, two
    // characters, end, start, one character, end.
    if (wanted != open) {
      if (open >= 0) text += kColourEnd;
      if (wanted >= 0) text += ColourStart(wanted);
      open = wanted;
    }
    if (cell.text != 0) {
      text += cell.text;
    } else if (!drawn) {
      text += ' ';
    } else if (canvas.marks == CellMarks::kBraille) {
      text += BrailleCharacter(cell.dots);
    } else {
      text += cell.mark;
    }
  }
  if (open >= 0) text += kColourEnd;
  return text;
}

std::string ColourStart(int colour) {
  // Colours beyond the palette wrap round, so 7 gives the same sequence as 1.
  return std::string("\x1b[") + kPalette[static_cast<size_t>(colour) % kPaletteSize] + "m";
}

std::string BrailleCharacter(uint8_t dots) {
  const unsigned code_point = 0x2800u + dots;
  std::string text(3, '\0');
  // Three-byte UTF-8, enough for U+2800 to U+28FF: dots 0x41 make U+2841, written E2 A1 81.
  text[0] = static_cast<char>(0xE0 | (code_point >> 12));
  text[1] = static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
  text[2] = static_cast<char>(0x80 | (code_point & 0x3F));
  return text;
}

}  // namespace radikon::plot
