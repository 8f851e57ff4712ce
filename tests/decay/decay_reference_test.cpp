// The engine against activities computed independently with 50-digit arithmetic
// (reference/make_decay_reference.py, whose head says how; its output is
// reference/decay_reference.csv). Each chain starts with 1 Bq of its first nuclide.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "decay/decay_activities.h"
#include "decay/decay_chain.h"
#include "decay_test_chains.h"

namespace radikon {
namespace {

struct ReferenceRow {
  std::string time_text;
  double time_s = 0;
  std::string member;
  double activity_bq = 0;
};

// The rows of each chain, in the file's order.
std::map<std::string, std::vector<ReferenceRow>> ReadReference() {
  std::ifstream in(std::string(RADIKON_SOURCE_DIR) + "/tests/decay/reference/decay_reference.csv");
  std::map<std::string, std::vector<ReferenceRow>> chains;
  std::string line;
  if (!std::getline(in, line) || line != "chain,time_s,member,activity_bq") return chains;
  while (std::getline(in, line)) {
    const std::vector<std::string> fields = decay_test::SplitCsvLine(line);
    if (fields.size() != 4) {
      ADD_FAILURE() << "not a reference row: " << line;
      continue;
    }
    chains[fields[0]].push_back({fields[1], std::strtod(fields[1].c_str(), nullptr), fields[2],
                                 std::strtod(fields[3].c_str(), nullptr)});
  }
  return chains;
}

// Members above 1E-12 of the inventory's activity at time 0 must agree to 1E-9; every member
// the file lists agrees to that here, and a member it leaves out (under 1E-15 Bq) stays under.
constexpr double kTolerance = 1e-9;
constexpr double kLeftOut = 1e-15;

TEST(DecayReference, AgreesWithTheFiftyDigitSolution) {
  const DecayModel model = decay_test::ReadIcrp107(decay_test::Icrp107Path());
  const auto reference = ReadReference();
  const std::set<std::string> expected_chains = {"U-238",  "Th-232", "Ac-225", "Mo-99",
                                                 "Te-132", "Ru-94",  "Dy-149"};
  std::set<std::string> read_chains;
  for (const auto& [name, rows] : reference) read_chains.insert(name);
  ASSERT_EQ(read_chains, expected_chains);

  double worst = 0;
  std::string worst_where;
  std::size_t compared = 0;
  for (const auto& [name, rows] : reference) {
    auto built = BuildDecayChains(model, std::vector<std::string>{name});
    ASSERT_TRUE(std::holds_alternative<DecayChains>(built)) << name;
    const DecayChains& chains = std::get<DecayChains>(built);
    std::vector<std::string> time_texts;
    std::vector<double> times;
    for (const ReferenceRow& row : rows) {
      if (time_texts.empty() || time_texts.back() != row.time_text) {
        time_texts.push_back(row.time_text);
        times.push_back(row.time_s);
      }
    }
    const auto solved =
        ActivitiesOverTime(chains, PlanDecayPaths(chains), std::vector<double>{1.0}, times);
    ASSERT_TRUE(std::holds_alternative<DecayActivities>(solved)) << name;
    const DecayActivities& activities = std::get<DecayActivities>(solved);

    for (std::size_t t = 0; t < times.size(); ++t) {
      std::set<std::string> listed;
      for (const ReferenceRow& row : rows) {
        if (row.time_text != time_texts[t]) continue;
        listed.insert(row.member);
        std::size_t m = 0;
        while (m < chains.members.size() && chains.members[m].name != row.member) ++m;
        ASSERT_LT(m, chains.members.size()) << name << ": no member " << row.member;
        const double got = activities.At(t, m);
        const double error = std::abs(got - row.activity_bq) / row.activity_bq;
        EXPECT_LE(error, kTolerance) << name << " at " << row.time_text << " s: " << row.member
                                     << " " << got << " Bq, reference " << row.activity_bq;
        ++compared;
        if (error > worst) {
          worst = error;
          worst_where = name + " " + row.member + " at " + row.time_text + " s";
        }
      }
      for (std::size_t m = 0; m < chains.members.size(); ++m) {
        const double got = activities.At(t, m);
        EXPECT_GE(got, 0.0) << name << ": " << chains.members[m].name;
        if (listed.count(chains.members[m].name) == 0) {
          EXPECT_LT(got, kLeftOut * (1 + kTolerance))
              << name << " at " << time_texts[t] << " s: " << chains.members[m].name;
        }
      }
    }
  }
  EXPECT_GT(compared, 200u);
  std::printf("%zu reference activities, worst relative error %.3g (%s)\n", compared, worst,
              worst_where.c_str());
}

}  // namespace
}  // namespace radikon
