// radikon-deposition: computes the respiratory-tract deposition tables of DATA/ from the ICRP 66
// deposition model, and shows single cases.

#include <iostream>
#include <string>
#include <vector>

#include "deposition_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  return radikon::RunDepositionCommand(args, std::cout, std::cerr);
}
