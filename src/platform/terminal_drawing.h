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
  // Whether the terminal holds the whole 97 x 44 console.
  bool Usable() const;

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

  TerminalLook look_;
  std::map<int, short> pairs_;
};

}  // namespace radikon
