/*
 * These tests follow the path from the process environment to the options for drawing a plot.
 * Terminal facts are either made by hand or read from variables and a descriptor, then turned into
 * marks, colour and size. The locale decides between braille and ASCII, while colour also depends
 * on the terminal type and on NO_COLOR.
 */
#include "plot/terminal_environment.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace radikon::plot {
namespace {

// The designated initialisers must stay in the order in which the structure declares its fields.
TerminalEnvironment Environment(bool is_terminal, bool no_color, std::string term,
                                std::string locale, int columns, int rows) {
  return {.is_terminal = is_terminal,
          .no_color = no_color,
          .term = std::move(term),
          .locale = std::move(locale),
          .columns = columns,
          .rows = rows};
}

TEST(TerminalEnvironment, LocalesThatSayUtf8) {
  for (const char* name : {"C.UTF-8", "en_US.utf8", "de_DE.UTF-8@euro", "C.utf-8"}) {
    EXPECT_TRUE(LocaleIsUtf8(name)) << name;
  }
  // The encoding has to follow a dot after the locale's name, so "UTF-8" alone does not count.
  for (const char* name : {"", "C", "POSIX", "en_US", "en_US.ISO-8859-1", "UTF-8"}) {
    EXPECT_FALSE(LocaleIsUtf8(name)) << name;
  }
}

TEST(TerminalEnvironment, OptionsForATerminal) {
  struct Case {
    TerminalEnvironment environment;
    CellMarks marks;
    bool colour;
    int width, height;
  };
  const Case cases[] = {
      {Environment(true, false, "xterm-256color", "C.UTF-8", 80, 24), CellMarks::kBraille, true, 80,
       23},
      {Environment(true, false, "screen", "C", 132, 40), CellMarks::kAscii, true, 132, 39},
      {Environment(true, true, "tmux-256color", "C.UTF-8", 100, 30), CellMarks::kBraille, false,
       100, 29},
      {Environment(true, false, "dumb", "C.UTF-8", 80, 24), CellMarks::kBraille, false, 80, 23},
      {Environment(true, false, "", "C.UTF-8", 80, 24), CellMarks::kBraille, false, 80, 23},
      // Output to a file or a pipe: no colour; the size unknown.
      {Environment(false, false, "xterm", "en_US.UTF-8", 0, 0), CellMarks::kBraille, false, 80, 23},
  };
  for (const Case& c : cases) {
    const TerminalCanvasOptions options = CanvasOptionsFor(c.environment);
    EXPECT_EQ(options.marks, c.marks) << c.environment.term << " " << c.environment.locale;
    EXPECT_EQ(options.colour, c.colour) << c.environment.term << " " << c.environment.locale;
    EXPECT_EQ(options.width, c.width);
    // One row is kept free: 24 rows give a height of 23. An unknown size of 0 by 0 is treated as
    // 80 by 24 and gives 80 by 23.
    EXPECT_EQ(options.height, c.height);
  }
}

// The variables stay changed for the rest of the process, so another test that reads the
// environment must set what it needs.
TEST(TerminalEnvironment, ReadsTheProcessEnvironment) {
  setenv("NO_COLOR", "1", 1);
  // An empty LC_ALL counts as unset. LC_CTYPE is next and wins over LANG, hence "C.UTF-8" below
  // and not "C".
  setenv("LC_ALL", "", 1);
  setenv("LC_CTYPE", "C.UTF-8", 1);
  setenv("LANG", "C", 1);
  setenv("TERM", "screen", 1);
  // A descriptor that is no terminal: a test run's output may be one, this one never is.
  const TerminalEnvironment environment = TerminalEnvironmentOf(-1);
  EXPECT_FALSE(environment.is_terminal);
  EXPECT_TRUE(environment.no_color);
  EXPECT_EQ(environment.locale, "C.UTF-8");
  EXPECT_EQ(environment.term, "screen");
  EXPECT_EQ(environment.columns, 0);
  // NO_COLOR has to be non-empty to switch colour off.
  setenv("NO_COLOR", "", 1);
  EXPECT_FALSE(TerminalEnvironmentOf(-1).no_color);
}

}  // namespace
}  // namespace radikon::plot
