#pragma once

#include <functional>

#include "platform/console.h"
#include "platform/graphic_area.h"

namespace radikon {

// The graphic area drawn with console text: the periodic-table picture in cells 2..96 x 2..39,
// and the pointer reported in picture coordinates from the console cell it is over.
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
  PointerShape Shape() const { return shape_; }
  // Draws the picture again (after a resize, or when something was drawn over it).
  void Redraw();

 private:
  bool PointerInArea(int* row, int* column);

  Console& console_;
  PointerCell pointer_;
  PictureState state_ = PictureState::kHidden;
  PointerShape shape_ = PointerShape::kDefault;
};

}  // namespace radikon
