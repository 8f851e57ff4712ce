#pragma once

// The main screen by keyboard: moving the highlight over the periodic table and its buttons, and
// finding an element or a radionuclide by what the user types.

#include <string>
#include <string_view>

#include "data/nuclide_index.h"

namespace radikon {

// A cell of the picture's grid (see periodic_grid.h): an element's, or on the menu row a button
// (column 1..5). Row 0: nothing is highlighted yet.
struct GridFocus {
  int row = 0;
  int column = 0;
  bool operator==(const GridFocus&) const = default;
};

// Where an arrow key (kKeyUp, kKeyDown, kKeyLeft, kKeyRight) moves the highlight: to the next
// element or button that way, keeping the column as near as the table allows; it stays at the
// edges. From nothing, every arrow starts at hydrogen.
GridFocus MoveFocus(GridFocus from, int key);

// The grid cell of element z (1..103), or of nothing.
GridFocus FocusOfElement(int z);

// What typed text names: an element by its symbol or name ("cs", "H", "cesium", "caesium"), or
// a radionuclide of the index by its name as every command reads it ("Cs-137", "cs137", "137Cs",
// "tc99m", "99mTc"); a nuclide's element when the text begins with a symbol and names no nuclide
// of the index.
struct TypedMatch {
  int z = 0;            // the element, 0 when the text names none
  std::string nuclide;  // the radionuclide's name as the index writes it, trimmed; empty if none
  bool begins_a_nuclide = false;  // the text is the beginning of a radionuclide's name
  bool names_element = false;     // the text is the element's symbol or name
};
TypedMatch MatchTyped(std::string_view typed, const NuclideIndex& index);

// What the status line says while the user types: "Find: <text>" and what it names; "Find: _"
// alone while nothing is typed.
std::string SearchStatusText(std::string_view typed, const TypedMatch& match);

}  // namespace radikon
