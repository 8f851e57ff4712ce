#pragma once

// Where the main screen's parts go on the console. The full layout is the 97 x 44 periodic table
// of periodic_table_picture.h with the prompt and status lines below it. A terminal smaller than
// that (down to 80 x 24) gets the compact layout: one console row per grid row, four columns per
// element, short button labels, all inside console rows 1..24 and columns 1..80, which the
// terminal shows from its top left corner.

#include <string>
#include <vector>

namespace radikon {

inline constexpr int kCompactRows = 24;
inline constexpr int kCompactColumns = 80;

struct MainScreenLayout {
  bool compact = false;
  // The picture: console rows and columns it covers.
  int area_top = 2;
  int area_left = 2;
  int area_bottom = 39;
  int area_right = 96;
  // The lines below it.
  int prompt_row = 41;
  int status_row = 42;
  int illustrative_row = 43;
  int hint_row = 44;
  int menu_label_column = 73;  // where the status line names a menu button
  int status_width = 95;       // how much of the status row is the program's to clear
};

// The layout for a terminal of `rows` x `columns` characters.
MainScreenLayout LayoutForView(int rows, int columns);

// The picture: rows of text for the area, first row at area_top, each starting at area_left.
std::vector<std::string> LayoutPicture(const MainScreenLayout& layout);

// Picture coordinates of a console cell inside the area (see periodic_grid.h).
int LayoutPictureX(const MainScreenLayout& layout, int console_column);
int LayoutPictureY(const MainScreenLayout& layout, int console_row);
bool InLayoutArea(const MainScreenLayout& layout, int console_row, int console_column);

// The console cells of grid cell (grid_row, grid_column) where its element's symbol is drawn:
// the row, the first column and how many columns the highlight covers. For the menu row, the
// grid column is the button (1..5).
struct GridCellPlace {
  int row = 0;
  int column = 0;
  int width = 0;
};
GridCellPlace PlaceOfGridCell(const MainScreenLayout& layout, int grid_row, int grid_column);

// The one-line key hint.
std::string KeyHint(const MainScreenLayout& layout);

}  // namespace radikon
