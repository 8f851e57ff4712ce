/*
 * Unpacks and parses the nuclide index and emission table built into the program, and formats a
 * nuclide's data as fixed-column text. Each table is loaded on first use and kept until the
 * program ends; name lookups, the radioactive test and the chain test go through the one cached
 * index. Built-in data that cannot be read, or a summary line that does not fit, ends in a
 * std::logic_error.
 */
#include "sample-data/decay_data.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

#include "data/nuclide_index.h"
#include "data/xz_stream.h"
#include "sample-data/icrp107_files.h"

namespace radikon::sample {

namespace {

std::vector<DecayNuclide> LoadBuiltInIndex() {
  Icrp107Error err;
  std::optional<std::vector<DecayNuclide>> nuclides = ParseDecayIndex(Icrp107IndexCsv(), &err);
  if (!nuclides) {
    throw std::logic_error("the ICRP 107 index built into the generator: " + Describe(err));
  }
  // The move takes the vector out of the optional; returning *nuclides alone would copy the whole
  // index.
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

// Never cuts: text already at or past `width` comes back unchanged, so an overlong field pushes
// the rest of its line to the right.
std::string PadRight(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

}  // namespace

const std::vector<DecayNuclide>& Icrp107Nuclides() {
  // Initialised once, even with several threads calling; if loading throws, the next call tries
  // again.
  static const std::vector<DecayNuclide> nuclides = LoadBuiltInIndex();
  return nuclides;
}

const EmissionTable& Icrp107Emissions() {
  static const EmissionTable table = LoadBuiltInEmissions();
  return table;
}

// Linear search by exact name. The pointer leads into the static vector, which is never modified,
// so callers may keep it.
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

std::vector<std::string> DecaySummaryLines(const DecayNuclide& nuclide) {
  const std::string indent(kDecaySummaryIndent, ' ');
  // Columns of the daughter table and of the energy and air-kerma block, after the indent.
  constexpr std::size_t kBranchingColumn = kDecaySummaryIndent + 11;
  // Columns count from 0: with an indent of 9, branching starts at 20, the daughter's kind at 32,
  // energies at 22, kerma names at 41 and kerma values at 57, which leaves 22 characters for a
  // kerma value within the width of 79.
  constexpr std::size_t kDaughterKindColumn = kBranchingColumn + 12;
  constexpr std::size_t kEnergyValueColumn = kDecaySummaryIndent + 13;
  constexpr std::size_t kKermaColumn = kDecaySummaryIndent + 32;
  constexpr std::size_t kKermaValueColumn = kKermaColumn + 16;

  std::string head = PadNuclideName(nuclide.name);
  head += "  T1/2 = ";
  head += nuclide.half_life.Stated();
  head += nuclide.modes.size() == 1 ? "   Decay mode: " : "   Decay modes: ";
  for (std::size_t i = 0; i < nuclide.modes.size(); ++i) {
    if (i > 0) head += ", ";
    head += nuclide.modes[i];
  }
  std::vector<std::string> lines = {head, indent + "Decay data of ICRP Publication 107"};

  if (nuclide.daughters.empty()) {
    lines.push_back(indent + "No daughter listed");
  } else {
    lines.push_back(PadRight(indent + "Daughter", kBranchingColumn) + "Branching");
    for (const DecayDaughter& d : nuclide.daughters) {
      std::string line = PadRight(indent + d.name, kBranchingColumn);
      line = PadRight(line + d.branching.text, kDaughterKindColumn);
      // Tested before the name lookup, which would otherwise label a fission branch as a
      // radioactive or stable daughter.
      if (d.IsFission()) {
        line += "spontaneous fission";
      } else {
        line += IsRadioactive(d.name) ? "radioactive" : "stable";
      }
      lines.push_back(std::move(line));
    }
  }

  // Mean energies on the left, the air-kerma values on the right, each under its unit.
  const std::pair<std::string_view, const TableNumber*> energies[] = {
      {"alpha", &nuclide.alpha_mev},
      {"electrons", &nuclide.electron_mev},
      {"photons", &nuclide.photon_mev}};
  const std::pair<std::string_view, const TableNumber*> kerma[] = {
      {"rate constant", &nuclide.air_kerma_rate_constant},
      {"coefficient", &nuclide.air_kerma_coefficient}};
  lines.push_back(PadRight(indent + "Mean energy per decay (MeV)", kKermaColumn) +
                  "Air kerma (Gy m2/(Bq s))");
  for (std::size_t i = 0; i < std::size(energies); ++i) {
    std::string line = PadRight(indent + std::string(energies[i].first), kEnergyValueColumn);
    line += energies[i].second->text;
    // There are three energies but two kerma values, so the photon row ends after its energy.
    if (i < std::size(kerma)) {
      line =
          PadRight(PadRight(line, kKermaColumn) + std::string(kerma[i].first), kKermaValueColumn) +
          kerma[i].second->text;
    }
    lines.push_back(std::move(line));
  }
  // Checked once the lines are complete, so a caller gets the whole summary or an exception.
  // Exactly 79 characters still fit; a '|' is refused at any length.
  for (const std::string& line : lines) {
    if (line.size() > kDecaySummaryWidth || line.find('|') != std::string::npos) {
      throw std::logic_error("a decay summary line of " + nuclide.name + " does not fit");
    }
  }
  return lines;
}

}  // namespace radikon::sample
