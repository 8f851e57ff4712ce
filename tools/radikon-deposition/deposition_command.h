#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace radikon {

// radikon-deposition: "dep [OUT]" and "icrp66 [OUT]" write the deposition tables RADIKON.DEP and
// ICRP66.TXT computed with the ICRP 66 model (to OUT, else into DATA/ of the data root, --root
// or the usual search); "region --age AGE (--diameter UM | --amad UM)" prints the nine
// source-region fractions of one case to `out`. Problems go to `err`. Returns the exit status:
// 0 done, 1 a file could not be written or no data root, 2 bad usage.
int RunDepositionCommand(const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err);

}  // namespace radikon
