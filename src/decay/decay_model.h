#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace radikon {

// One way a nuclide decays: the nuclide it becomes and the fraction of decays that take this
// way. A daughter that is not in the model is stable; "SF" (spontaneous fission) ends the branch.
struct DecayBranch {
  std::string daughter;
  double branching = 0;
};

// What the decay engine needs of a nuclide: its name, half-life in seconds and daughters.
struct DecayModelNuclide {
  std::string name;
  double half_life_s = 0;
  std::vector<DecayBranch> daughters;
};

// The nuclides the engine knows, found by name.
struct DecayModel {
  std::vector<DecayModelNuclide> nuclides;
  std::unordered_map<std::string, std::size_t> by_name;
};

// The daughter name that stands for spontaneous fission: the branch ends there.
inline constexpr std::string_view kSpontaneousFission = "SF";

// A model of the nuclides, with its lookup. Later entries of a repeated name are ignored.
DecayModel MakeDecayModel(std::vector<DecayModelNuclide> nuclides);

// The nuclide of that name, or null when the model has none (a stable nuclide).
const DecayModelNuclide* FindNuclide(const DecayModel& model, std::string_view name);

}  // namespace radikon
