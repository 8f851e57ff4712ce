/*
 * Turns the JSON text of the photon, electron skin and bremsstrahlung tables into one
 * SingleEnergyTable, or refuses it with a reason. Parsing goes from general to particular: the
 * document, the energy axis, the tissue names, the photon rows, then skin and bremsstrahlung, and
 * it stops at the first fault. Small readers check one array each and report through Fail, so the
 * caller gets either a full table or nullopt. Array positions carry the meaning afterwards, so the
 * order of the keys here must match the order of the enums in the header.
 */
#include "external/single_energy_table.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

namespace radikon::external {
namespace {

using nlohmann::json;

// The result is false in every case, so a reader can report and leave in one return. Functions
// that return an optional use it with the comma operator, as in `Fail(...), std::nullopt`. A null
// `err` drops the reason but not the refusal.
bool Fail(std::string* err, const std::string& reason) {
  if (err != nullptr) *err = reason;
  return false;
}

// A JSON array of exactly `count` finite numbers of at least `minimum` (exclusive when `strict`).
template <std::size_t N>
bool ReadNumbers(const json& value, const std::string& what, double minimum, bool strict,
                 std::array<double, N>* out, std::string* err) {
  if (!value.is_array()) return Fail(err, what + " is not an array");
  // N is deduced from the array passed in `out`, so the expected length follows the table's type:
  // 12 for a row of energies.
  if (value.size() != N) {
    return Fail(
        err, what + " has " + std::to_string(value.size()) + " values, not " + std::to_string(N));
  }
  for (std::size_t i = 0; i < N; ++i) {
    if (!value[i].is_number())
      return Fail(err, what + " value " + std::to_string(i + 1) + " is not a number");
    const double x = value[i].get<double>();
    // With a minimum of 0, a zero is refused when `strict` (photon energies) and accepted
    // otherwise (coefficients). On a refusal the values before it are already in `out`, so the
    // caller must drop the array.
    if (!std::isfinite(x) || x < minimum || (strict && x == minimum)) {
      return Fail(err, what + " value " + std::to_string(i + 1) + " is out of range");
    }
    (*out)[i] = x;
  }
  return true;
}

// A JSON array of at least two finite numbers of at least `minimum`; with `increasing`, each
// larger than the one before (and the first larger than `minimum`, unless `from_minimum`).
bool ReadAxis(const json& value, const std::string& what, bool increasing, bool from_minimum,
              std::vector<double>* out, std::string* err) {
  if (!value.is_array()) return Fail(err, what + " is not an array");
  if (value.size() < 2) return Fail(err, what + " has fewer than 2 values");
  out->clear();
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number())
      return Fail(err, what + " value " + std::to_string(i + 1) + " is not a number");
    const double x = value[i].get<double>();
    // The limit is zero. Only the first value of an increasing axis needs the test for exactly 0:
    // later ones must exceed their predecessor, so they are positive anyway. Without `increasing`,
    // zeros are accepted anywhere.
    const bool below = increasing && i == 0 && !from_minimum ? x <= 0 : x < 0;
    if (!std::isfinite(x) || below) {
      return Fail(err, what + " value " + std::to_string(i + 1) + " is out of range");
    }
    // Here back() is still the previous value, as x is pushed afterwards. Equal neighbours are
    // refused too: 1, 2, 2 fails at the third value.
    if (increasing && i > 0 && x <= out->back()) return Fail(err, what + " is not increasing");
    out->push_back(x);
  }
  return true;
}

// Reads a column that belongs to an axis already read. It borrows ReadAxis with `increasing` off,
// so the values may rise, fall or be zero, and then holds their number against `count`, the length
// of that axis.
bool ReadValues(const json& value, const std::string& what, std::size_t count,
                std::vector<double>* out, std::string* err) {
  if (!ReadAxis(value, what, false, true, out, err)) return false;
  if (out->size() != count) {
    return Fail(err, what + " has " + std::to_string(out->size()) + " values, not " +
                         std::to_string(count));
  }
  return true;
}

// Returns null both for a key that is absent and for a parent that is not an object. The pointer
// leads into `object`, so it is good only as long as the parsed document lives unchanged.
const json* Member(const json& object, const std::string& key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// The position of a key is the index into `table->skin`, which SkinOf reads by the value of
// SkinSource. The order must therefore stay that of the enum: soil is 2 and surface 3.
constexpr std::array<std::string_view, 4> kSkinKeys = {"air", "water", "soil", "surface"};
// Same rule as above, for Medium and `table->brems`.
constexpr std::array<std::string_view, 3> kMediumKeys = {"air", "water", "soil"};

bool ReadSkin(const json& doc, SingleEnergyTable* table, std::string* err) {
  const json* skin = Member(doc, "skin");
  if (skin == nullptr || !skin->is_object()) return Fail(err, "no object \"skin\"");
  for (std::size_t i = 0; i < kSkinKeys.size(); ++i) {
    const std::string key = "skin." + std::string(kSkinKeys[i]);
    const json* source = Member(*skin, std::string(kSkinKeys[i]));
    // A source that was not found skips both look-ups, so an absent source and an absent field end
    // in the same message below.
    const json* e = source ? Member(*source, "E") : nullptr;
    const json* h = source ? Member(*source, "h") : nullptr;
    if (e == nullptr || h == nullptr) return Fail(err, "no " + key + " with E and h");
    ElectronSkinTable& t = table->skin[i];
    // The energies come first because their count is what the doses in `h` are checked against.
    if (!ReadAxis(*e, key + ".E", true, false, &t.energies_mev, err)) return false;
    if (!ReadValues(*h, key + ".h", t.energies_mev.size(), &t.values, err)) return false;
  }
  return true;
}

// Reads the two axes T and kt before the matrix S, since they fix its shape: a row per electron
// energy and a column per fraction. With 3 energies and 4 fractions, S must be 3 rows of 4.
bool ReadBrems(const json& doc, SingleEnergyTable* table, std::string* err) {
  const json* brems = Member(doc, "brems");
  if (brems == nullptr || !brems->is_object()) return Fail(err, "no object \"brems\"");
  for (std::size_t i = 0; i < kMediumKeys.size(); ++i) {
    const std::string key = "brems." + std::string(kMediumKeys[i]);
    const json* medium = Member(*brems, std::string(kMediumKeys[i]));
    const json* t = medium ? Member(*medium, "T") : nullptr;
    const json* kt = medium ? Member(*medium, "kt") : nullptr;
    const json* s = medium ? Member(*medium, "S") : nullptr;
    if (t == nullptr || kt == nullptr || s == nullptr) {
      return Fail(err, "no " + key + " with T, kt and S");
    }
    BremsstrahlungTable& b = table->brems[i];
    if (!ReadAxis(*t, key + ".T", true, false, &b.electron_kev, err)) return false;
    if (!ReadAxis(*kt, key + ".kt", true, true, &b.fractions, err)) return false;
    // ReadAxis lets this axis begin at 0 but does not demand it, and it sets no upper limit. So 0,
    // 0.5, 0.9 passes, while an axis that starts at 0.1 or ends at 1 is refused. It has at least
    // two values by now, so front() and back() exist.
    if (b.fractions.front() != 0 || b.fractions.back() >= 1) {
      return Fail(err, key + ".kt does not run from 0 to below 1");
    }
    if (!s->is_array() || s->size() != b.electron_kev.size()) {
      return Fail(err, key + ".S is not a row per energy of T");
    }
    // The rows must exist before the loop fills them in place through `&b.s[r]`.
    b.s.resize(s->size());
    for (std::size_t r = 0; r < s->size(); ++r) {
      const std::string what = key + ".S row " + std::to_string(r + 1);
      if (!ReadValues((*s)[r], what, b.fractions.size(), &b.s[r], err)) return false;
    }
  }
  return true;
}

}  // namespace

// The ground surface and the soil depths share the default branch. A geometry added to the enum
// would also land in soil unless it gets a case here.
Medium MediumOf(Geometry geometry) {
  switch (geometry) {
    case Geometry::kAir:
      return Medium::kAir;
    case Geometry::kWater:
      return Medium::kWater;
    default:
      return Medium::kSoil;
  }
}

// Unlike MediumOf, this keeps the surface apart from soil, because the skin table has an entry of
// its own for it.
SkinSource SkinSourceOf(Geometry geometry) {
  switch (geometry) {
    case Geometry::kAir:
      return SkinSource::kAir;
    case Geometry::kWater:
      return SkinSource::kWater;
    case Geometry::kSurface:
      return SkinSource::kSurface;
    default:
      return SkinSource::kSoil;
  }
}

// The match is exact, including case and underscores: "Adrenals" gives 1, "adrenals" gives
// nullopt.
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
  // Reached only by a value outside the enumerators, since each of them returns above.
  return "";
}

std::optional<SingleEnergyTable> ParseSingleEnergyTable(std::string_view text, std::string* err) {
  // With exceptions off, a syntax error comes back as a discarded value, which must be tested
  // before anything else is asked of `doc`.
  const json doc = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return Fail(err, "not valid JSON"), std::nullopt;
  if (!doc.is_object()) return Fail(err, "not a JSON object"), std::nullopt;
  SingleEnergyTable table;
  // `doc` is const, and operator[] on a const JSON object must not be given an absent key, so the
  // field is looked for first.
  if (!doc.contains("energies")) return Fail(err, "no field \"energies\""), std::nullopt;
  if (!ReadNumbers(doc["energies"], "energies", 0.0, true, &table.energies_mev, err)) {
    return std::nullopt;
  }
  // ReadNumbers looks at each energy alone; the order between neighbours is checked here, from the
  // second value on. Interpolation over this axis needs it.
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
  // The position must agree as well as the name, because the photon rows carry no names and are
  // matched to tissues by index.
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
  // Rows are stored at the position in kGeometries, while SingleEnergyTable::Of looks them up by
  // the enum's value. The two agree only as long as kGeometries lists the enumerators in their
  // declared order.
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
  // Skin is read first, and bremsstrahlung only if that succeeds, so `err` keeps the reason of the
  // first failure.
  if (!ReadSkin(doc, &table, err) || !ReadBrems(doc, &table, err)) return std::nullopt;
  return table;
}

std::optional<SingleEnergyTable> LoadSingleEnergyTable(const std::filesystem::path& file,
                                                       std::string* err) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Fail(err, file.string() + ": cannot be read"), std::nullopt;
  std::ostringstream text;
  // An empty file leaves `text` empty, and the parser then refuses it as not valid JSON.
  text << in.rdbuf();
  if (in.bad()) return Fail(err, file.string() + ": cannot be read"), std::nullopt;
  std::string reason;
  // The reason goes to a local string first so that the file's name can be put in front of it.
  // Parsing from text alone knows no file name.
  auto table = ParseSingleEnergyTable(text.str(), &reason);
  if (!table) Fail(err, file.string() + ": " + reason);
  return table;
}

}  // namespace radikon::external
