// A decay run straight from an index, without a data root: a made-up chain P -> D -> S (stable)
// whose activities follow the two-member closed form. With the parent's half-life 1 h and the
// daughter's 2 h, lambda_D / (lambda_D - lambda_P) = -1, so
//   A_P(t) = A0 2^(-t/1h),   A_D(t) = A0 (2^(-t/2h) - 2^(-t/1h)),
// which at t = 2 h gives A0/4 for both: 250 Bq of each from 1000 Bq of P (worked by hand).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "decay/decay_run.h"

namespace radikon {
namespace {

DecayNuclide Made(std::string name, double half_life_h, std::string daughter,
                  double kerma_coefficient) {
  DecayNuclide n;
  n.name = std::move(name);
  n.half_life.value = {std::to_string(half_life_h), half_life_h};
  n.half_life.unit = std::string(1, 'h');
  n.half_life.seconds = half_life_h * 3600;
  if (!daughter.empty()) n.daughters.push_back({std::move(daughter), {"1", 1}});
  n.air_kerma_coefficient = {"", kerma_coefficient};
  return n;
}

// As in ICRP 107, the stable end S-3 has no line of its own in the index.
std::vector<DecayNuclide> Index() {
  return {Made("P-1", 1, "D-2", 2e-17), Made("D-2", 2, "S-3", 1e-17)};
}

TimeSpan Hours(double h) {
  TimeSpan t;
  t.seconds = h * 3600;
  t.text = std::to_string(h) + " h";
  return t;
}

TEST(DecayRunTest, ActivitiesAndAirKermaRatesFollowTheClosedForm) {
  const std::vector<DecayNuclide> index = Index();
  // One nuclide named twice, in two letter cases: one inventory entry of their sum, under the
  // index's name, with both items kept.
  const std::vector<InventoryItem> inventory = {{"p-1", "600 Bq", 600, "command line"},
                                                {"P-1", "400 Bq", 400, "command line"}};
  const std::vector<TimeSpan> times = {Hours(0), Hours(1), Hours(2)};
  const auto result = ComputeDecayRun(index, inventory, times);
  ASSERT_TRUE(std::holds_alternative<DecayRun>(result)) << std::get<Problem>(result).what;
  const DecayRun& run = std::get<DecayRun>(result);
  ASSERT_EQ(run.inventory.size(), 1u);
  EXPECT_EQ(run.inventory[0].nuclide, "P-1");
  EXPECT_EQ(run.inventory[0].becquerel, 1000);
  EXPECT_EQ(run.inventory[0].items.size(), 2u);

  ASSERT_EQ(run.members.size(), 3u);
  EXPECT_EQ(run.members[0].nuclide, "P-1");
  EXPECT_EQ(run.members[1].nuclide, "D-2");
  EXPECT_DOUBLE_EQ(run.ActivityBq(0, 0), 1000);
  EXPECT_EQ(run.ActivityBq(0, 1), 0);
  EXPECT_NEAR(run.ActivityBq(1, 0), 500, 500 * 1e-12);
  EXPECT_NEAR(run.ActivityBq(1, 1), 1000 * (std::sqrt(0.5) - 0.5), 1e-9);
  EXPECT_NEAR(run.ActivityBq(2, 0), 250, 250 * 1e-12);
  EXPECT_NEAR(run.ActivityBq(2, 1), 250, 250 * 1e-12);
  // Air kerma at 1 m: activity x coefficient (Gy m2/(Bq s)) x 3600 s/h, summed over members.
  EXPECT_NEAR(run.AirKermaRateGyPerH(2, 0), 250 * 2e-17 * 3600, 1e-25);
  EXPECT_NEAR(run.TotalAirKermaRateGyPerH(2), 250 * 2e-17 * 3600 + 250 * 1e-17 * 3600, 1e-25);
  EXPECT_NEAR(run.TotalActivityBq(2), 500, 500 * 1e-12);
  // The stable end is a member without activity.
  EXPECT_EQ(run.members[2].nuclide, "S-3");
  EXPECT_TRUE(run.members[2].stable);
  EXPECT_EQ(run.ActivityBq(2, 2), 0);
}

TEST(DecayRunTest, ANuclideTheIndexDoesNotHoldIsAProblemNamingWhereItWasGiven) {
  const std::vector<DecayNuclide> index = Index();
  const std::vector<InventoryItem> inventory = {{"P-1", "1 Bq", 1, "inventory.csv line 2"},
                                                {"Q-9", "1 Bq", 1, "inventory.csv line 3"}};
  const std::vector<TimeSpan> times = {Hours(1)};
  const auto result = ComputeDecayRun(index, inventory, times);
  ASSERT_TRUE(std::holds_alternative<Problem>(result));
  const Problem& problem = std::get<Problem>(result);
  EXPECT_EQ(problem.where, "inventory.csv line 3");
  EXPECT_NE(problem.what.find("unknown nuclide 'Q-9'"), std::string::npos) << problem.what;
}

}  // namespace
}  // namespace radikon
