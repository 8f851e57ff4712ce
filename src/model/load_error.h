#pragma once

#include <string>

namespace radikon {

// Why a table could not be loaded. The loader names the file and what is wrong with it (the
// record and field); which words reach the user, and where, is the caller's choice.
struct LoadError {
  enum class Kind {
    kMissing,  // the file is not there, or cannot be opened
    kDamaged,  // the file is there but the records the table needs are not sound
  };
  Kind kind = Kind::kDamaged;
  std::string file;     // as shown to users: "DATA/RK_ING.HDB"
  std::string problem;  // empty for a missing file; otherwise names record and columns
};

}  // namespace radikon
