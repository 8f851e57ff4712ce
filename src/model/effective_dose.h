#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/region_doses.h"

namespace radikon {

struct EffectiveDoses {
  std::vector<std::array<double, kAgeGroupCount>> remainder;  // [set][age]
  std::vector<std::array<double, kAgeGroupCount>> effective;  // [set][age], Sv/Bq
};

// The remainder and effective dose of each set and age from the organ doses, with the ICRP 60
// tissue weights (the thymus standing in for the oesophagus) and its rule for splitting the
// remainder weight when a remainder tissue gets the highest dose. Organ columns are matched to
// the tissues by their labels (TissueOfLabel); other columns take no part.
EffectiveDoses EffectiveDose(const std::vector<std::string>& labels,
                             const std::vector<std::array<std::vector<double>, kAgeGroupCount>>& h);

// The same for one set of organ doses of one age group (a from 0).
struct RemainderAndEffective {
  double remainder = 0;
  double effective = 0;
};
RemainderAndEffective EffectiveDoseOfAge(const std::vector<std::string>& labels,
                                         const std::vector<double>& doses, int age);

}  // namespace radikon
