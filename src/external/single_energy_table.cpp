#include "external/single_energy_table.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

namespace radikon::external {
namespace {

using nlohmann::json;

bool Fail(std::string* err, const std::string& reason) {
  if (err != nullptr) *err = reason;
  return false;
}

// A JSON array of exactly `count` finite numbers of at least `minimum` (exclusive when `strict`).
template <std::size_t N>
bool ReadNumbers(const json& value, const std::string& what, double minimum, bool strict,
                 std::array<double, N>* out, std::string* err) {
  if (!value.is_array()) return Fail(err, what + " is not an array");
  if (value.size() != N) {
    return Fail(
        err, what + " has " + std::to_string(value.size()) + " values, not " + std::to_string(N));
  }
  for (std::size_t i = 0; i < N; ++i) {
    if (!value[i].is_number())
      return Fail(err, what + " value " + std::to_string(i + 1) + " is not a number");
    const double x = value[i].get<double>();
    if (!std::isfinite(x) || x < minimum || (strict && x == minimum)) {
      return Fail(err, what + " value " + std::to_string(i + 1) + " is out of range");
    }
    (*out)[i] = x;
  }
  return true;
}

}  // namespace

std::optional<std::size_t> TissueIndex(std::string_view name) {
  for (std::size_t i = 0; i < kTissueNames.size(); ++i) {
    if (kTissueNames[i] == name) return i;
  }
  return std::nullopt;
}

std::string_view GeometryKey(Geometry geometry) {
  switch (geometry) {
    case Geometry::kAir:
      return "air";
    case Geometry::kWater:
      return "water";
    case Geometry::kSurface:
      return "surface";
    case Geometry::kSoil1:
      return "soil1";
    case Geometry::kSoil5:
      return "soil5";
    case Geometry::kSoil15:
      return "soil15";
    case Geometry::kSoilInfinite:
      return "soilInf";
  }
  return "";
}

std::optional<SingleEnergyTable> ParseSingleEnergyTable(std::string_view text, std::string* err) {
  const json doc = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return Fail(err, "not valid JSON"), std::nullopt;
  if (!doc.is_object()) return Fail(err, "not a JSON object"), std::nullopt;
  SingleEnergyTable table;
  if (!doc.contains("energies")) return Fail(err, "no field \"energies\""), std::nullopt;
  if (!ReadNumbers(doc["energies"], "energies", 0.0, true, &table.energies_mev, err)) {
    return std::nullopt;
  }
  for (std::size_t i = 1; i < kEnergyCount; ++i) {
    if (table.energies_mev[i] <= table.energies_mev[i - 1]) {
      return Fail(err, "energies are not increasing"), std::nullopt;
    }
  }
  const auto tissues = doc.find("tissues");
  if (tissues == doc.end() || !tissues->is_array()) {
    return Fail(err, "no array \"tissues\""), std::nullopt;
  }
  if (tissues->size() != kTissueCount) {
    return Fail(err, "tissues has " + std::to_string(tissues->size()) + " names, not 25"),
           std::nullopt;
  }
  for (std::size_t i = 0; i < kTissueCount; ++i) {
    if (!(*tissues)[i].is_string() || (*tissues)[i].get<std::string>() != kTissueNames[i]) {
      return Fail(err,
                  "tissue " + std::to_string(i + 1) + " is not " + std::string(kTissueNames[i])),
             std::nullopt;
    }
  }
  const auto photon = doc.find("photon");
  if (photon == doc.end() || !photon->is_object()) {
    return Fail(err, "no object \"photon\""), std::nullopt;
  }
  for (std::size_t g = 0; g < kGeometries.size(); ++g) {
    const std::string key(GeometryKey(kGeometries[g]));
    const auto geometry = photon->find(key);
    if (geometry == photon->end() || !geometry->is_object() || !geometry->contains("adult")) {
      return Fail(err, "no photon." + key + ".adult"), std::nullopt;
    }
    const json& rows = (*geometry)["adult"];
    if (!rows.is_array() || rows.size() != kTissueCount) {
      return Fail(err, "photon." + key + ".adult is not 25 rows"), std::nullopt;
    }
    for (std::size_t t = 0; t < kTissueCount; ++t) {
      const std::string what = "photon." + key + ".adult row " + std::to_string(t + 1) + " (" +
                               std::string(kTissueNames[t]) + ")";
      if (!ReadNumbers(rows[t], what, 0.0, false, &table.photon[g][t], err)) return std::nullopt;
    }
  }
  return table;
}

std::optional<SingleEnergyTable> LoadSingleEnergyTable(const std::filesystem::path& file,
                                                       std::string* err) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Fail(err, file.string() + ": cannot be read"), std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return Fail(err, file.string() + ": cannot be read"), std::nullopt;
  std::string reason;
  auto table = ParseSingleEnergyTable(text.str(), &reason);
  if (!table) Fail(err, file.string() + ": " + reason);
  return table;
}

}  // namespace radikon::external
