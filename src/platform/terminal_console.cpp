/*
 * Drives a curses terminal as a console. Writing methods change the session's in-memory screen and
 * then have it shown, so it can be redrawn whole at any time. Input methods loop on the session's
 * Next, deal with resizes in passing and stop once `quit_status` is set. Open depends on the order
 * of its steps: check, locale, newterm, terminal modes, look, first drawing. Suspend and Resume
 * bracket a time when another program has the terminal.
 */
#include "platform/terminal_console.h"

#include <curses.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/terminal_boxes.h"
#include "platform/terminal_check.h"
#include "platform/terminal_restore.h"
#include "platform/terminal_session.h"

namespace radikon {

// ReadEvent passes key codes on unchanged, so the constants callers compare them with must equal
// those of curses; a mismatch stops the build.
static_assert(kKeyDown == KEY_DOWN && kKeyUp == KEY_UP && kKeyLeft == KEY_LEFT &&
              kKeyRight == KEY_RIGHT && kKeyHome == KEY_HOME && kKeyBackspace == KEY_BACKSPACE &&
              kKeyF1 == KEY_F(1) && kKeyF10 == KEY_F(10) && kKeyNextPage == KEY_NPAGE &&
              kKeyPreviousPage == KEY_PPAGE && kKeyEnter == KEY_ENTER && kKeyEnd == KEY_END);

namespace {

// write may take only part of the text, so the rest is sent in further calls. An error ends it
// silently, and the rest of the text is dropped.
void WriteOut(const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

ConsoleEvent QuitEvent(int status) {
  ConsoleEvent event;
  event.kind = ConsoleEvent::Kind::kQuit;
  event.exit_status = status;
  return event;
}

}  // namespace

struct TerminalConsole::Impl {
  SCREEN* screen = nullptr;
  TerminalSession session;

  // Also runs when newterm fails in Open, with `screen` still null. The terminal is restored while
  // the curses screen still exists; only then is that freed.
  ~Impl() {
    RestoreTerminal();
    if (screen != nullptr) delscreen(screen);
  }
};

std::unique_ptr<TerminalConsole> TerminalConsole::Open(std::string* problem) {
  // Before anything is written: a terminal that cannot be used is left untouched.
  std::string reason;
  if (!TerminalUsable(&reason)) {
    if (problem != nullptr) *problem = reason;
    return nullptr;
  }
  // Only the character type: numbers keep being written the C way.
  std::setlocale(LC_CTYPE, "");
  PrepareTerminalRestore();
  auto impl = std::make_unique<Impl>();
  // The locale has to be set by now, as curses takes the text encoding from it. newterm returns
  // null on failure, where initscr would end the program.
  impl->screen = newterm(nullptr, stdout, stdin);
  if (impl->screen == nullptr) {
    if (problem != nullptr) {
      const char* term = std::getenv("TERM");
      *problem = "cannot use the terminal (TERM=";
      *problem += term != nullptr ? term : "";
      *problem += ')';
    }
    return nullptr;
  }
  set_term(impl->screen);
  // Keys arrive without waiting for Enter and without echo, as ReadTypedLine echoes them through
  // the screen buffer. nonl lets Enter come in as '\r', and with scrollok off, writing the bottom
  // right cell cannot scroll the terminal.
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  scrollok(stdscr, FALSE);
  idlok(stdscr, TRUE);
  // Esc is a key of its own but also starts the codes of function keys: curses waits 25 ms for the
  // rest before passing it on alone. A mouse interval of 0 turns off click detection, so a press
  // is reported without waiting for its release.
  set_escdelay(25);
  mouseinterval(0);
  mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr);
  TerminalLook look;
  look.monochrome = std::getenv("NO_COLOR") != nullptr || !has_colors();
  if (!look.monochrome) {
    start_color();
    look.bright_colors = COLORS >= 16;
    look.max_pair = std::min(COLOR_PAIRS - 1, 255);
  }
  look.wide_text = MB_CUR_MAX > 1;
  const char* acs = tigetstr("acsc");
  look.line_drawing =
      look.wide_text || (acs != nullptr && acs != reinterpret_cast<const char*>(-1) && *acs);
  impl->session.drawing.SetLook(look);
  wrefresh(stdscr);
  ArmTerminalRestore();
  // A terminal smaller than the console is asked to grow (terminals that do not resize
  // themselves ignore it), and to go back to its size on the way out.
  if (LINES < kConsoleRows || COLS < kConsoleColumns) {
    // The larger value is asked for in each dimension, so nothing shrinks: a terminal of 40 rows
    // by 120 columns is asked for 44 by 120. The old size is recorded before the request goes out.
    RestoreSizeAtExit(LINES, COLS);
    std::string resize = "\033[8;";
    resize += std::to_string(std::max(LINES, kConsoleRows));
    resize += ';';
    resize += std::to_string(std::max(COLS, kConsoleColumns));
    resize += 't';
    WriteOut(resize);
  }
  impl->session.ShowAll();
  return std::unique_ptr<TerminalConsole>(new TerminalConsole(std::move(impl)));
}

TerminalConsole::TerminalConsole(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here, where Impl is complete, as unique_ptr needs for deleting it.
TerminalConsole::~TerminalConsole() = default;

void TerminalConsole::MoveTo(int row, int column) {
  impl_->session.screen.MoveTo(row, column);
  impl_->session.Show();
}

int TerminalConsole::Row() const {
  return impl_->session.screen.Row();
}

int TerminalConsole::Column() const {
  return impl_->session.screen.Column();
}

void TerminalConsole::Print(std::string_view text) {
  impl_->session.screen.Print(text);
  impl_->session.Show();
}

void TerminalConsole::EndLine() {
  impl_->session.screen.EndLine();
  impl_->session.Show();
}

void TerminalConsole::SetColors(int foreground, int background) {
  impl_->session.screen.SetColors(foreground, background);
}

void TerminalConsole::ShowCursor(bool visible) {
  impl_->session.cursor_visible = visible;
  impl_->session.Show();
}

void TerminalConsole::Clear() {
  impl_->session.screen.Clear();
  impl_->session.drawing.ResetView();
  impl_->session.ShowAll();
}

namespace {

// A typed line; nothing when the program is ending, or when Esc is pressed and `esc_leaves`.
std::optional<std::string> ReadTypedLine(TerminalSession& s, bool esc_leaves) {
  // Typing into a prompt that cannot be seen helps no one.
  if (!s.drawing.Usable()) s.WaitForUsableSize();
  std::string line;
  // The user types where the cursor is: it shows while a line is read.
  const bool was_visible = s.cursor_visible;
  s.cursor_visible = true;
  s.Show();
  bool left = false;
  while (!s.quit_status) {
    const TerminalInput in = s.Next(-1);
    if (in.type == TerminalInput::Type::kResize) {
      s.AfterResize();
      continue;
    }
    if (esc_leaves && IsCharacter(in, kEscapeKey)) {
      left = true;
      break;
    }
    const bool entered = ApplyLineKey(s.screen, &line, LineEditingKey(in));
    s.Show();
    if (entered) break;
  }
  s.cursor_visible = was_visible;
  s.Show();
  // A line cut short is dropped, though its echo is not erased here. Enter on an empty line
  // returns an empty string, which callers of ReadAnswer can tell from nullopt.
  if (s.quit_status || left) return std::nullopt;
  return line;
}

}  // namespace

// The end of the program gives an empty string, the same as Enter alone; QuitStatus tells them
// apart.
std::string TerminalConsole::ReadLine() {
  return ReadTypedLine(impl_->session, false).value_or(std::string());
}

std::optional<std::string> TerminalConsole::ReadAnswer() {
  return ReadTypedLine(impl_->session, true);
}

void TerminalConsole::WaitForKey() {
  TerminalSession& s = impl_->session;
  if (!s.drawing.Usable()) s.WaitForUsableSize();
  s.Show();
  while (!s.quit_status) {
    const TerminalInput in = s.Next(-1);
    if (in.type == TerminalInput::Type::kChar || in.type == TerminalInput::Type::kKey ||
        in.type == TerminalInput::Type::kPress) {
      return;
    }
    if (in.type == TerminalInput::Type::kResize) s.AfterResize();
  }
}

void TerminalConsole::DiscardInput() {
  TerminalSession& s = impl_->session;
  // Read what is there so that pointer motion still counts, then drop whatever remains.
  for (int i = 0; i < 4096 && !s.quit_status; ++i) {
    const TerminalInput in = s.Next(0);
    if (in.type == TerminalInput::Type::kNothing) break;
    if (in.type == TerminalInput::Type::kResize) s.ShowAll();
  }
  flushinp();
}

// Only the row is returned, so an action key would look just like Enter. With the keys cleared
// from the copy, those letters take part in the search instead.
std::optional<int> TerminalConsole::ListBox(const ListBoxRequest& request) {
  ListBoxRequest plain = request;
  plain.action_keys.clear();
  return ShowListBox(impl_->session, plain).row;
}

ListBoxAnswer TerminalConsole::ChooseInListBox(const ListBoxRequest& request) {
  return ShowListBox(impl_->session, request);
}

bool TerminalConsole::ShowsUnicode() const {
  return impl_->session.drawing.Look().wide_text;
}

void TerminalConsole::ShowPicture(const std::vector<std::string>& lines) {
  TerminalSession& s = impl_->session;
  if (s.quit_status) return;
  // Drawn straight into curses, leaving the in-memory screen alone, from which ShowAll brings the
  // console back at the end.
  erase();
  curs_set(0);
  for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < LINES; ++i) {
    // The text is UTF-8 where the locale is (ShowsUnicode), ASCII otherwise: as curses takes
    // multibyte text in the locale's encoding, the bytes go as they are.
    mvaddnstr(static_cast<int>(i), 0, lines[i].c_str(), static_cast<int>(lines[i].size()));
  }
  refresh();
  while (!s.quit_status) {
    const TerminalInput in = s.Next(-1);
    if (in.type == TerminalInput::Type::kChar || in.type == TerminalInput::Type::kKey ||
        in.type == TerminalInput::Type::kPress || in.type == TerminalInput::Type::kResize) {
      if (in.type == TerminalInput::Type::kResize) s.AfterResize();
      break;
    }
  }
  clearok(curscr, TRUE);
  s.ShowAll();
}

// With no input there, the event comes back at once with its defaults. Input that is not reported,
// such as the wheel or a press of another button, is skipped and the loop reads on.
ConsoleEvent TerminalConsole::ReadEvent() {
  TerminalSession& s = impl_->session;
  // Nothing on the screen can be used while the terminal is too small: at start-up, or after a
  // resize that came while input was dropped or another program had the terminal.
  if (!s.drawing.Usable()) s.WaitForUsableSize();
  while (!s.quit_status) {
    const TerminalInput in = s.Next(0);
    ConsoleEvent event;
    switch (in.type) {
      case TerminalInput::Type::kNothing:
        return event;
      case TerminalInput::Type::kChar:
      case TerminalInput::Type::kKey:
        event.kind = ConsoleEvent::Kind::kKey;
        event.key = in.code;
        return event;
      case TerminalInput::Type::kResize:
        s.ShowAll();
        // `break` leaves only the switch: when the user has given up, the loop condition then
        // finds `quit_status` set and the quit event is returned.
        if (!s.drawing.Usable() && !s.WaitForUsableSize()) break;
        event.kind = ConsoleEvent::Kind::kResize;
        return event;
      case TerminalInput::Type::kPress:
        if ((in.button == 1 || in.button == 3) && in.row >= 1 && in.column >= 1) {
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
  return QuitEvent(*s.quit_status);
}

void TerminalConsole::SetTitle(std::string_view title) {
  std::string text = "\033]0;";
  for (const char c : title) {
    const auto u = static_cast<unsigned char>(c);
    // A BEL or escape byte in the title would end the sequence early, so control codes are left
    // out, those from 128 to 159 included.
    if (u < 32 || u == 127 || (u >= 128 && u < 160)) continue;
    if (u < 128 || !impl_->session.drawing.Look().wide_text) {
      text += u < 128 ? c : '?';
    } else {  // Latin-1 to UTF-8
      // For example 0xE9 becomes 0xC3 0xA9: the top two bits go into the first byte, the low six
      // into the second.
      text += static_cast<char>(0xC0 | (u >> 6));
      text += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  text += '\007';
  wrefresh(stdscr);
  WriteOut(text);
}

void TerminalConsole::MessageBox(std::string_view text, std::string_view title) {
  ShowMessageBox(impl_->session, text, title);
}

std::optional<int> TerminalConsole::QuitStatus() const {
  return impl_->session.quit_status;
}

bool TerminalConsole::PointerCell(int* row, int* column) const {
  int terminal_row = 0;
  int terminal_column = 0;
  return impl_->session.input.PointerCell(&terminal_row, &terminal_column) &&
         impl_->session.drawing.ToConsole(terminal_row, terminal_column, row, column);
}

ViewSize TerminalConsole::View() const {
  return ViewSize{LINES, COLS};
}

// curses sends only the cells that differ from what it believes is on the terminal; clearok makes
// the next refresh repaint everything.
void TerminalConsole::Redraw() {
  clearok(curscr, TRUE);
  impl_->session.ShowAll();
}

// def_prog_mode saves the curses terminal modes for Resume, so it must come before endwin, which
// goes back to the normal ones.
void TerminalConsole::Suspend() {
  MouseReportingOff();
  def_prog_mode();
  endwin();  // the keypad mode, the cursor, the normal screen
}

void TerminalConsole::Resume() {
  reset_prog_mode();
  MouseReportingOn();
  clearok(curscr, TRUE);
  impl_->session.ShowAll();
}

}  // namespace radikon
