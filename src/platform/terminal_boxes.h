#pragma once

// The terminal console's modal boxes, drawn over the console and taken away again: the list box
// and the message box (their geometry is in list_box_layout.h). Used only inside the terminal
// console.

#include <optional>
#include <string_view>

#include "platform/console.h"
#include "platform/terminal_session.h"

namespace radikon {

// The chosen row (from 1), or nullopt when the box was cancelled or the program is to end.
ListBoxAnswer ShowListBox(TerminalSession& session, const ListBoxRequest& request);
// Returns when the box is closed, or the program is to end.
void ShowMessageBox(TerminalSession& session, std::string_view text, std::string_view title);

}  // namespace radikon
