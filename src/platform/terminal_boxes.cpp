/*
 * Runs two modal boxes as loops: draw, take one input from the session, change local state and
 * draw again, until the user answers or the program is ending. The boxes are drawn through the
 * session's TerminalDrawing and never written to `session.screen`, so the console's cells keep
 * what lies underneath. Geometry is worked out from the visible area before the first drawing and
 * again after a resize, and the drawing lambdas read it by reference.
 */
#include "platform/terminal_boxes.h"

#include <curses.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/list_box_layout.h"

namespace radikon {

// Keeps two indexes from 0: `current`, the highlighted row, and `top`, the first row shown. A key
// may push `current` out of range; the end of the loop body brings it back before the answer is
// taken or the rows are drawn.
ListBoxAnswer ShowListBox(TerminalSession& session, const ListBoxRequest& request) {
  if (session.quit_status) return {};
  if (!session.drawing.Usable() && !session.WaitForUsableSize()) return {};
  TerminalDrawing& d = session.drawing;
  std::vector<std::string> lines = request.rows;
  const bool has_heading = !request.heading.empty();
  // The heading goes through AlignTabColumns together with the rows, so that its columns line up
  // with theirs, and is taken off again before the rows are counted.
  lines.push_back(request.heading);
  lines = AlignTabColumns(lines);
  const std::string heading = lines.back();
  lines.pop_back();
  int content_width = static_cast<int>(heading.size());
  for (const std::string& line : lines) {
    content_width = std::max(content_width, static_cast<int>(line.size()));
  }
  const int count = static_cast<int>(lines.size());
  const auto lay_out = [&] {
    return LayOutListBox(content_width, has_heading, count, static_cast<int>(request.title.size()),
                         request.row, request.column, d.VisibleArea());
  };
  // Laid out again after a resize: the terminal may show another part of the console now.
  ListBoxLayout layout = lay_out();
  int visible = layout.visible_rows;
  // `highlight` counts from 1: with 5 rows, 3 gives index 2 and 9 gives 4. The inner max keeps the
  // upper bound at 0 for an empty list, as std::clamp needs its bounds in order.
  int current = std::clamp(request.highlight - 1, 0, std::max(count - 1, 0));
  int top = ScrollTop(current, 0, visible, count);
  // What the user has typed to jump to a row; a pause of a second starts it afresh.
  std::string typed;
  auto last_typed = std::chrono::steady_clock::now();

  // Cut or padded to exactly the text width, so that a shorter row wipes out the longer one drawn
  // there before.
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
      const int fg = picked ? kPickText : kBoxText;
      const int bg = picked ? kPickBack : kBoxBack;
      const Mark mark = picked ? Mark::kHighlight : Mark::kPlain;
      d.Put(r, layout.text_column - 1, ' ', fg, bg, mark);
      d.PutText(r, layout.text_column, text, fg, bg, mark);
      d.Put(r, layout.text_column + layout.text_width, ' ', fg, bg, mark);
    }
    const int right = layout.box.Right();
    const int last = layout.first_row + visible - 1;
    // The frame is put back first, since an arrow from an earlier scroll position may still stand
    // there.
    d.PutLine(layout.first_row, right, FrameLine::kVertical, kBoxText, kBoxBack);
    d.PutLine(last, right, FrameLine::kVertical, kBoxText, kBoxBack);
    if (top > 0) d.PutLine(layout.first_row, right, FrameLine::kUp, kBoxText, kBoxBack);
    if (top + visible < count) d.PutLine(last, right, FrameLine::kDown, kBoxText, kBoxBack);
    // The typed text on the bottom frame, left of Cancel.
    const int bottom = layout.box.Bottom();
    // With box.left 10 and the button at column 40, `room` is 27: the last 25 typed characters
    // with a blank on each side fill columns 12 to 38, which leaves one frame cell before the
    // button. The end of a long text is shown, as that is where the typing goes on.
    const int room = layout.button_column - layout.box.left - 3;
    for (int c = layout.box.left + 1; c < layout.button_column - 1; ++c) {
      d.PutLine(bottom, c, FrameLine::kHorizontal, kBoxText, kBoxBack);
    }
    if (!typed.empty() && room > 4) {
      std::string shown = " ";
      shown += typed.substr(typed.size() > static_cast<std::size_t>(room - 2)
                                ? typed.size() - static_cast<std::size_t>(room - 2)
                                : 0);
      shown += ' ';
      d.PutText(bottom, layout.box.left + 2, shown, kBoxTitle, kBoxBack, Mark::kEmphasis);
    } else if (!request.key_hint.empty() && static_cast<int>(request.key_hint.size()) + 2 <= room) {
      d.PutText(bottom, layout.box.left + 2, " " + request.key_hint + " ", kBoxTitle, kBoxBack,
                Mark::kEmphasis);
    }
    d.Refresh();
  };
  const auto draw_box = [&]() {
    d.HideCursor();
    d.DrawFrame(layout.box, request.title);
    if (has_heading) {
      d.PutText(layout.heading_row, layout.text_column, fit(heading), kBoxText, kBoxBack,
                Mark::kEmphasis);
      const int rule = layout.heading_row + 1;
      d.PutLine(rule, layout.box.left, FrameLine::kLeftTee, kBoxText, kBoxBack);
      for (int c = layout.box.left + 1; c < layout.box.Right(); ++c) {
        d.PutLine(rule, c, FrameLine::kHorizontal, kBoxText, kBoxBack);
      }
      d.PutLine(rule, layout.box.Right(), FrameLine::kRightTee, kBoxText, kBoxBack);
    }
    d.PutText(layout.box.Bottom(), layout.button_column, kCancelButton, kButtonText, kButtonBack,
              Mark::kEmphasis);
    draw_rows();
  };

  draw_box();
  ListBoxAnswer answer;
  for (;;) {
    const TerminalInput in = session.Next(-1);
    bool chosen = false;
    bool cancelled = session.quit_status.has_value();
    const auto now = std::chrono::steady_clock::now();
    // An action key is a command only when no search is under way. With 'd' as an action key,
    // pressing it half a second after 'a' extends the search to "ad"; pressed after a longer pause
    // than a second, it chooses the current row.
    const bool searching = !typed.empty() && now - last_typed <= std::chrono::seconds(1);
    const bool action = in.type == TerminalInput::Type::kChar && !searching &&
                        std::find(request.action_keys.begin(), request.action_keys.end(),
                                  in.code) != request.action_keys.end();
    const bool typing =
        !action && in.type == TerminalInput::Type::kChar && in.code > 32 && in.code < 127;
    const bool erasing = LineEditingKey(in) == 8;
    // Input other than typing and Backspace, such as an arrow, a space or a click, ends the
    // search; kNothing leaves it as it is.
    if (!typing && !erasing && in.type != TerminalInput::Type::kNothing) typed.clear();
    if (IsEnter(in)) {
      chosen = true;
    } else if (action) {
      chosen = true;
      answer.key = in.code;
    } else if (IsCharacter(in, kEscapeKey)) {
      cancelled = true;
    } else if (typing || (erasing && !typed.empty())) {
      // After a pause the old text goes before the key is applied: "ab" and then 'c' two seconds
      // later gives "c". A late Backspace therefore finds nothing left to remove, hence the check
      // before pop_back.
      if (now - last_typed > std::chrono::seconds(1)) typed.clear();
      last_typed = now;
      if (typing) {
        typed += static_cast<char>(in.code);
      } else if (!typed.empty()) {
        typed.pop_back();
      }
      const int found = RowForTyped(lines, typed);
      if (found >= 0) current = found;
    } else if (in.type == TerminalInput::Type::kKey) {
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
    } else if (in.type == TerminalInput::Type::kPress && in.button == 1) {
      const int offset = in.row - layout.first_row;
      if (in.row == layout.box.Bottom() && in.column >= layout.button_column &&
          in.column < layout.button_column + static_cast<int>(kCancelButton.size())) {
        cancelled = true;
      } else if (offset >= 0 && offset < visible && top + offset < count &&
                 in.column > layout.box.left && in.column < layout.box.Right()) {
        current = top + offset;
        chosen = true;
      }
    } else if (in.type == TerminalInput::Type::kWheel) {
      // The wheel moves the view, and the highlight follows only when it would fall outside. With
      // 30 rows, 10 visible, `top` 18 and a step of 3, `top` stops at 20 and a highlight on 18
      // moves to 20. The second clamp needs `visible` to be at least 1.
      top = std::clamp(top + in.code, 0, std::max(count - visible, 0));
      current = std::clamp(current, top, top + visible - 1);
    } else if (in.type == TerminalInput::Type::kResize) {
      if (!session.AfterResize()) {
        cancelled = true;
      } else {
        layout = lay_out();
        visible = layout.visible_rows;
        top = ScrollTop(current, top, visible, count);
        draw_box();
      }
    }
    current = std::clamp(current, 0, std::max(count - 1, 0));
    // Cancelling wins over choosing, and Enter or an action key on an empty list counts as
    // cancelling. The key is reset because an action key has already been stored by then.
    if (cancelled || (chosen && count == 0)) {
      answer.key = 0;
      break;
    }
    if (chosen) {
      answer.row = current + 1;
      break;
    }
    top = ScrollTop(current, top, visible, count);
    draw_rows();
  }
  session.Uncover(layout.box);
  return answer;
}

void ShowMessageBox(TerminalSession& session, std::string_view text, std::string_view title) {
  if (session.quit_status) return;
  if (!session.drawing.Usable() && !session.WaitForUsableSize()) return;
  TerminalDrawing& d = session.drawing;
  std::vector<std::string> lines;
  MessageBoxLayout layout;
  // Wrapping depends on the visible area, so `lines` and `layout` have to be renewed together:
  // drawing takes the number of rows from one and the text from the other.
  const auto lay_out = [&] {
    const BoxRect area = d.VisibleArea();
    lines = WrapText(text, MessageTextWidth(area));
    layout = LayOutMessageBox(lines, static_cast<int>(title.size()), area);
  };
  lay_out();
  const auto draw = [&]() {
    d.HideCursor();
    d.DrawFrame(layout.box, title);
    // Only the first height - 4 lines are drawn: a box of height 10 shows 6.
    const int shown = layout.box.height - 4;
    for (int i = 0; i < shown; ++i) {
      const auto room = static_cast<std::size_t>(layout.box.width - 4);
      d.PutText(layout.first_row + i, layout.text_column,
                lines[static_cast<std::size_t>(i)].substr(0, room), kBoxText, kBoxBack);
    }
    d.PutText(layout.box.Bottom(), layout.button_column, kOkButton, kButtonText, kButtonBack,
              Mark::kHighlight);
    d.Refresh();
  };
  draw();
  for (;;) {
    const TerminalInput in = session.Next(-1);
    if (session.quit_status || IsEnter(in)) break;
    if (IsCharacter(in, kEscapeKey) || IsCharacter(in, ' ')) break;
    if (in.type == TerminalInput::Type::kPress && in.button == 1 && in.row == layout.box.Bottom() &&
        in.column >= layout.button_column &&
        in.column < layout.button_column + static_cast<int>(kOkButton.size())) {
      break;
    }
    if (in.type == TerminalInput::Type::kResize) {
      if (!session.AfterResize()) return;
      lay_out();
      draw();
    }
  }
  session.Uncover(layout.box);
}

}  // namespace radikon
