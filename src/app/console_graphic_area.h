#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/main_screen_layout.h"
#include "platform/console.h"
#include "platform/graphic_area.h"

namespace radikon {

// The graphic area drawn with console text: the periodic-table picture in the layout that fits
// the console's view (see main_screen_layout.h), and the pointer reported in picture coordinates
// from the console cell it is over. Elements without data are drawn dimmer than those with data;
// the keyboard's highlight shows in reverse colours.
class ConsoleGraphicArea final : public GraphicArea {
 public:
  // `pointer` gives the console cell under the pointer (row, column), false when unknown.
  using PointerCell = std::function<bool(int* row, int* column)>;
  ConsoleGraphicArea(Console& console, PointerCell pointer)
      : console_(console), pointer_(std::move(pointer)) {}

  void Window(PictureState state) override;
  int MouseOverX() override;
  int MouseOverY() override;
  void Cursor(PointerShape shape) override { shape_ = shape; }
  void Highlight(int grid_row, int grid_column) override;
  PointerShape Shape() const { return shape_; }
  // Draws the picture again (after a resize, or when something was drawn over it), in the
  // layout that fits the console's view now.
  void Redraw();
  const MainScreenLayout& Layout() const { return layout_; }

 private:
  bool PointerInArea(int* row, int* column);
  // One grid cell as the picture shows it, highlighted or not.
  void DrawCell(int grid_row, int grid_column, bool highlighted);

  Console& console_;
  PointerCell pointer_;
  PictureState state_ = PictureState::kHidden;
  PointerShape shape_ = PointerShape::kDefault;
  MainScreenLayout layout_;
  std::vector<std::string> picture_;
  int highlight_row_ = 0;
  int highlight_column_ = 0;
};

}  // namespace radikon
