#include "platform/terminal_console.h"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/list_box_layout.h"
#include "platform/terminal_restore.h"

namespace radikon {
namespace {

constexpr int kEscape = 27;
constexpr int kDoubleClickMs = 400;
constexpr std::size_t kMaxLineLength = 10000;

// Dialog colours (console palette numbers).
constexpr int kBoxText = kBlack;
constexpr int kBoxBack = 7;
constexpr int kBoxTitle = kBlue;
constexpr int kPickText = kBrightWhite;
constexpr int kPickBack = kBlue;
constexpr int kButtonText = kBrightWhite;
constexpr int kButtonBack = 8;

// Console palette colours (bit 0 blue, bit 1 green, bit 2 red, bit 3 bright) to curses colours
// (bit 0 red, bit 1 green, bit 2 blue).
int CursesColor(int color) {
  const int base = color & 7;
  return ((base & 1) << 2) | (base & 2) | ((base & 4) >> 2);
}

void WriteOut(const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// One input from the terminal, sorted.
struct Input {
  enum class Type { kNothing, kChar, kKey, kPress, kWheel, kResize, kOther };
  Type type = Type::kNothing;
  int code = 0;    // kChar: the character (0..255); kKey: the KEY_* code; kWheel: -1 up, +1 down
  int button = 0;  // kPress: 1, 2 or 3
  bool double_click = false;
  int row = 0;  // kPress, kWheel: the console cell
  int column = 0;
};

bool IsEnter(const Input& in) {
  return (in.type == Input::Type::kChar && (in.code == '\r' || in.code == '\n')) ||
         (in.type == Input::Type::kKey && in.code == KEY_ENTER);
}

}  // namespace

struct TerminalConsole::Impl {
  struct Cell {
    unsigned char ch = ' ';
    int foreground = kBrightWhite;
    int background = kBlue;
  };

  SCREEN* screen = nullptr;
  std::vector<Cell> cells =
      std::vector<Cell>(static_cast<std::size_t>(kConsoleRows * kConsoleColumns));
  int row = 1;
  int column = 1;
  int foreground = kBrightWhite;
  int background = kBlue;
  bool cursor_visible = true;
  long scrolls = 0;

  bool monochrome = false;
  bool bright_colors = false;
  bool wide_text = false;
  bool line_drawing = true;
  std::map<int, short> pairs;
  int max_pair = 0;

  bool pointer_known = false;
  int pointer_row = 0;
  int pointer_column = 0;
  bool have_press = false;
  int press_button = 0;
  int press_row = 0;
  int press_column = 0;
  std::chrono::steady_clock::time_point press_time;

  ~Impl() {
    RestoreTerminal();
    if (screen != nullptr) delscreen(screen);
  }

  Cell& At(int r, int c) {
    return cells[static_cast<std::size_t>((r - 1) * kConsoleColumns + (c - 1))];
  }

  bool Usable() const { return LINES >= kConsoleRows && COLS >= kConsoleColumns; }

  // --- drawing -----------------------------------------------------------------------------

  short PairFor(int fg, int bg) {
    const int key = (fg & 15) * 16 + (bg & 15);
    const auto found = pairs.find(key);
    if (found != pairs.end()) return found->second;
    if (static_cast<int>(pairs.size()) >= max_pair) return 0;
    const auto pair = static_cast<short>(pairs.size() + 1);
    const int fg_color = CursesColor(fg) + ((bright_colors && fg >= 8) ? 8 : 0);
    const int bg_color = CursesColor(bg) + ((bright_colors && bg >= 8) ? 8 : 0);
    init_pair(pair, static_cast<short>(fg_color), static_cast<short>(bg_color));
    pairs.emplace(key, pair);
    return pair;
  }

  // The curses look of palette colours; `mark` is what shows them in monochrome (A_REVERSE for
  // a highlight, A_BOLD for emphasis).
  void Style(int fg, int bg, attr_t mark, attr_t* attrs, short* pair) {
    if (monochrome) {
      *pair = 0;
      *attrs = mark | (fg == kYellow ? A_BOLD : A_NORMAL);
      return;
    }
    *pair = PairFor(fg, bg);
    *attrs = (!bright_colors && fg >= 8) ? A_BOLD : A_NORMAL;
  }

  wchar_t Glyph(unsigned char ch) const {
    if (ch < 32 || ch == 127) return L' ';
    if (ch < 128) return static_cast<wchar_t>(ch);
    if (ch < 160 || !wide_text) return L'?';
    return static_cast<wchar_t>(ch);  // Latin-1 is the first 256 code points
  }

  void Put(int r, int c, unsigned char ch, int fg, int bg, attr_t mark = A_NORMAL) {
    if (r < 1 || c < 1 || r > LINES || c > COLS) return;
    attr_t attrs = 0;
    short pair = 0;
    Style(fg, bg, mark, &attrs, &pair);
    const wchar_t text[2] = {Glyph(ch), L'\0'};
    cchar_t cell;
    setcchar(&cell, text, attrs, pair, nullptr);
    mvwadd_wch(stdscr, r - 1, c - 1, &cell);
  }

  void PutText(int r, int c, std::string_view text, int fg, int bg, attr_t mark = A_NORMAL) {
    for (const char ch : text) Put(r, c++, static_cast<unsigned char>(ch), fg, bg, mark);
  }

  enum class Line {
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

  void PutLine(int r, int c, Line line, int fg, int bg) {
    if (r < 1 || c < 1 || r > LINES || c > COLS) return;
    chtype ch = '+';
    if (line_drawing) {
      switch (line) {
        case Line::kTopLeft:
          ch = ACS_ULCORNER;
          break;
        case Line::kTopRight:
          ch = ACS_URCORNER;
          break;
        case Line::kBottomLeft:
          ch = ACS_LLCORNER;
          break;
        case Line::kBottomRight:
          ch = ACS_LRCORNER;
          break;
        case Line::kHorizontal:
          ch = ACS_HLINE;
          break;
        case Line::kVertical:
          ch = ACS_VLINE;
          break;
        case Line::kLeftTee:
          ch = ACS_LTEE;
          break;
        case Line::kRightTee:
          ch = ACS_RTEE;
          break;
        case Line::kUp:
          ch = ACS_UARROW;
          break;
        case Line::kDown:
          ch = ACS_DARROW;
          break;
      }
    } else {
      switch (line) {
        case Line::kHorizontal:
          ch = '-';
          break;
        case Line::kVertical:
          ch = '|';
          break;
        case Line::kUp:
          ch = '^';
          break;
        case Line::kDown:
          ch = 'v';
          break;
        default:
          ch = '+';
          break;
      }
    }
    attr_t attrs = 0;
    short pair = 0;
    Style(fg, bg, A_NORMAL, &attrs, &pair);
    mvwaddch(stdscr, r - 1, c - 1, ch | attrs | (pair <= 255 ? COLOR_PAIR(pair) : 0));
  }

  // The frame of a box with its inside blanked, the title on the top frame.
  void DrawFrame(const BoxRect& box, std::string_view title) {
    for (int r = box.top; r <= box.Bottom(); ++r) {
      for (int c = box.left; c <= box.Right(); ++c) Put(r, c, ' ', kBoxText, kBoxBack);
    }
    for (int c = box.left + 1; c < box.Right(); ++c) {
      PutLine(box.top, c, Line::kHorizontal, kBoxText, kBoxBack);
      PutLine(box.Bottom(), c, Line::kHorizontal, kBoxText, kBoxBack);
    }
    for (int r = box.top + 1; r < box.Bottom(); ++r) {
      PutLine(r, box.left, Line::kVertical, kBoxText, kBoxBack);
      PutLine(r, box.Right(), Line::kVertical, kBoxText, kBoxBack);
    }
    PutLine(box.top, box.left, Line::kTopLeft, kBoxText, kBoxBack);
    PutLine(box.top, box.Right(), Line::kTopRight, kBoxText, kBoxBack);
    PutLine(box.Bottom(), box.left, Line::kBottomLeft, kBoxText, kBoxBack);
    PutLine(box.Bottom(), box.Right(), Line::kBottomRight, kBoxText, kBoxBack);
    if (!title.empty()) {
      const auto room = static_cast<std::size_t>(std::max(box.width - 6, 0));
      const std::string shown = " " + std::string(title.substr(0, room)) + " ";
      PutText(box.top, box.left + 2, shown, kBoxTitle, kBoxBack, A_BOLD);
    }
  }

  // The size message instead of the screen.
  void DrawSizeMessage() {
    werase(stdscr);
    const std::string text = "RADIKON needs a terminal of " + std::to_string(kConsoleColumns) +
                             " x " + std::to_string(kConsoleRows) + " characters; this one is " +
                             std::to_string(COLS) + " x " + std::to_string(LINES) +
                             ". Please enlarge it.";
    wattrset(stdscr, A_BOLD);
    mvwaddnstr(stdscr, 0, 0, text.c_str(), -1);
    wattrset(stdscr, A_NORMAL);
    curs_set(0);
    wrefresh(stdscr);
  }

  void DrawCells(const BoxRect& area) {
    for (int r = std::max(area.top, 1); r <= std::min(area.Bottom(), kConsoleRows); ++r) {
      for (int c = std::max(area.left, 1); c <= std::min(area.Right(), kConsoleColumns); ++c) {
        const Cell& cell = At(r, c);
        Put(r, c, cell.ch, cell.foreground, cell.background);
      }
    }
  }

  void DrawAll() {
    if (!Usable()) {
      DrawSizeMessage();
      return;
    }
    werase(stdscr);
    DrawCells(BoxRect{1, 1, kConsoleRows, kConsoleColumns});
  }

  // Brings the terminal up to date and puts its cursor where the console's is.
  void Flush() {
    if (!Usable()) return;
    wmove(stdscr, row - 1, column - 1);
    curs_set(cursor_visible ? 1 : 0);
    wrefresh(stdscr);
  }

  // --- the screen --------------------------------------------------------------------------

  void SetCell(int r, int c, unsigned char ch) {
    At(r, c) = Cell{ch, foreground, background};
    if (Usable()) Put(r, c, ch, foreground, background);
  }

  void NewLine() {
    column = 1;
    if (row < kConsoleRows) {
      ++row;
      return;
    }
    std::move(cells.begin() + kConsoleColumns, cells.end(), cells.begin());
    std::fill(cells.end() - kConsoleColumns, cells.end(), Cell{' ', foreground, background});
    ++scrolls;
    if (Usable()) DrawCells(BoxRect{1, 1, kConsoleRows, kConsoleColumns});
  }

  void PrintChar(unsigned char ch) {
    SetCell(row, column, ch);
    if (column < kConsoleColumns) {
      ++column;
    } else {
      NewLine();
    }
  }

  // --- input -------------------------------------------------------------------------------

  void NotePointer(int r, int c) {
    pointer_known = r >= 1 && r <= kConsoleRows && c >= 1 && c <= kConsoleColumns;
    pointer_row = r;
    pointer_column = c;
  }

  Input FromMouse() {
    Input in;
    in.type = Input::Type::kOther;
    MEVENT event;
    if (getmouse(&event) != OK) return in;
    in.row = event.y + 1;
    in.column = event.x + 1;
    NotePointer(in.row, in.column);
    const mmask_t state = event.bstate;
    if ((state & REPORT_MOUSE_POSITION) != 0) return in;  // motion only
    if ((state & BUTTON4_PRESSED) != 0) {
      in.type = Input::Type::kWheel;
      in.code = -1;
      return in;
    }
    if ((state & BUTTON5_PRESSED) != 0) {
      in.type = Input::Type::kWheel;
      in.code = 1;
      return in;
    }
    bool double_click = false;
    if ((state & (BUTTON1_PRESSED | BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED)) != 0) {
      in.button = 1;
      double_click = (state & BUTTON1_DOUBLE_CLICKED) != 0;
    } else if ((state & (BUTTON3_PRESSED | BUTTON3_CLICKED | BUTTON3_DOUBLE_CLICKED)) != 0) {
      in.button = 3;
      double_click = (state & BUTTON3_DOUBLE_CLICKED) != 0;
    } else if ((state & (BUTTON2_PRESSED | BUTTON2_CLICKED | BUTTON2_DOUBLE_CLICKED)) != 0) {
      in.button = 2;
    } else {
      return in;  // a release
    }
    // A second press of the same button on the same cell soon after the first.
    const auto now = std::chrono::steady_clock::now();
    if (!double_click && have_press && press_button == in.button && press_row == in.row &&
        press_column == in.column &&
        now - press_time <= std::chrono::milliseconds(kDoubleClickMs)) {
      double_click = true;
    }
    have_press = !double_click;
    press_button = in.button;
    press_row = in.row;
    press_column = in.column;
    press_time = now;
    in.type = Input::Type::kPress;
    in.double_click = double_click;
    return in;
  }

  // The next input: waits up to `timeout_ms` (-1: as long as it takes, 0: not at all).
  Input Next(int timeout_ms) {
    wtimeout(stdscr, timeout_ms);
    wint_t ch = 0;
    const int result = wget_wch(stdscr, &ch);
    Input in;
    if (result == ERR) {
      // A terminal that hung up (its SIGHUP ignored, as under nohup) reads nothing for ever:
      // every wait would return at once and the program would spin. End it as SIGHUP would.
      pollfd fd{STDIN_FILENO, POLLIN, 0};
      if (::poll(&fd, 1, 0) > 0 && (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
        std::exit(128 + SIGHUP);
      }
      return in;
    }
    if (result == KEY_CODE_YES) {
      if (ch == KEY_MOUSE) return FromMouse();
      if (ch == KEY_RESIZE) {
        in.type = Input::Type::kResize;
        return in;
      }
      in.type = Input::Type::kKey;
      in.code = static_cast<int>(ch);
      return in;
    }
    in.type = ch <= 255 ? Input::Type::kChar : Input::Type::kOther;
    in.code = static_cast<int>(ch);
    return in;
  }

  // After a resize inside a modal wait: the screen again, or the size message until it fits.
  // False when the user gave up on enlarging the terminal.
  bool AfterResize() {
    DrawAll();
    Flush();
    return Usable() || WaitForSize();
  }

  bool WaitForSize() {
    while (!Usable()) {
      DrawSizeMessage();
      const Input in = Next(-1);
      if (in.type == Input::Type::kChar &&
          (in.code == 'q' || in.code == 'Q' || in.code == kEscape)) {
        return false;
      }
    }
    DrawAll();
    Flush();
    return true;
  }

  // Puts the console's cells back over a box that is going away.
  void Uncover(const BoxRect& box) {
    if (Usable()) DrawCells(box);
    Flush();
  }

  // --- list box ----------------------------------------------------------------------------

  std::string ListBox(const ListBoxRequest& request) {
    if (!Usable() && !WaitForSize()) return {};
    std::vector<std::string> lines = request.rows;
    const bool has_heading = !request.heading.empty();
    lines.push_back(request.heading);
    lines = AlignTabColumns(lines);
    const std::string heading = lines.back();
    lines.pop_back();
    int content_width = static_cast<int>(heading.size());
    for (const std::string& line : lines) {
      content_width = std::max(content_width, static_cast<int>(line.size()));
    }
    const int count = static_cast<int>(lines.size());
    const ListBoxLayout layout =
        LayOutListBox(content_width, has_heading, count, static_cast<int>(request.title.size()),
                      request.row, request.column);
    const int visible = layout.visible_rows;
    int current = std::clamp(request.highlight - 1, 0, std::max(count - 1, 0));
    int top = ScrollTop(current, 0, visible, count);

    const auto fit = [&](const std::string& text) {
      std::string shown = text.substr(0, static_cast<std::size_t>(layout.text_width));
      shown.resize(static_cast<std::size_t>(layout.text_width), ' ');
      return shown;
    };
    const auto draw_rows = [&]() {
      for (int i = 0; i < visible; ++i) {
        const int index = top + i;
        const int r = layout.first_row + i;
        const bool picked = index == current && index < count;
        const std::string text =
            index < count ? fit(lines[static_cast<std::size_t>(index)]) : fit("");
        Put(r, layout.text_column - 1, ' ', picked ? kPickText : kBoxText,
            picked ? kPickBack : kBoxBack, picked ? A_REVERSE : A_NORMAL);
        PutText(r, layout.text_column, text, picked ? kPickText : kBoxText,
                picked ? kPickBack : kBoxBack, picked ? A_REVERSE : A_NORMAL);
        Put(r, layout.text_column + layout.text_width, ' ', picked ? kPickText : kBoxText,
            picked ? kPickBack : kBoxBack, picked ? A_REVERSE : A_NORMAL);
      }
      const int right = layout.box.Right();
      const int last = layout.first_row + visible - 1;
      PutLine(layout.first_row, right, Line::kVertical, kBoxText, kBoxBack);
      PutLine(last, right, Line::kVertical, kBoxText, kBoxBack);
      if (top > 0) PutLine(layout.first_row, right, Line::kUp, kBoxText, kBoxBack);
      if (top + visible < count) PutLine(last, right, Line::kDown, kBoxText, kBoxBack);
      wrefresh(stdscr);
    };
    const auto draw_box = [&]() {
      curs_set(0);
      DrawFrame(layout.box, request.title);
      if (has_heading) {
        PutText(layout.heading_row, layout.text_column, fit(heading), kBoxText, kBoxBack, A_BOLD);
        const int rule = layout.heading_row + 1;
        PutLine(rule, layout.box.left, Line::kLeftTee, kBoxText, kBoxBack);
        for (int c = layout.box.left + 1; c < layout.box.Right(); ++c) {
          PutLine(rule, c, Line::kHorizontal, kBoxText, kBoxBack);
        }
        PutLine(rule, layout.box.Right(), Line::kRightTee, kBoxText, kBoxBack);
      }
      PutText(layout.box.Bottom(), layout.button_column, kCancelButton, kButtonText, kButtonBack,
              A_BOLD);
      draw_rows();
    };

    draw_box();
    std::string answer;
    for (;;) {
      const Input in = Next(-1);
      bool chosen = false;
      bool cancelled = false;
      if (IsEnter(in)) {
        chosen = true;
      } else if (in.type == Input::Type::kChar && in.code == kEscape) {
        cancelled = true;
      } else if (in.type == Input::Type::kKey) {
        switch (in.code) {
          case KEY_UP:
            current -= 1;
            break;
          case KEY_DOWN:
            current += 1;
            break;
          case KEY_PPAGE:
            current -= visible;
            break;
          case KEY_NPAGE:
            current += visible;
            break;
          case KEY_HOME:
            current = 0;
            break;
          case KEY_END:
            current = count - 1;
            break;
          default:
            break;
        }
      } else if (in.type == Input::Type::kPress && in.button == 1) {
        const int offset = in.row - layout.first_row;
        if (in.row == layout.box.Bottom() && in.column >= layout.button_column &&
            in.column < layout.button_column + static_cast<int>(kCancelButton.size())) {
          cancelled = true;
        } else if (offset >= 0 && offset < visible && top + offset < count &&
                   in.column > layout.box.left && in.column < layout.box.Right()) {
          current = top + offset;
          chosen = true;
        }
      } else if (in.type == Input::Type::kWheel) {
        top = std::clamp(top + in.code, 0, std::max(count - visible, 0));
        current = std::clamp(current, top, top + visible - 1);
      } else if (in.type == Input::Type::kResize) {
        if (!AfterResize()) {
          cancelled = true;
        } else {
          draw_box();
        }
      }
      current = std::clamp(current, 0, std::max(count - 1, 0));
      if (cancelled || (chosen && count == 0)) break;
      if (chosen) {
        answer = request.mode == 0 ? request.rows[static_cast<std::size_t>(current)]
                                   : std::to_string(current + 1);
        break;
      }
      top = ScrollTop(current, top, visible, count);
      draw_rows();
    }
    Uncover(layout.box);
    return answer;
  }

  // --- message box -------------------------------------------------------------------------

  void MessageBox(std::string_view text, std::string_view title) {
    if (!Usable() && !WaitForSize()) return;
    const std::vector<std::string> lines = WrapText(text, kMessageBoxTextWidth);
    const MessageBoxLayout layout = LayOutMessageBox(lines, static_cast<int>(title.size()));
    const auto draw = [&]() {
      curs_set(0);
      DrawFrame(layout.box, title);
      const int shown = layout.box.height - 4;
      for (int i = 0; i < shown; ++i) {
        const auto room = static_cast<std::size_t>(layout.box.width - 4);
        PutText(layout.first_row + i, layout.text_column,
                lines[static_cast<std::size_t>(i)].substr(0, room), kBoxText, kBoxBack);
      }
      PutText(layout.box.Bottom(), layout.button_column, kOkButton, kButtonText, kButtonBack,
              A_REVERSE);
      wrefresh(stdscr);
    };
    draw();
    for (;;) {
      const Input in = Next(-1);
      if (IsEnter(in)) break;
      if (in.type == Input::Type::kChar && (in.code == kEscape || in.code == ' ')) break;
      if (in.type == Input::Type::kPress && in.button == 1 && in.row == layout.box.Bottom() &&
          in.column >= layout.button_column &&
          in.column < layout.button_column + static_cast<int>(kOkButton.size())) {
        break;
      }
      if (in.type == Input::Type::kResize) {
        if (!AfterResize()) return;
        draw();
      }
    }
    Uncover(layout.box);
  }
};

std::unique_ptr<TerminalConsole> TerminalConsole::Open(std::string* problem) {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    if (problem != nullptr) *problem = "standard input and output must be a terminal";
    return nullptr;
  }
  // Only the character type: numbers keep being written the C way.
  std::setlocale(LC_CTYPE, "");
  PrepareTerminalRestore();
  auto impl = std::make_unique<Impl>();
  impl->screen = newterm(nullptr, stdout, stdin);
  if (impl->screen == nullptr) {
    if (problem != nullptr) {
      const char* term = std::getenv("TERM");
      *problem = std::string("cannot use the terminal (TERM=") + (term ? term : "") + ")";
    }
    return nullptr;
  }
  set_term(impl->screen);
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  scrollok(stdscr, FALSE);
  idlok(stdscr, TRUE);
  set_escdelay(25);
  mouseinterval(0);
  mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr);
  impl->monochrome = std::getenv("NO_COLOR") != nullptr || !has_colors();
  if (!impl->monochrome) {
    start_color();
    impl->bright_colors = COLORS >= 16;
    impl->max_pair = std::min(COLOR_PAIRS - 1, 255);
  }
  impl->wide_text = MB_CUR_MAX > 1;
  const char* acs = tigetstr("acsc");
  impl->line_drawing =
      impl->wide_text || (acs != nullptr && acs != reinterpret_cast<const char*>(-1) && *acs);
  wrefresh(stdscr);
  ArmTerminalRestore();
  WriteOut("\033[8;" + std::to_string(kConsoleRows) + ";" + std::to_string(kConsoleColumns) + "t");
  impl->DrawAll();
  impl->Flush();
  return std::unique_ptr<TerminalConsole>(new TerminalConsole(std::move(impl)));
}

TerminalConsole::TerminalConsole(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

TerminalConsole::~TerminalConsole() = default;

void TerminalConsole::MoveTo(int row, int column) {
  impl_->row = std::clamp(row, 1, kConsoleRows);
  impl_->column = std::clamp(column, 1, kConsoleColumns);
  impl_->Flush();
}

int TerminalConsole::Row() const {
  return impl_->row;
}

int TerminalConsole::Column() const {
  return impl_->column;
}

void TerminalConsole::Print(std::string_view text) {
  for (const char c : text) impl_->PrintChar(static_cast<unsigned char>(c));
  impl_->Flush();
}

void TerminalConsole::EndLine() {
  impl_->NewLine();
  impl_->Flush();
}

void TerminalConsole::SetColors(int foreground, int background) {
  impl_->foreground = foreground & 15;
  impl_->background = background & 15;
}

void TerminalConsole::ShowCursor(bool visible) {
  impl_->cursor_visible = visible;
  impl_->Flush();
}

void TerminalConsole::Clear() {
  std::fill(impl_->cells.begin(), impl_->cells.end(),
            Impl::Cell{' ', impl_->foreground, impl_->background});
  impl_->row = 1;
  impl_->column = 1;
  impl_->DrawAll();
  impl_->Flush();
}

std::string TerminalConsole::ReadLine() {
  Impl& s = *impl_;
  std::string line;
  const int start_row = s.row;
  const int start_column = s.column;
  const long start_scrolls = s.scrolls;
  s.Flush();
  for (;;) {
    const Input in = s.Next(-1);
    if (IsEnter(in)) {
      s.NewLine();
      s.Flush();
      return line;
    }
    const bool backspace = (in.type == Input::Type::kChar && (in.code == 8 || in.code == 127)) ||
                           (in.type == Input::Type::kKey && in.code == KEY_BACKSPACE);
    if (backspace) {
      if (line.empty()) continue;
      line.pop_back();
      // Where the removed character went, allowing for wrapping and scrolling since.
      const int offset = start_column - 1 + static_cast<int>(line.size());
      const int r =
          start_row - static_cast<int>(s.scrolls - start_scrolls) + offset / kConsoleColumns;
      const int c = offset % kConsoleColumns + 1;
      if (r >= 1) {
        s.SetCell(r, c, ' ');
        s.row = r;
        s.column = c;
      }
      s.Flush();
    } else if (in.type == Input::Type::kChar && in.code >= 32 && in.code != 127 &&
               (in.code < 128 || in.code >= 160)) {
      if (line.size() >= kMaxLineLength) continue;
      line += static_cast<char>(in.code);
      s.PrintChar(static_cast<unsigned char>(in.code));
      s.Flush();
    } else if (in.type == Input::Type::kResize) {
      s.AfterResize();
    }
  }
}

void TerminalConsole::WaitForKey() {
  impl_->Flush();
  for (;;) {
    const Input in = impl_->Next(-1);
    if (in.type == Input::Type::kChar || in.type == Input::Type::kKey ||
        in.type == Input::Type::kPress) {
      return;
    }
    if (in.type == Input::Type::kResize) impl_->AfterResize();
  }
}

void TerminalConsole::DiscardInput() {
  // Read what is there so that pointer motion still counts, then drop whatever remains.
  for (int i = 0; i < 4096; ++i) {
    const Input in = impl_->Next(0);
    if (in.type == Input::Type::kNothing) break;
    if (in.type == Input::Type::kResize) {
      impl_->DrawAll();
      impl_->Flush();
    }
  }
  flushinp();
}

std::string TerminalConsole::ListBox(const ListBoxRequest& request) {
  return impl_->ListBox(request);
}

ConsoleEvent TerminalConsole::ReadEvent() {
  for (;;) {
    const Input in = impl_->Next(0);
    ConsoleEvent event;
    switch (in.type) {
      case Input::Type::kNothing:
        return event;
      case Input::Type::kChar:
      case Input::Type::kKey:
        event.kind = ConsoleEvent::Kind::kKey;
        event.key = in.code;
        return event;
      case Input::Type::kResize:
        impl_->DrawAll();
        impl_->Flush();
        // Too small now: nothing on the screen can be used until the terminal is enlarged
        // (q or Esc there ends the program, with the terminal put back).
        while (!SizeIsUsable()) {
          if (!WaitForUsableSize()) std::exit(0);
        }
        event.kind = ConsoleEvent::Kind::kResize;
        return event;
      case Input::Type::kPress:
        if ((in.button == 1 || in.button == 3) && in.row <= kConsoleRows &&
            in.column <= kConsoleColumns) {
          event.kind = ConsoleEvent::Kind::kMouse;
          event.left = in.button == 1;
          event.right = in.button == 3;
          event.double_click = in.double_click;
          event.row = in.row;
          event.column = in.column;
          return event;
        }
        break;
      default:
        break;
    }
  }
}

void TerminalConsole::SetTitle(std::string_view title) {
  std::string text = "\033]0;";
  for (const char c : title) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127 || (u >= 128 && u < 160)) continue;
    if (u < 128 || !impl_->wide_text) {
      text += u < 128 ? c : '?';
    } else {  // Latin-1 to UTF-8
      text += static_cast<char>(0xC0 | (u >> 6));
      text += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  text += '\007';
  wrefresh(stdscr);
  WriteOut(text);
}

void TerminalConsole::MessageBox(std::string_view text, std::string_view title) {
  impl_->MessageBox(text, title);
}

bool TerminalConsole::PointerCell(int* row, int* column) const {
  if (!impl_->pointer_known) return false;
  *row = impl_->pointer_row;
  *column = impl_->pointer_column;
  return true;
}

bool TerminalConsole::SizeIsUsable() const {
  return impl_->Usable();
}

bool TerminalConsole::WaitForUsableSize() {
  return impl_->WaitForSize();
}

void TerminalConsole::Redraw() {
  clearok(curscr, TRUE);
  impl_->DrawAll();
  impl_->Flush();
}

}  // namespace radikon

namespace radikon {

void TerminalConsole::Suspend() {
  WriteOut("\033[?1003l\033[?1006l");
  def_prog_mode();
  endwin();
}

void TerminalConsole::Resume() {
  reset_prog_mode();
  WriteOut("\033[?1003h\033[?1006h");
  clearok(curscr, TRUE);
  impl_->DrawAll();
  impl_->Flush();
}

}  // namespace radikon
