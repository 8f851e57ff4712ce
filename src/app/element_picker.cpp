/*
 * Turns a pointer position into an element and supplies the fixed-width texts that the main loop
 * prints on its status line.
 */
#include "app/element_picker.h"

#include <array>

#include "data/elements.h"
#include "data/text_clean.h"
#include "platform/periodic_grid.h"

namespace radikon {

namespace {}  // namespace

int PickElement(GraphicArea& gfx, int x, int y) {
  const int z = ElementAtGrid(GridRow(y), GridColumn(x));
  gfx.Cursor(z != 0 ? PointerShape::kHand : PointerShape::kDefault);
  return z;
}

std::string ElementStatusText(int z) {
  const std::string name = Trim(ElementName(z));
  const auto n = static_cast<int>(name.size());
  const std::string_view key = ElementSymbol(z);
  // Name and padding share a fixed width, so a new text covers the old one: "Iron: Fe" has 8
  // characters and gets 17 - 4 = 13 blanks, 21 in all. std::max keeps a long name from turning
  // into a huge unsigned count.
  std::string text = name + ": ";
  if (ElementHasData(key)) {
    if (key.find('-') == std::string_view::npos) {
      text += std::string(key) + std::string(static_cast<std::size_t>(std::max(17 - n, 0)), ' ');
    } else {
      text += key.substr(0, 1);
      text += std::string(static_cast<std::size_t>(std::max(18 - n, 0)), ' ');
    }
  } else {
    text += "No Data" + std::string(static_cast<std::size_t>(std::max(12 - n, 0)), ' ');
  }
  return text;
}

std::string MenuLabel(int column) {
  static constexpr std::array<const char*, 5> kLabels = {
      "Exit program           ", "List radionuclides     ", "Check data files       ",
      "Skin dose coefficients ", "View user guide        "};
  // Column 5 takes this path, as does any column out of range, so the index below stays within
  // 0..3.
  if (column < 1 || column > 4) return kLabels[4];
  return kLabels[static_cast<std::size_t>(column - 1)];
}

}  // namespace radikon
