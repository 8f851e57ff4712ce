// The loaders of the data model on the fixture, held in memory: they give the numbers the files
// hold, they open each file once for a whole run, and they tell what is wrong (file, record,
// reason) instead of printing it.
#include <gtest/gtest.h>

#include <string>

#include "data/data_files.h"
#include "data/nuclide_index.h"
#include "fixture/fixture_root.h"
#include "model/external_coefficients.h"
#include "model/ingestion_coefficients.h"
#include "model/loaded_data.h"
#include "model/risk_coefficients.h"
#include "model/vocabulary.h"

namespace radikon {
namespace {

class LoadersTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::WriteFixtureRoot(disk_, "root"); }

  NuclideRecord Record(const std::string& nuclide) {
    std::string problem;
    auto index = OpenNuclideIndex(root_, &problem);
    EXPECT_NE(index, nullptr) << problem;
    NuclideRecord record;
    EXPECT_NE(index->FindNuclideRecord(PadNuclideName(nuclide), &record), 0) << nuclide;
    return record;
  }

  testing::MemoryDisk disk_;
  DataRoot root_{"root", disk_};
};

std::size_t ColumnOf(const std::vector<std::string>& columns, std::string_view quantity) {
  for (std::size_t k = 0; k < columns.size(); ++k) {
    if (QuantityName(columns[k]) == quantity) return k;
  }
  ADD_FAILURE() << "no column " << quantity;
  return 0;
}

// Values as the fixture's files hold them (the same pinned in the dose command's tests).
TEST_F(LoadersTest, LoadersGiveTheValuesOfTheFiles) {
  LoadedData data(root_);
  LoadError error;
  const auto cs = LoadIngestionCoefficients(data, Record("Cs-137"), DoseKind::kCommitted, &error);
  ASSERT_TRUE(cs) << error.file << ": " << error.problem;
  ASSERT_EQ(cs->sets.size(), 1u);
  const std::size_t effective = ColumnOf(cs->columns, "EFFECTIVE");
  // RK_ING.HDB record 20 (adult), field 33.
  EXPECT_EQ(cs->sets[0].rows[IndexOf(AgeGroup::kAdult)].values[effective], 7.196E-10);

  const auto pu = LoadIngestionCoefficients(data, Record("Pu-239"), DoseKind::kCommitted, &error);
  ASSERT_TRUE(pu) << error.problem;
  ASSERT_EQ(pu->sets.size(), 3u);
  // Record 41: the second f1 table, 5 y old.
  EXPECT_EQ(pu->sets[1].rows[IndexOf(AgeGroup::k5Years)].values[effective], 9.206E-11);
  EXPECT_NE(pu->descriptions[1].find("Nitrates"), std::string::npos) << pu->descriptions[1];

  const auto external = LoadExternalCoefficients(data, Record("Cs-137"), &error);
  ASSERT_TRUE(external) << error.problem;
  // FGR12III<t>.DAT record 6, field 6 ("E", the effective dose) of tables 1, 3, 6 and 7.
  struct Pinned {
    ExposureMode mode;
    double value;
  };
  for (const Pinned p :
       {Pinned{ExposureMode::kAirSubmersion, 5.374E-17},
        Pinned{ExposureMode::kGroundSurface, 4.585E-18}, Pinned{ExposureMode::kSoil15cm, 5.435E-15},
        Pinned{ExposureMode::kSoilInfinite, 4.026E-14}}) {
    const auto m = static_cast<std::size_t>(p.mode);
    ASSERT_TRUE(external->values[m][5].has_value()) << m;
    EXPECT_EQ(*external->values[m][5], p.value) << m;
    EXPECT_EQ(std::stod(external->stored[m][5]), p.value) << external->stored[m][5];
  }
  EXPECT_EQ(external->columns[5], "Effective");
}

// A run opens each file once: a file taken away after its first use is still read (from the
// open file), and the files read are listed once each. A new run finds it missing.
TEST_F(LoadersTest, EachFileIsOpenedOnceForARun) {
  LoadedData data(root_);
  LoadError error;
  const RecordFile* first = data.Records(kIngestionHdbFile, &error);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(data.Records(kIngestionHdbFile, &error), first);
  ASSERT_TRUE(LoadIngestionCoefficients(data, Record("Cs-137"), DoseKind::kCommitted, &error));
  ASSERT_NE(data.Icrp66(&error), nullptr);
  const Icrp66Table* icrp66 = data.Icrp66(&error);

  disk_.Remove("root/DATA/RK_ING.HDB");
  disk_.Remove("root/DATA/ICRP66.TXT");
  const auto pu = LoadIngestionCoefficients(data, Record("Pu-239"), DoseKind::kCommitted, &error);
  ASSERT_TRUE(pu) << error.problem;
  EXPECT_EQ(pu->sets.size(), 3u);
  EXPECT_EQ(data.Icrp66(&error), icrp66);
  int listed = 0;
  for (const FileRead& file : data.FilesRead()) listed += file.shown_path == "DATA/RK_ING.HDB";
  EXPECT_EQ(listed, 1);

  LoadedData next_run(root_);
  EXPECT_FALSE(LoadIngestionCoefficients(next_run, Record("Cs-137"), DoseKind::kCommitted, &error));
  EXPECT_EQ(error.kind, LoadError::Kind::kMissing);
  EXPECT_EQ(error.file, "DATA/RK_ING.HDB");
}

// A damaged value field is an error that names the file, the record and what is wrong.
TEST_F(LoadersTest, ADamagedRecordIsAnErrorNamingFileRecordAndReason) {
  std::string bytes = *disk_.Read("root/DATA/RK_ING.HDB");
  // Record 20 (Cs-137, adult), the first value field: columns 21-30.
  bytes.replace(19 * kIngestionHdbLayout.record_length + 20, 10, "   garbage");
  disk_.Write("root/DATA/RK_ING.HDB", bytes);
  LoadedData data(root_);
  LoadError error;
  EXPECT_FALSE(LoadIngestionCoefficients(data, Record("Cs-137"), DoseKind::kCommitted, &error));
  EXPECT_EQ(error.kind, LoadError::Kind::kDamaged);
  EXPECT_EQ(error.file, "DATA/RK_ING.HDB");
  EXPECT_NE(error.problem.find("record 20"), std::string::npos) << error.problem;
  EXPECT_NE(error.problem.find("\"garbage\" is not a number"), std::string::npos) << error.problem;
}

// The risk coefficients are numbers; the ingestion and inhalation tables print them as stored,
// so there the stored text stays beside them. A blank field is no value.
TEST_F(LoadersTest, RiskCoefficientsAreNumbersWithTheStoredTextWhereTablesPrintIt) {
  const NuclideRecord cs = Record("Cs-137");
  const auto field = [&](const char* file, std::size_t length, std::int64_t record,
                         std::size_t offset) {
    const std::string bytes = *disk_.Read(std::string("root/DATA/") + file);
    return bytes.substr(static_cast<std::size_t>(record - 1) * length + offset, 9);
  };
  // RK_ING.RSK: 125-byte records, the mortality field at column 70, morbidity at 115; the
  // second site of the diet block.
  const std::int64_t diet_site_2 = cs.IngRiskRec + 15 + 1;
  const std::string mortality = field("RK_ING.RSK", 125, diet_site_2, 69);
  const std::string morbidity = field("RK_ING.RSK", 125, diet_site_2, 114);
  // Blank the external mortality of the first site, air submersion (RK_Ext.RSK, 120 bytes,
  // column 65).
  std::string external_bytes = *disk_.Read("root/DATA/RK_Ext.RSK");
  external_bytes.replace(static_cast<std::size_t>(cs.ExtRiskRec - 1) * 120 + 64, 9,
                         std::string(9, ' '));
  disk_.Write("root/DATA/RK_Ext.RSK", external_bytes);
  const std::string external_morbidity = field("RK_Ext.RSK", 120, cs.ExtRiskRec, 109);

  LoadedData data(root_);
  LoadError error;
  const auto ingestion = LoadRiskCoefficients(data, cs, Route::kIngestion, &error);
  ASSERT_TRUE(ingestion) << error.problem;
  const RiskEntry& entry = ingestion->blocks[1][1];
  EXPECT_EQ(entry.mortality.stored, mortality);
  EXPECT_EQ(entry.morbidity.stored, morbidity);
  ASSERT_TRUE(entry.mortality.value && entry.morbidity.value);
  EXPECT_EQ(*entry.mortality.value, std::stod(mortality)) << mortality;
  EXPECT_EQ(*entry.morbidity.value, std::stod(morbidity)) << morbidity;

  const auto external = LoadRiskCoefficients(data, cs, Route::kExternal, &error);
  ASSERT_TRUE(external) << error.problem;
  const RiskEntry& first = external->blocks[0][0];
  EXPECT_FALSE(first.mortality.value);
  ASSERT_TRUE(first.morbidity.value);
  EXPECT_EQ(*first.morbidity.value, std::stod(external_morbidity)) << external_morbidity;
  EXPECT_TRUE(first.morbidity.stored.empty()) << first.morbidity.stored;
}

}  // namespace
}  // namespace radikon
