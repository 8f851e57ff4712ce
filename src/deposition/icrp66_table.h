#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "deposition/deposition_table.h"

namespace radikon {

// DATA/ICRP66.TXT: deposition fractions of the ICRP 66 default aerosols for n AMAD values.
struct Icrp66Table {
  std::vector<double> amad;  // n, increasing
  std::array<std::array<std::vector<double>, kRegionCount>, kAgeGroupCount> fraction;  // [a][r][k]
};

// Reads and checks the table: 70 lines, n in 2..50, n increasing AMAD values, n fractions on
// every region line. Missing file: `*missing`; damaged: `*problem` in words for the user.
std::optional<Icrp66Table> ParseIcrp66Table(std::istream& in, std::string* problem);

// The fractions at `amad`: the end columns outside the tabulated range, otherwise the monotone
// cubic on linear scales.
DepositionFractions Icrp66DepositionFractions(const Icrp66Table& table, double amad);

}  // namespace radikon
