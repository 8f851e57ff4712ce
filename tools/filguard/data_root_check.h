#pragma once

#include "data/data_root.h"
#include "findings.h"

namespace radikon::filguard {

// Checks every file of a data root that a report reads: the files of DATA/ in the order of
// RequiredDataFiles(), then the aerosol definition files Input/*.inp. A file found only under
// another letter case is checked like any other and keeps the name it was found under.
CheckReport CheckDataRoot(const DataRoot& root);

}  // namespace radikon::filguard
