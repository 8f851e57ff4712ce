/*
 * Hands the arguments, program name included, and the standard streams to RunPlotCommand, with a
 * description of the terminal behind standard output.
 */
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "plot_command.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::vector<std::string> args;
  args.reserve(static_cast<std::size_t>(argc));
  for (int i = 0; i < argc; ++i) args.emplace_back(argv[i]);
  return radikon::RunPlotCommand(args, std::cout, std::cerr,
                                 radikon::plot::TerminalEnvironmentOf(STDOUT_FILENO));
}
