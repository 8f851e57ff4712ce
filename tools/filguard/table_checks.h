#pragma once

#include <cstdint>
#include <istream>

#include "data/record_file.h"
#include "findings.h"

namespace radikon::filguard {

// DATA/RADIKON.DEP: 66 records at least, a positive and strictly increasing diameter grid in
// record 2, fractions from 0 to 1 in the 54 region records, none of which is all zeros, every
// value field a number.
void CheckDepositionTable(const RecordFile& file, std::int64_t complete_records, FileCheck& check);

// DATA/ICRP66.TXT: 70 lines, n in 2..50 on line 2, n increasing AMAD values on line 3, n
// fractions from 0 to 1 after the label of every region line.
void CheckIcrp66Table(std::istream& in, FileCheck& check);

// A number as the messages show it: "0.25", "1e-05".
std::string ShownNumber(double value);

}  // namespace radikon::filguard
