#include "decay/decay_model_of_index.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace radikon {

namespace {

std::optional<double> NumberOf(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

DecayModel DecayModelOfIndex(std::span<const DecayNuclide> index) {
  std::vector<DecayModelNuclide> nuclides;
  nuclides.reserve(index.size());
  for (const DecayNuclide& n : index) {
    DecayModelNuclide m;
    m.name = n.name;
    m.half_life_s = std::numeric_limits<double>::quiet_NaN();
    if (const auto value = NumberOf(n.half_life)) {
      if (const auto seconds = HalfLifeSeconds(*value, n.half_life_unit)) m.half_life_s = *seconds;
    }
    for (const DecayDaughter& d : n.daughters) {
      m.daughters.push_back({d.name, d.branching.value});
    }
    nuclides.push_back(std::move(m));
  }
  return MakeDecayModel(std::move(nuclides));
}

}  // namespace radikon
