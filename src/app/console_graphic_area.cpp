#include "app/console_graphic_area.h"

#include "app/periodic_table_picture.h"
#include "platform/periodic_grid.h"

namespace radikon {

namespace {

constexpr int kDarkGrey = 8;

}  // namespace

void ConsoleGraphicArea::Window(PictureState state) {
  state_ = state;
  if (state != PictureState::kHidden) Redraw();
}

void ConsoleGraphicArea::Redraw() {
  if (state_ == PictureState::kHidden) return;
  const int row = console_.Row();
  const int column = console_.Column();
  // Shown: bright white on blue; dimmed under a list box: dark grey.
  console_.SetColors(state_ == PictureState::kShown ? kBrightWhite : kDarkGrey, kBlue);
  const auto picture = PeriodicTablePicture();
  for (std::size_t r = 0; r < picture.size(); ++r) {
    console_.MoveTo(kAreaTop + static_cast<int>(r), kAreaLeft);
    console_.Print(picture[r]);
  }
  console_.SetColors(kYellow, kBlue);
  console_.MoveTo(row, column);
}

bool ConsoleGraphicArea::PointerInArea(int* row, int* column) {
  // The list box over a dimmed picture is modal: when the pointer is asked for again, the box
  // has closed (a chosen nuclide moves on to state 0, a cancelled list leaves state 2), and the
  // picture is shown and usable again.
  if (state_ == PictureState::kDimmed) Window(PictureState::kShown);
  if (state_ != PictureState::kShown || !pointer_ || !pointer_(row, column)) return false;
  return InGraphicArea(*row, *column);
}

int ConsoleGraphicArea::MouseOverX() {
  int row = 0;
  int column = 0;
  return PointerInArea(&row, &column) ? PictureX(column) : kPointerOutside;
}

int ConsoleGraphicArea::MouseOverY() {
  int row = 0;
  int column = 0;
  return PointerInArea(&row, &column) ? PictureY(row) : 0;
}

}  // namespace radikon
