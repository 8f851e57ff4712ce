#pragma once

#include <functional>

#include "data/data_root.h"
#include "findings.h"

namespace radikon::filguard {

// Told of each file as soon as its check is complete, in the order of the report.
using FileDone = std::function<void(const FileCheck&)>;

// Checks every file of a data root that a report reads: the files of DATA/ in the order of
// RequiredDataFiles(), then the aerosol definition files Input/*.inp. A file found only under
// another letter case is checked like any other and keeps the name it was found under. The
// files are read a record or a line at a time; each file keeps at most kShownPerKind findings
// of a kind, so the report stays small whatever the files hold.
CheckReport CheckDataRoot(const DataRoot& root, const FileDone& done = {});

}  // namespace radikon::filguard
