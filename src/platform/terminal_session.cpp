#include "platform/terminal_session.h"

#include <csignal>

namespace radikon {

void TerminalSession::Show() {
  // Only a cursor the user sees leads the view: a hidden one also moves while the program draws
  // (the picture, the status line), and the view would wander with it.
  if (cursor_visible && drawing.FollowCursor(screen.Row(), screen.Column())) {
    drawing.DrawAll(screen);
  } else {
    drawing.DrawChanged(screen);
  }
  drawing.Flush(screen, cursor_visible);
}

void TerminalSession::ShowAll() {
  if (cursor_visible) drawing.FollowCursor(screen.Row(), screen.Column());
  drawing.DrawAll(screen);
  drawing.Flush(screen, cursor_visible);
}

void TerminalSession::Quit(int status) {
  if (!quit_status) quit_status = status;
}

TerminalInput TerminalSession::Next(int timeout_ms) {
  TerminalInput in = input.Next(timeout_ms);
  // The terminal reports its own cells; what the console shows there may be moved (centred on a
  // large terminal, a part of it on a small one).
  if (in.type == TerminalInput::Type::kPress || in.type == TerminalInput::Type::kWheel) {
    if (!drawing.ToConsole(in.row, in.column, &in.row, &in.column)) {
      in.row = 0;
      in.column = 0;
    }
  }
  // Ending here, rather than on the spot, lets every wait unwind and the terminal be put back
  // on the way out; the program does not spin, as every wait returns at once from now on.
  if (in.type == TerminalInput::Type::kHangUp) Quit(128 + SIGHUP);
  return in;
}

bool TerminalSession::WaitForUsableSize() {
  while (!quit_status && !drawing.Usable()) {
    drawing.DrawAll(screen);  // the size message
    const TerminalInput in = Next(-1);
    if (IsCharacter(in, 'q') || IsCharacter(in, 'Q') || IsCharacter(in, kEscapeKey)) Quit(0);
  }
  if (quit_status) return false;
  ShowAll();
  return true;
}

bool TerminalSession::AfterResize() {
  ShowAll();
  return drawing.Usable() ? !quit_status : WaitForUsableSize();
}

void TerminalSession::Uncover(const BoxRect& box) {
  if (drawing.Usable()) drawing.DrawCells(screen, box);
  drawing.Flush(screen, cursor_visible);
}

}  // namespace radikon
