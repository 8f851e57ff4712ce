#pragma once

#include <string>

#include "platform/graphic_area.h"

namespace radikon {

// The element under the pointer (atomic number 1..103, or 0), setting the pointer shape: the
// hand over an element, the default pointer elsewhere.
int PickElement(GraphicArea& gfx, int x, int y);

// The 21 characters of the status line for element z: its name, ": ", then its symbol (a
// one-letter symbol without its "-") or "No Data", padded with blanks.
std::string ElementStatusText(int z);

// The labels of the five menu buttons (23 characters each), by column index 1..5.
std::string MenuLabel(int column);

}  // namespace radikon
