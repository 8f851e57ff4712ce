#include "platform/terminal_session.h"

#include <csignal>

namespace radikon {

void TerminalSession::Show() {
  drawing.DrawChanged(screen);
  drawing.Flush(screen, cursor_visible);
}

void TerminalSession::ShowAll() {
  drawing.DrawAll(screen);
  drawing.Flush(screen, cursor_visible);
}

void TerminalSession::Quit(int status) {
  if (!quit_status) quit_status = status;
}

TerminalInput TerminalSession::Next(int timeout_ms) {
  const TerminalInput in = input.Next(timeout_ms);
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
