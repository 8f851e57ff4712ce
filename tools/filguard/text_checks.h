#pragma once

#include <istream>

#include "findings.h"

namespace radikon::filguard {

// A descriptive text file (DATA/Ingest.TXT, Inhale.TXT, Vapors.TXT): a line with "START DATA"
// and, after it, one with "END DATA".
void CheckDescriptiveText(std::istream& in, FileCheck& check);

// An aerosol definition file (Input/*.inp): a "START INPUT" line and, after it, an "END INPUT"
// line; three numbers on every data line between them (lower and upper diameter, yield); no
// negative yield and a positive total; a positive DENSITY and SHAPE_FACTOR when the header says
// PHYSICAL DIAMETER.
void CheckAerosolFile(std::istream& in, FileCheck& check);

}  // namespace radikon::filguard
