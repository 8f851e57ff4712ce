#include "decay/decay_model.h"

#include <utility>

namespace radikon {

DecayModel MakeDecayModel(std::vector<DecayModelNuclide> nuclides) {
  DecayModel model;
  model.nuclides = std::move(nuclides);
  for (std::size_t i = 0; i < model.nuclides.size(); ++i) {
    model.by_name.emplace(model.nuclides[i].name, i);
  }
  return model;
}

const DecayModelNuclide* FindNuclide(const DecayModel& model, std::string_view name) {
  const auto found = model.by_name.find(std::string(name));
  if (found == model.by_name.end()) return nullptr;
  return &model.nuclides[found->second];
}

std::optional<double> HalfLifeSeconds(double value, std::string_view unit) {
  constexpr double kDay = 86400.0;
  if (unit == "us") return value * 1e-6;
  if (unit == "ms") return value * 1e-3;
  if (unit == "s") return value;
  if (unit == "m") return value * 60.0;
  if (unit == "h") return value * 3600.0;
  if (unit == "d") return value * kDay;
  if (unit == "y") return value * (365.25 * kDay);
  return std::nullopt;
}

}  // namespace radikon
