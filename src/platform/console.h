#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message_console.h"

namespace radikon {

// A modal list box over the console: the title on its frame, the heading above the rows, the
// rows with their tab-separated columns aligned, `highlight` (from 1) highlighted first.
struct ListBoxRequest {
  std::string heading;
  std::string title;
  std::vector<std::string> rows;
  int highlight = 1;
  // Placement: a console column and row for the box, 0 to leave it to the list box.
  int column = 0;
  int row = 0;
  // Keys (characters) that end the box with the highlighted row, as Enter does, but say which
  // key it was (ListBoxAnswer::key); typed while a typed search runs, they go on with the
  // search. `key_hint` says what they do, on the box's bottom frame.
  std::vector<int> action_keys;
  std::string key_hint;
};

// What ended a list box: the row (from 1; nullopt on cancel), and the action key that chose it
// (0 for Enter or a click).
struct ListBoxAnswer {
  std::optional<int> row;
  int key = 0;
};

// One input event of the console.
struct ConsoleEvent {
  // kQuit: the user gave up on the program inside the console (at a terminal: q or Esc at the
  // "enlarge the terminal" screen), or the terminal is gone; the program should end.
  enum class Kind { kNone, kKey, kMouse, kResize, kQuit };
  Kind kind = Kind::kNone;
  int key = 0;  // kKey: the character, or a KEY_* style code above 255
  // kMouse: a button press (left or right) or a double-click, at a console cell.
  bool left = false;
  bool right = false;
  bool double_click = false;
  int row = 0;
  int column = 0;
  int exit_status = 0;  // kQuit: the status the program ends with
};

// Keys above 255 in ConsoleEvent::key: the codes curses gives them.
enum ConsoleKey : int {
  kKeyDown = 0402,
  kKeyUp = 0403,
  kKeyLeft = 0404,
  kKeyRight = 0405,
  kKeyHome = 0406,
  kKeyBackspace = 0407,
  kKeyF1 = 0411,
  kKeyF10 = 0422,
  kKeyNextPage = 0522,
  kKeyPreviousPage = 0523,
  kKeyEnter = 0527,
  kKeyEnd = 0550,
};

// The 16 console palette colours the program uses by number.
enum ConsoleColor : int {
  kBlack = 0,
  kBlue = 1,
  kCyan = 3,       // the background of the keyboard's highlight: reverse video in monochrome
  kLightGrey = 7,  // text that matters less: dim in monochrome
  kDarkGrey = 8,
  kYellow = 14,
  kBrightWhite = 15,
};

inline constexpr int kConsoleColumns = 97;
inline constexpr int kConsoleRows = 44;

// The size of the terminal a console is shown on.
struct ViewSize {
  int rows = 0;
  int columns = 0;
};

// What report logic and dialogs see of the console: a 97 x 44 character screen with rows and
// columns counted from 1, a cursor, colours and the keyboard. Three implementations: the real
// terminal, an in-memory screen for tests, and the batch command's (messages to standard error).
class Console : public MessageConsole {
 public:
  virtual void MoveTo(int row, int column) = 0;
  virtual int Row() const = 0;
  virtual int Column() const = 0;
  // Writes at the cursor, which moves on; at the right edge the text goes on in the next row,
  // and past the bottom row the screen scrolls up.
  virtual void Print(std::string_view text) = 0;
  // Moves the cursor to column 1 of the next row (scrolling at the bottom).
  virtual void EndLine() = 0;
  virtual void SetColors(int foreground, int background) = 0;
  // In yellow, in lines no wider than the view (broken between words), then back to the
  // reports' bright white on blue.
  void PrintWarningLine(std::string_view text) override;
  virtual void ShowCursor(bool visible) = 0;
  virtual void Clear() = 0;
  // Reads one typed line, echoed at the cursor, Backspace editing; Enter ends it and moves the
  // cursor to the start of the next row.
  virtual std::string ReadLine() = 0;
  // A line read as ReadLine reads it, for a question the user may leave: nothing at all when
  // Esc is pressed (the cursor then stays where it is) or the program is ending.
  virtual std::optional<std::string> ReadAnswer();
  // Waits for one key press or mouse click.
  virtual void WaitForKey() = 0;
  // Drops any input that is waiting.
  virtual void DiscardInput() = 0;
  // Shows a list box and returns the chosen row (from 1); nullopt on cancel.
  virtual std::optional<int> ListBox(const ListBoxRequest& request) = 0;
  // The same with the request's action keys; a console without a keyboard of its own never
  // reports one.
  virtual ListBoxAnswer ChooseInListBox(const ListBoxRequest& request) {
    return {ListBox(request), 0};
  }
  // Characters beyond ASCII (UTF-8 text) can be shown: a picture may use them.
  virtual bool ShowsUnicode() const { return false; }
  // Shows lines of text (UTF-8 where ShowsUnicode) in place of everything else, each at most as
  // wide as View() and no more of them than it has rows, until a key is pressed or the mouse
  // clicked; then the console as it was. This one, for consoles that keep no screen apart from
  // the console's (tests), prints them on the cleared console and clears it again after the key.
  virtual void ShowPicture(const std::vector<std::string>& lines);
  // Reads one pending input event without waiting; kNone when there is none.
  virtual ConsoleEvent ReadEvent() = 0;
  // Set once the program should end from inside the console (see ConsoleEvent::Kind::kQuit):
  // the exit status. From then on every blocking call returns at once as if the user had left
  // it (ReadLine an empty line, ListBox nullopt, WaitForKey and MessageBox at once) and
  // ReadEvent reports kQuit, so that whatever runs unwinds to the main loop.
  virtual std::optional<int> QuitStatus() const = 0;
  virtual void SetTitle(std::string_view title) = 0;
  // The terminal the console is shown on, for choosing a layout: from 97 x 44 on, the whole
  // console shows (centred); a smaller one shows part of it from the top left corner, following
  // the cursor.
  virtual ViewSize View() const { return ViewSize{kConsoleRows, kConsoleColumns}; }
  // A modal box with the text, the title and one OK button; returns when it is closed.
  virtual void MessageBox(std::string_view text, std::string_view title) = 0;
};

// Blanks whole rows `first`..`last` (clamped to the screen) in the current colours, every column,
// without scrolling the screen; the cursor ends at column 1 of `first`.
void ClearRows(Console& console, int first, int last);

}  // namespace radikon
