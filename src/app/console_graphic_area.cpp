/*
 * Draws the picture as console text and turns the pointer's console cell into picture coordinates.
 * Redraw derives layout_ and picture_ from the console's current view; DrawCell and the pointer
 * methods rely on that pair, so a resize calls for another Redraw before they fit the screen
 * again. Window reaches kShown only through a Redraw, which is why Highlight can repaint just two
 * cells in that state. DrawCell leaves the cursor and colours changed, and its callers put them
 * back.
 */
#include "app/console_graphic_area.h"

#include "data/elements.h"
#include "platform/periodic_grid.h"

namespace radikon {

void ConsoleGraphicArea::Window(PictureState state) {
  // Redraw reads state_, so it is set first. Hiding draws nothing: the text already on the screen
  // stays until something else covers it.
  state_ = state;
  if (state != PictureState::kHidden) Redraw();
}

void ConsoleGraphicArea::DrawCell(int grid_row, int grid_column, bool highlighted) {
  const GridCellPlace place = PlaceOfGridCell(layout_, grid_row, grid_column);
  if (place.width <= 0) return;
  const int index = place.row - layout_.area_top;
  if (index < 0 || index >= static_cast<int>(picture_.size())) return;
  const std::string& line = picture_[static_cast<std::size_t>(index)];
  const int from = place.column - layout_.area_left;
  if (from < 0 || from >= static_cast<int>(line.size())) return;
  const std::string text = line.substr(static_cast<std::size_t>(from),
                                       static_cast<std::size_t>(place.width));
  int foreground = kBrightWhite;
  int background = kBlue;
  // The order decides: a dimmed picture shows no highlight, and a highlight wins over the grey of
  // an element without data.
  if (state_ != PictureState::kShown) {
    foreground = kDarkGrey;
  } else if (highlighted) {
    foreground = kBlack;
    background = kCyan;
  } else if (grid_row != kMenuRow) {
    const int z = ElementAtGrid(grid_row, grid_column);
    if (z != 0 && !ElementHasData(ElementSymbol(z))) foreground = kLightGrey;
  }
  console_.SetColors(foreground, background);
  console_.MoveTo(place.row, place.column);
  console_.Print(text);
  // The full picture gives an element two rows: its atomic number above its symbol.
  if (!layout_.compact && grid_row != kMenuRow && index > 0) {
    const std::string& above = picture_[static_cast<std::size_t>(index - 1)];
    console_.MoveTo(place.row - 1, place.column);
    console_.Print(above.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(place.width)));
  }
}

void ConsoleGraphicArea::Redraw() {
  if (state_ == PictureState::kHidden) return;
  // The cursor is put back at the end, so a caller in the middle of writing text carries on where
  // it was.
  const int row = console_.Row();
  const int column = console_.Column();
  const ViewSize view = console_.View();
  layout_ = LayoutForView(view.rows, view.columns);
  picture_ = LayoutPicture(layout_);
  // Shown: bright white on blue; dimmed under a list box: dark grey.
  console_.SetColors(state_ == PictureState::kShown ? kBrightWhite : kDarkGrey, kBlue);
  for (std::size_t r = 0; r < picture_.size(); ++r) {
    console_.MoveTo(layout_.area_top + static_cast<int>(r), layout_.area_left);
    console_.Print(picture_[r]);
  }
  // The rows above went out in one colour, so only the cells that differ are drawn again. The
  // highlight comes last, or the grey pass could paint over it.
  if (state_ == PictureState::kShown) {
    for (int r = 1; r <= 9; ++r) {
      for (int c = 1; c <= 18; ++c) {
        const int z = ElementAtGrid(r, c);
        if (z != 0 && !ElementHasData(ElementSymbol(z))) DrawCell(r, c, false);
      }
    }
    if (highlight_row_ != 0) DrawCell(highlight_row_, highlight_column_, true);
  }
  console_.SetColors(kYellow, kBlue);
  console_.MoveTo(row, column);
}

// The new cell is stored even while the picture is hidden or dimmed, and the next Redraw in kShown
// then draws it. Row 0 means no highlight. The old cell is redrawn plain first, which also brings
// back the grey of an element without data.
void ConsoleGraphicArea::Highlight(int grid_row, int grid_column) {
  if (grid_row == highlight_row_ && grid_column == highlight_column_) return;
  const int old_row = highlight_row_;
  const int old_column = highlight_column_;
  highlight_row_ = grid_row;
  highlight_column_ = grid_column;
  if (state_ != PictureState::kShown) return;
  const int row = console_.Row();
  const int column = console_.Column();
  if (old_row != 0) DrawCell(old_row, old_column, false);
  if (grid_row != 0) DrawCell(grid_row, grid_column, true);
  console_.SetColors(kYellow, kBlue);
  console_.MoveTo(row, column);
}

bool ConsoleGraphicArea::PointerInArea(int* row, int* column) {
  // The list box over a dimmed picture is modal: when the pointer is asked for again, the box
  // has closed (a chosen nuclide moves on to state 0, a cancelled list leaves state 2), and the
  // picture is shown and usable again.
  if (state_ == PictureState::kDimmed) Window(PictureState::kShown);
  // The state is tested after the line above may have changed it. An empty pointer_ or one that
  // returns false counts as outside, and row and column are used only after it succeeds.
  if (state_ != PictureState::kShown || !pointer_ || !pointer_(row, column)) return false;
  return InLayoutArea(layout_, *row, *column);
}

int ConsoleGraphicArea::MouseOverX() {
  int row = 0;
  int column = 0;
  return PointerInArea(&row, &column) ? LayoutPictureX(layout_, column) : kPointerOutside;
}

// Outside the area this gives 0, where MouseOverX gives kPointerOutside.
int ConsoleGraphicArea::MouseOverY() {
  int row = 0;
  int column = 0;
  return PointerInArea(&row, &column) ? LayoutPictureY(layout_, row) : 0;
}

}  // namespace radikon
