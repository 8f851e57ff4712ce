#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/nuclide_index.h"
#include "platform/console.h"

namespace radikon {

// Orders an element's nuclides: atomic number, then mass number, then the ground state before
// its "m", "n" and "o" isomers.
int NuclideSortKey(std::string_view name);

// The rows of the radionuclide list of an element: the 7-character name, then TAB-separated
// columns " Ext", "Int" or " - " (internal data or not) and " Yes" or " No" (chain parent),
// sorted by NuclideSortKey. Every nuclide of the element is listed, however many there are.
std::vector<std::string> BuildNuclideList(const NuclideIndex& index, std::string_view key);

// The list box of the radionuclides; returns the chosen 7-character name, empty on cancel.
std::string ChooseNuclide(Console& console, const std::vector<std::string>& rows);

}  // namespace radikon
