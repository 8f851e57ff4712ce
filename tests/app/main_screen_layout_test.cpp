/*
 * Holds the main screen's drawing, picking and highlighting to one geometry, in the full and the
 * compact layout. LayoutForView turns a view size into a layout that the other calls read:
 * LayoutPicture gives the text rows, PlaceOfGridCell goes from a grid position to screen columns,
 * and PickedAt goes back from a screen cell to an element. The tests run the two directions
 * against each other, then look at the colours ConsoleGraphicArea leaves in a memory console.
 */
#include "app/main_screen_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/console_graphic_area.h"
#include "app/element_picker.h"
#include "data/elements.h"
#include "data/text_clean.h"
#include "platform/periodic_grid.h"
#include "support/memory_console.h"

namespace radikon {
namespace {

// Goes from screen cell to picture coordinates, then to grid row and column, then to the atomic
// number.
int PickedAt(const MainScreenLayout& layout, int row, int column) {
  return ElementAtGrid(GridRow(LayoutPictureY(layout, row)),
                       GridColumn(LayoutPictureX(layout, column)));
}

TEST(MainScreenLayoutTest, TheFullLayoutFromNinetySevenByFortyFourAndTheCompactOneBelow) {
  struct Case {
    int rows;
    int columns;
    bool compact;
  };
  // 43 x 97 and 44 x 96 each miss the full layout by one, so either side being short is enough.
  // Extra width does not make up for missing rows, as 30 x 120 shows.
  for (const Case c : {Case{44, 97, false}, Case{60, 200, false}, Case{43, 97, true},
                       Case{44, 96, true}, Case{24, 80, true}, Case{30, 120, true}}) {
    EXPECT_EQ(LayoutForView(c.rows, c.columns).compact, c.compact) << c.rows << " x " << c.columns;
  }
}

// The compact screen fits 80 x 24: the picture, the prompt, status and hint rows, the labels.
TEST(MainScreenLayoutTest, TheCompactScreenFitsEightyByTwentyFour) {
  const MainScreenLayout layout = LayoutForView(24, 80);
  const auto rows = LayoutPicture(layout);
  ASSERT_EQ(static_cast<int>(rows.size()), layout.area_bottom - layout.area_top + 1);
  // Screen columns count from 1, so area_left - 1 columns lie before the text and the sum is the
  // last column used.
  for (const std::string& row : rows) EXPECT_LE(layout.area_left - 1 + row.size(), 80u);
  for (const int row : {layout.area_bottom, layout.prompt_row, layout.status_row,
                        layout.illustrative_row, layout.hint_row}) {
    EXPECT_LE(row, 24);
  }
  EXPECT_LT(layout.area_bottom, layout.prompt_row);
  EXPECT_LT(KeyHint(layout).size(), 80u);
  EXPECT_LE(layout.menu_label_column - 1 + static_cast<int>(MenuLabel(1).size()), 80);
  EXPECT_LT(KeyHint(LayoutForView(44, 97)).size(), 96u);  // the last row must not scroll
}

// Every element of the compact table is drawn where the picker finds it, owns exactly its four
// cells, and its highlight covers them; the buttons pick their own number.
TEST(MainScreenLayoutTest, EveryCompactCellPicksWhatItShows) {
  const MainScreenLayout layout = LayoutForView(24, 80);
  const auto rows = LayoutPicture(layout);
  // Indexed by atomic number; slot 0 takes the cells that pick no element, which is why there is
  // one slot more than elements.
  std::vector<int> cells(kElementCount + 1, 0);
  for (int r = layout.area_top; r <= layout.area_bottom; ++r) {
    for (int c = layout.area_left; c <= layout.area_right; ++c) ++cells[PickedAt(layout, r, c)];
  }
  for (int z = 1; z <= kElementCount; ++z) {
    // A count over the whole area catches both a cell lost to a neighbour and one picked from
    // somewhere else.
    EXPECT_EQ(cells[static_cast<std::size_t>(z)], 4) << z;
    int grid_row = 0;
    int grid_column = 0;
    // Finds the element's grid position by trying the whole 9 x 18 grid, independently of the
    // placing code under test.
    for (int r = 1; r <= 9; ++r) {
      for (int c = 1; c <= 18; ++c) {
        if (ElementAtGrid(r, c) == z) {
          grid_row = r;
          grid_column = c;
        }
      }
    }
    const GridCellPlace place = PlaceOfGridCell(layout, grid_row, grid_column);
    std::string symbol(ElementSymbol(z));
    // A one-letter symbol has a hyphen as its second character, which the picture does not show:
    // "H-" is looked for as "H".
    if (symbol[1] == '-') symbol.resize(1);
    const std::string& row = rows[static_cast<std::size_t>(place.row - layout.area_top)];
    // The column difference is the zero-based start of the cell, and the extra 1 skips its first
    // column. With area_left 1 and a cell at column 5, the symbol is read from index 5.
    EXPECT_EQ(row.substr(static_cast<std::size_t>(place.column - layout.area_left + 1),
                         symbol.size()),
              symbol)
        << z;
    for (int c = place.column; c < place.column + place.width; ++c) {
      EXPECT_EQ(PickedAt(layout, place.row, c), z) << z;
    }
  }
  for (int button = 1; button <= 5; ++button) {
    const GridCellPlace place = PlaceOfGridCell(layout, kMenuRow, button);
    // Without a width the loop below would run zero times and pass without checking a column.
    ASSERT_GT(place.width, 0) << button;
    EXPECT_EQ(GridRow(LayoutPictureY(layout, place.row)), kMenuRow);
    for (int c = place.column; c < place.column + place.width; ++c) {
      EXPECT_EQ(MenuColumn(LayoutPictureX(layout, c)), button) << c;
    }
    const std::string& row = rows[static_cast<std::size_t>(place.row - layout.area_top)];
    const std::string shown = row.substr(static_cast<std::size_t>(place.column - layout.area_left),
                                         static_cast<std::size_t>(place.width));
    EXPECT_NE(shown.find('['), std::string::npos) << button << ": " << shown;
  }
}

// The graphic area draws the layout that fits the console's view, elements without data dimmer,
// and the keyboard's highlight in reverse colours until it moves on.
TEST(ConsoleGraphicAreaTest, DrawsTheLayoutOfTheViewWithDataDimmingAndHighlight) {
  for (const ViewSize view : {ViewSize{44, 97}, ViewSize{24, 80}}) {
    MemoryConsole console;
    console.SetView(view);
    ConsoleGraphicArea gfx(console, [](int*, int*) { return false; });
    gfx.Window(PictureState::kShown);
    const MainScreenLayout& layout = gfx.Layout();
    // Both views are wide enough for their layout, so here the row count alone tells which one is
    // expected.
    EXPECT_EQ(layout.compact, view.rows < 44);
    const GridCellPlace cs = PlaceOfGridCell(layout, 6, 1);  // Cs: data
    const GridCellPlace he = PlaceOfGridCell(layout, 1, 18);  // He: none
    EXPECT_EQ(console.CellAt(cs.row, cs.column + 1).ch, 'C');
    EXPECT_EQ(console.CellAt(cs.row, cs.column + 1).foreground, kBrightWhite);
    EXPECT_EQ(console.CellAt(he.row, he.column + 1).ch, 'H');
    EXPECT_EQ(console.CellAt(he.row, he.column + 1).foreground, kLightGrey);
    gfx.Highlight(6, 1);
    EXPECT_EQ(console.CellAt(cs.row, cs.column).background, kCyan);
    // Looking at the first and last columns shows that the highlight spans the whole cell, not
    // just the symbol.
    EXPECT_EQ(console.CellAt(cs.row, cs.column + cs.width - 1).background, kCyan);
    gfx.Window(PictureState::kShown);  // drawn again: the highlight stays
    EXPECT_EQ(console.CellAt(cs.row, cs.column + 1).background, kCyan);
    gfx.Highlight(kMenuRow, 5);
    // Moving the highlight must also give the cell it left its blue background back.
    EXPECT_EQ(console.CellAt(cs.row, cs.column + 1).background, kBlue);
    const GridCellPlace guide = PlaceOfGridCell(layout, kMenuRow, 5);
    EXPECT_EQ(console.CellAt(guide.row, guide.column).background, kCyan);
    gfx.Window(PictureState::kDimmed);  // under a list box everything is grey, no highlight
    EXPECT_EQ(console.CellAt(guide.row, guide.column).background, kBlue);
    // Dimming overrides the data colouring: caesium, bright white before, turns dark grey.
    EXPECT_EQ(console.CellAt(cs.row, cs.column + 1).foreground, kDarkGrey);
  }
}

}  // namespace
}  // namespace radikon
