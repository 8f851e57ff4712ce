#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/icrp107_text.h"

namespace radikon {

// The nuclide index of ICRP Publication 107 (nuclides.csv): each nuclide's half-life, decay
// modes, daughters and mean energies per decay.

// A daughter of the index: a nuclide, or "SF" for spontaneous fission (no single daughter).
struct DecayDaughter {
  std::string name;
  TableNumber branching;  // fraction of the decays that lead to this daughter

  bool IsFission() const { return name == "SF"; }
};

// A half-life as the index states it, and in seconds for the decay engine.
struct HalfLife {
  TableNumber value;   // as the index writes it: "30.1671", "1.405e+10"
  std::string unit;    // "us", "ms", "s", "m", "h", "d" or "y"
  double seconds = 0;  // value times the unit's seconds (TimeUnits)

  // "30.1671 y": the value and unit as ICRP 107 states them, for text.
  std::string Stated() const { return value.text + " " + unit; }
};

// A half-life in seconds from a value and its unit: us, ms, s, m, h, d or y (TimeUnits). Nothing
// for another unit.
std::optional<double> HalfLifeSeconds(double value, std::string_view unit);

struct DecayNuclide {
  std::string name;  // "Cs-137", "Tc-99m"
  HalfLife half_life;
  std::string decay_modes;               // as the index writes it: "ECB+", "A SF"
  std::vector<std::string> modes;        // the same split into codes: "EC", "B+"; "A", "SF"
  std::vector<DecayDaughter> daughters;  // in the order of the index, up to four
  TableNumber alpha_mev;                 // mean energy per decay emitted as alpha particles
  TableNumber electron_mev;              // as beta particles, conversion and Auger electrons
  TableNumber photon_mev;                // as gamma and X rays
  TableNumber air_kerma_rate_constant;   // Gy m2/(Bq s)
  TableNumber air_kerma_coefficient;     // Gy m2/(Bq s)
};

// Reads the index (CSV with a header line naming its columns), in the order of its lines. On a
// malformed line, an unknown decay mode, a nuclide listed twice or a column missing from the
// header, returns nothing and says where in *err (its file left empty).
std::optional<std::vector<DecayNuclide>> ParseDecayIndex(std::string_view csv, Icrp107Error* err);

}  // namespace radikon
