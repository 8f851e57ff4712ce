#pragma once

namespace radikon {

// The periodic-table picture's grid in picture coordinates. Column c (1..18) covers X from
// 11 + (c - 0.9) * 55.4 up to 11 + (c + 0.1) * 55.4; row r covers Y from 60 + (r - 0.9) * 40.5
// up to 60 + (r + 0.1) * 40.5. Rows 1..7 hold the main table, 8 and 9 the lanthanides and
// actinides, row 11 the five menu buttons. The constants are single-precision values and the
// results are rounded to the nearest integer, ties to even, as the picture has always been read.

// Where MouseOverX reports a pointer outside the picture.
inline constexpr int kPointerOutside = 2147483392;

int GridColumn(int x);
int GridRow(int y);
// Atomic number drawn at grid row r, column c; 0 where the grid holds no element.
int ElementAtGrid(int row, int column);
// The menu button (1..5) under X on the menu row: 1 to 4 for the first four, 5 for any other
// column index.
int MenuColumn(int x);
inline constexpr int kMenuRow = 11;

// Picture coordinates at the middle of a grid cell, for drawing and for tests.
double GridCellCenterX(int column);
double GridCellCenterY(int row);

}  // namespace radikon
