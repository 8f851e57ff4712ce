#pragma once

// The geometry of the terminal's list box and message box, kept free of curses so that it can be
// checked without a terminal: tab-separated columns, the box on the 97 x 44 console, scrolling,
// and the wrapping of message text.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace radikon {

// A framed box on the console: rows and columns from 1, the frame included.
struct BoxRect {
  int top = 1;
  int left = 1;
  int height = 0;
  int width = 0;
  int Bottom() const { return top + height - 1; }
  int Right() const { return left + width - 1; }
  bool Contains(int row, int column) const {
    return row >= top && row <= Bottom() && column >= left && column <= Right();
  }
};

inline constexpr int kListBoxMaxHeight = 36;
inline constexpr int kMessageBoxTextWidth = 80;
inline constexpr std::string_view kCancelButton = "[ Cancel ]";
inline constexpr std::string_view kOkButton = "[  OK  ]";

// Where the parts of a list box go.
struct ListBoxLayout {
  BoxRect box;
  int heading_row = 0;  // 0 when there is no heading
  int first_row = 0;    // the console row of the first visible list row
  int visible_rows = 0;
  int text_column = 0;    // where the row texts start
  int text_width = 0;     // how many characters of a row are shown
  int button_column = 0;  // the Cancel button on the bottom frame
};

// Where the parts of a message box go.
struct MessageBoxLayout {
  BoxRect box;
  int first_row = 0;  // the first text line
  int text_column = 0;
  int button_column = 0;  // the OK button on the bottom frame
};

// One line of the list: tabs become the columns, other control characters blanks.
inline std::vector<std::string> SplitAtTabs(std::string_view line) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == '\t') {
      fields.emplace_back();
    } else {
      const auto u = static_cast<unsigned char>(c);
      fields.back() += (u < 32 || u == 127) ? ' ' : c;
    }
  }
  return fields;
}

// Lays tab-separated lines out in aligned columns. A field that another field follows is padded
// to the widest such field of its column plus two blanks, and to at least four characters, so
// that a leading tab indents; the last field of a line runs on and widens nothing. A line
// without tabs therefore never pushes the columns of the others apart.
inline std::vector<std::string> AlignTabColumns(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> split;
  split.reserve(lines.size());
  std::vector<std::size_t> widths;
  for (const std::string& line : lines) {
    split.push_back(SplitAtTabs(line));
    const auto& fields = split.back();
    if (widths.size() + 1 < fields.size()) widths.resize(fields.size() - 1, 0);
    for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
      widths[i] = std::max(widths[i], fields[i].size());
    }
  }
  std::vector<std::string> aligned;
  aligned.reserve(lines.size());
  for (const auto& fields : split) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      text += fields[i];
      if (i + 1 < fields.size()) {
        const std::size_t width = std::max<std::size_t>(widths[i] + 2, 4);
        text.append(width - fields[i].size(), ' ');
      }
    }
    aligned.push_back(std::move(text));
  }
  return aligned;
}

namespace layout_detail {

// A requested position that keeps `size` cells on the axis from `first` over `limit` cells, or
// the centre when no usable position was asked for.
inline int PlaceOnAxis(int requested, int size, int first, int limit) {
  if (requested < first || requested > first + limit - 1) return first + (limit - size) / 2;
  return std::max(first, std::min(requested, first + limit - size));
}

}  // namespace layout_detail

inline constexpr BoxRect kWholeConsole{1, 1, kConsoleRows, kConsoleColumns};

// The list box for rows (and a heading) `content_width` characters wide: one blank inside the
// frame on each side, at most kListBoxMaxHeight rows tall, the title and Cancel on the frame;
// inside `area`, the part of the console the terminal shows (rows that do not fit scroll, and
// text wider than the area is cut).
inline ListBoxLayout LayOutListBox(int content_width, bool has_heading, int row_count,
                                   int title_width, int request_row, int request_column,
                                   const BoxRect& area = kWholeConsole) {
  const int inner = std::clamp(
      std::max({content_width, title_width + 4, static_cast<int>(kCancelButton.size()) + 4, 20}), 1,
      area.width - 4);
  const int chrome = has_heading ? 4 : 2;  // frames, and the heading with its rule
  ListBoxLayout layout;
  layout.visible_rows =
      std::clamp(row_count, 1, std::max(1, std::min(kListBoxMaxHeight, area.height) - chrome));
  layout.box.width = inner + 4;
  layout.box.height = layout.visible_rows + chrome;
  layout.box.left =
      layout_detail::PlaceOnAxis(request_column, layout.box.width, area.left, area.width);
  layout.box.top = layout_detail::PlaceOnAxis(request_row, layout.box.height, area.top, area.height);
  layout.heading_row = has_heading ? layout.box.top + 1 : 0;
  layout.first_row = layout.box.top + (has_heading ? 3 : 1);
  layout.text_column = layout.box.left + 2;
  layout.text_width = inner;
  layout.button_column =
      layout.box.left + (layout.box.width - static_cast<int>(kCancelButton.size())) / 2;
  return layout;
}

// The first visible row (from 0) after moving the highlight to `current`: the view moves only as
// far as it must to show it.
inline int ScrollTop(int current, int top, int visible, int count) {
  if (count <= visible) return 0;
  if (current < top) top = current;
  if (current >= top + visible) top = current - visible + 1;
  return std::clamp(top, 0, count - visible);
}

// The row (from 0) that text typed in a list jumps to: the first row whose letters and digits
// (any case; blanks, hyphens and the like left out) begin with those of `typed`, else the first
// row that holds them; -1 when no row does.
inline int RowForTyped(const std::vector<std::string>& lines, std::string_view typed) {
  const auto fold = [](std::string_view text) {
    std::string folded;
    for (const char c : text) {
      if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) folded += c;
      if (c >= 'A' && c <= 'Z') folded += static_cast<char>(c - 'A' + 'a');
    }
    return folded;
  };
  const std::string wanted = fold(typed);
  if (wanted.empty()) return -1;
  int holding = -1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string row = fold(lines[i]);
    if (row.compare(0, wanted.size(), wanted) == 0) return static_cast<int>(i);
    if (holding < 0 && row.find(wanted) != std::string::npos) holding = static_cast<int>(i);
  }
  return holding;
}

// The lines of a message: its own line breaks, then word wrapping at `width` characters (a word
// longer than that is cut).
inline std::vector<std::string> WrapText(std::string_view text, int width) {
  const auto limit = static_cast<std::size_t>(std::max(width, 1));
  std::vector<std::string> lines;
  std::string paragraph;
  const auto wrap = [&](std::string rest) {
    while (rest.size() > limit) {
      std::size_t cut = rest.rfind(' ', limit);
      std::size_t next = cut + 1;
      if (cut == std::string::npos || cut == 0) {
        cut = limit;
        next = limit;
      }
      std::string line = rest.substr(0, cut);
      line.erase(line.find_last_not_of(' ') + 1);
      lines.push_back(std::move(line));
      rest.erase(0, next);
    }
    rest.erase(rest.find_last_not_of(' ') + 1);
    lines.push_back(std::move(rest));
  };
  for (const char c : text) {
    if (c == '\n') {
      wrap(std::move(paragraph));
      paragraph.clear();
    } else if (c != '\r') {
      const auto u = static_cast<unsigned char>(c);
      paragraph += (u < 32 || u == 127) ? ' ' : c;
    }
  }
  wrap(std::move(paragraph));
  return lines;
}

// How wide a message box's text may be inside `area` (see LayOutMessageBox).
inline int MessageTextWidth(const BoxRect& area = kWholeConsole) {
  return std::min(kMessageBoxTextWidth, area.width - 4);
}

// The message box for these lines, centred in `area`: a blank row above and below the text, one
// blank column inside the frame on each side, the title and OK on the frame.
inline MessageBoxLayout LayOutMessageBox(const std::vector<std::string>& lines, int title_width,
                                         const BoxRect& area = kWholeConsole) {
  int longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, static_cast<int>(line.size()));
  const int inner = std::clamp(std::max({longest, title_width + 4, 20}), 1, area.width - 4);
  MessageBoxLayout layout;
  layout.box.width = inner + 4;
  layout.box.height =
      std::min(static_cast<int>(lines.size()), area.height - 4) + 4;  // frames and blank rows
  layout.box.left = layout_detail::PlaceOnAxis(0, layout.box.width, area.left, area.width);
  layout.box.top = layout_detail::PlaceOnAxis(0, layout.box.height, area.top, area.height);
  layout.first_row = layout.box.top + 2;
  layout.text_column = layout.box.left + 2;
  layout.button_column =
      layout.box.left + (layout.box.width - static_cast<int>(kOkButton.size())) / 2;
  return layout;
}

}  // namespace radikon
