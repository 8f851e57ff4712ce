/*
 * Reads what the output terminal can show from the process, then turns it into drawing options.
 * TerminalEnvironmentOf does all the system calls and variable lookups; LocaleIsUtf8 and
 * CanvasOptionsFor work on plain values alone, so they give the same answer for the same input.
 */
#include "plot/terminal_environment.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>

namespace radikon::plot {
namespace {

// An unset variable and an empty one both come back as an empty string, and callers treat them
// alike.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

TerminalEnvironment TerminalEnvironmentOf(int fd) {
  TerminalEnvironment environment;
  environment.is_terminal = isatty(fd) == 1;
  environment.no_color = !Variable("NO_COLOR").empty();
  environment.term = Variable("TERM");
  // The order in which the C library itself lets one category override the others.
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    environment.locale = Variable(name);
    if (!environment.locale.empty()) break;
  }
  winsize size{};
  // If the query is skipped or fails, columns and rows stay 0, which CanvasOptionsFor replaces
  // with its defaults.
  if (environment.is_terminal && ioctl(fd, TIOCGWINSZ, &size) == 0) {
    environment.columns = size.ws_col;
    environment.rows = size.ws_row;
  }
  return environment;
}

bool LocaleIsUtf8(std::string_view locale) {
  std::string lower;
  for (const char c : locale)
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The codeset comes after the dot and before any modifier: "de_DE.UTF-8@euro".
  const size_t dot = lower.find('.');
  if (dot == std::string::npos) return false;
  // In "de_de.utf-8@euro" the dot is at 5 and the "@" at 11, so 5 characters are taken: "utf-8".
  // Without an "@" the count is huge and substr stops at the end of the string.
  const std::string codeset = lower.substr(dot + 1, lower.find('@', dot) - dot - 1);
  return codeset == "utf-8" || codeset == "utf8";
}

TerminalCanvasOptions CanvasOptionsFor(const TerminalEnvironment& environment) {
  TerminalCanvasOptions options;
  options.width = environment.columns > 0 ? environment.columns : 80;
  options.height = environment.rows > 1 ? environment.rows - 1 : 23;
  options.marks = LocaleIsUtf8(environment.locale) ? CellMarks::kBraille : CellMarks::kAscii;
  options.colour = environment.is_terminal && !environment.no_color && !environment.term.empty() &&
                   environment.term != "dumb";
  return options;
}

}  // namespace radikon::plot
