#include "decay/decay_activities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "decay/decay_chain.h"
#include "decay_test_chains.h"

namespace radikon {
namespace {

DecayChains ChainsOf(const DecayModel& model, std::vector<std::string> names) {
  auto built = BuildDecayChains(model, names);
  if (auto* error = std::get_if<DecayError>(&built)) {
    ADD_FAILURE() << error->nuclide << ": " << error->reason;
    return {};
  }
  return std::get<DecayChains>(std::move(built));
}

DecayActivities Solve(const DecayChains& chains, std::vector<double> initial,
                      std::vector<double> times) {
  auto solved = ActivitiesOverTime(chains, PlanDecayPaths(chains), initial, times);
  if (auto* error = std::get_if<DecayError>(&solved)) {
    ADD_FAILURE() << error->reason;
    return {};
  }
  return std::get<DecayActivities>(std::move(solved));
}

std::size_t MemberNamed(const DecayChains& chains, const std::string& name) {
  for (std::size_t m = 0; m < chains.members.size(); ++m) {
    if (chains.members[m].name == name) return m;
  }
  ADD_FAILURE() << name << " is not a member";
  return 0;
}

const DecayModel& Icrp107() {
  static const DecayModel model = decay_test::ReadIcrp107(decay_test::Icrp107Path());
  return model;
}

TEST(DecayActivities, ReadsTheWholeIndex) {
  EXPECT_EQ(Icrp107().nuclides.size(), 1252u);
}

// After one half-life (the nuclide's own, from the index) half the activity is left, after two a
// quarter, for half-lives from microseconds to billions of years.
TEST(DecayActivities, HalfIsLeftAfterOneHalfLife) {
  for (const char* name : {"Po-212", "Tc-99m", "Cs-137", "U-238", "Rn-220"}) {
    const DecayModelNuclide* nuclide = FindNuclide(Icrp107(), name);
    ASSERT_NE(nuclide, nullptr) << name;
    const DecayChains chains = ChainsOf(Icrp107(), {name});
    const double h = nuclide->half_life_s;
    const DecayActivities a = Solve(chains, {8.0e6}, {0.0, h, 2 * h});
    const std::size_t m = chains.roots[0];
    EXPECT_EQ(a.At(0, m), 8.0e6) << name;
    EXPECT_NEAR(a.At(1, m) / 4.0e6, 1.0, 1e-14) << name;
    EXPECT_NEAR(a.At(2, m) / 2.0e6, 1.0, 1e-14) << name;
  }
}

// Hand-made pairs against the two-member closed form
//   A_2(t) = A_1(0) b l2 / (l2 - l1) (e^{-l1 t} - e^{-l2 t}),
// and, for equal half-lives, its limit A_1(0) b l t e^{-l t}. A long-lived parent and a
// short-lived daughter reach secular equilibrium: the daughter's activity is b times the parent's.
TEST(DecayActivities, ParentAndDaughterAsTheClosedFormSays) {
  struct PairCase {
    const char* what;
    double parent_half_life_s, daughter_half_life_s, branching, t;
  };
  const PairCase cases[] = {
      {"secular equilibrium", 1e12, 10.0, 1.0, 1000.0},
      {"secular equilibrium, branching", 1e12, 10.0, 0.25, 1000.0},
      {"transient equilibrium", 100.0, 10.0, 1.0, 250.0},
      {"no equilibrium", 10.0, 100.0, 1.0, 30.0},
      {"equal half-lives", 50.0, 50.0, 1.0, 80.0},
      {"equal half-lives, long after", 50.0, 50.0, 0.5, 5000.0},
  };
  for (const PairCase& c : cases) {
    const DecayModel model = MakeDecayModel({{"P-1", c.parent_half_life_s, {{"D-1", c.branching}}},
                                             {"D-1", c.daughter_half_life_s, {}}});
    const DecayChains chains = ChainsOf(model, {"P-1"});
    const DecayActivities a = Solve(chains, {1.0e3}, {c.t});
    const double l1 = std::log(2.0) / c.parent_half_life_s;
    const double l2 = std::log(2.0) / c.daughter_half_life_s;
    const double parent = 1.0e3 * std::exp(-l1 * c.t);
    const double daughter = l1 == l2 ? 1.0e3 * c.branching * l1 * c.t * std::exp(-l1 * c.t)
                                     : 1.0e3 * c.branching * l2 / (l2 - l1) *
                                           (std::exp(-l1 * c.t) - std::exp(-l2 * c.t));
    EXPECT_NEAR(a.At(0, MemberNamed(chains, "P-1")) / parent, 1.0, 1e-13) << c.what;
    EXPECT_NEAR(a.At(0, MemberNamed(chains, "D-1")) / daughter, 1.0, 1e-12) << c.what;
    if (c.parent_half_life_s > 1e3 * c.daughter_half_life_s) {
      EXPECT_NEAR(a.At(0, MemberNamed(chains, "D-1")) / (c.branching * parent), 1.0, 1e-9)
          << c.what;
    }
  }
}

// A daughter that is not in the decay data is a stable end member: in the chain, marked stable,
// without activity. Spontaneous fission ends its branch without a member.
TEST(DecayChains, StableEndMembersAndFission) {
  const DecayChains chains = ChainsOf(Icrp107(), {"Cs-137", "U-238"});
  const std::size_t barium = MemberNamed(chains, "Ba-137");
  EXPECT_TRUE(chains.members[barium].stable);
  EXPECT_FALSE(chains.members[MemberNamed(chains, "Ba-137m")].stable);
  EXPECT_TRUE(chains.members[MemberNamed(chains, "Pb-206")].stable);
  for (const ChainMember& member : chains.members) EXPECT_NE(member.name, "SF");
  const DecayActivities a = Solve(chains, {1e6, 1e6}, {0.0, 3.1e7, 3.1e9});
  for (std::size_t t = 0; t < a.times_s.size(); ++t) EXPECT_EQ(a.At(t, barium), 0.0);
  EXPECT_GT(a.At(1, MemberNamed(chains, "Ba-137m")), 0.0);
}

// Every member comes after all of its parents; the uranium and thorium series branch and join
// again, so some members have two parents.
TEST(DecayChains, MembersComeAfterTheirParents) {
  for (const char* name : {"U-238", "Th-232", "Ac-225", "Es-254m"}) {
    const DecayChains chains = ChainsOf(Icrp107(), {name});
    ASSERT_EQ(chains.roots.size(), 1u);
    EXPECT_EQ(chains.roots[0], 0u) << name;
    bool joins = false;
    for (std::size_t m = 0; m < chains.members.size(); ++m) {
      for (const ChainParent& parent : chains.members[m].parents) {
        EXPECT_LT(parent.member, m) << name;
      }
      joins = joins || chains.members[m].parents.size() > 1;
    }
    if (std::string(name) != "Ac-225") {
      EXPECT_TRUE(joins) << name;
    }
  }
}

TEST(DecayChains, RefusesWhatItCannotUse) {
  const DecayModel model = MakeDecayModel({{"A-1", 10.0, {{"B-1", 1.0}}},
                                           {"B-1", 5.0, {{"A-1", 1.0}}},
                                           {"C-1", 0.0, {}},
                                           {"E-1", 10.0, {{"F-1", -0.5}}}});
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"X-1", "not a radioactive nuclide"},
      {"A-1", "decays back into itself"},
      {"C-1", "half-life"},
      {"E-1", "branching"},
  };
  for (const auto& [name, reason] : cases) {
    const auto built = BuildDecayChains(model, std::vector<std::string>{name});
    const DecayError* error = std::get_if<DecayError>(&built);
    ASSERT_NE(error, nullptr) << name;
    EXPECT_NE(error->reason.find(reason), std::string::npos) << name << ": " << error->reason;
  }
  const DecayChains chains = ChainsOf(Icrp107(), {"Mo-99"});
  const DecayPaths paths = PlanDecayPaths(chains);
  EXPECT_TRUE(std::holds_alternative<DecayError>(
      ActivitiesOverTime(chains, paths, std::vector<double>{1.0}, std::vector<double>{-1.0})));
  EXPECT_TRUE(std::holds_alternative<DecayError>(
      ActivitiesOverTime(chains, paths, std::vector<double>{-1.0}, std::vector<double>{1.0})));
  EXPECT_TRUE(std::holds_alternative<DecayError>(
      ActivitiesOverTime(chains, paths, std::vector<double>{1.0, 1.0}, std::vector<double>{1.0})));
}

// All 1,252 nuclides at once from microseconds to 1E10 years: no activity is negative or not a
// number, and none exceeds what its parents could feed it (the inventory's total at time 0 times
// the number of ways, a loose bound that catches a blown-up sum).
TEST(DecayActivities, WholeIndexNeverNegative) {
  std::vector<std::string> names;
  for (const DecayModelNuclide& nuclide : Icrp107().nuclides) names.push_back(nuclide.name);
  const DecayChains chains = ChainsOf(Icrp107(), names);
  const DecayPaths paths = PlanDecayPaths(chains);
  const std::vector<double> initial(names.size(), 1.0);
  const double year = 365.25 * 86400;
  const std::vector<double> times = {0,     1e-6, 1e-3,       1,          3600,
                                     86400, year, 1e3 * year, 1e6 * year, 1e10 * year};
  const DecayActivities a = Solve(chains, initial, times);
  ASSERT_EQ(a.activity_bq.size(), times.size() * chains.members.size());
  const double bound = static_cast<double>(names.size() * paths.steps.size());
  for (double value : a.activity_bq) {
    ASSERT_TRUE(std::isfinite(value));
    ASSERT_GE(value, 0.0);
    ASSERT_LE(value, bound);
  }
}

}  // namespace
}  // namespace radikon
