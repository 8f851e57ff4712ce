/*
 * Copies each index entry's name, half-life in seconds and daughters into the engine's own types,
 * keeping the order of the index, and lets MakeDecayModel add the lookup.
 */
#include "decay/decay_model_of_index.h"

#include <utility>
#include <vector>

namespace radikon {

DecayModel DecayModelOfIndex(std::span<const DecayNuclide> index) {
  std::vector<DecayModelNuclide> nuclides;
  nuclides.reserve(index.size());
  for (const DecayNuclide& n : index) {
    DecayModelNuclide m;
    m.name = n.name;
    m.half_life_s = n.half_life.seconds;
    for (const DecayDaughter& d : n.daughters) {
      m.daughters.push_back({d.name, d.branching.value});
    }
    nuclides.push_back(std::move(m));
  }
  return MakeDecayModel(std::move(nuclides));
}

}  // namespace radikon
