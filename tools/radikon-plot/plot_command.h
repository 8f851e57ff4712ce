#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "plot/terminal_environment.h"

namespace radikon {

// The plot command: computes one of the plots (deposition, dose, decay, spectrum) with the
// engine the other commands use and writes it as a picture file through PLplot (-o FILE.svg,
// .png or .pdf) or as the CSV of the numbers behind its curves (--format csv, to standard
// output or -o FILE). Notes and problems go to `err`, one line each; on a problem nothing is
// written. Returns the exit status: 0 done, 1 a data problem (an unknown nuclide, a missing or
// damaged data file, a file that cannot be written), 2 bad usage (syntax, a size, type, form,
// organ or time that cannot be used, no output asked for).
// Without -o and --format the plot is drawn for `terminal` (braille cells in a UTF-8 locale,
// ASCII marks otherwise, colours unless NO_COLOR, sized to the window); where standard output is
// not a terminal, that is a usage problem. The three-argument form runs without a terminal.
int RunPlotCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunPlotCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const plot::TerminalEnvironment& terminal);

}  // namespace radikon
