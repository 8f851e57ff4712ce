// Filguard: the data-file checker that RADIKON's "Check data files" button runs in the data root.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "filguard_command.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  return radikon::RunFilguard(args, std::cin, std::cout, std::cerr, ::isatty(STDIN_FILENO) == 1);
}
