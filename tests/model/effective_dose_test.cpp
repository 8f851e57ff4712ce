#include "model/effective_dose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace radikon {
namespace {

// Tissue weights as single-precision numbers widened to double; the colon fractions and the
// remainder weight are plain doubles.
const double kW12 = static_cast<double>(0.12f);
const double kW05 = static_cast<double>(0.05f);
const double kW01 = static_cast<double>(0.01f);
const double kW20 = static_cast<double>(0.20f);
constexpr double kRemainderWeight = 0.05;

constexpr int kOneYear = 1;
constexpr int kAdult = 5;

struct Organ {
  std::string label;
  double dose;
};

RemainderAndEffective Of(const std::vector<Organ>& organs, int age) {
  std::vector<std::string> labels;
  std::vector<double> doses;
  for (const auto& o : organs) {
    labels.push_back(o.label);
    doses.push_back(o.dose);
  }
  return EffectiveDoseOfAge(labels, doses, age);
}

void ExpectDoses(const RemainderAndEffective& got, double remainder, double effective) {
  EXPECT_NEAR(got.remainder, remainder, 1e-12 * std::abs(remainder));
  EXPECT_NEAR(got.effective, effective, 1e-12 * std::abs(effective));
}

// Mass-weighted mean of remainder doses.
double MassMean(const std::vector<std::pair<double, double>>& mass_and_dose) {
  double sum = 0;
  double mass = 0;
  for (const auto& [m, d] : mass_and_dose) {
    sum += m * d;
    mass += m;
  }
  return sum / mass;
}

const std::vector<std::string> kAllLabels = {
    "st_wall",  "lung",    "r_marrow", "uli_wall", "lli_wall", "ub_wall", "liver",
    "thyroid",  "breasts", "thymus",   "bone_sur", "skin",     "ovaries", "testes",
    "adrenals", "si_wall", "kidneys",  "pancreas", "spleen",   "uterus",  "brain",
    "muscle",   "et_reg",  "e50",      "colon"};

TEST(EffectiveDoseTest, AllZeroGivesZero) {
  const std::vector<double> zeros(kAllLabels.size(), 0.0);
  for (int age = 0; age < kAgeGroupCount; ++age) {
    const auto r = EffectiveDoseOfAge(kAllLabels, zeros, age);
    EXPECT_EQ(r.remainder, 0.0) << age;
    EXPECT_EQ(r.effective, 0.0) << age;
  }
}

TEST(EffectiveDoseTest, WeightOfEachTissueAlone) {
  const double d = 1.0E-8;
  const struct {
    const char* label;
    double effective;  // per unit dose
    double remainder;  // per unit dose
  } cases[] = {
      // Single precision: 0.12f is 0.1199999973..., which a double 0.12 would miss by 2E-8.
      {"st_wall", kW12, 0},
      {"lung", kW12, 0},
      {"r_marrow", kW12, 0},
      {"uli_wall", 0.568 * kW12, 0},
      {"lli_wall", 0.432 * kW12, 0},
      {"ub_wall", kW05, 0},
      {"liver", kW05, 0},
      {"thyroid", kW05, 0},
      {"breasts", kW05, 0},
      {"bone_sur", kW01, 0},
      {"skin", kW01, 0},
      {"ovaries", kW20, 0},
      {"testes", kW20, 0},
      // A lone remainder tissue is the remainder dose; the thymus also has its own weight.
      {"thymus", kW05 + kRemainderWeight, 1},
      {"brain", kRemainderWeight, 1},
      {"et_reg", kRemainderWeight, 1},
      // Columns that take no part.
      {"e50", 0, 0},
      {"colon", 0, 0},
      {"oesophagus", 0, 0},
  };
  for (const auto& c : cases) {
    const auto r = Of({{c.label, d}}, kAdult);
    EXPECT_DOUBLE_EQ(r.effective, c.effective * d) << c.label;
    EXPECT_DOUBLE_EQ(r.remainder, c.remainder * d) << c.label;
  }
}

TEST(EffectiveDoseTest, GonadsTakeTheLargerOfOvariesAndTestes) {
  const struct {
    std::vector<Organ> organs;
    double gonads;
  } cases[] = {
      {{{"ovaries", 2.0E-9}, {"testes", 3.0E-9}}, 3.0E-9},
      {{{"ovaries", 3.0E-9}, {"testes", 2.0E-9}}, 3.0E-9},
      {{{"testes", 3.0E-9}, {"ovaries", 2.0E-9}}, 3.0E-9},
      {{{"ovaries", 4.0E-9}, {"testes", 4.0E-9}}, 4.0E-9},
  };
  for (const auto& c : cases) {
    const auto r = Of(c.organs, kAdult);
    EXPECT_DOUBLE_EQ(r.effective, kW20 * c.gonads);
    EXPECT_EQ(r.remainder, 0.0);
  }
}

TEST(EffectiveDoseTest, WeightedSumOfAllNamedTissues) {
  const std::vector<Organ> organs = {
      {"st_wall", 1.0E-8},  {"lung", 2.0E-8},     {"r_marrow", 3.0E-8}, {"uli_wall", 4.0E-8},
      {"lli_wall", 5.0E-8}, {"ub_wall", 6.0E-8},  {"liver", 7.0E-8},    {"thyroid", 8.0E-8},
      {"breasts", 9.0E-8},  {"bone_sur", 1.1E-7}, {"skin", 1.2E-7},     {"ovaries", 1.3E-7},
      {"testes", 1.4E-8},   {"muscle", 1.0E-9}};
  const double e = kW12 * (1.0E-8 + 2.0E-8 + 3.0E-8) + kW12 * 0.568 * 4.0E-8 +
                   kW12 * 0.432 * 5.0E-8 + kW05 * (6.0E-8 + 7.0E-8 + 8.0E-8 + 9.0E-8) +
                   kW01 * (1.1E-7 + 1.2E-7) + kW20 * 1.3E-7;
  // The muscle is far below the highest named dose: it alone makes up the remainder.
  ExpectDoses(Of(organs, kAdult), 1.0E-9, e + kRemainderWeight * 1.0E-9);
}

TEST(EffectiveDoseTest, RemainderIsTheMassWeightedMeanWhenANamedTissueIsHighest) {
  const std::vector<Organ> organs = {{"lung", 5.0E-7},    {"thymus", 1.0E-8},  {"adrenals", 2.0E-8},
                                     {"si_wall", 3.0E-8}, {"kidneys", 4.0E-8}, {"pancreas", 5.0E-8},
                                     {"spleen", 6.0E-8},  {"uterus", 7.0E-8},  {"brain", 8.0E-8},
                                     {"muscle", 9.0E-8},  {"et_reg", 1.0E-7}};
  // Masses of the remainder tissues, in the order above, for 1 y olds and adults.
  const struct {
    int age;
    std::vector<double> mass;
  } ages[] = {
      {kOneYear,
       {2.29E-02, 3.52E-03, 8.49E-02, 6.29E-02, 1.03E-02, 2.55E-02, 1.45E-03, 8.84E-01, 2.50E+00,
        2.15E-03}},
      {kAdult,
       {2.00E-02, 1.40E-02, 6.40E-01, 3.10E-01, 1.00E-01, 1.80E-01, 8.00E-02, 1.40E+00, 2.80E+01,
        1.55E-02}},
  };
  for (const auto& a : ages) {
    std::vector<std::pair<double, double>> md;
    for (std::size_t i = 0; i < a.mass.size(); ++i) md.emplace_back(a.mass[i], organs[i + 1].dose);
    const double rem = MassMean(md);
    SCOPED_TRACE(::testing::Message() << "age " << a.age);
    ExpectDoses(Of(organs, a.age), rem, kW12 * 5.0E-7 + kW05 * 1.0E-8 + kRemainderWeight * rem);
  }
}

TEST(EffectiveDoseTest, HighestRemainderTissueGetsHalfTheRemainderWeight) {
  const std::vector<Organ> organs = {
      {"lung", 1.0E-8}, {"brain", 1.0E-8}, {"kidneys", 5.0E-8}, {"muscle", 2.0E-8}};
  const double rem = 0.5 * (MassMean({{1.40, 1.0E-8}, {28.0, 2.0E-8}}) + 5.0E-8);
  ExpectDoses(Of(organs, kAdult), rem, kW12 * 1.0E-8 + kRemainderWeight * rem);
}

TEST(EffectiveDoseTest, ThymusHighestOfAllIsSplitOff) {
  // The thymus is both a named and a remainder tissue: the two maxima are equal.
  const std::vector<Organ> organs = {
      {"lung", 1.0E-8}, {"brain", 2.0E-8}, {"thymus", 9.0E-8}, {"spleen", 3.0E-8}};
  const double rem = 0.5 * (MassMean({{1.40, 2.0E-8}, {0.18, 3.0E-8}}) + 9.0E-8);
  ExpectDoses(Of(organs, kAdult), rem, kW12 * 1.0E-8 + kW05 * 9.0E-8 + kRemainderWeight * rem);
}

TEST(EffectiveDoseTest, MaximaAreComparedWithTwoSignificantDigits) {
  const double kidneys = 1.23E-8;
  const double muscle = 1.0E-9;
  const double split = 0.5 * (muscle + kidneys);
  const double mean = MassMean({{0.31, kidneys}, {28.0, muscle}});
  const struct {
    double lung;
    double remainder;
  } cases[] = {
      {1.24E-8, split},                                     // 1.2E-08 against 1.2E-08: equal, split
      {1.20E-8, split}, {1.10E-8, split}, {1.26E-8, mean},  // 1.3E-08 against 1.2E-08
      {5.0E-8, mean},
  };
  for (const auto& c : cases) {
    const auto r = Of({{"lung", c.lung}, {"kidneys", kidneys}, {"muscle", muscle}}, kAdult);
    SCOPED_TRACE(::testing::Message() << "lung " << c.lung);
    ExpectDoses(r, c.remainder, kW12 * c.lung + kRemainderWeight * c.remainder);
  }
}

TEST(EffectiveDoseTest, TieBetweenRemainderTissuesSplitsOffTheEarlierColumn) {
  const double high = 5.0E-8;
  const double muscle = 1.0E-8;
  const struct {
    std::vector<Organ> organs;
    double remainder;
  } cases[] = {
      {{{"lung", 1.0E-9}, {"kidneys", high}, {"spleen", high}, {"muscle", muscle}},
       0.5 * (MassMean({{0.18, high}, {28.0, muscle}}) + high)},
      {{{"lung", 1.0E-9}, {"spleen", high}, {"kidneys", high}, {"muscle", muscle}},
       0.5 * (MassMean({{0.31, high}, {28.0, muscle}}) + high)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.organs[1].label + " first");
    ExpectDoses(Of(c.organs, kAdult), c.remainder, kW12 * 1.0E-9 + kRemainderWeight * c.remainder);
  }
}

TEST(EffectiveDoseTest, SingleRemainderTissueAtLeastAsHighIsTheRemainder) {
  for (const double muscle : {1.0E-8, 1.04E-8, 3.0E-8}) {
    const auto r = Of({{"lung", 1.0E-8}, {"muscle", muscle}}, kAdult);
    ExpectDoses(r, muscle, kW12 * 1.0E-8 + kRemainderWeight * muscle);
  }
}

TEST(EffectiveDoseTest, ColonCountsForTheHighestNamedDose) {
  // colon = 0.568 * 3E-8 + 0.432 * 1E-8 = 2.136E-8, shown as 2.1E-08; neither wall alone decides.
  const double uli = 3.0E-8;
  const double lli = 1.0E-8;
  const double muscle = 1.0E-9;
  const struct {
    double kidneys;
    double remainder;
  } cases[] = {
      {2.5E-8, 0.5 * (muscle + 2.5E-8)},                     // 2.5E-08 above the colon: split
      {2.0E-8, MassMean({{0.31, 2.0E-8}, {28.0, muscle}})},  // the colon above 2.0E-08: mean
  };
  for (const auto& c : cases) {
    const auto r = Of(
        {{"uli_wall", uli}, {"lli_wall", lli}, {"kidneys", c.kidneys}, {"muscle", muscle}}, kAdult);
    SCOPED_TRACE(::testing::Message() << "kidneys " << c.kidneys);
    ExpectDoses(r, c.remainder,
                kW12 * 0.568 * uli + kW12 * 0.432 * lli + kRemainderWeight * c.remainder);
  }
}

TEST(EffectiveDoseTest, LabelsMatchInAnyCaseAndWithBlanks) {
  const std::vector<Organ> organs = {{" LUNG ", 1.0E-8},
                                     {"Brain", 1.0E-8},
                                     {"  KIDNEYS", 5.0E-8},
                                     {"Muscle  ", 2.0E-8},
                                     {"St_Wall", 2.0E-8}};
  const double rem = 0.5 * (MassMean({{1.40, 1.0E-8}, {28.0, 2.0E-8}}) + 5.0E-8);
  ExpectDoses(Of(organs, kAdult), rem, kW12 * (1.0E-8 + 2.0E-8) + kRemainderWeight * rem);
}

TEST(EffectiveDoseTest, EverySetAndAge) {
  const std::vector<std::string> labels = {"lung", "brain", "muscle", "kidneys"};
  std::vector<std::array<std::vector<double>, kAgeGroupCount>> h(2);
  for (std::size_t t = 0; t < h.size(); ++t) {
    for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
      const double s = static_cast<double>((t + 1) * 10 + a);
      h[t][a] = {5.0E-8 * s, 1.0E-9 * s, 2.0E-9 * s, 3.0E-9 * (a + 1)};
    }
  }
  const EffectiveDoses out = EffectiveDose(labels, h);
  ASSERT_EQ(out.remainder.size(), 2u);
  ASSERT_EQ(out.effective.size(), 2u);
  for (std::size_t t = 0; t < h.size(); ++t) {
    for (int a = 0; a < kAgeGroupCount; ++a) {
      const auto one = EffectiveDoseOfAge(labels, h[t][static_cast<std::size_t>(a)], a);
      EXPECT_EQ(out.remainder[t][static_cast<std::size_t>(a)], one.remainder) << t << ' ' << a;
      EXPECT_EQ(out.effective[t][static_cast<std::size_t>(a)], one.effective) << t << ' ' << a;
    }
  }
  // The adult remainder of set 2 by hand: the lung is highest, so the mass-weighted mean.
  const double s = 25;
  EXPECT_NEAR(out.remainder[1][kAdult],
              MassMean({{1.40, 1.0E-9 * s}, {28.0, 2.0E-9 * s}, {0.31, 1.8E-8}}), 1e-20);
}

// The effective dose of one made-up set of organ doses, worked by hand from ICRP Publication 60
// (1991, Table 2 and its notes), with every number written here and none taken from the code.
// The doses are chosen so that the result does not depend on how the code averages the
// remainder or forms the gonad and colon doses, which Publication 60 leaves open: all remainder
// tissues but one share a dose, the ovaries and testes share one, and so do the walls of the
// upper and lower large intestine.
//
// Tissue weights of Publication 60: gonads 0.20; red marrow, colon, lung, stomach 0.12 each;
// bladder, breast, liver, oesophagus, thyroid 0.05 each; skin, bone surface 0.01 each;
// remainder 0.05. The data have no oesophagus: the thymus dose stands in for it.
TEST(EffectiveDoseTest, HandWorkedFromTheIcrp60Weights) {
  constexpr double kNano = 1e-9;  // the doses below in Sv/Bq
  // Weighted tissues, and the labels the organ columns of the data carry.
  const std::vector<Organ> weighted = {
      {"ovaries", 2.0 * kNano},   // gonads 2.0
      {"testes", 2.0 * kNano},    //
      {"r_marrow", 3.0 * kNano},  // red marrow 3.0
      {"uli_wall", 4.0 * kNano},  // colon 4.0: both walls 4.0, whatever share of each
      {"lli_wall", 4.0 * kNano},  //
      {"lung", 5.0 * kNano},      // lung 5.0
      {"st_wall", 6.0 * kNano},   // stomach 6.0
      {"ub_wall", 1.0 * kNano},   // bladder 1.0
      {"breasts", 1.5 * kNano},   // breast 1.5
      {"liver", 2.5 * kNano},     // liver 2.5
      {"thymus", 1.0 * kNano},    // oesophagus 1.0 (also a remainder tissue, at the same dose)
      {"thyroid", 7.0 * kNano},   // thyroid 7.0
      {"skin", 0.5 * kNano},      // skin 0.5
      {"bone_sur", 8.0 * kNano},  // bone surface 8.0: the highest weighted dose
  };
  // Weighted sum without the remainder, in nSv/Bq:
  //   0.20 x gonads 2.0                                               = 0.400
  //   0.12 x (red marrow 3.0 + colon 4.0 + lung 5.0 + stomach 6.0)
  //        = 0.12 x 18.0                                              = 2.160
  //   0.05 x (bladder 1.0 + breast 1.5 + liver 2.5 + oesophagus 1.0 + thyroid 7.0)
  //        = 0.05 x 13.0                                              = 0.650
  //   0.01 x (skin 0.5 + bone surface 8.0) = 0.01 x 8.5               = 0.085
  //                                                             total   3.295
  constexpr double kWeightedSum = 3.295;
  // The remainder tissues besides the thymus (Publication 60's list, with the extrathoracic
  // airways of Publication 66; the upper large intestine is in the colon).
  const std::vector<std::string> remainder = {"adrenals", "brain",  "si_wall", "kidneys", "muscle",
                                              "pancreas", "spleen", "uterus",  "et_reg"};
  constexpr double kRemainderDose = 1.0;  // nSv/Bq, every remainder tissue, the thymus too
  // Publication 60 relates the tissue weights to a person whatever the age: the same sum for
  // each of the six age groups (0 Newborn .. 5 Adult).
  constexpr double kTolerance = 1e-7;  // relative: the code holds the weights in single precision

  // (a) No remainder tissue above the highest weighted dose (bone surface, 8.0): the remainder
  // dose is the mean of the remainder tissues, 1.0, with the weight 0.05:
  //   E = 3.295 + 0.05 x 1.0 = 3.345 nSv/Bq.
  std::vector<Organ> organs = weighted;
  for (const auto& label : remainder) organs.push_back({label, kRemainderDose * kNano});
  for (int age = 0; age < kAgeGroupCount; ++age) {
    const auto got = Of(organs, age);
    EXPECT_NEAR(got.remainder, 1.0 * kNano, kTolerance * 1.0 * kNano) << age;
    EXPECT_NEAR(got.effective, 3.345 * kNano, kTolerance * 3.345 * kNano) << age;
    EXPECT_NEAR(got.effective, (kWeightedSum + 0.05 * 1.0) * kNano, kTolerance * 3.345 * kNano);
  }

  // (b) One remainder tissue at 20.0, above every weighted tissue (the highest, bone surface, is
  // 8.0): it takes half the remainder weight, 0.025, and the mean of the other remainder
  // tissues (1.0 each) the other half:
  //   E = 3.295 + 0.025 x 20.0 + 0.025 x 1.0 = 3.295 + 0.500 + 0.025 = 3.820 nSv/Bq,
  // and the remainder dose, the one that takes the weight 0.05, is (20.0 + 1.0) / 2 = 10.5.
  // Any remainder tissue but the thymus (which is the oesophagus too, so never above every
  // weighted tissue) may be the one.
  for (const auto& high : remainder) {
    for (int age = 0; age < kAgeGroupCount; ++age) {
      std::vector<Organ> split = weighted;
      for (const auto& label : remainder) {
        split.push_back({label, (label == high ? 20.0 : kRemainderDose) * kNano});
      }
      const auto got = Of(split, age);
      EXPECT_NEAR(got.remainder, 10.5 * kNano, kTolerance * 10.5 * kNano) << high << " " << age;
      EXPECT_NEAR(got.effective, 3.820 * kNano, kTolerance * 3.820 * kNano) << high << " " << age;
      EXPECT_NEAR(got.effective, (kWeightedSum + 0.025 * 20.0 + 0.025 * 1.0) * kNano,
                  kTolerance * 3.820 * kNano);
    }
  }
}

}  // namespace
}  // namespace radikon
