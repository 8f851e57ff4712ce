/*
 * Turns organ doses into a remainder dose and an effective dose. Labels are first resolved to
 * tissues; one pass finds the highest named dose and the highest remainder tissue, and a second
 * sums the weighted doses and gathers the remainder doses with their masses. Comparing the two
 * highs then picks the remainder rule. Both passes must visit the columns in the same order,
 * because a position counted in the first indexes the list built in the second.
 */
#include "model/effective_dose.h"

#include <optional>
#include <string_view>

#include "data/number_text.h"
#include "data/template_format.h"
#include "model/vocabulary.h"

namespace radikon {

namespace {

// The weights are single-precision values, as they have always been held; the colon fractions
// and the remainder weight are double.
constexpr double kW12 = static_cast<double>(0.12f);
// Widened from float this is about 0.0500000007, not the double 0.05 of kRemainderWeight, so
// merging the two constants would shift the low digits of results.
constexpr double kW05 = static_cast<double>(0.05f);
constexpr double kW01 = static_cast<double>(0.01f);
constexpr double kW20 = static_cast<double>(0.20f);
constexpr double kHalf = static_cast<double>(0.5f);
constexpr double kUliFraction = 0.568;
constexpr double kLliFraction = 0.432;
constexpr double kRemainderWeight = 0.05;

// Remainder tissues and their masses by age group (only ratios matter).
struct RemainderTissue {
  Tissue tissue;
  std::array<double, kAgeGroupCount> mass;
};
// The thymus must stay first: the second pass takes its mass from entry 0 without a search.
constexpr std::array<RemainderTissue, 10> kRemainderTissues = {{
    {Tissue::kThymus, {1.13E-02, 2.29E-02, 2.96E-02, 3.14E-02, 2.84E-02, 2.00E-02}},
    {Tissue::kAdrenals, {5.83E-03, 3.52E-03, 5.27E-03, 7.22E-03, 1.05E-02, 1.40E-02}},
    {Tissue::kSmallIntestineWall, {3.26E-02, 8.49E-02, 1.69E-01, 2.86E-01, 5.16E-01, 6.40E-01}},
    {Tissue::kKidneys, {2.29E-02, 6.29E-02, 1.16E-01, 1.73E-01, 2.48E-01, 3.10E-01}},
    {Tissue::kPancreas, {2.80E-03, 1.03E-02, 2.36E-02, 3.00E-02, 6.49E-02, 1.00E-01}},
    {Tissue::kSpleen, {9.11E-03, 2.55E-02, 4.83E-02, 7.74E-02, 1.23E-01, 1.80E-01}},
    {Tissue::kUterus, {3.85E-03, 1.45E-03, 2.70E-03, 4.16E-03, 8.00E-02, 8.00E-02}},
    {Tissue::kBrain, {3.52E-01, 8.84E-01, 1.26E+00, 1.36E+00, 1.41E+00, 1.40E+00}},
    {Tissue::kMuscle, {7.60E-01, 2.50E+00, 5.00E+00, 1.10E+01, 2.20E+01, 2.80E+01}},
    {Tissue::kExtrathoracic, {7.42E-04, 2.15E-03, 4.30E-03, 7.08E-03, 1.21E-02, 1.55E-02}},
}};

// Tissues whose dose counts for the highest named dose.
constexpr std::array<Tissue, 12> kNamedTissues = {
    Tissue::kStomachWall, Tissue::kLung,    Tissue::kRedMarrow,   Tissue::kBladderWall,
    Tissue::kLiver,       Tissue::kThyroid, Tissue::kBreasts,     Tissue::kThymus,
    Tissue::kOvaries,     Tissue::kTestes,  Tissue::kBoneSurface, Tissue::kSkin};

// Gives -1 for a label that matched no tissue as well as for a tissue outside the table.
int RemainderIndex(std::optional<Tissue> tissue) {
  for (std::size_t i = 0; tissue && i < kRemainderTissues.size(); ++i) {
    if (kRemainderTissues[i].tissue == *tissue) return static_cast<int>(i);
  }
  return -1;
}

// An empty optional equals no tissue, so an unmatched column is never named.
bool IsNamed(std::optional<Tissue> tissue) {
  for (const Tissue named : kNamedTissues) {
    if (tissue == named) return true;
  }
  return false;
}

// A dose as the tables would show it with two significant digits, read back as a number.
double Rounded(double dose) {
  return NumberFromText(FormatNumber("##.#^^^^", dose));
}

}  // namespace

RemainderAndEffective EffectiveDoseOfAge(const std::vector<std::string>& labels,
                                         const std::vector<double>& doses, int age) {
  // The age indexes the mass arrays directly, so it must lie in 0 to kAgeGroupCount - 1.
  const auto a = static_cast<std::size_t>(age);
  std::vector<std::optional<Tissue>> tissues;
  tissues.reserve(labels.size());
  for (const auto& label : labels) tissues.push_back(TissueOfLabel(label));
  // Surplus labels or doses without a partner are ignored.
  const std::size_t columns = std::min(tissues.size(), doses.size());

  // First pass: the highest named dose (the colon counting as one) and the highest remainder
  // tissue, the earlier column winning a tie.
  double colon = 0;
  double named_max = 0;
  double remainder_max = 0;
  int met = 0;
  int highest = 0;  // position among the remainder tissues met, from 1; 0 when none is above 0
  for (std::size_t k = 0; k < columns; ++k) {
    const std::optional<Tissue> tissue = tissues[k];
    const double d = doses[k];
    // The fractions add up to 1, making the colon a weighted mean of its two parts: doses of 2 and
    // 1 give 1.136 + 0.432 = 1.568. It is complete only after the loop, so it is compared with
    // named_max there.
    if (tissue == Tissue::kUpperLargeIntestineWall) colon += kUliFraction * d;
    if (tissue == Tissue::kLowerLargeIntestineWall) colon += kLliFraction * d;
    if (IsNamed(tissue) && d > named_max) named_max = d;
    if (RemainderIndex(tissue) >= 0) {
      // Counts remainder columns with a zero dose too, just as the second pass stores them;
      // otherwise highest would point at the wrong entry of dose.
      ++met;
      if (d > remainder_max) {
        remainder_max = d;
        highest = met;
      }
    }
  }
  if (colon > named_max) named_max = colon;

  // Second pass: the weighted sum and the remainder tissues with their masses.
  double e = 0;
  double ovaries = 0;
  double testes = 0;
  std::vector<double> dose;
  std::vector<double> mass;
  for (std::size_t k = 0; k < columns; ++k) {
    const double d = doses[k];
    if (!tissues[k]) continue;
    switch (*tissues[k]) {
      case Tissue::kStomachWall:
      case Tissue::kLung:
      case Tissue::kRedMarrow:
        e += kW12 * d;
        break;
      case Tissue::kUpperLargeIntestineWall:
        // The two colon parts share a single weight of 0.12, split by the same fractions as in the
        // first pass.
        e += kUliFraction * kW12 * d;
        break;
      case Tissue::kLowerLargeIntestineWall:
        e += kLliFraction * kW12 * d;
        break;
      case Tissue::kBladderWall:
      case Tissue::kLiver:
      case Tissue::kThyroid:
      case Tissue::kBreasts:
        e += kW05 * d;
        break;
      case Tissue::kThymus:
        // Weighed in its own right (standing in for the oesophagus) and a remainder tissue too.
        e += kW05 * d;
        dose.push_back(d);
        mass.push_back(kRemainderTissues[0].mass[a]);
        break;
      case Tissue::kBoneSurface:
      case Tissue::kSkin:
        e += kW01 * d;
        break;
      case Tissue::kOvaries:
        ovaries = d;
        break;
      case Tissue::kTestes:
        testes = d;
        break;
      case Tissue::kAdrenals:
      case Tissue::kSmallIntestineWall:
      case Tissue::kKidneys:
      case Tissue::kPancreas:
      case Tissue::kSpleen:
      case Tissue::kUterus:
      case Tissue::kBrain:
      case Tissue::kMuscle:
      case Tissue::kExtrathoracic: {
        // Never -1 here, since each tissue of these cases has a row in kRemainderTissues; a case
        // added here needs a row there.
        const int i = RemainderIndex(tissues[k]);
        dose.push_back(d);
        mass.push_back(kRemainderTissues[static_cast<std::size_t>(i)].mass[a]);
        break;
      }
    }
  }
  // The gonads count once, by the higher of the two doses; a missing organ stays at 0.
  e += kW20 * (ovaries >= testes ? ovaries : testes);

  // Mass-weighted mean of the remainder doses, leaving out the entry at position skip, counted
  // from 1. A skip of 0 leaves out nothing, and a zero total mass gives 0 instead of a division by
  // zero.
  const auto weighted_mean = [&](int skip) {
    double sum = 0;
    double mass_sum = 0;
    for (std::size_t i = 0; i < dose.size(); ++i) {
      if (static_cast<int>(i) + 1 == skip) continue;
      sum += mass[i] * dose[i];
      mass_sum += mass[i];
    }
    return mass_sum > 0 ? sum / mass_sum : 0.0;
  };
  RemainderAndEffective result;
  if (dose.empty()) {
    result.remainder = 0;
  } else if (Rounded(named_max) > Rounded(remainder_max)) {
    // Comparing rounded doses makes near-equal ones tie: 1.24E-08 and 1.21E-08 both count as
    // 1.2E-08, and a tie goes on to the branches below.
    result.remainder = weighted_mean(0);
  } else if (dose.size() == 1) {
    // With no other tissue to average, the split below would halve this dose.
    result.remainder = dose[0];
  } else {
    // When no remainder dose is above 0, highest is 0 and there is no entry to pick.
    const double split = highest > 0 ? dose[static_cast<std::size_t>(highest - 1)] : 0.0;
    // The highest tissue takes half the remainder weight and the mean of the others the other
    // half. With kidneys at 5 and brain and muscle at 1, the mean is 1 and the remainder 0.5 * (1
    // + 5) = 3, adding 0.15 to the effective dose.
    result.remainder = kHalf * (weighted_mean(highest) + split);
  }
  result.effective = e + kRemainderWeight * result.remainder;
  return result;
}

// The doses in h are indexed by set, age group and column, with columns in the order of labels;
// results keep the same set and age positions.
EffectiveDoses EffectiveDose(
    const std::vector<std::string>& labels,
    const std::vector<std::array<std::vector<double>, kAgeGroupCount>>& h) {
  EffectiveDoses out;
  out.remainder.resize(h.size());
  out.effective.resize(h.size());
  for (std::size_t t = 0; t < h.size(); ++t) {
    for (int a = 0; a < kAgeGroupCount; ++a) {
      const auto r = EffectiveDoseOfAge(labels, h[t][static_cast<std::size_t>(a)], a);
      out.remainder[t][static_cast<std::size_t>(a)] = r.remainder;
      out.effective[t][static_cast<std::size_t>(a)] = r.effective;
    }
  }
  return out;
}

}  // namespace radikon
