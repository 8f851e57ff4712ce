// Which records of each file an index record leads to, and the counts of it that no loader
// follows: the spans come from the record's pointers and counts by the files' layouts, and a
// loader refuses a record whose counts cannot be followed, naming the index and the record.
#include "model/record_spans.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/nuclide_index.h"
#include "fixture/fixture_root.h"
#include "model/decay_summary.h"
#include "model/ingestion_coefficients.h"
#include "model/inhalation_coefficients.h"
#include "model/loaded_data.h"
#include "model/risk_coefficients.h"

namespace radikon {
namespace {

// Every pointer at its own record and every count of a sound nuclide with two chemical forms.
NuclideRecord Sound() {
  // The pointers above 0 all differ, so a span taken from the wrong field shows up as a wrong
  // first record.
  NuclideRecord r;
  r.NuclideName = "Pu-239 ";
  r.DecayRec = 100;
  r.DecayLineCount = 12;
  r.ExtDoseRec = 7;
  r.ExtRiskRec = 31;
  r.IngDoseRec = 40;
  r.IngAcuteRec = 50;
  r.IngRiskRec = 60;
  r.IngF1Count = 2;
  r.InhDoseRec = 70;
  r.InhAcuteRec = 80;
  r.InhRiskRec = 90;
  r.InhSetCount = 6;
  r.VapDoseRec = 0;
  r.VapAcuteRec = 0;
  r.VapFormCount = 0;
  return r;
}

// The expected ends follow from first + records - 1: for the ingestion risks 60 + 2 f1 values x 2
// x 15 sites - 1 = 119, for the region doses 70 + 6 sets x 6 rows - 1 = 105.
TEST(RecordSpansTest, EachFileSpansWhatItsLayoutGivesTheCounts) {
  const struct {
    PointedFile file;
    std::string_view field;
    std::int64_t first;
    // Inclusive, so an empty span ends one before its first record: the vapour doses run from 0 to
    // -1. The 49 and 79 of the two rows with a rule are not compared.
    std::int64_t last;  // computed positions only
    // Stays 0 where the span is not divided into sets, even for the ingestion risks, whose length
    // does depend on IngF1Count.
    int sets;
    // A rule means that the span is Sequential() and its Last() is left unasked; without one the
    // end follows from the pointer and the counts.
    std::optional<LetRule> rule;
    // Empty where no count enters the length. The inhalation risks quote VapFormCount, not
    // InhSetCount: six sets still give three blocks of risks.
    std::string counts;
  } cases[] = {
      {PointedFile::kDecaySummary, "DecayRec", 100, 111, 0, {}, "DecayLineCount = 12"},
      {PointedFile::kExternalDose, "ExtDoseRec", 7, 7, 0, {}, ""},
      // Three blocks of 15 cancer sites.
      {PointedFile::kExternalRisk, "ExtRiskRec", 31, 75, 0, {}, ""},
      // Six age rows per f1 value.
      {PointedFile::kIngestionDose, "IngDoseRec", 40, 51, 2, {}, "IngF1Count = 2"},
      {PointedFile::kIngestionAcute, "IngAcuteRec", 50, 49, 2, LetRule::kFirstRowOfSet,
       "IngF1Count = 2"},
      // Tap water and diet for each f1 value.
      {PointedFile::kIngestionRisk, "IngRiskRec", 60, 119, 0, {}, "IngF1Count = 2"},
      {PointedFile::kRegionDose, "InhDoseRec", 70, 105, 6, {}, "InhSetCount = 6"},
      {PointedFile::kRegionAcute, "InhAcuteRec", 80, 79, 6, LetRule::kEveryRow, "InhSetCount = 6"},
      // Types F, M and S; no vapour forms.
      {PointedFile::kInhalationRisk, "InhRiskRec", 90, 134, 0, {}, "VapFormCount = 0"},
      {PointedFile::kVapourDose, "VapDoseRec", 0, -1, 0, {}, "VapFormCount = 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field));
    const RecordSpan span = RecordsOf(Sound(), c.file);
    EXPECT_EQ(span.field, c.field);
    EXPECT_EQ(span.first, c.first);
    EXPECT_EQ(span.Sequential(), c.rule.has_value());
    if (c.rule) {
      EXPECT_EQ(*span.let_rule, *c.rule);
    } else {
      EXPECT_EQ(span.Last(), c.last);
    }
    EXPECT_EQ(span.sets, c.sets);
    EXPECT_EQ(span.counts, c.counts);
    // The message calls CountProblem again and dereferences it, which is sound because the
    // streamed part is evaluated only when the expectation fails, that is, when there is a problem
    // to print.
    EXPECT_FALSE(CountProblem(Sound(), c.file)) << *CountProblem(Sound(), c.file);
  }
  // A vapour form adds a block of risks after the three types and six rows per file.
  NuclideRecord vapour = Sound();
  vapour.VapFormCount = 2;
  vapour.VapDoseRec = vapour.VapAcuteRec = 200;
  // Three types and two vapour forms make five blocks of 15 sites, so the last record is 90 + 75 -
  // 1 = 164.
  EXPECT_EQ(RecordsOf(vapour, PointedFile::kInhalationRisk).Last(), 90 + 5 * 15 - 1);
  EXPECT_EQ(RecordsOf(vapour, PointedFile::kVapourDose).Last(), 211);
  EXPECT_EQ(RecordsOf(vapour, PointedFile::kVapourAcute).Last(), 211);
  // Unlike the ingestion and region acute files, this one has an end that the counts give, which
  // is why Last() could be asked just above.
  EXPECT_FALSE(RecordsOf(vapour, PointedFile::kVapourAcute).Sequential());
}

TEST(RecordSpansTest, CountsNoReportCanUseAreRefusedForTheFilesTheyShape) {
  const struct {
    const char* name;
    // Changes one count of a fresh Sound() record, so that a refusal can come from that count
    // alone.
    std::function<void(NuclideRecord&)> damage;
    // Checked both ways: a listed file must have a problem and an unlisted one must not. A count
    // can refuse a file whose span does not quote it, as a negative VapFormCount does for the
    // region files.
    std::vector<PointedFile> refused;  // every other file stays followed
    std::string problem;
  } cases[] = {
      {"four inhalation sets",
       [](NuclideRecord& r) { r.InhSetCount = 4; },
       {PointedFile::kRegionDose, PointedFile::kRegionAcute, PointedFile::kInhalationRisk},
       "InhSetCount = 4; 3 (types F, M and S) or 6 (two chemical forms) must stand"},
      {"no inhalation sets beside inhalation data",
       [](NuclideRecord& r) { r.InhSetCount = 0; },
       {PointedFile::kRegionDose, PointedFile::kRegionAcute, PointedFile::kInhalationRisk},
       "InhSetCount = 0, but the nuclide has inhalation data (InhDoseRec = 70, InhAcuteRec = 80), "
       "so its inhalation reports would have no dose tables; 3 (types F, M and S) or 6 (two "
       "chemical forms) must stand"},
      {"more f1 values than the data hold",
       [](NuclideRecord& r) { r.IngF1Count = 4; },
       {PointedFile::kIngestionDose, PointedFile::kIngestionAcute, PointedFile::kIngestionRisk},
       "IngF1Count = 4, more than 3"},
      {"a negative f1 count",
       [](NuclideRecord& r) { r.IngF1Count = -1; },
       {PointedFile::kIngestionDose, PointedFile::kIngestionAcute, PointedFile::kIngestionRisk},
       "IngF1Count = -1 is negative"},
      {"a negative number of vapour forms",
       [](NuclideRecord& r) { r.VapFormCount = -2; },
       {PointedFile::kRegionDose, PointedFile::kRegionAcute, PointedFile::kInhalationRisk,
        PointedFile::kVapourDose, PointedFile::kVapourAcute},
       "VapFormCount = -2 is negative"},
      {"a negative number of decay lines",
       [](NuclideRecord& r) { r.DecayLineCount = -5; },
       {PointedFile::kDecaySummary},
       "DecayLineCount = -5 is negative"},
  };
  // Only the files listed here are tried: one left out would go unchecked, even if a case names it
  // as refused.
  const PointedFile all[] = {
      PointedFile::kDecaySummary,  PointedFile::kExternalDose,   PointedFile::kExternalRisk,
      PointedFile::kIngestionDose, PointedFile::kIngestionAcute, PointedFile::kIngestionRisk,
      PointedFile::kRegionDose,    PointedFile::kRegionAcute,    PointedFile::kInhalationRisk,
      PointedFile::kVapourDose,    PointedFile::kVapourAcute};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NuclideRecord r = Sound();
    c.damage(r);
    for (const PointedFile file : all) {
      const auto problem = CountProblem(r, file);
      const bool refused = std::find(c.refused.begin(), c.refused.end(), file) != c.refused.end();
      // RecordsOf runs on the damaged record before the outcome is checked, so it has to give a
      // field name even for counts that CountProblem refuses, negative ones included.
      SCOPED_TRACE(std::string(RecordsOf(r, file).field));
      ASSERT_EQ(problem.has_value(), refused);
      if (!problem) continue;
      // Position 0 means that the message starts with the expected words; more may follow them.
      EXPECT_EQ(problem->find(c.problem), 0u) << *problem;
      // CountError wraps the same problem as damage to the index, where the count stands, and not
      // to the file asked about. The blank that pads "Pu-239 " in the record is gone from its
      // message.
      const auto error = CountError(r, file);
      ASSERT_TRUE(error);
      EXPECT_EQ(error->kind, LoadError::Kind::kDamaged);
      EXPECT_EQ(error->file, "DATA/RADIKON.NDX");
      EXPECT_EQ(error->problem, "the record of Pu-239: " + *problem);
    }
  }
  // A nuclide without inhalation data needs no sets.
  NuclideRecord external_only = Sound();
  // With both inhalation pointers at 0, the InhSetCount = 0 that was refused above is accepted.
  external_only.InhDoseRec = external_only.InhAcuteRec = 0;
  external_only.InhSetCount = 0;
  EXPECT_FALSE(CountProblem(external_only, PointedFile::kRegionDose));
}

// The loaders ask the same check before they read anything, whatever the files hold.
TEST(RecordSpansTest, LoadersRefuseARecordWhoseCountsTheyCannotFollow) {
  testing::MemoryDisk disk;
  testing::WriteFixtureRoot(disk, "root");
  const DataRoot root("root", disk);
  LoadedData data(root);
  std::string opened;
  auto index = OpenNuclideIndex(root, &opened);
  ASSERT_NE(index, nullptr) << opened;
  NuclideRecord sound;
  // A result of 0 means that the name was not found. The name is padded first, and the record is
  // copied into `sound`, the starting point of each case below.
  ASSERT_NE(index->FindNuclideRecord(PadNuclideName("Cs-137"), &sound), 0);
  const DepositionFractions none{};
  using Load = std::function<bool(const NuclideRecord&, LoadError*)>;
  // The loaders take different arguments and return different types; these wrappers reduce them to
  // success or failure, so that one table can drive them all.
  const Load ingestion = [&](const NuclideRecord& r, LoadError* e) {
    return LoadIngestionCoefficients(data, r, DoseKind::kAcute, e).has_value();
  };
  const Load inhalation = [&](const NuclideRecord& r, LoadError* e) {
    return LoadInhalationCoefficients(data, r, DoseKind::kCommitted, none,
                                      F1LabelsFrom::kLastRegion, e)
        .has_value();
  };
  const Load risk = [&](const NuclideRecord& r, LoadError* e) {
    return LoadRiskCoefficients(data, r, Route::kIngestion, e).has_value();
  };
  const Load decay = [&](const NuclideRecord& r, LoadError* e) {
    return LoadDecaySummary(data, r, e).has_value();
  };
  const struct {
    const char* name;
    std::function<void(NuclideRecord&)> damage;
    Load load;
    std::string problem;
  } cases[] = {
      {"InhSetCount 4", [](NuclideRecord& r) { r.InhSetCount = 4; }, inhalation,
       "the record of Cs-137: InhSetCount = 4; 3 (types F, M and S) or 6"},
      {"IngF1Count 9", [](NuclideRecord& r) { r.IngF1Count = 9; }, ingestion,
       "the record of Cs-137: IngF1Count = 9, more than 3"},
      {"IngF1Count 9 for the risks", [](NuclideRecord& r) { r.IngF1Count = 9; }, risk,
       "the record of Cs-137: IngF1Count = 9, more than 3"},
      {"VapFormCount -1", [](NuclideRecord& r) { r.VapFormCount = -1; }, inhalation,
       "the record of Cs-137: VapFormCount = -1 is negative"},
      {"DecayLineCount -1", [](NuclideRecord& r) { r.DecayLineCount = -1; }, decay,
       "the record of Cs-137: DecayLineCount = -1 is negative"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadError error;
    // The undamaged record has to load first: this shows that the fixture holds what the loader
    // needs, so the refusal below is due to the changed count and not to a lacking file.
    ASSERT_TRUE(c.load(sound, &error)) << error.file << ": " << error.problem;
    NuclideRecord damaged = sound;
    c.damage(damaged);
    // Cleared so that the checks below read only what the refused load wrote.
    error = {};
    ASSERT_FALSE(c.load(damaged, &error));
    EXPECT_EQ(error.kind, LoadError::Kind::kDamaged);
    EXPECT_EQ(error.file, "DATA/RADIKON.NDX");
    EXPECT_EQ(error.problem.find(c.problem), 0u) << error.problem;
  }
}

}  // namespace
}  // namespace radikon
