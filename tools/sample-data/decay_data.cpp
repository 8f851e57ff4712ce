#include "sample-data/decay_data.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "data/nuclide_index.h"
#include "sample-data/icrp107_files.h"

namespace radikon::sample {

namespace {

// The decay-mode codes of the index; "ECB+" is electron capture and positron emission.
constexpr std::array<std::string_view, 6> kModeCodes = {"A", "B-", "B+", "EC", "IT", "SF"};

constexpr std::array<std::string_view, 7> kUnits = {"us", "ms", "s", "m", "h", "d", "y"};

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    fields.push_back(line.substr(start, comma - start));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

bool ReadNumber(std::string_view text, TableNumber* number) {
  number->text = std::string(text);
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, number->value);
  return ec == std::errc() && ptr == end && std::isfinite(number->value) && number->value >= 0;
}

// "B-A ECSF" -> B-, A, EC, SF: the codes follow each other, a one-letter code padded by a blank.
bool SplitModes(std::string_view text, std::vector<std::string>* modes) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    const auto code = std::find_if(kModeCodes.begin(), kModeCodes.end(), [&](std::string_view c) {
      return text.substr(i, c.size()) == c;
    });
    if (code == kModeCodes.end()) return false;
    modes->emplace_back(*code);
    i += code->size();
  }
  return !modes->empty();
}

struct Columns {
  std::size_t name, half_life, unit, modes, alpha, electron, photon, kerma_constant,
      kerma_coefficient;
  std::array<std::size_t, 4> daughter, branching;
};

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

bool ReadRow(const std::vector<std::string_view>& f, const Columns& c, DecayNuclide* n,
             std::string* err) {
  const auto number = [&](std::size_t column, TableNumber* out, std::string_view what) {
    if (ReadNumber(f[column], out)) return true;
    *err = std::string(what) + " is not a number: \"" + std::string(f[column]) + "\"";
    return false;
  };
  n->name = std::string(f[c.name]);
  if (n->name.empty() || n->name.size() > kNuclideNameWidth) {
    *err = "nuclide name \"" + n->name + "\"";
    return false;
  }
  TableNumber half_life;
  if (!number(c.half_life, &half_life, "the half-life")) return false;
  if (half_life.value <= 0) {
    *err = "the half-life is not above 0";
    return false;
  }
  n->half_life = half_life.text;
  n->half_life_unit = std::string(f[c.unit]);
  if (std::find(kUnits.begin(), kUnits.end(), n->half_life_unit) == kUnits.end()) {
    *err = "unknown half-life unit \"" + n->half_life_unit + "\"";
    return false;
  }
  n->decay_modes = std::string(f[c.modes]);
  if (!SplitModes(n->decay_modes, &n->modes)) {
    *err = "unknown decay modes \"" + n->decay_modes + "\"";
    return false;
  }
  for (std::size_t k = 0; k < 4; ++k) {
    DecayDaughter d{std::string(f[c.daughter[k]]), {}};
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

std::vector<DecayNuclide> LoadIcrp107() {
  std::vector<DecayNuclide> nuclides;
  std::string err;
  if (!ParseDecayIndex(Icrp107IndexCsv(), &nuclides, &err)) {
    throw std::logic_error("the ICRP 107 index built into the generator: " + err);
  }
  return nuclides;
}

std::string PadRight(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

}  // namespace

bool ParseDecayIndex(std::string_view csv, std::vector<DecayNuclide>* nuclides, std::string* err) {
  nuclides->clear();
  Columns columns{};
  std::size_t line_number = 0, width = 0;
  std::size_t start = 0;
  while (start < csv.size()) {
    std::size_t end = csv.find('\n', start);
    if (end == std::string_view::npos) end = csv.size();
    std::string_view line = csv.substr(start, end - start);
    start = end + 1;
    ++line_number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    const auto fail = [&](const std::string& what) {
      *err = "line " + std::to_string(line_number) + ": " + what;
      return false;
    };
    if (line_number == 1) {
      std::string why;
      if (!FindColumns(line, &columns, &why)) return fail(why);
      width = SplitFields(line).size();
      continue;
    }
    if (line.empty()) continue;
    const std::vector<std::string_view> fields = SplitFields(line);
    if (fields.size() != width) {
      return fail(std::to_string(fields.size()) + " fields, the header has " +
                  std::to_string(width));
    }
    DecayNuclide n;
    std::string why;
    if (!ReadRow(fields, columns, &n, &why)) return fail(n.name + ": " + why);
    const bool repeated = std::any_of(nuclides->begin(), nuclides->end(),
                                      [&](const DecayNuclide& o) { return o.name == n.name; });
    if (repeated) return fail(n.name + " is listed twice");
    nuclides->push_back(std::move(n));
  }
  if (nuclides->empty()) {
    *err = line_number == 0 ? "the index is empty" : "the index lists no nuclide";
    return false;
  }
  return true;
}

const std::vector<DecayNuclide>& Icrp107Nuclides() {
  static const std::vector<DecayNuclide> nuclides = LoadIcrp107();
  return nuclides;
}

const DecayNuclide* FindDecayNuclide(std::string_view name) {
  const auto& all = Icrp107Nuclides();
  const auto it =
      std::find_if(all.begin(), all.end(), [&](const DecayNuclide& n) { return n.name == name; });
  return it == all.end() ? nullptr : &*it;
}

bool IsRadioactive(std::string_view daughter) {
  return FindDecayNuclide(daughter) != nullptr;
}

bool HeadsChain(const DecayNuclide& nuclide) {
  return std::any_of(nuclide.daughters.begin(), nuclide.daughters.end(),
                     [](const DecayDaughter& d) { return IsRadioactive(d.name); });
}

double HalfLifeSeconds(const DecayNuclide& nuclide) {
  const double value = std::stod(nuclide.half_life);
  const std::string& unit = nuclide.half_life_unit;
  if (unit == "us") return value * 1e-6;
  if (unit == "ms") return value * 1e-3;
  if (unit == "s") return value;
  if (unit == "m") return value * 60.0;
  if (unit == "h") return value * 3600.0;
  if (unit == "d") return value * 86400.0;
  if (unit == "y") return value * 365.25 * 86400.0;
  throw std::logic_error("unknown half-life unit of " + nuclide.name);
}

std::vector<std::string> DecaySummaryLines(const DecayNuclide& nuclide) {
  const std::string indent(kNuclideNameWidth + 2, ' ');
  std::string head = PadNuclideName(nuclide.name);
  head += "  T1/2 = ";
  head += nuclide.half_life;
  head += ' ';
  head += nuclide.half_life_unit;
  head += nuclide.modes.size() == 1 ? "   Decay mode: " : "   Decay modes: ";
  for (std::size_t i = 0; i < nuclide.modes.size(); ++i) {
    if (i > 0) head += ", ";
    head += nuclide.modes[i];
  }
  head += "   (ICRP Publication 107)";
  std::vector<std::string> lines = {head};
  for (const DecayDaughter& d : nuclide.daughters) {
    std::string line = indent;
    if (d.IsFission()) {
      line += "Spontaneous fission, branching ";
      line += d.branching.text;
    } else {
      line += "Daughter ";
      line += PadRight(d.name, kNuclideNameWidth + 1);
      line += " branching ";
      line += PadRight(d.branching.text, 10);
      line += IsRadioactive(d.name) ? "  radioactive" : "  stable";
    }
    lines.push_back(std::move(line));
  }
  if (nuclide.daughters.empty()) lines.push_back(indent + "No daughter listed");
  std::string energy = indent;
  energy += "Mean energy per decay (MeV): alpha ";
  energy += nuclide.alpha_mev.text;
  energy += "   electrons ";
  energy += nuclide.electron_mev.text;
  energy += "   photons ";
  energy += nuclide.photon_mev.text;
  lines.push_back(std::move(energy));
  std::string kerma = indent;
  kerma += "Air kerma, Gy m2/(Bq s): rate constant ";
  kerma += nuclide.air_kerma_rate_constant.text;
  kerma += "   coefficient ";
  kerma += nuclide.air_kerma_coefficient.text;
  lines.push_back(std::move(kerma));
  for (const std::string& line : lines) {
    if (line.size() > kDecaySummaryWidth || line.find('|') != std::string::npos) {
      throw std::logic_error("a decay summary line of " + nuclide.name + " does not fit");
    }
  }
  return lines;
}

}  // namespace radikon::sample
