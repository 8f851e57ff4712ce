/*
 * Draws the full-size periodic table as text and converts console cells to picture coordinates.
 * PeriodicTablePicture places the elements by grid arithmetic, but finds the menu buttons by
 * asking MenuColumn about the PictureX of each column. The drawing and the conversions share the
 * cell constants, so a change to one of these moves both.
 */
#include "app/periodic_table_picture.h"

#include <cmath>

#include "app/element_picker.h"
#include "data/elements.h"
#include "data/text_clean.h"
#include "platform/periodic_grid.h"

namespace radikon {

namespace {

constexpr int kFirstColumn = 4;  // console column where grid column 1 begins
constexpr int kFirstRow = 4;     // console row where grid row 1 begins
constexpr int kCellWidth = 5;
constexpr int kCellHeight = 3;
constexpr int kWidth = kAreaRight - kAreaLeft + 1;
constexpr int kHeight = kAreaBottom - kAreaTop + 1;

// Clips columns only: the console row must lie between kAreaTop and kAreaBottom, or the index
// leaves `rows`.
void Put(std::vector<std::string>& rows, int console_row, int console_column,
         const std::string& text) {
  std::string& row = rows[static_cast<std::size_t>(console_row - kAreaTop)];
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int at = console_column - kAreaLeft + static_cast<int>(i);
    if (at >= 0 && at < kWidth) row[static_cast<std::size_t>(at)] = text[i];
  }
}

}  // namespace

int PictureX(int console_column) {
  // Inside grid column c the cells spread over 0.1 .. 0.9 of its width, away from its edges.
  const double u = (console_column - kFirstColumn + 0.5) / kCellWidth;
  // Column 4 has u = 0.1 and gives 11 + 0.2 * 55.4, rounded to 22; column 9, one cell further
  // right, gives 77.
  return static_cast<int>(std::lround(11 + (u + 0.1) * 55.4));
}

int PictureY(int console_row) {
  // Three console rows share a grid row: rows 4, 5 and 6 give Y = 71, 84 and 98.
  const double v = (console_row - kFirstRow + 0.5) / kCellHeight;
  return static_cast<int>(std::lround(60 + (v + 0.1) * 40.5));
}

bool InGraphicArea(int row, int column) {
  return row >= kAreaTop && row <= kAreaBottom && column >= kAreaLeft && column <= kAreaRight;
}

std::vector<std::string> PeriodicTablePicture() {
  std::vector<std::string> rows(kHeight, std::string(kWidth, ' '));
  Put(rows, 2, 30, "RADIKON - Periodic Table of the Elements");
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 18; ++c) {
      const int z = ElementAtGrid(r, c);
      if (z == 0) continue;
      const int top = kFirstRow + kCellHeight * (r - 1);
      const int left = kFirstColumn + kCellWidth * (c - 1);
      std::string symbol(ElementSymbol(z));
      if (symbol[1] == '-') symbol.resize(1);
      Put(rows, top, left, std::to_string(z));
      Put(rows, top + 1, left + 1, symbol);
    }
  }
  Put(rows, kFirstRow + kCellHeight * 7 + 1, kFirstColumn + 1, "Lanthanides");
  Put(rows, kFirstRow + kCellHeight * 8 + 1, kFirstColumn + 1, "Actinides");
  // The menu buttons: each label in the cells whose picture X falls on its button, split over
  // two lines when it is wider than the button.
  const int menu_top = kFirstRow + kCellHeight * (kMenuRow - 1);
  // Each pass takes one run of columns that MenuColumn assigns to the same button, draws it and
  // continues after its end.
  int column = kAreaLeft;
  while (column <= kAreaRight) {
    const int button = MenuColumn(PictureX(column));
    int end = column;
    while (end + 1 <= kAreaRight && MenuColumn(PictureX(end + 1)) == button) ++end;
    const int width = end - column + 1;
    const std::string label = Trim(MenuLabel(button));
    // Leaves one blank column at each end of the button; PlaceOfGridCell relies on this for the
    // highlight.
    const auto room = static_cast<std::size_t>(width - 2);
    std::string first = label;
    std::string second;
    if (label.size() > room) {
      // The search includes index `room` itself, because a blank there still leaves a first line
      // of exactly `room` characters. With room 10, "Check data files" splits into "Check data"
      // and "files"; without a blank the label is just cut.
      const auto space = label.rfind(' ', room);
      first = label.substr(0, space == std::string::npos ? room : space);
      second = space == std::string::npos ? std::string() : label.substr(space + 1);
    }
    Put(rows, menu_top, column + 1, std::string(room, '-'));
    Put(rows, menu_top + 1, column + 1, first.substr(0, room));
    Put(rows, menu_top + 2, column + 1, second.substr(0, room));
    column = end + 1;
  }
  return rows;
}

}  // namespace radikon
