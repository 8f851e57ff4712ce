#include "sample-data/decay_data.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "data/nuclide_index.h"
#include "decay/decay_model.h"
#include "sample-data/icrp107_files.h"

namespace radikon::sample {

namespace {

std::vector<DecayNuclide> LoadBuiltInIndex() {
  Icrp107Error err;
  std::optional<std::vector<DecayNuclide>> nuclides = ParseDecayIndex(Icrp107IndexCsv(), &err);
  if (!nuclides) {
    throw std::logic_error("the ICRP 107 index built into the generator: " + Describe(err));
  }
  return std::move(*nuclides);
}

EmissionTable LoadBuiltInEmissions() {
  Icrp107Error err;
  std::string reason;
  const std::optional<std::string> csv = DecompressXz(Icrp107EmissionsXz(), &reason);
  if (!csv) throw std::logic_error("the ICRP 107 emissions built into the generator: " + reason);
  std::optional<EmissionTable> table = ParseEmissions(*csv, &err);
  if (!table) {
    throw std::logic_error("the ICRP 107 emissions built into the generator: " + Describe(err));
  }
  return std::move(*table);
}

std::string PadRight(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

}  // namespace

const std::vector<DecayNuclide>& Icrp107Nuclides() {
  static const std::vector<DecayNuclide> nuclides = LoadBuiltInIndex();
  return nuclides;
}

const EmissionTable& Icrp107Emissions() {
  static const EmissionTable table = LoadBuiltInEmissions();
  return table;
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
  const auto seconds = radikon::HalfLifeSeconds(value, nuclide.half_life_unit);
  if (!seconds) throw std::logic_error("unknown half-life unit of " + nuclide.name);
  return *seconds;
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
