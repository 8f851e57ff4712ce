#pragma once

#include <string>
#include <vector>

namespace radikon {

// The periodic table drawn as text for the graphic area, console cells 2..96 x 2..39, and the
// picture coordinates of every cell. Grid column c takes five console columns from column
// 4 + 5(c - 1), grid row r three console rows from row 4 + 3(r - 1); a cell's picture
// coordinates lie inside the grid cell it is drawn in, so the element picker and the menu rule
// give back exactly what is drawn there.
inline constexpr int kAreaLeft = 2;
inline constexpr int kAreaTop = 2;
inline constexpr int kAreaRight = 96;
inline constexpr int kAreaBottom = 39;

// 38 rows of 95 characters: element symbols with their atomic numbers, the lanthanide and
// actinide rows, and the five menu buttons on the menu row.
std::vector<std::string> PeriodicTablePicture();

// Picture coordinates of a console cell inside the graphic area.
int PictureX(int console_column);
int PictureY(int console_row);
bool InGraphicArea(int console_row, int console_column);

}  // namespace radikon
