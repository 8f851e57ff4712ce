#include "platform/stream_console.h"

#include "data/shown_text.h"

namespace radikon {

void StreamConsole::MoveTo(int row, int column) {
  // A stream has no positions; a move to another row starts a new line so that messages placed
  // on separate rows stay on separate lines.
  if (row != row_ && column_ > 1) {
    out_ << '\n';
  }
  row_ = row;
  column_ = column;
}

void StreamConsole::Print(std::string_view text) {
  if (text.empty()) return;
  if (column_ == 1) out_ << line_prefix_;
  // Messages quote data files and file names: a control byte in them must not reach the
  // terminal as such.
  out_ << ShownText(text);
  column_ += static_cast<int>(text.size());
}

void StreamConsole::EndLine() {
  out_ << '\n';
  out_.flush();
  ++row_;
  column_ = 1;
}

}  // namespace radikon
