/*
 * Draws the console's fixed grid of cells on a curses screen that may be larger or smaller than
 * it. Callers use console positions counted from 1; a shift worked out from the terminal size and
 * the view's corner turns them into curses positions, and cells that fall outside are skipped.
 * Characters go through Put and frame lines through PutLine, which share one cache of colour
 * pairs. Drawing changes only curses's own copy of the screen until Flush or Refresh sends it out.
 * When FollowCursor reports a move, DrawAll must come next, as DrawChanged would leave unchanged
 * rows at their old places.
 */
#include "platform/terminal_drawing.h"

#include <curses.h>

#include <algorithm>
#include <string>

namespace radikon {
namespace {

// Console palette colours (bit 0 blue, bit 1 green, bit 2 red, bit 3 bright) to curses colours
// (bit 0 red, bit 1 green, bit 2 blue).
int CursesColor(int color) {
  const int base = color & 7;
  // Blue and red swap ends while green stays: 6 (red and green) becomes 3, and 1 (blue) becomes 4.
  return ((base & 1) << 2) | (base & 2) | ((base & 4) >> 2);
}

attr_t MarkAttribute(Mark mark) {
  switch (mark) {
    case Mark::kHighlight:
      return A_REVERSE;
    case Mark::kEmphasis:
      return A_BOLD;
    case Mark::kPlain:
      break;
  }
  return A_NORMAL;
}

// The ACS_ values come from a table curses fills when it starts, so this must not run before then.
// In the plain fallback all corners and tees share '+'.
chtype LineCharacter(FrameLine line, bool line_drawing) {
  if (line_drawing) {
    switch (line) {
      case FrameLine::kTopLeft:
        return ACS_ULCORNER;
      case FrameLine::kTopRight:
        return ACS_URCORNER;
      case FrameLine::kBottomLeft:
        return ACS_LLCORNER;
      case FrameLine::kBottomRight:
        return ACS_LRCORNER;
      case FrameLine::kHorizontal:
        return ACS_HLINE;
      case FrameLine::kVertical:
        return ACS_VLINE;
      case FrameLine::kLeftTee:
        return ACS_LTEE;
      case FrameLine::kRightTee:
        return ACS_RTEE;
      case FrameLine::kUp:
        return ACS_UARROW;
      case FrameLine::kDown:
        return ACS_DARROW;
    }
  }
  switch (line) {
    case FrameLine::kHorizontal:
      return '-';
    case FrameLine::kVertical:
      return '|';
    case FrameLine::kUp:
      return '^';
    case FrameLine::kDown:
      return 'v';
    default:
      return '+';
  }
}

}  // namespace

bool TerminalDrawing::Usable() const {
  return LINES >= kMinimumRows && COLS >= kMinimumColumns;
}

int TerminalDrawing::RowShift() const {
  // With 44 console rows, 50 lines give a shift of 3, a margin above and below. With 24 lines and
  // view_top_ 7 it is -6, so console row 7 lands on curses row 0.
  return LINES >= kConsoleRows ? (LINES - kConsoleRows) / 2 : 1 - view_top_;
}

int TerminalDrawing::ColumnShift() const {
  return COLS >= kConsoleColumns ? (COLS - kConsoleColumns) / 2 : 1 - view_left_;
}

bool TerminalDrawing::OnTerminal(int row, int column) const {
  const int y = row - 1 + RowShift();
  const int x = column - 1 + ColumnShift();
  return row >= 1 && column >= 1 && row <= kConsoleRows && column <= kConsoleColumns && y >= 0 &&
         x >= 0 && y < LINES && x < COLS;
}

bool TerminalDrawing::FollowCursor(int row, int column) {
  const int top = view_top_;
  const int left = view_left_;
  // On a terminal tall enough for the whole console view_top_ is unused. Skipping that case also
  // keeps the clamp's upper bound from falling below its lower one.
  if (LINES < kConsoleRows && LINES > 0) {
    if (row < view_top_) view_top_ = row;
    // Scrolls just far enough: with 24 lines and the view at 1, row 30 moves it to 7, showing rows
    // 7 to 30.
    if (row > view_top_ + LINES - 1) view_top_ = row - LINES + 1;
    view_top_ = std::clamp(view_top_, 1, kConsoleRows - LINES + 1);
  }
  // Sideways the view stays at the left edge: what the program asks for fits 80 columns, and a
  // view that jumped right to follow a long line would hide the start of every other one.
  (void)column;
  return top != view_top_ || left != view_left_;
}

void TerminalDrawing::ResetView() {
  view_top_ = 1;
  view_left_ = 1;
}

BoxRect TerminalDrawing::VisibleArea() const {
  BoxRect area;
  // With 24 lines and a shift of -6, top is 7 and height is min(44, 30) - 7 + 1 = 24.
  area.top = std::max(1, 1 - RowShift());
  area.left = std::max(1, 1 - ColumnShift());
  area.height = std::min(kConsoleRows, LINES - RowShift()) - area.top + 1;
  area.width = std::min(kConsoleColumns, COLS - ColumnShift()) - area.left + 1;
  return area;
}

bool TerminalDrawing::ToConsole(int terminal_row, int terminal_column, int* row,
                                int* column) const {
  *row = terminal_row - RowShift();
  *column = terminal_column - ColumnShift();
  // Both outputs are written even when the result is false, so a caller must not use them as a
  // console cell then.
  return *row >= 1 && *row <= kConsoleRows && *column >= 1 && *column <= kConsoleColumns;
}

// Pairs are set up on first use and numbered from 1, as curses keeps pair 0 for the default
// colours. Once max_pair of them exist, a new combination gets pair 0, while those already made
// keep working.
short TerminalDrawing::PairFor(int foreground, int background) {
  const int key = (foreground & 15) * 16 + (background & 15);
  const auto found = pairs_.find(key);
  if (found != pairs_.end()) return found->second;
  if (static_cast<int>(pairs_.size()) >= look_.max_pair) return 0;
  const auto pair = static_cast<short>(pairs_.size() + 1);
  const bool bright = look_.bright_colors;
  // With 16 colours, 14 becomes 3 + 8 = 11. With 8 it stays 3, and Put and PutLine add bold for
  // the brightness.
  const int fg_color = CursesColor(foreground) + ((bright && foreground >= 8) ? 8 : 0);
  const int bg_color = CursesColor(background) + ((bright && background >= 8) ? 8 : 0);
  init_pair(pair, static_cast<short>(fg_color), static_cast<short>(bg_color));
  pairs_.emplace(key, pair);
  return pair;
}

void TerminalDrawing::Put(int row, int column, unsigned char ch, int foreground, int background,
                          Mark mark) {
  if (!OnTerminal(row, column)) return;
  attr_t attrs = A_NORMAL;
  short pair = 0;
  if (look_.monochrome) {
    // Without colours: the keyboard's highlight in reverse, grey text dim, yellow bold.
    attrs = MarkAttribute(mark) | (foreground == kYellow ? A_BOLD : A_NORMAL);
    if (background == kCyan) attrs |= A_REVERSE;
    if (foreground == kLightGrey || foreground == kDarkGrey) attrs |= A_DIM;
  } else {
    // The mark is not used here: with colours, the caller's foreground and background alone make a
    // cell stand out.
    pair = PairFor(foreground, background);
    attrs = (!look_.bright_colors && foreground >= 8) ? A_BOLD : A_NORMAL;
  }
  wchar_t glyph = static_cast<wchar_t>(ch);  // Latin-1 is the first 256 code points
  // Every byte must fill exactly one cell, so control characters become blanks and 128 to 159,
  // which are controls in Latin-1, become '?'. From 160 up the character itself is written only
  // with wide_text.
  if (ch < 32 || ch == 127) {
    glyph = L' ';
  } else if (ch >= 128 && (ch < 160 || !look_.wide_text)) {
    glyph = L'?';
  }
  const wchar_t text[2] = {glyph, L'\0'};
  cchar_t cell;
  // The pair goes in as a number of its own, so pairs above 255 work here, unlike in PutLine.
  setcchar(&cell, text, attrs, pair, nullptr);
  mvwadd_wch(stdscr, row - 1 + RowShift(), column - 1 + ColumnShift(), &cell);
}

void TerminalDrawing::PutText(int row, int column, std::string_view text, int foreground,
                              int background, Mark mark) {
  // Each byte is clipped separately and there is no wrapping, so text that starts left of the view
  // still shows its later part.
  for (const char ch : text) {
    Put(row, column++, static_cast<unsigned char>(ch), foreground, background, mark);
  }
}

void TerminalDrawing::PutLine(int row, int column, FrameLine line, int foreground, int background) {
  if (!OnTerminal(row, column)) return;
  chtype attrs = A_NORMAL;
  if (look_.monochrome) {
    attrs = foreground == kYellow ? A_BOLD : A_NORMAL;
  } else {
    const short pair = PairFor(foreground, background);
    // A chtype has room for pair numbers up to 255 only; beyond that the line is drawn in the
    // default colours.
    attrs = ((!look_.bright_colors && foreground >= 8) ? A_BOLD : A_NORMAL) |
            (pair <= 255 ? COLOR_PAIR(pair) : 0);
  }
  mvwaddch(stdscr, row - 1 + RowShift(), column - 1 + ColumnShift(),
           LineCharacter(line, look_.line_drawing) | attrs);
}

void TerminalDrawing::DrawFrame(const BoxRect& box, std::string_view title) {
  // The order matters: the blanks cover the whole box, so lines and corners follow, and the title
  // last, over the top line.
  for (int r = box.top; r <= box.Bottom(); ++r) {
    for (int c = box.left; c <= box.Right(); ++c) Put(r, c, ' ', kBoxText, kBoxBack);
  }
  for (int c = box.left + 1; c < box.Right(); ++c) {
    PutLine(box.top, c, FrameLine::kHorizontal, kBoxText, kBoxBack);
    PutLine(box.Bottom(), c, FrameLine::kHorizontal, kBoxText, kBoxBack);
  }
  for (int r = box.top + 1; r < box.Bottom(); ++r) {
    PutLine(r, box.left, FrameLine::kVertical, kBoxText, kBoxBack);
    PutLine(r, box.Right(), FrameLine::kVertical, kBoxText, kBoxBack);
  }
  PutLine(box.top, box.left, FrameLine::kTopLeft, kBoxText, kBoxBack);
  PutLine(box.top, box.Right(), FrameLine::kTopRight, kBoxText, kBoxBack);
  PutLine(box.Bottom(), box.left, FrameLine::kBottomLeft, kBoxText, kBoxBack);
  PutLine(box.Bottom(), box.Right(), FrameLine::kBottomRight, kBoxText, kBoxBack);
  if (!title.empty()) {
    // The 6 cells are two corners, a line cell beside each, and the two blanks around the title: a
    // width of 20 leaves 14. Without the max, a negative width would turn into a huge size.
    const auto room = static_cast<std::size_t>(std::max(box.width - 6, 0));
    std::string shown = " ";
    shown += title.substr(0, room);
    shown += ' ';
    PutText(box.top, box.left + 2, shown, kBoxTitle, kBoxBack, Mark::kEmphasis);
  }
}

void TerminalDrawing::DrawSizeMessage() {
  werase(stdscr);
  std::string text = "RADIKON needs a terminal of at least ";
  text += std::to_string(kMinimumColumns);
  text += " x ";
  text += std::to_string(kMinimumRows);
  text += " characters; this one is ";
  text += std::to_string(COLS);
  text += " x ";
  text += std::to_string(LINES);
  text += ". Please enlarge it, or press q or Esc to end RADIKON.";
  wattrset(stdscr, A_BOLD);
  mvwaddnstr(stdscr, 0, 0, text.c_str(), -1);
  wattrset(stdscr, A_NORMAL);
  curs_set(0);
  // Sent out at once, because Flush does nothing while the terminal is too small.
  wrefresh(stdscr);
}

void TerminalDrawing::DrawCells(const ScreenBuffer& screen, const BoxRect& area) {
  // The bounds keep CellAt to cells inside the console, even for a box that reaches past its edge.
  for (int r = std::max(area.top, 1); r <= std::min(area.Bottom(), kConsoleRows); ++r) {
    for (int c = std::max(area.left, 1); c <= std::min(area.Right(), kConsoleColumns); ++c) {
      const ScreenCell& cell = screen.CellAt(r, c);
      Put(r, c, static_cast<unsigned char>(cell.ch), cell.foreground, cell.background);
    }
  }
}

void TerminalDrawing::DrawAll(ScreenBuffer& screen) {
  if (!Usable()) {
    DrawSizeMessage();
    return;
  }
  // Cells drawn under an earlier shift, and the margins, are not covered by DrawCells and would
  // otherwise stay behind.
  werase(stdscr);
  DrawCells(screen, BoxRect{1, 1, kConsoleRows, kConsoleColumns});
  screen.ForgetChanges();
}

void TerminalDrawing::DrawChanged(ScreenBuffer& screen) {
  // While the terminal is too small the changes wait for the whole drawing once it fits.
  if (!Usable()) return;
  for (int r = 1; r <= kConsoleRows; ++r) {
    if (screen.RowChanged(r)) DrawCells(screen, BoxRect{r, 1, 1, kConsoleColumns});
  }
  screen.ForgetChanges();
}

void TerminalDrawing::Flush(const ScreenBuffer& screen, bool cursor_visible) {
  if (!Usable()) return;
  // Comes after the drawing, since every cell written moves the curses cursor. A cursor beyond the
  // view is held at its edge: column 90 on 80 columns shows at the last one.
  wmove(stdscr, std::clamp(screen.Row() - 1 + RowShift(), 0, LINES - 1),
        std::clamp(screen.Column() - 1 + ColumnShift(), 0, COLS - 1));
  curs_set(cursor_visible ? 1 : 0);
  wrefresh(stdscr);
}

void TerminalDrawing::Refresh() {
  // Leaves the cursor's visibility as last set, so HideCursor must have run if none is to show.
  wrefresh(stdscr);
}

void TerminalDrawing::HideCursor() {
  curs_set(0);
}

}  // namespace radikon
