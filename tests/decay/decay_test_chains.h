#pragma once

// Reads the decay data of ICRP Publication 107 (tools/sample-data/icrp107/nuclides.csv) into a
// DecayModel for the tests: name, half-life with its unit, up to four daughters with their
// branching fractions. Kept small and separate from the programs' own reader on purpose.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "decay/decay_model.h"
#include "model/icrp107_index.h"

namespace radikon::decay_test {

inline std::vector<std::string> SplitCsvLine(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, ',')) fields.push_back(field);
  if (!line.empty() && line.back() == ',') fields.emplace_back();
  return fields;
}

inline std::string Icrp107Path() {
  return std::string(RADIKON_SOURCE_DIR) + "/tools/sample-data/icrp107/nuclides.csv";
}

// The model, or an empty one when the file cannot be read or a row is not understood (the
// tests then fail on the count of nuclides).
inline DecayModel ReadIcrp107(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  if (!std::getline(in, line)) return {};
  const std::vector<std::string> header = SplitCsvLine(line);
  auto column = [&](const std::string& name) {
    for (std::size_t i = 0; i < header.size(); ++i) {
      if (header[i] == name) return i;
    }
    return header.size();
  };
  const std::size_t name_at = column("nuclide");
  const std::size_t value_at = column("half_life");
  const std::size_t unit_at = column("half_life_unit");
  std::vector<DecayModelNuclide> nuclides;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const std::vector<std::string> fields = SplitCsvLine(line);
    if (fields.size() != header.size()) return {};
    const auto seconds = HalfLifeSeconds(std::stod(fields[value_at]), fields[unit_at]);
    if (!seconds) return {};
    DecayModelNuclide nuclide{fields[name_at], *seconds, {}};
    for (int d = 1; d <= 4; ++d) {
      const std::string& daughter = fields[column("daughter_" + std::to_string(d))];
      if (daughter.empty()) continue;
      nuclide.daughters.push_back(
          {daughter, std::stod(fields[column("branching_" + std::to_string(d))])});
    }
    nuclides.push_back(std::move(nuclide));
  }
  return MakeDecayModel(std::move(nuclides));
}

}  // namespace radikon::decay_test
