#include "model/icrp107.h"

#include <lzma.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <unordered_set>
#include <utility>

#include "data/nuclide_index.h"
#include "model/time_span.h"

namespace radikon {

namespace {

// The decay-mode codes of the index; "ECB+" is electron capture and positron emission.
constexpr std::array<std::string_view, 6> kModeCodes = {"A", "B-", "B+", "EC", "IT", "SF"};

constexpr std::array<std::string_view, 7> kUnits = {"us", "ms", "s", "m", "h", "d", "y"};

struct RadiationCode {
  std::string_view code;
  int type_code;
};

// ICRP 107's radiation codes and the number of each kind (the source's README).
constexpr std::array<RadiationCode, 14> kRadiations = {{{"G", 1},
                                                        {"PG", 1},
                                                        {"DG", 1},
                                                        {"X", 2},
                                                        {"AQ", 3},
                                                        {"B+", 4},
                                                        {"B-", 5},
                                                        {"DB", 5},
                                                        {"IE", 6},
                                                        {"AE", 7},
                                                        {"A", 8},
                                                        {"AR", 9},
                                                        {"FF", 10},
                                                        {"N", 11}}};

std::vector<std::string_view> SplitFields(std::string_view line, char separator = ',') {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = line.find(separator, start);
    fields.push_back(line.substr(start, at - start));
    if (at == std::string_view::npos) return fields;
    start = at + 1;
  }
}

// The blank-separated words of a line.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool ReadDouble(std::string_view text, double* value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, *value);
  return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(*value);
}

bool ReadNumber(std::string_view text, TableNumber* number) {
  number->text = std::string(text);
  return ReadDouble(text, &number->value) && number->value >= 0;
}

// Walks the lines of a text, LF or CR LF, numbering them from 1.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}

  bool Next(std::string_view* line) {
    if (start_ >= text_.size()) return false;
    std::size_t end = text_.find('\n', start_);
    if (end == std::string_view::npos) end = text_.size();
    *line = text_.substr(start_, end - start_);
    if (line->ends_with('\r')) line->remove_suffix(1);
    start_ = end + 1;
    ++number_;
    return true;
  }
  std::size_t number() const { return number_; }

 private:
  std::string_view text_;
  std::size_t start_ = 0;
  std::size_t number_ = 0;
};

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
  HalfLife& half_life = n->half_life;
  if (!number(c.half_life, &half_life.value, "the half-life")) return false;
  if (half_life.value.value <= 0) {
    *err = "the half-life is not above 0";
    return false;
  }
  half_life.unit = std::string(f[c.unit]);
  // The index's own units only: a spelling users may write for a time is not one ICRP 107 uses.
  const bool listed = std::find(kUnits.begin(), kUnits.end(), half_life.unit) != kUnits.end();
  const auto seconds =
      listed ? HalfLifeSeconds(half_life.value.value, half_life.unit) : std::nullopt;
  if (!seconds) {
    *err = "unknown half-life unit \"" + half_life.unit + "\"";
    return false;
  }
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

template <typename T>
std::optional<T> Fail(Icrp107Error* err, std::size_t line, std::string reason) {
  err->line = line;
  err->reason = std::move(reason);
  return std::nullopt;
}

// The folder's name in the data root as it is written below the root: "DATA/ICRP107".
std::pair<std::string_view, std::string_view> SplitFolder() {
  const std::size_t slash = kIcrp107Folder.find('/');
  return {kIcrp107Folder.substr(0, slash), kIcrp107Folder.substr(slash + 1)};
}

std::optional<std::string> ReadWholeFile(const DataRoot& root, std::string_view name) {
  const auto folder = FindIcrp107Folder(root);
  if (!folder) return std::nullopt;
  const auto file = FindEntryIgnoringCase(root.Files(), *folder, name);
  if (!file) return std::nullopt;
  const auto source = root.Files().Open(*file, nullptr);
  if (!source) return std::nullopt;
  return ReadAllBytes(*source);
}

bool IsFileOf(const DataRoot& root, std::string_view name) {
  const auto folder = FindIcrp107Folder(root);
  if (!folder) return false;
  const auto file = FindEntryIgnoringCase(root.Files(), *folder, name);
  return file && root.Files().KindOf(*file) == EntryKind::kFile;
}

}  // namespace

std::optional<double> HalfLifeSeconds(double value, std::string_view unit) {
  const auto seconds = SecondsPerUnit(unit);
  if (!seconds) return std::nullopt;
  return value * *seconds;
}

std::optional<std::filesystem::path> FindIcrp107Folder(const DataRoot& root) {
  const auto [data, icrp107] = SplitFolder();
  const auto folder = root.FindEntry(data, icrp107);
  if (!folder || root.Files().KindOf(*folder) != EntryKind::kFolder) return std::nullopt;
  return folder;
}

std::string Describe(const Icrp107Error& err) {
  std::string text = err.file;
  if (err.line > 0) {
    if (!text.empty()) text += ", ";
    text += "line " + std::to_string(err.line);
  }
  if (!text.empty()) text += ": ";
  return text + err.reason;
}

std::optional<std::vector<DecayNuclide>> ParseDecayIndex(std::string_view csv, Icrp107Error* err) {
  using Result = std::vector<DecayNuclide>;
  Result nuclides;
  std::unordered_set<std::string> seen;
  Columns columns{};
  std::size_t width = 0;
  Lines lines(csv);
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
    if (!seen.insert(n.name).second) return Fail<Result>(err, number, n.name + " is listed twice");
    nuclides.push_back(std::move(n));
  }
  if (nuclides.empty()) {
    return Fail<Result>(err, 0,
                        lines.number() == 0 ? "the index is empty" : "the index lists no nuclide");
  }
  return nuclides;
}

int EmissionTypeCode(std::string_view radiation) {
  for (const RadiationCode& r : kRadiations) {
    if (r.code == radiation) return r.type_code;
  }
  return 0;
}

std::optional<EmissionTable> ParseEmissions(std::string_view csv, Icrp107Error* err) {
  constexpr std::string_view kHeader = "nuclide,radiation,type_code,energy_MeV,yield_per_decay";
  EmissionTable table;
  std::unordered_set<std::string> finished;  // nuclides whose lines have ended
  Lines lines(csv);
  std::string_view line;
  while (lines.Next(&line)) {
    const std::size_t number = lines.number();
    if (number == 1) {
      if (line != kHeader) {
        return Fail<EmissionTable>(err, number,
                                   "the header is not \"" + std::string(kHeader) + "\"");
      }
      continue;
    }
    if (line.empty()) continue;
    const std::vector<std::string_view> f = SplitFields(line);
    if (f.size() != 5) {
      return Fail<EmissionTable>(err, number, std::to_string(f.size()) + " fields, not 5");
    }
    if (f[0].empty() || f[0].size() > kNuclideNameWidth) {
      return Fail<EmissionTable>(err, number, "nuclide name \"" + std::string(f[0]) + "\"");
    }
    EmissionLine e;
    e.radiation = std::string(f[1]);
    const int expected = EmissionTypeCode(f[1]);
    if (expected == 0) {
      return Fail<EmissionTable>(err, number, "unknown radiation \"" + e.radiation + "\"");
    }
    const auto [ptr, ec] = std::from_chars(f[2].data(), f[2].data() + f[2].size(), e.type_code);
    if (ec != std::errc() || ptr != f[2].data() + f[2].size() || e.type_code != expected) {
      return Fail<EmissionTable>(err, number,
                                 "type code \"" + std::string(f[2]) + "\" is not " +
                                     std::to_string(expected) + " of " + e.radiation);
    }
    if (!ReadNumber(f[3], &e.energy_mev)) {
      return Fail<EmissionTable>(
          err, number, "the energy is not a number of at least 0: \"" + std::string(f[3]) + "\"");
    }
    if (!ReadNumber(f[4], &e.yield)) {
      return Fail<EmissionTable>(
          err, number, "the yield is not a number of at least 0: \"" + std::string(f[4]) + "\"");
    }
    if (table.empty() || table.back().nuclide != f[0]) {
      if (!table.empty()) finished.insert(table.back().nuclide);
      if (finished.contains(std::string(f[0]))) {
        return Fail<EmissionTable>(err, number,
                                   std::string(f[0]) + " comes again after other nuclides' lines");
      }
      table.push_back({std::string(f[0]), {}});
    }
    table.back().lines.push_back(std::move(e));
  }
  if (lines.number() == 0) return Fail<EmissionTable>(err, 0, "the file is empty");
  return table;
}

std::optional<std::string> DecompressXz(std::string_view packed, std::string* reason) {
  lzma_stream stream = LZMA_STREAM_INIT;
  if (lzma_stream_decoder(&stream, UINT64_MAX, 0) != LZMA_OK) {
    *reason = "the xz decoder could not start";
    return std::nullopt;
  }
  std::string out;
  std::array<std::uint8_t, 1 << 16> buffer;
  stream.next_in = reinterpret_cast<const std::uint8_t*>(packed.data());
  stream.avail_in = packed.size();
  lzma_ret ret = LZMA_OK;
  while (ret == LZMA_OK) {
    stream.next_out = buffer.data();
    stream.avail_out = buffer.size();
    // All input is given at once: LZMA_FINISH lets the decoder tell a truncated stream.
    ret = lzma_code(&stream, LZMA_FINISH);
    out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
  }
  lzma_end(&stream);
  if (ret == LZMA_STREAM_END) return out;
  switch (ret) {
    case LZMA_FORMAT_ERROR:
      *reason = "not an xz stream";
      break;
    case LZMA_DATA_ERROR:
      *reason = "the xz stream is damaged";
      break;
    case LZMA_BUF_ERROR:
      *reason = "the xz stream is cut short";
      break;
    case LZMA_MEM_ERROR:
      *reason = "out of memory unpacking the xz stream";
      break;
    default:
      *reason = "the xz stream could not be unpacked (liblzma code " + std::to_string(ret) + ")";
  }
  return std::nullopt;
}

const NuclideEmissions* FindEmissions(const EmissionTable& table, std::string_view nuclide) {
  const auto it = std::find_if(table.begin(), table.end(),
                               [&](const NuclideEmissions& n) { return n.nuclide == nuclide; });
  return it == table.end() ? nullptr : &*it;
}

std::optional<std::vector<BetaSpectrum>> ParseBetaSpectra(std::string_view text,
                                                          Icrp107Error* err) {
  using Result = std::vector<BetaSpectrum>;
  Result spectra;
  std::size_t points_left = 0;
  Lines lines(text);
  std::string_view line;
  while (lines.Next(&line)) {
    const std::size_t number = lines.number();
    const std::vector<std::string_view> words = SplitWords(line);
    if (points_left == 0) {
      if (words.empty()) continue;
      std::size_t count = 0;
      const std::string_view n = words.size() == 2 ? words[1] : std::string_view();
      const auto [ptr, ec] = std::from_chars(n.data(), n.data() + n.size(), count);
      if (words.size() != 2 || ec != std::errc() || ptr != n.data() + n.size() || count == 0 ||
          words[0].size() > kNuclideNameWidth) {
        return Fail<Result>(err, number, "not a spectrum heading \"nuclide  number-of-points\"");
      }
      spectra.push_back({std::string(words[0]), {}});
      spectra.back().points.reserve(count);
      points_left = count;
      continue;
    }
    // A point is two fixed fields: the energy in columns 1-8, the density after it. From 10 MeV
    // up the energy fills its 8 columns and touches the density ("10.000001.711E-03").
    SpectrumPoint p;
    const std::vector<std::string_view> energy = SplitWords(line.substr(0, 8));
    const std::vector<std::string_view> density =
        SplitWords(line.size() > 8 ? line.substr(8) : std::string_view());
    if (energy.size() != 1 || density.size() != 1 || !ReadDouble(energy[0], &p.energy_mev) ||
        !ReadDouble(density[0], &p.per_mev) || p.energy_mev < 0 || p.per_mev < 0) {
      return Fail<Result>(
          err, number, "not a point \"energy  probability-per-MeV\" of " + spectra.back().nuclide);
    }
    spectra.back().points.push_back(p);
    --points_left;
  }
  if (points_left > 0) {
    return Fail<Result>(err, lines.number(),
                        "the spectrum of " + spectra.back().nuclide + " lacks " +
                            std::to_string(points_left) + " points");
  }
  if (spectra.empty()) return Fail<Result>(err, 0, "the file holds no spectrum");
  return spectra;
}

std::optional<Icrp107Data> LoadIcrp107(const std::filesystem::path& root, Icrp107Error* err) {
  return LoadIcrp107(DataRoot(root), err);
}

std::optional<Icrp107Data> LoadIcrp107(const DataRoot& root, Icrp107Error* err) {
  Icrp107Data data;
  std::string bytes;
  // Reads one file; on failure *err names it as the user sees it.
  const auto read = [&](std::string_view name) {
    err->file = std::string(kIcrp107Folder) + "/" + std::string(name);
    err->line = 0;
    std::optional<std::string> read = ReadWholeFile(root, name);
    if (!read) {
      err->reason = "missing or unreadable";
      return false;
    }
    bytes = std::move(*read);
    return true;
  };
  if (!read(kIcrp107IndexFile)) return std::nullopt;
  auto nuclides = ParseDecayIndex(bytes, err);
  if (!nuclides) return std::nullopt;
  data.nuclides = std::move(*nuclides);

  if (!read(kIcrp107EmissionsFile)) return std::nullopt;
  std::optional<std::string> csv = DecompressXz(bytes, &err->reason);
  if (!csv) return std::nullopt;
  auto emissions = ParseEmissions(*csv, err);
  if (!emissions) return std::nullopt;
  data.emissions = std::move(*emissions);

  if (!read(kIcrp107SpectraFile)) return std::nullopt;
  auto spectra = ParseBetaSpectra(bytes, err);
  if (!spectra) return std::nullopt;
  data.beta_spectra = std::move(*spectra);

  if (!read(kIcrp107LicenseFile)) return std::nullopt;
  data.license = std::move(bytes);
  *err = {};
  return data;
}

std::optional<std::vector<DecayNuclide>> LoadIcrp107Index(const std::filesystem::path& root,
                                                          Icrp107Error* err) {
  return LoadIcrp107Index(DataRoot(root), err);
}

std::optional<std::vector<DecayNuclide>> LoadIcrp107Index(const DataRoot& root, Icrp107Error* err) {
  err->line = 0;
  err->file = std::string(kIcrp107Folder) + "/" + std::string(kIcrp107IndexFile);
  std::optional<std::string> bytes = ReadWholeFile(root, kIcrp107IndexFile);
  if (!bytes) {
    err->reason = "missing or unreadable";
    return std::nullopt;
  }
  auto nuclides = ParseDecayIndex(*bytes, err);
  if (!nuclides) return std::nullopt;
  for (const std::string_view name :
       {kIcrp107EmissionsFile, kIcrp107SpectraFile, kIcrp107LicenseFile}) {
    if (!IsFileOf(root, name)) {
      *err = {std::string(kIcrp107Folder) + "/" + std::string(name), 0, "missing"};
      return std::nullopt;
    }
  }
  *err = {};
  return nuclides;
}

std::vector<std::string> Icrp107FileNames() {
  std::vector<std::string> names;
  for (const std::string_view name :
       {kIcrp107IndexFile, kIcrp107EmissionsFile, kIcrp107SpectraFile, kIcrp107LicenseFile}) {
    names.push_back(std::string(kIcrp107Folder) + "/" + std::string(name));
  }
  return names;
}

}  // namespace radikon
