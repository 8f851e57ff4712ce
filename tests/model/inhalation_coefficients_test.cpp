// A nuclide's inhalation coefficients for an aerosol, on the fixture held in memory: each organ's
// coefficient is the sum over the nine regions of the deposition fraction times the regional
// coefficient the region file holds, with the sets, forms and vapours of the nuclide's records.
#include "model/inhalation_coefficients.h"

#include <gtest/gtest.h>

#include <string>

#include "data/data_files.h"
#include "data/text_clean.h"
#include "model/loaded_data.h"
#include "support/memory_fixture.h"

namespace radikon {
namespace {

// Region .HDB files: values from column 22, ten characters each; a nuclide's rows are its sets
// (F, M, S per chemical form) of six age groups each.
constexpr std::size_t kValuesAt = 22;
constexpr std::size_t kWidth = 10;

class InhalationCoefficientsTest : public ::testing::Test {
 protected:
  std::optional<InhalationCoefficients> Load(std::string_view nuclide,
                                             const DepositionFractions& deposition,
                                             DoseKind kind = DoseKind::kCommitted) {
    error_ = {};
    return LoadInhalationCoefficients(data_, fixture_.Record(nuclide), kind, deposition,
                                      F1LabelsFrom::kLastRegion, &error_);
  }

  // The committed coefficient of region file `region` for set `set`, age `age`, column `column`.
  double Stored(std::string_view nuclide, std::size_t region, int set, std::size_t age,
                std::size_t column) {
    const long record = fixture_.Record(nuclide).InhDoseRec + 6L * set + static_cast<long>(age);
    return fixture_.StoredNumber(RegionFile(kRegionCodes[region], DoseKind::kCommitted), record,
                                 kValuesAt + kWidth * column, kWidth);
  }

  testing::MemoryFixture fixture_;
  LoadedData data_{fixture_.root};
  LoadError error_;
};

// Everything deposited in one region: the organ doses are that region's row.
TEST_F(InhalationCoefficientsTest, AllDepositedInOneRegionGivesItsStoredRow) {
  for (const std::size_t region : {std::size_t{0}, std::size_t{6}, std::size_t{8}}) {
    SCOPED_TRACE(kRegionCodes[region]);
    DepositionFractions only{};
    only[region].fill(1.0);
    const auto c = Load("Cs-137", only);
    ASSERT_TRUE(c) << error_.file << ": " << error_.problem;
    ASSERT_EQ(c->organs.low.size(), 3u);
    for (int set = 0; set < 3; ++set) {
      for (std::size_t age = 0; age < kAgeGroupCount; ++age) {
        for (const std::size_t column : {std::size_t{0}, std::size_t{1}, std::size_t{32}}) {
          EXPECT_EQ(c->organs.low[static_cast<std::size_t>(set)][age][column],
                    Stored("Cs-137", region, set, age, column))
              << "set " << set << " age " << age << " column " << column;
        }
      }
    }
  }
}

// Fractions that differ by region and age group weight each region's row of that age group.
TEST_F(InhalationCoefficientsTest, TheRegionsAreWeightedByTheirFractionsPerAgeGroup) {
  DepositionFractions dep{};
  for (std::size_t age = 0; age < kAgeGroupCount; ++age) {
    dep[0][age] = 0.1 * static_cast<double>(age + 1);  // AI
    dep[7][age] = 0.05;                                // ET1
    dep[8][age] = age == 0 ? 0.3 : 0.0;                // ET2, the newborn only
  }
  const auto c = Load("Pu-239", dep);
  ASSERT_TRUE(c) << error_.file << ": " << error_.problem;
  ASSERT_EQ(c->organs.low.size(), 6u);
  for (const int set : {0, 4}) {
    for (const std::size_t age : {std::size_t{0}, std::size_t{5}}) {
      const std::size_t column = 1;  // |LUNG|
      double expected = dep[0][age] * Stored("Pu-239", 0, set, age, column) +
                        dep[7][age] * Stored("Pu-239", 7, set, age, column);
      if (age == 0) expected += dep[8][age] * Stored("Pu-239", 8, set, age, column);
      EXPECT_DOUBLE_EQ(c->organs.low[static_cast<std::size_t>(set)][age][column], expected)
          << "set " << set << " age " << age;
    }
  }
}

TEST_F(InhalationCoefficientsTest, SetsFormsAndVapoursOfTheRecords) {
  DepositionFractions tenth{};
  for (auto& region : tenth) region.fill(0.1);

  const auto pu = Load("Pu-239", tenth);
  ASSERT_TRUE(pu) << error_.problem;
  // Two chemical forms of three types each, named by Inhale.TXT; the f1 each set's rows carry
  // (stored with a blank after it).
  ASSERT_EQ(pu->regions.f1.size(), 6u);
  EXPECT_EQ(FormOfSet(*pu, 0), "Nitrates and other soluble compounds");
  EXPECT_EQ(FormOfSet(*pu, 5), "Insoluble oxides");
  EXPECT_EQ(Trim(pu->regions.f1[2][0]), "1.0E-04");  // type S, newborn
  EXPECT_EQ(Trim(pu->regions.f1[1][3]), "5.0E-04");  // type M, 10 y old
  EXPECT_EQ(Trim(pu->regions.f1[5][5]), "1.0E-05");  // second form's type S, adult
  EXPECT_FALSE(pu->vapour);
  // Committed doses come with the remainder and effective dose of every set and age.
  EXPECT_EQ(pu->effective.effective.size(), 6u);
  EXPECT_EQ(pu->effective.remainder.size(), 6u);

  const auto cs = Load("Cs-137", tenth);
  ASSERT_TRUE(cs) << error_.problem;
  ASSERT_EQ(cs->regions.f1.size(), 3u);
  EXPECT_EQ(FormOfSet(*cs, 0), "");  // one form: none named
  EXPECT_EQ(Trim(cs->regions.f1[1][0]), "2.0E-01");
  EXPECT_EQ(Trim(cs->regions.f1[1][1]), "1.0E-01");

  const auto carbon = Load("C-14", tenth);
  ASSERT_TRUE(carbon) << error_.problem;
  ASSERT_TRUE(carbon->vapour);
  ASSERT_EQ(carbon->vapour->forms.size(), 2u);
  ASSERT_EQ(carbon->vapour->descriptions.size(), 2u);
  EXPECT_NE(carbon->vapour->descriptions[1].find("Carbon dioxide (CO2)"), std::string::npos)
      << carbon->vapour->descriptions[1];
}

// 30-day doses have no effective dose; Pu-239's high-LET rows come with them.
TEST_F(InhalationCoefficientsTest, ThirtyDayDosesCarryTheHighLetRows) {
  DepositionFractions tenth{};
  for (auto& region : tenth) region.fill(0.1);
  const auto pu = Load("Pu-239", tenth, DoseKind::kAcute);
  ASSERT_TRUE(pu) << error_.file << ": " << error_.problem;
  EXPECT_EQ(pu->kind, DoseKind::kAcute);
  EXPECT_EQ(pu->regions.let_count, 2);
  EXPECT_EQ(pu->organs.high.size(), 6u);
  EXPECT_TRUE(pu->effective.effective.empty());

  const auto cs = Load("Cs-137", tenth, DoseKind::kAcute);
  ASSERT_TRUE(cs) << error_.problem;
  EXPECT_EQ(cs->regions.let_count, 1);
  EXPECT_TRUE(cs->organs.high.empty());
}

// Ce-144's records lie past the ends of the region files.
TEST_F(InhalationCoefficientsTest, RecordsPastTheEndOfARegionFileAreRefusedNamingIt) {
  DepositionFractions tenth{};
  for (auto& region : tenth) region.fill(0.1);
  EXPECT_FALSE(Load("Ce-144", tenth));
  EXPECT_EQ(error_.kind, LoadError::Kind::kDamaged);
  EXPECT_TRUE(error_.file.starts_with("DATA/")) << error_.file;
  EXPECT_TRUE(error_.file.ends_with(".HDB")) << error_.file;
  EXPECT_FALSE(error_.problem.empty());
}

// A region file that is not there is said to be missing.
TEST_F(InhalationCoefficientsTest, AMissingRegionFileIsSaidToBeMissing) {
  fixture_.disk.Remove("root/DATA/BBI-SOL.HDB");
  DepositionFractions tenth{};
  for (auto& region : tenth) region.fill(0.1);
  EXPECT_FALSE(Load("Cs-137", tenth));
  EXPECT_EQ(error_.kind, LoadError::Kind::kMissing);
  EXPECT_EQ(error_.file, "DATA/BBI-SOL.HDB");
}

}  // namespace
}  // namespace radikon
