/*
 * Turns picture coordinates into grid cells, cells into atomic numbers, and cell indices back into
 * middle points. GridColumn and GridRow may return indices beyond the table; ElementAtGrid answers
 * 0 for those.
 */
#include "platform/periodic_grid.h"

#include <cmath>
#include <cstdint>

namespace radikon {

namespace {

// Nearest integer, ties to even, kept in the 16-bit range the grid indices have always had.
int Nearest16(double v) {
  const double r = std::nearbyint(v);
  // Written as a negation so that NaN, which fails every comparison, ends here too and never
  // reaches the cast.
  if (!(r >= INT16_MIN)) return INT16_MIN;
  if (r > INT16_MAX) return INT16_MAX;
  return static_cast<int>(r);
}

}  // namespace

int GridColumn(int x) {
  // For x = 40 this is 29 / 55.4 + 0.4, about 0.92, so column 1.
  return Nearest16((x - static_cast<double>(11.0f)) / static_cast<double>(55.4f) +
                   static_cast<double>(0.4f));
}

int GridRow(int y) {
  return Nearest16((y - static_cast<double>(60.0f)) / static_cast<double>(40.5f) +
                   static_cast<double>(0.4f));
}

int ElementAtGrid(int r, int c) {
  if (c < 1 || c > 18) return 0;
  switch (r) {
    case 1:
      return c == 1 ? 1 : (c == 18 ? 2 : 0);
    case 2:
      return c <= 2 ? c + 2 : (c >= 13 ? c - 8 : 0);
    case 3:
      return c <= 2 ? c + 10 : (c >= 13 ? c : 0);
    case 4:
    case 5:
      // Row 4 starts at 19 and row 5 ends at 54.
      return 18 * (r - 4) + c + 18;
    case 6:
      // Column 3 gives 57 and column 4 gives 72; 58 to 71 are in row 8.
      return c <= 3 ? c + 54 : c + 68;
    case 7:
      return c <= 3 ? c + 86 : 0;
    case 8:
      return c >= 5 ? c + 53 : 0;
    case 9:
      return c >= 5 ? c + 85 : 0;
    default:
      return 0;
  }
}

int MenuColumn(int x) {
  const int column = Nearest16(x * 0.004584055 + 0.65754228);
  return column >= 1 && column <= 4 ? column : 5;
}

double GridCellCenterX(int column) {
  return 11 + (column - 0.4) * 55.4;
}
double GridCellCenterY(int row) {
  return 60 + (row - 0.4) * 40.5;
}

}  // namespace radikon
