/*
 * Places the main screen's picture and the lines below it on the console, at full size or in a
 * compact form for smaller terminals. LayoutForView picks the form, and the other functions take
 * the resulting layout, branch on its compact flag and keep no state. For drawing, LayoutPicture
 * gives the text rows and PlaceOfGridCell the cells to highlight. In the other direction,
 * LayoutPictureX and LayoutPictureY turn a console cell into picture coordinates. Button positions
 * come from that same conversion passed through MenuColumn, so labels and column lookups agree.
 */
#include "app/main_screen_layout.h"

#include <array>
#include <cmath>

#include "app/periodic_table_picture.h"
#include "data/elements.h"
#include "platform/console.h"
#include "platform/periodic_grid.h"

namespace radikon {

namespace {

// The compact table: grid row r on console row 2 + r, grid column c from console column
// 5 + 4 (c - 1), the symbol one column in.
constexpr int kCompactFirstRow = 3;
constexpr int kCompactFirstColumn = 5;
constexpr int kCompactCellWidth = 4;

// Indexed by button number minus one, so the order must follow the numbers MenuColumn gives.
constexpr std::array<const char*, 5> kCompactButtonLabels = {"Exit", "Radionuclides",
                                                             "Check data", "Skin dose",
                                                             "User guide"};

// Takes console coordinates and subtracts the area's origin. Text outside the area is dropped
// character by character, so callers need not check that it fits.
void PutText(std::vector<std::string>& rows, const MainScreenLayout& layout, int row, int column,
             const std::string& text) {
  if (row < layout.area_top || row > layout.area_bottom) return;
  std::string& line = rows[static_cast<std::size_t>(row - layout.area_top)];
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int at = column - layout.area_left + static_cast<int>(i);
    if (at >= 0 && at < static_cast<int>(line.size())) line[static_cast<std::size_t>(at)] = text[i];
  }
}

// The console columns of menu button `button` on the menu row: where the picture X of a column
// falls on that button.
bool ButtonExtent(const MainScreenLayout& layout, int button, int* first, int* last) {
  *first = 0;
  // Scans the whole area and keeps the first and last hit. Zero can mean "not found yet" because
  // console columns start at 1; without a hit, `*last` stays unset.
  for (int column = layout.area_left; column <= layout.area_right; ++column) {
    if (MenuColumn(LayoutPictureX(layout, column)) != button) continue;
    if (*first == 0) *first = column;
    *last = column;
  }
  return *first != 0;
}

}  // namespace

MainScreenLayout LayoutForView(int rows, int columns) {
  MainScreenLayout layout;
  // Both dimensions must suffice: a wide but short terminal also gets the compact form. The
  // struct's default values are the full layout.
  if (rows >= kConsoleRows && columns >= kConsoleColumns) return layout;
  layout.compact = true;
  layout.area_top = 1;
  layout.area_left = 1;
  layout.area_bottom = kCompactFirstRow + kMenuRow - 1;
  layout.area_right = kCompactColumns;
  layout.prompt_row = layout.area_bottom + 2;
  layout.status_row = layout.prompt_row + 1;
  layout.illustrative_row = layout.status_row + 1;
  layout.hint_row = kCompactRows;
  layout.menu_label_column = 50;
  layout.status_width = kCompactColumns - 1;
  return layout;
}

int LayoutPictureX(const MainScreenLayout& layout, int console_column) {
  if (!layout.compact) return PictureX(console_column);
  // The half puts the sample in the middle of the character. Column 5 gives u = 0.125 and X = 11 +
  // 0.225 * 55.4, rounded to 23; the element's last column, 8, gives 65. The scale must stay that
  // of PictureX, since both forms share one picture grid.
  const double u = (console_column - kCompactFirstColumn + 0.5) / kCompactCellWidth;
  return static_cast<int>(std::lround(11 + (u + 0.1) * 55.4));
}

int LayoutPictureY(const MainScreenLayout& layout, int console_row) {
  if (!layout.compact) return PictureY(console_row);
  // One console row stands for a whole grid row, sampled near its middle: row 3 gives v = 0.5 and
  // Y = 84, the same as the symbol row 5 of the full picture.
  const double v = console_row - kCompactFirstRow + 0.5;
  return static_cast<int>(std::lround(60 + (v + 0.1) * 40.5));
}

bool InLayoutArea(const MainScreenLayout& layout, int row, int column) {
  return row >= layout.area_top && row <= layout.area_bottom && column >= layout.area_left &&
         column <= layout.area_right;
}

GridCellPlace PlaceOfGridCell(const MainScreenLayout& layout, int grid_row, int grid_column) {
  GridCellPlace place;
  if (grid_row == kMenuRow) {
    int first = 0;
    int last = 0;
    // A button that covers no column yields the zero-width default place.
    if (!ButtonExtent(layout, grid_column, &first, &last)) return place;
    // The label's row: the full layout writes it under the button's top rule.
    place.row = layout.compact ? kCompactFirstRow + kMenuRow - 1 : 4 + 3 * (kMenuRow - 1) + 1;
    // The full picture leaves a blank column at each end of a button; the compact one fills it.
    place.column = layout.compact ? first : first + 1;
    place.width = layout.compact ? last - first + 1 : last - first - 1;
    return place;
  }
  if (layout.compact) {
    // Grid column 18 starts at 5 + 4 * 17 = 73 and covers columns 73 to 76.
    place.row = kCompactFirstRow + grid_row - 1;
    place.column = kCompactFirstColumn + kCompactCellWidth * (grid_column - 1);
    place.width = kCompactCellWidth;
    return place;
  }
  // The full picture: a grid cell is three rows (number, symbol, blank) of five columns.
  place.row = 4 + 3 * (grid_row - 1) + 1;
  place.column = 4 + 5 * (grid_column - 1);
  place.width = 4;
  return place;
}

std::vector<std::string> LayoutPicture(const MainScreenLayout& layout) {
  if (!layout.compact) return PeriodicTablePicture();
  const int height = layout.area_bottom - layout.area_top + 1;
  const int width = layout.area_right - layout.area_left + 1;
  std::vector<std::string> rows(static_cast<std::size_t>(height),
                                std::string(static_cast<std::size_t>(width), ' '));
  const std::string title = "RADIKON - Periodic Table of the Elements";
  // Centred over the 72 columns of the 18 elements: the 40-character title starts at 5 + 16 = 21.
  PutText(rows, layout, layout.area_top, kCompactFirstColumn + (72 - static_cast<int>(title.size())) / 2,
          title);
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 18; ++c) {
      const int z = ElementAtGrid(r, c);
      if (z == 0) continue;
      std::string symbol(ElementSymbol(z));
      // One-letter symbols are padded with a dash, as in "H-", which is not drawn.
      if (symbol.size() > 1 && symbol[1] == '-') symbol.resize(1);
      const GridCellPlace place = PlaceOfGridCell(layout, r, c);
      PutText(rows, layout, place.row, place.column + 1, symbol);
    }
  }
  PutText(rows, layout, kCompactFirstRow + 7, 2, "Lanthanides");
  PutText(rows, layout, kCompactFirstRow + 8, 2, "Actinides");
  for (int button = 1; button <= 5; ++button) {
    int first = 0;
    int last = 0;
    if (!ButtonExtent(layout, button, &first, &last)) continue;
    std::string label = "[";
    label += kCompactButtonLabels[static_cast<std::size_t>(button - 1)];
    label += ']';
    const int room = last - first + 1;
    // A label wider than its button starts at the button's first column and is cut to `room`, so
    // it cannot run into the next button.
    const int at = first + std::max(0, (room - static_cast<int>(label.size())) / 2);
    PutText(rows, layout, kCompactFirstRow + kMenuRow - 1, at, label.substr(0, static_cast<std::size_t>(room)));
  }
  // Grid row 10 stays empty: it keeps the buttons apart from the actinides.
  return rows;
}

std::string KeyHint(const MainScreenLayout& layout) {
  if (layout.compact) return " Arrows+Enter choose  Type a symbol or nuclide, / find  F1 guide  q quit";
  return " Keys: arrows move, Enter opens, type a symbol or nuclide (or /) to find it, F1 guide, "
         "q quits";
}

}  // namespace radikon
