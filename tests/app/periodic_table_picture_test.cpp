#include "app/periodic_table_picture.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/element_picker.h"
#include "data/elements.h"
#include "data/text_clean.h"
#include "platform/periodic_grid.h"

namespace radikon {
namespace {

class NoPointer final : public GraphicArea {
 public:
  void Window(PictureState) override {}
  int MouseOverX() override { return kPointerOutside; }
  int MouseOverY() override { return 0; }
  void Cursor(PointerShape shape) override { last_shape = shape; }
  void Highlight(int, int) override {}
  std::optional<PointerShape> last_shape;
};

// Every element is drawn where the picker finds it: each cell of its number and of its symbol
// gives back its atomic number, and the pointer shape turns into the hand there.
TEST(PeriodicTablePictureTest, EveryDrawnElementPicksItself) {
  const auto rows = PeriodicTablePicture();
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(kAreaBottom - kAreaTop + 1));
  NoPointer gfx;
  int found = 0;
  for (int z = 1; z <= kElementCount; ++z) {
    std::string symbol(ElementSymbol(z));
    if (symbol[1] == '-') symbol.resize(1);
    const std::string number = std::to_string(z);
    bool drawn = false;
    for (std::size_t r = 0; r + 1 < rows.size() && !drawn; ++r) {
      // The number on one line and the symbol one column further right on the next.
      for (std::size_t at = rows[r].find(number); at != std::string::npos;
           at = rows[r].find(number, at + 1)) {
        const bool whole =
            (at == 0 || rows[r][at - 1] == ' ') &&
            (at + number.size() == rows[r].size() || rows[r][at + number.size()] == ' ');
        if (!whole || rows[r + 1].compare(at + 1, symbol.size(), symbol) != 0) continue;
        drawn = true;
        const int top = kAreaTop + static_cast<int>(r);
        const int left = kAreaLeft + static_cast<int>(at);
        for (int dc = 0; dc < static_cast<int>(number.size()); ++dc) {
          EXPECT_EQ(PickElement(gfx, PictureX(left + dc), PictureY(top)), z) << number;
        }
        for (int dc = 1; dc <= static_cast<int>(symbol.size()); ++dc) {
          EXPECT_EQ(PickElement(gfx, PictureX(left + dc), PictureY(top + 1)), z) << symbol;
          EXPECT_EQ(gfx.last_shape, PointerShape::kHand);
        }
        break;
      }
    }
    EXPECT_TRUE(drawn) << "element " << z << " is not drawn";
    found += drawn;
  }
  EXPECT_EQ(found, kElementCount);
}

// The menu labels are drawn over the buttons they name.
TEST(PeriodicTablePictureTest, BlankCellsAndMenuButtons) {
  const auto rows = PeriodicTablePicture();
  NoPointer gfx;
  // Each element owns exactly its block of five columns by three rows; every other cell of
  // the area (gaps, margins, the labels, the menu row) is no element.
  std::vector<int> cells(kElementCount + 1, 0);
  for (int r = kAreaTop; r <= kAreaBottom; ++r) {
    for (int c = kAreaLeft; c <= kAreaRight; ++c) {
      const int z = PickElement(gfx, PictureX(c), PictureY(r));
      ASSERT_GE(z, 0);
      ASSERT_LE(z, kElementCount);
      ++cells[static_cast<std::size_t>(z)];
    }
  }
  for (int z = 1; z <= kElementCount; ++z) EXPECT_EQ(cells[static_cast<std::size_t>(z)], 15) << z;
  EXPECT_EQ(cells[0], 95 * 38 - kElementCount * 15);
  for (int button = 1; button <= 5; ++button) {
    const std::string label = Trim(MenuLabel(button));
    const std::string first_word = label.substr(0, label.find(' '));
    bool drawn = false;
    for (int r = kAreaTop; r <= kAreaBottom && !drawn; ++r) {
      const std::string& row = rows[static_cast<std::size_t>(r - kAreaTop)];
      const auto at = row.find(first_word);
      if (at == std::string::npos) continue;
      drawn = true;
      EXPECT_EQ(GridRow(PictureY(r)), kMenuRow) << label;
      for (std::size_t i = 0; i < first_word.size(); ++i) {
        EXPECT_EQ(MenuColumn(PictureX(kAreaLeft + static_cast<int>(at + i))), button) << label;
      }
    }
    EXPECT_TRUE(drawn) << label;
  }
}

}  // namespace
}  // namespace radikon

#include "app/console_graphic_area.h"
#include "support/memory_console.h"

namespace radikon {
namespace {

TEST(ConsoleGraphicAreaTest, DrawsThePictureAndReportsThePointerInPictureCoordinates) {
  MemoryConsole console;
  int pointer_row = 0;
  int pointer_column = 0;
  bool known = false;
  ConsoleGraphicArea gfx(console, [&](int* row, int* column) {
    *row = pointer_row;
    *column = pointer_column;
    return known;
  });
  gfx.Window(PictureState::kShown);
  EXPECT_EQ(console.RowText(kAreaTop + 3), "    H" + std::string(84, ' ') + "He");
  EXPECT_EQ(gfx.MouseOverX(), kPointerOutside);  // pointer position unknown
  known = true;
  pointer_row = kAreaTop + 3;
  pointer_column = 5;  // on the H
  EXPECT_EQ(ElementAtGrid(GridRow(gfx.MouseOverY()), GridColumn(gfx.MouseOverX())), 1);
  pointer_row = 41;  // below the picture: the status rows
  EXPECT_EQ(gfx.MouseOverX(), kPointerOutside);
  pointer_row = kAreaTop + 3;
  gfx.Window(PictureState::kHidden);  // no pointer over it
  EXPECT_EQ(gfx.MouseOverX(), kPointerOutside);
  gfx.Window(PictureState::kDimmed);  // under a list box: drawn in dark grey
  EXPECT_EQ(console.CellAt(kAreaTop + 3, 5).foreground, 8);
  // The list box cancelled: the next look at the pointer finds the picture usable and bright.
  EXPECT_EQ(ElementAtGrid(GridRow(gfx.MouseOverY()), GridColumn(gfx.MouseOverX())), 1);
  EXPECT_EQ(console.CellAt(kAreaTop + 3, 5).foreground, kBrightWhite);
}

}  // namespace
}  // namespace radikon
