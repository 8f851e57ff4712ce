/*
 * Parses the nuclide index CSV into DecayNuclide records. The header line comes first: FindColumns
 * turns its names into positions, and its field count becomes the width that later rows must have.
 * ReadRow then fills one record per line through those positions, with SplitModes and
 * HalfLifeSeconds deriving the mode list and the seconds. Both FindColumns and ReadRow report a
 * reason as text, to which ParseDecayIndex adds the line number. A failure discards the records
 * read so far.
 */
#include "model/icrp107_index.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <unordered_set>
#include <utility>

#include "data/nuclide_index.h"
#include "model/time_span.h"

namespace radikon {

namespace {

using icrp107::Fail;
using icrp107::ReadNumber;
using icrp107::SplitFields;

// The decay-mode codes of the index; "ECB+" is electron capture and positron emission.
constexpr std::array<std::string_view, 6> kModeCodes = {"A", "B-", "B+", "EC", "IT", "SF"};

constexpr std::array<std::string_view, 7> kUnits = {"us", "ms", "s", "m", "h", "d", "y"};

// "B-A ECSF" -> B-, A, EC, SF: the codes follow each other, a one-letter code padded by a blank.
bool SplitModes(std::string_view text, std::vector<std::string>* modes) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    // No code is the start of another, so the order of kModeCodes does not affect the match.
    // "ECB+" matches EC at 0, moves i to 2 and matches B+ there.
    const auto code = std::find_if(kModeCodes.begin(), kModeCodes.end(), [&](std::string_view c) {
      return text.substr(i, c.size()) == c;
    });
    if (code == kModeCodes.end()) return false;
    modes->emplace_back(*code);
    i += code->size();
  }
  // An empty or all-blank field yields no code and counts as a failure.
  return !modes->empty();
}

// Field positions in a row, counted from 0. The entries daughter[k] and branching[k] belong
// together: k = 0 holds daughter_1 and branching_1.
struct Columns {
  std::size_t name, half_life, unit, modes, alpha, electron, photon, kerma_constant,
      kerma_coefficient;
  std::array<std::size_t, 4> daughter, branching;
};

// Columns are found by name, so their order is free and extra ones are ignored. The && chain stops
// at the first missing column, which is the one *err names.
bool FindColumns(std::string_view header, Columns* c, std::string* err) {
  const std::vector<std::string_view> names = SplitFields(header);
  const auto column = [&](std::string_view wanted, std::size_t* at) {
    const auto it = std::find(names.begin(), names.end(), wanted);
    if (it == names.end()) {
      *err = "the header has no column " + std::string(wanted);
      return false;
    }
    *at = static_cast<std::size_t>(it - names.begin());
    return true;
  };
  bool ok = column("nuclide", &c->name) && column("half_life", &c->half_life) &&
            column("half_life_unit", &c->unit) && column("decay_modes", &c->modes) &&
            column("alpha_energy_MeV", &c->alpha) && column("electron_energy_MeV", &c->electron) &&
            column("photon_energy_MeV", &c->photon) &&
            column("air_kerma_rate_constant_Gy_m2_per_Bq_s", &c->kerma_constant) &&
            column("air_kerma_coefficient_Gy_m2_per_Bq_s", &c->kerma_coefficient);
  for (std::size_t k = 0; ok && k < 4; ++k) {
    const std::string n = std::to_string(k + 1);
    ok = column("daughter_" + n, &c->daughter[k]) && column("branching_" + n, &c->branching[k]);
  }
  return ok;
}

// Indexes f without checking bounds, so the row must have as many fields as the header that c was
// made from; ParseDecayIndex compares the two before calling. On failure n is left partly filled.
bool ReadRow(const std::vector<std::string_view>& f, const Columns& c, DecayNuclide* n,
             std::string* err) {
  const auto number = [&](std::size_t column, TableNumber* out, std::string_view what) {
    if (ReadNumber(f[column], out)) return true;
    *err = std::string(what) + " is not a number: \"" + std::string(f[column]) + "\"";
    return false;
  };
  // Set before anything can fail, because the caller puts the name in front of the reason.
  n->name = std::string(f[c.name]);
  if (n->name.empty() || n->name.size() > kNuclideNameWidth) {
    *err = "nuclide name \"" + n->name + "\"";
    return false;
  }
  HalfLife& half_life = n->half_life;
  if (!number(c.half_life, &half_life.value, "the half-life")) return false;
  if (half_life.value.value <= 0) {
    *err = "the half-life is not above 0";
    return false;
  }
  half_life.unit = std::string(f[c.unit]);
  // The index's own units only: a spelling users may write for a time is not one ICRP 107 uses.
  const bool listed = std::find(kUnits.begin(), kUnits.end(), half_life.unit) != kUnits.end();
  // An unlisted unit gives nullopt without asking HalfLifeSeconds, so both kinds of unknown unit
  // end in the same error.
  const auto seconds =
      listed ? HalfLifeSeconds(half_life.value.value, half_life.unit) : std::nullopt;
  if (!seconds) {
    *err = "unknown half-life unit \"" + half_life.unit + "\"";
    return false;
  }
  // A finite value can overflow once multiplied: 1e305 y is about 3e312 s, beyond the largest
  // double.
  if (!std::isfinite(*seconds)) {
    *err = "the half-life is too long to be counted in seconds";
    return false;
  }
  half_life.seconds = *seconds;
  n->decay_modes = std::string(f[c.modes]);
  if (!SplitModes(n->decay_modes, &n->modes)) {
    *err = "unknown decay modes \"" + n->decay_modes + "\"";
    return false;
  }
  for (std::size_t k = 0; k < 4; ++k) {
    DecayDaughter d{std::string(f[c.daughter[k]]), {}};
    // The branching is read even for an empty daughter slot, since it has to be 0 there. Empty
    // slots are then skipped, so with slots 1 and 3 filled the list holds two daughters.
    if (!number(c.branching[k], &d.branching, "a branching fraction")) return false;
    if (d.name.empty()) {
      if (d.branching.value != 0) {
        *err = "a branching fraction without a daughter";
        return false;
      }
      continue;
    }
    n->daughters.push_back(std::move(d));
  }
  return number(c.alpha, &n->alpha_mev, "the alpha energy") &&
         number(c.electron, &n->electron_mev, "the electron energy") &&
         number(c.photon, &n->photon_mev, "the photon energy") &&
         number(c.kerma_constant, &n->air_kerma_rate_constant, "the air-kerma rate constant") &&
         number(c.kerma_coefficient, &n->air_kerma_coefficient, "the air-kerma coefficient");
}

}  // namespace

// An infinite product is returned as it is; ReadRow tests for that itself.
std::optional<double> HalfLifeSeconds(double value, std::string_view unit) {
  const auto seconds = SecondsPerUnit(unit);
  if (!seconds) return std::nullopt;
  return value * *seconds;
}

std::optional<std::vector<DecayNuclide>> ParseDecayIndex(std::string_view csv, Icrp107Error* err) {
  using Result = std::vector<DecayNuclide>;
  Result nuclides;
  std::unordered_set<std::string> seen;
  Columns columns{};
  std::size_t width = 0;
  icrp107::Lines lines(csv);
  std::string_view line;
  while (lines.Next(&line)) {
    const std::size_t number = lines.number();
    if (number == 1) {
      std::string why;
      if (!FindColumns(line, &columns, &why)) return Fail<Result>(err, number, why);
      width = SplitFields(line).size();
      continue;
    }
    if (line.empty()) continue;
    const std::vector<std::string_view> fields = SplitFields(line);
    if (fields.size() != width) {
      return Fail<Result>(
          err, number,
          std::to_string(fields.size()) + " fields, the header has " + std::to_string(width));
    }
    DecayNuclide n;
    std::string why;
    if (!ReadRow(fields, columns, &n, &why)) return Fail<Result>(err, number, n.name + ": " + why);
    // insert copies the name, so n can still be moved into nuclides afterwards; second is false
    // for a name already seen.
    if (!seen.insert(n.name).second) return Fail<Result>(err, number, n.name + " is listed twice");
    nuclides.push_back(std::move(n));
  }
  if (nuclides.empty()) {
    return Fail<Result>(err, 0,
                        lines.number() == 0 ? "the index is empty" : "the index lists no nuclide");
  }
  return nuclides;
}

}  // namespace radikon
