#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "batch_command.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // Past a file-size limit a write should fail and be taken back, not end the program unseen.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args;
  args.reserve(static_cast<std::size_t>(argc));
  for (int i = 0; i < argc; ++i) args.emplace_back(argv[i]);
  return radikon::RunBatchCommand(args, std::cout, std::cerr);
}
