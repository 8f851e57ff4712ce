#pragma once

#include <string>

namespace radikon {

// The graphic area over console cells 2..96 x 2..39 that shows the periodic-table picture with
// its five menu buttons. The pointer is reported in the picture's coordinates (see
// periodic_grid.h), kPointerOutside for X when it is not over the area.
// How the picture shows.
enum class PictureState {
  kHidden,  // before the console is cleared for a report run or the data-file check
  kDimmed,  // under the radionuclide list box
  kShown,
};

// The pointer over the picture. Terminals offer no portable way to change the pointer, so the
// shape is kept (and tested) but not shown.
enum class PointerShape {
  kDefault,
  kHand,  // over an element
};

class GraphicArea {
 public:
  virtual ~GraphicArea() = default;
  virtual void Window(PictureState state) = 0;
  virtual int MouseOverX() = 0;
  virtual int MouseOverY() = 0;
  virtual void Cursor(PointerShape shape) = 0;
  // The keyboard's highlight over grid cell (row, column) of the picture, the menu row's column
  // being the button (1..5); row 0 for none. It stays over redrawings until moved.
  virtual void Highlight(int grid_row, int grid_column) = 0;
};

// What the program asks of the system: show a file in the viewer for its type, run the data-file
// checker and wait for it, pause.
class SystemServices {
 public:
  virtual ~SystemServices() = default;
  // Failures have no effect and are not reported.
  virtual void OpenWithViewer(const std::string& path) = 0;
  virtual void RunChecker() = 0;
  virtual void PauseMilliseconds(int ms) = 0;
};

}  // namespace radikon
