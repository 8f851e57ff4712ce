/*
 * Stores the nuclides in their given order beside a map from name to position, which FindNuclide
 * uses.
 */
#include "decay/decay_model.h"

#include <utility>

namespace radikon {

DecayModel MakeDecayModel(std::vector<DecayModelNuclide> nuclides) {
  DecayModel model;
  model.nuclides = std::move(nuclides);
  for (std::size_t i = 0; i < model.nuclides.size(); ++i) {
    // Positions, unlike pointers, stay right when the model is copied or moved.
    model.by_name.emplace(model.nuclides[i].name, i);
  }
  return model;
}

const DecayModelNuclide* FindNuclide(const DecayModel& model, std::string_view name) {
  const auto found = model.by_name.find(std::string(name));
  if (found == model.by_name.end()) return nullptr;
  return &model.nuclides[found->second];
}

}  // namespace radikon
