#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/nuclide_index.h"

namespace radikon {

// The one spelling every way of writing a nuclide comes to: the element symbol, the mass number
// and the metastable letter, in lower case ("cs137", "tc99m"). Users write
// "Cs-137", "cs137", "CS 137", "137Cs", "Tc-99m", "tc99m" or "99mTc"; written mass number first,
// "99mo" could be Mo-99 or an O-99m, so a text can have more than one reading, the most likely
// first. Nothing for a text that is not shaped like a nuclide's name.
std::vector<std::string> NuclideNameKeys(std::string_view written);

// The name of `names` (as the index writes them, blanks around allowed) that `written` means:
// the name itself in any letter case, or a name with the same key. Nothing when none.
std::optional<std::string> MatchNuclideName(std::span<const std::string> names,
                                            std::string_view written);

// The names of `names` nearest to `written`, for a suggestion (at most three).
std::vector<std::string> NearestNuclideNames(std::span<const std::string> names,
                                             std::string_view written);

// " (did you mean Cs-137 or Cs-134?)" of the nearest names, or empty when none is near.
std::string NearestNuclidesText(std::span<const std::string> names, std::string_view written);

// "no nuclide 'Cs-173' in DATA/RADIKON.NDX (did you mean Cs-137?)": what is said of a name that
// `names` (the nuclides of `source`) does not have.
std::string UnknownNuclideText(std::string_view written, std::span<const std::string> names,
                               std::string_view source);

// The help's sentence on how a nuclide is written.
std::string_view NuclideNameHelp();

// The trimmed names of the nuclide index, in index order.
std::vector<std::string> IndexNuclideNames(const NuclideIndex& index);

// The record of the index's nuclide that `written` means, found as MatchNuclideName finds it.
// Returns the record number, 0 for none.
int FindIndexNuclide(const NuclideIndex& index, std::string_view written,
                     NuclideRecord* found = nullptr);

// UnknownNuclideText for the nuclide index of a data root.
std::string UnknownIndexNuclideText(const NuclideIndex& index, std::string_view written);

}  // namespace radikon
