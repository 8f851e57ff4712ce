#pragma once

#include <filesystem>

namespace radikon::filguard::testing {

// The standard test fixture root made clean for Filguard: Ce-144, whose pointers run past the
// end of every file, becomes an external-only nuclide with the records of Kr-85, and every
// element with data that the fixture lacks gets such a nuclide too ("Ac-100", "F-100", ...), so
// that the index covers all 97 elements. Filguard finds nothing in it.
void WriteCleanFixtureRoot(const std::filesystem::path& root);

}  // namespace radikon::filguard::testing
