#pragma once

#include <string>
#include <string_view>

namespace radikon {

// Element keys: the chemical symbol in two characters, a one-letter symbol padded with "-"
// ("H-", "Cs"). A nuclide name begins with its element's key.
inline constexpr int kElementCount = 103;

// Name shown for atomic number 1..103 ("Aluminum", "Sulphur", "Cesium" as spelled on screen);
// empty outside that range.
std::string_view ElementName(int z);
// The two-character key of atomic number 1..103; empty outside that range.
std::string_view ElementSymbol(int z);
// Atomic number from the first two characters of a key or nuclide name; an unknown key gives 1.
int AtomicNumber(std::string_view name);
// True for the 97 elements that have radionuclides in the nuclide index.
bool ElementHasData(std::string_view key);
// The keys of the elements with data, in alphabetical order of the key.
std::string_view DataElementKeys();

// Turns a symbol as users type it ("cs", "H", "h-") into its key ("Cs", "H-"); empty when it is
// not the symbol of an element.
std::string ElementKeyFromSymbol(std::string_view symbol);

}  // namespace radikon
