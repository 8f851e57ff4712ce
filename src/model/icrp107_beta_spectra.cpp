/*
 * Parses the beta spectra as a two-state reader steered by points_left. At 0 the next non-blank
 * line must be a heading, which opens a spectrum and sets the count; above 0 the line must be a
 * point of the last spectrum and lowers the count. The first line that does not fit its role ends
 * the parse with an error.
 */
#include "model/icrp107_beta_spectra.h"

#include <charconv>
#include <cstddef>
#include <system_error>

#include "data/nuclide_index.h"

namespace radikon {

std::optional<std::vector<BetaSpectrum>> ParseBetaSpectra(std::string_view text,
                                                          Icrp107Error* err) {
  using icrp107::Fail;
  using icrp107::ReadDouble;
  using icrp107::SplitWords;
  using Result = std::vector<BetaSpectrum>;
  Result spectra;
  std::size_t points_left = 0;
  icrp107::Lines lines(text);
  std::string_view line;
  while (lines.Next(&line)) {
    const std::size_t number = lines.number();
    const std::vector<std::string_view> words = SplitWords(line);
    if (points_left == 0) {
      // Blank lines are skipped between spectra; among points they fail, having no energy field.
      if (words.empty()) continue;
      std::size_t count = 0;
      // The empty view keeps words[1] from being read when it does not exist.
      const std::string_view n = words.size() == 2 ? words[1] : std::string_view();
      const auto [ptr, ec] = std::from_chars(n.data(), n.data() + n.size(), count);
      // The ptr test refuses trailing characters, as in "12x". A count of 0 is refused too, as
      // points_left could not tell it from a finished spectrum.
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
    // "10.000001.711E-03" splits into "10.00000" and "1.711E-03".
    const std::vector<std::string_view> energy = SplitWords(line.substr(0, 8));
    // substr(8) throws on a line shorter than 8 characters, hence the length test.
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

}  // namespace radikon
