#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/dose_records.h"

namespace radikon {

// Fraction of the inhaled activity deposited in region r (0..8) for age group a (0..5). Used as
// computed: never renormalised.
using DepositionFractions = std::array<std::array<double, kAgeGroupCount>, kRegionCount>;

bool AllFinite(const DepositionFractions& dep);

inline constexpr int kGridSize = 50;
using Grid = std::array<double, kGridSize>;

// DATA/RADIKON.DEP as stored: the diameter grid (record 2) and, per age and region, the 50
// fractions (record 11(a - 1) + 2 + r, 1-based). Checked when read: 66 records at least and a
// positive, strictly increasing grid.
struct DepositionFile {
  Grid diameter{};
  std::array<std::array<Grid, kRegionCount>, kAgeGroupCount> fraction{};  // [age][region][k]
};

// Reads and checks the file; nothing, with `*err` saying why in words for the user, when it
// cannot be used. Finding it, and telling the user when it is missing, is the caller's part, as
// for every data file.
std::optional<DepositionFile> ReadDepositionFile(const RecordFile& file, std::string* err);

// The linear table of the log-normal and aerosol-file integrations: every fraction below 1E-25
// (zero and negative included) becomes 1E-25.
struct DepositionTable {
  Grid diameter{};
  std::array<std::array<Grid, kRegionCount>, kAgeGroupCount> fraction{};  // [age][region][k]
};
DepositionTable LinearDepositionTable(const DepositionFile& file);

// The log-log table of one age group for the mono-dispersed lookup: ln d(k) and ln of each
// fraction, an exact 0 taken as 1E-15.
struct DepositionLogTable {
  Grid log_diameter{};
  std::array<Grid, kRegionCount> log_fraction{};
};
DepositionLogTable LogDepositionTable(const DepositionFile& file, int age);

// Deposition of a mono-dispersed aerosol of aerodynamic diameter `ad` (um, positive): monotone
// cubic interpolation of ln(fraction) over ln(diameter); outside the grid the end pieces are
// extended.
DepositionFractions MonoDepositionFractions(const DepositionFile& file, double ad);

}  // namespace radikon
