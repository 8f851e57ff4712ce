// The doses of intakes and their sums, on the fixture held in memory: a dose is the coefficient
// the file holds times the activity, sums run over intakes for each quantity and age group, and
// an intake the data cannot give doses for says whether the data or the user's choice is at fault.
#include "doses/intake_doses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/loaded_data.h"
#include "support/memory_fixture.h"

namespace radikon {
namespace {

// RK_ING.HDB: values from column 20, ten characters each; the effective dose is the 33rd column
// and the adrenals the first. Each nuclide's rows are its f1 tables of six age groups.
constexpr std::size_t kEffectiveField = 20 + 10 * 32;
constexpr std::size_t kAdrenalsField = 20;

Intake Checked(std::string nuclide, std::string route, double becquerel,
               std::optional<std::string> f1 = std::nullopt,
               std::optional<std::string> type = std::nullopt) {
  Intake intake;
  intake.where = "command line";
  intake.nuclide = std::move(nuclide);
  intake.route = std::move(route);
  intake.activity.becquerel = becquerel;
  intake.activity.text = std::to_string(becquerel) + " Bq";
  intake.f1 = std::move(f1);
  intake.type = std::move(type);
  const std::string problem = CheckIntake(intake, {});
  EXPECT_EQ(problem, "") << intake.nuclide;
  return intake;
}

const DoseValue* Find(const IntakeDoses& doses, std::string_view quantity, std::string_view age) {
  for (const DoseValue& dose : doses.doses) {
    if (dose.quantity == quantity && dose.age_group == age) return &dose;
  }
  return nullptr;
}

const TotalDose* Find(const std::vector<TotalDose>& totals, std::string_view quantity,
                      std::string_view age) {
  for (const TotalDose& total : totals) {
    if (total.quantity == quantity && total.age_group == age) return &total;
  }
  return nullptr;
}

class IntakeDosesTest : public ::testing::Test {
 protected:
  // The ingestion coefficient the file holds for the nuclide's first f1 table and an age group.
  double Stored(std::string_view nuclide, std::size_t field, AgeGroup age) {
    return fixture_.StoredNumber("RK_ING.HDB", fixture_.Record(nuclide).IngDoseRec + IndexOf(age),
                                 field, 10);
  }

  std::optional<IntakeDoses> Compute(const Intake& intake, std::optional<AgeGroup> age,
                                     std::string* problem = nullptr, DoseProblem* kind = nullptr) {
    std::string reason;
    DoseProblem why = DoseProblem::kData;
    auto doses = calculator_.Compute(intake, age, &notes_, &reason, &why);
    if (problem) *problem = reason;
    if (kind) *kind = why;
    return doses;
  }

  testing::MemoryFixture fixture_;
  LoadedData data_{fixture_.root};
  IntakeDoseCalculator calculator_{data_, *fixture_.index};
  std::vector<std::string> notes_;
};

TEST_F(IntakeDosesTest, ADoseIsTheStoredCoefficientTimesTheActivity) {
  const Intake intake = Checked("Cs-137", "ingestion", 2000);
  const auto doses = Compute(intake, AgeGroup::kAdult);
  ASSERT_TRUE(doses);
  EXPECT_EQ(doses->nuclide, "Cs-137");
  EXPECT_EQ(doses->data_set, "ingestion");
  EXPECT_EQ(doses->table, "f1=1.0/0.8");
  ASSERT_FALSE(doses->doses.empty());
  // The effective dose comes first; one age group was asked for, so every dose is of it.
  EXPECT_EQ(doses->doses.front().quantity, "EFFECTIVE");
  for (const DoseValue& dose : doses->doses) EXPECT_EQ(dose.age_group, "Adult");

  const double effective = Stored("Cs-137", kEffectiveField, AgeGroup::kAdult);
  EXPECT_EQ(effective, 7.196E-10);  // as written in the fixture's generator
  EXPECT_EQ(doses->doses.front().coefficient, effective);
  EXPECT_EQ(doses->doses.front().coefficient_unit, "Sv/Bq");
  EXPECT_DOUBLE_EQ(doses->doses.front().dose, 2000 * effective);
  const DoseValue* adrenals = Find(*doses, "ADRENALS", "Adult");
  ASSERT_NE(adrenals, nullptr);
  EXPECT_DOUBLE_EQ(adrenals->dose, 2000 * 1.125E-08);
}

TEST_F(IntakeDosesTest, EveryAgeGroupWhenNoneIsAsked) {
  const Intake intake = Checked("Cs-137", "ingestion", 10);
  const auto doses = Compute(intake, std::nullopt);
  ASSERT_TRUE(doses);
  // The fixture's adrenals of Cs-137 alternate by age group: -2.5E-09 for the newborn, 1.125E-08
  // for the 1 y old.
  const DoseValue* newborn = Find(*doses, "ADRENALS", "Newborn");
  const DoseValue* one_year = Find(*doses, "ADRENALS", "1 y old");
  ASSERT_NE(newborn, nullptr);
  ASSERT_NE(one_year, nullptr);
  EXPECT_DOUBLE_EQ(newborn->dose, 10 * -2.5E-09);
  EXPECT_DOUBLE_EQ(one_year->dose, 10 * 1.125E-08);
  for (const AgeGroup age : {AgeGroup::kNewborn, AgeGroup::k10Years, AgeGroup::kAdult}) {
    const DoseValue* effective = Find(*doses, "EFFECTIVE", ShownName(age));
    ASSERT_NE(effective, nullptr) << ShownName(age);
    EXPECT_DOUBLE_EQ(effective->dose, 10 * Stored("Cs-137", kEffectiveField, age));
  }
}

TEST_F(IntakeDosesTest, SumsRunOverIntakesPerQuantityAndAgeGroup) {
  const Intake cs_a = Checked("Cs-137", "ingestion", 1000);
  const Intake cs_b = Checked("cs137", "ingestion", 3000);
  const Intake pu = Checked("Pu-239", "ingestion", 500, "1.0E-05");
  DoseSums sums;
  for (const Intake* intake : {&cs_a, &cs_b}) {
    const auto doses = Compute(*intake, std::nullopt);
    ASSERT_TRUE(doses) << intake->nuclide;
    sums.Add(*doses);
  }
  // The third intake gives the adult's doses only.
  const auto pu_doses = Compute(pu, AgeGroup::kAdult);
  ASSERT_TRUE(pu_doses);
  EXPECT_EQ(pu_doses->table, "f1=1.0E-05");
  sums.Add(*pu_doses);
  EXPECT_EQ(sums.IntakeCount(), 3);

  const auto totals = sums.Totals();
  ASSERT_FALSE(totals.empty());
  EXPECT_EQ(totals.front().quantity, "EFFECTIVE");
  // Pu-239's third f1 table starts 12 records after its first.
  const double pu_adult = fixture_.StoredNumber(
      "RK_ING.HDB", fixture_.Record("Pu-239").IngDoseRec + 12 + IndexOf(AgeGroup::kAdult),
      kEffectiveField, 10);
  const TotalDose* adult = Find(totals, "EFFECTIVE", "Adult");
  ASSERT_NE(adult, nullptr);
  EXPECT_DOUBLE_EQ(adult->dose,
                   4000 * Stored("Cs-137", kEffectiveField, AgeGroup::kAdult) + 500 * pu_adult);
  EXPECT_EQ(adult->intakes, 3);
  EXPECT_EQ(adult->measure, "effective dose");
  const TotalDose* newborn = Find(totals, "EFFECTIVE", "Newborn");
  ASSERT_NE(newborn, nullptr);
  EXPECT_DOUBLE_EQ(newborn->dose, 4000 * Stored("Cs-137", kEffectiveField, AgeGroup::kNewborn));
  EXPECT_EQ(newborn->intakes, 2);
  const TotalDose* adrenals = Find(totals, "ADRENALS", "Newborn");
  ASSERT_NE(adrenals, nullptr);
  EXPECT_DOUBLE_EQ(adrenals->dose, 4000 * -2.5E-09);
  EXPECT_EQ(Stored("Cs-137", kAdrenalsField, AgeGroup::kNewborn), -2.5E-09);
}

// The doses of an intake as the calculator gives them: each with the kind of its quantity.
IntakeDoses Doses(const Intake* intake, std::optional<DoseLayout> layout,
                  std::vector<DoseValue> doses) {
  IntakeDoses result;
  result.intake = intake;
  result.layout = layout;
  for (DoseValue& dose : doses) dose.kind = QuantityOfLabel(dose.quantity).kind;
  result.doses = std::move(doses);
  return result;
}

// Sums built from plain doses: what the calculator's tables do not show.
TEST(DoseSumsTest, QuantitiesMatchIgnoringCaseAndAMissingValueStaysMissing) {
  const Intake intake;
  const double none = std::numeric_limits<double>::quiet_NaN();
  IntakeDoses first = Doses(&intake, std::nullopt,
                            {{"Liver", "equivalent dose", "Adult", 1e-9, "Sv/Bq", 2e-6},
                             {"EFFECTIVE", "effective dose", "Adult", 1e-9, "Sv/Bq", 1e-6}});
  IntakeDoses second = Doses(&intake, std::nullopt,
                             {{"LIVER", "equivalent dose", "Adult", 1e-9, "Sv/Bq", 3e-6},
                              {"LIVER", "equivalent dose", "Newborn", 1e-9, "Sv/Bq", 5e-6},
                              {"EFFECTIVE", "effective dose", "Adult", none, "Sv/Bq", none}});
  DoseSums sums;
  sums.Add(first);
  sums.Add(second);
  const auto totals = sums.Totals();
  ASSERT_EQ(totals.size(), 3u);
  // The effective dose first, then the quantities as they first came, named as they first came.
  EXPECT_EQ(totals[0].quantity, "EFFECTIVE");
  EXPECT_TRUE(std::isnan(totals[0].dose));
  EXPECT_EQ(totals[0].intakes, 2);
  EXPECT_EQ(totals[1].quantity, "Liver");
  EXPECT_EQ(totals[1].age_group, "Adult");
  EXPECT_DOUBLE_EQ(totals[1].dose, 5e-6);
  EXPECT_EQ(totals[1].intakes, 2);
  EXPECT_EQ(totals[2].age_group, "Newborn");
  EXPECT_DOUBLE_EQ(totals[2].dose, 5e-6);
  EXPECT_EQ(totals[2].intakes, 1);
  EXPECT_EQ(sums.IntakeCount(), 2);
}

// Doses that share a layout are summed by the slots found the first time; a list of another
// length under the same layout is looked up afresh, not summed into the wrong totals.
TEST(DoseSumsTest, DosesOfOneLayoutAddUpAsLookedUp) {
  const Intake intake;
  const DoseLayout layout{0, 0, 0};
  const IntakeDoses two = Doses(&intake, layout,
                                {{"EFFECTIVE", "effective dose", "Adult", 1, "Sv/Bq", 1},
                                 {"LUNG", "equivalent dose", "Adult", 1, "Sv/Bq", 10}});
  const IntakeDoses one =
      Doses(&intake, layout, {{"LUNG", "equivalent dose", "Adult", 1, "Sv/Bq", 100}});
  DoseSums sums;
  sums.Add(two);
  sums.Add(two);
  sums.Add(one);
  sums.Add(two);
  const auto totals = sums.Totals();
  ASSERT_EQ(totals.size(), 2u);
  EXPECT_EQ(totals[0].quantity, "EFFECTIVE");
  EXPECT_DOUBLE_EQ(totals[0].dose, 3);
  EXPECT_EQ(totals[0].intakes, 3);
  EXPECT_EQ(totals[1].quantity, "LUNG");
  EXPECT_DOUBLE_EQ(totals[1].dose, 130);
  EXPECT_EQ(totals[1].intakes, 4);
}

TEST_F(IntakeDosesTest, IntakesWithoutDosesSayWhoseFaultItIs) {
  const struct {
    Intake intake;
    DoseProblem kind;
    const char* problem;  // its start
  } cases[] = {
      {Checked("Kr-85", "ingestion", 1), DoseProblem::kData,
       "Kr-85 has no ingestion data (it has external and decay data only)"},
      {Checked("Ce-144", "ingestion", 1), DoseProblem::kData,
       "the ingestion coefficients of Ce-144 cannot be read: DATA/RK_ING.HDB"},
      {Checked("Pu-239", "ingestion", 1, "2.0E-04"), DoseProblem::kChoice,
       "Pu-239 ingestion: no table with f1 2.00E-04 in the data"},
      {Checked("Tc-99m", "inhalation", 1), DoseProblem::kChoice,
       "Tc-99m inhalation: the data name no default absorption type"},
  };
  for (const auto& c : cases) {
    std::string problem;
    DoseProblem kind = DoseProblem::kData;
    EXPECT_FALSE(Compute(c.intake, AgeGroup::kAdult, &problem, &kind)) << c.problem;
    EXPECT_EQ(kind, c.kind) << problem;
    EXPECT_TRUE(problem.starts_with(c.problem)) << problem;
  }
  // With a type, Tc-99m's tables are there.
  EXPECT_TRUE(Compute(Checked("Tc-99m", "inhalation", 1, std::nullopt, "M"), AgeGroup::kAdult));
}

TEST_F(IntakeDosesTest, TheTableTakenForTheUserIsSaidOncePerNuclideAndRoute) {
  const Intake first = Checked("Pu-239", "ingestion", 1);
  const Intake again = Checked("Pu-239", "ingestion", 2);
  ASSERT_TRUE(Compute(first, AgeGroup::kAdult));
  ASSERT_TRUE(Compute(again, AgeGroup::kNewborn));
  ASSERT_EQ(notes_.size(), 1u);
  EXPECT_TRUE(notes_[0].starts_with(
      "Pu-239 ingestion: used f1=5.0E-04 (Unspecified compounds), the first f1 table"))
      << notes_[0];
}

}  // namespace
}  // namespace radikon
