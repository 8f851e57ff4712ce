#pragma once

// Drawing into curses for the terminal console: palette colours (or monochrome), Latin-1
// characters, frame lines, boxes, the console's cells, and the message shown instead of the
// console while the terminal is too small. Used only inside the terminal console.

#include <map>
#include <string_view>

#include "platform/list_box_layout.h"
#include "platform/screen_buffer.h"

namespace radikon {

// Dialog colours (console palette numbers).
inline constexpr int kBoxText = kBlack;
inline constexpr int kBoxBack = 7;
inline constexpr int kBoxTitle = kBlue;
inline constexpr int kPickText = kBrightWhite;
inline constexpr int kPickBack = kBlue;
inline constexpr int kButtonText = kBrightWhite;
inline constexpr int kButtonBack = 8;

// The smallest terminal the console can be used in: the main screen has a layout for it, and the
// boxes fit it. Smaller ones get the message asking for a larger terminal.
inline constexpr int kMinimumRows = 24;
inline constexpr int kMinimumColumns = 80;

// What the terminal can show, found out when curses starts.
struct TerminalLook {
  bool monochrome = true;      // NO_COLOR, or no colours at all
  bool bright_colors = false;  // 16 colours rather than 8 and bold
  int max_pair = 0;            // colour pairs that may be used
  bool wide_text = false;      // characters beyond ASCII can be written
  bool line_drawing = false;   // frame lines rather than + - |
};

// How a cell stands out in monochrome: a highlight shows in reverse, emphasis in bold.
enum class Mark { kPlain, kHighlight, kEmphasis };

enum class FrameLine {
  kTopLeft,
  kTopRight,
  kBottomLeft,
  kBottomRight,
  kHorizontal,
  kVertical,
  kLeftTee,
  kRightTee,
  kUp,
  kDown
};

class TerminalDrawing {
 public:
  void SetLook(const TerminalLook& look) { look_ = look; }
  const TerminalLook& Look() const { return look_; }
  // Whether the terminal is large enough to use: at least 80 x 24.
  bool Usable() const;

  // Where the console shows on the terminal. A terminal of 97 x 44 or more shows all of it,
  // centred; a smaller one shows part of it, from the top left corner at first, then as far
  // down as the cursor needs (sideways it keeps the left edge). FollowCursor moves the view to the cursor and says
  // whether it moved (everything must then be drawn again); ResetView goes back to the corner.
  bool FollowCursor(int row, int column);
  void ResetView();
  // The console cells the terminal shows.
  BoxRect VisibleArea() const;
  // The console cell at a terminal cell (both from 1); false when the console is not there.
  bool ToConsole(int terminal_row, int terminal_column, int* row, int* column) const;

  // Cells and lines at console positions; positions off the terminal are left out.
  void Put(int row, int column, unsigned char ch, int foreground, int background,
           Mark mark = Mark::kPlain);
  void PutText(int row, int column, std::string_view text, int foreground, int background,
               Mark mark = Mark::kPlain);
  void PutLine(int row, int column, FrameLine line, int foreground, int background);
  // The frame of a box with its inside blanked, the title on the top frame.
  void DrawFrame(const BoxRect& box, std::string_view title);

  // The console's cells in `area`.
  void DrawCells(const ScreenBuffer& screen, const BoxRect& area);
  // The whole console, or the size message while the terminal is too small; what is drawn no
  // longer counts as changed.
  void DrawAll(ScreenBuffer& screen);
  // The rows changed since the last drawing.
  void DrawChanged(ScreenBuffer& screen);
  // Brings the terminal up to date with its cursor where the console's is.
  void Flush(const ScreenBuffer& screen, bool cursor_visible);
  // Brings the terminal up to date with the cursor hidden, for the boxes.
  void Refresh();
  void HideCursor();

 private:
  void DrawSizeMessage();
  short PairFor(int foreground, int background);
  // Terminal position (from 0) of console cell (row, column): console coordinates plus these.
  int RowShift() const;
  int ColumnShift() const;
  bool OnTerminal(int row, int column) const;

  TerminalLook look_;
  int view_top_ = 1;
  int view_left_ = 1;
  std::map<int, short> pairs_;
};

}  // namespace radikon
