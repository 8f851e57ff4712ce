/*
 * Follows the pointers of one nuclide into data files built in memory and checks which reads
 * CheckNuclidePointers reports. Nuclide gives a record whose reads all fit into files of the
 * default size; each case changes that record, the shape of some files, or both. Targets builds
 * the files, hands them out through Get and keeps one FileCheck for each, into which the check
 * writes through pointers. The findings are therefore collected with Checks after the call, joined
 * with those of the index file, and compared as a whole, so a finding in a file the case does not
 * mention also fails the test.
 */
#include "pointer_check.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>

#include "data/dose_records.h"
#include "finding_match.h"
#include "fixture/fixture_root.h"
#include "reports/decay_summary.h"
#include "reports/risk_reports.h"

namespace radikon::filguard {
namespace {

using testing::Problem;

// Unusable counts are reported here, in the nuclide's own index record, while reads outside the
// data are reported in the file they would reach.
const std::string kIndex = "DATA/RADIKON.NDX";

// The size of one target file in a case, and the LET counts of its .INT rows (1 where not said).
struct FileShape {
  // Enough for the unchanged nuclide, whose furthest read is record 69 of RK_INH.RSK: three blocks
  // and one vapour form, 15 records each, from record 10.
  int records = 300;
  bool cut_short_record = false;  // a partial record after the last complete one
  // Keyed by record number, counted from 1. Entries count only in files that have a let_layout,
  // and only from record 3 on.
  std::map<int, int> let_counts;
  bool missing = false;
};

FileShape Records(int records) {
  FileShape shape;
  shape.records = records;
  return shape;
}

// The count stays that of the complete records: CutShortAfter(12) gives 12 records and a piece of
// the 13th, so a read of record 13 starts inside the file but cannot finish.
FileShape CutShortAfter(int records) {
  FileShape shape = Records(records);
  shape.cut_short_record = true;
  return shape;
}

FileShape WithLetCounts(int records, std::map<int, int> let_counts) {
  FileShape shape = Records(records);
  shape.let_counts = std::move(let_counts);
  return shape;
}

FileShape Missing() {
  FileShape shape;
  shape.missing = true;
  return shape;
}

// What is needed to build a file and to describe it to the check. A read before first_data is a
// fault even though the record exists.
struct TargetFile {
  std::string name;
  std::size_t length;
  std::int64_t first_data;
  // Null where the builder writes no LET counts, which includes RK_VAPOR.INT.
  const DoseFileLayout* let_layout = nullptr;
};

// The names here are the keys for both the shapes of a case and the lookups in Get, so a file
// added to PointerTargets needs an entry here too.
std::vector<TargetFile> AllTargets() {
  std::vector<TargetFile> files = {{"I107SUM.DEC", kDecayFile.record_length, 1}};
  for (int t = 1; t <= kExternalTableCount; ++t) {
    // Only table 1 has organ names ahead of its data, so the same pointer value can be wrong there
    // and right in the other tables: 3 is reported for table 1 alone.
    files.push_back({ExternalTableFile(t), kExternalRecordLength, t == 1 ? 4 : 1});
  }
  files.push_back({"RK_Ext.RSK", kExternalRiskFile.record_length, 1});
  files.push_back({"RK_ING.HDB", kIngestionHdbLayout.record_length, 3});
  files.push_back({"RK_ING.INT", kIngestionIntLayout.record_length, 3, &kIngestionIntLayout});
  files.push_back({"RK_ING.RSK", kIngestionRiskFile.record_length, 1});
  for (const auto region : kRegionCodes) {
    files.push_back({std::string(region) + ".HDB", kRegionHdbLayout.record_length, 3});
  }
  for (const auto region : kRegionCodes) {
    files.push_back(
        {std::string(region) + ".INT", kRegionIntLayout.record_length, 3, &kRegionIntLayout});
  }
  files.push_back({"RK_VAPOR.HDB", kVaporHdbLayout.record_length, 3});
  files.push_back({"RK_VAPOR.INT", kVaporIntLayout.record_length, 3});
  files.push_back({"RK_INH.RSK", kInhalationRiskFile.record_length, 1});
  return files;
}

// Target files in memory, shaped as a case says.
class Targets {
 public:
  // Builds every target, with the default shape where the case names none. A shape under a name
  // that AllTargets does not hold has no effect, so the spelling must agree.
  explicit Targets(const std::map<std::string, FileShape>& shapes) {
    for (const auto& target : AllTargets()) {
      const auto it = shapes.find(target.name);
      const FileShape shape = it == shapes.end() ? FileShape{} : it->second;
      // Added for a missing file as well, so that Checks covers every target.
      checks_.push_back(FileCheck{"DATA/" + target.name, "", {}, {}});
      if (shape.missing) {
        // A default target carries neither a file nor a FileCheck from here, which is how a case
        // stands for a file that is not there.
        by_name_[target.name] = PointerTarget{};
        continue;
      }
      ::radikon::testing::RecordFileBuilder builder(target.length);
      for (int r = 1; r <= shape.records; ++r) {
        auto& record = builder.Add();
        // Both layouts with LET counts have their data from record 3; the two records before stay
        // as the builder made them.
        if (target.let_layout != nullptr && r >= 3) {
          const auto let = shape.let_counts.find(r);
          // A row not named in the shape gets 1, meaning that no high-LET row follows it.
          record.SetRight(target.let_layout->let_count_offset, target.let_layout->let_count_width,
                          std::to_string(let == shape.let_counts.end() ? 1 : let->second));
        }
      }
      std::string bytes = builder.Bytes();
      // Half a record of blanks, too short to count as one.
      if (shape.cut_short_record) bytes += std::string(target.length / 2, ' ');
      // Held by pointer so that the RecordFile keeps its address while the vector grows; the
      // targets refer to it.
      files_.push_back(std::make_unique<RecordFile>(MemorySource(bytes), target.length));
      // The record count given is that of the complete records, without a piece at the end.
      by_name_[target.name] =
          PointerTarget{&checks_.back(), files_.back().get(), shape.records, target.first_data};
    }
  }

  // The result points into this object, which must outlive its use. A name that is not in the map
  // makes at() throw, so a misspelling here fails at once.
  PointerTargets Get() const {
    PointerTargets t;
    t.decay = by_name_.at("I107SUM.DEC");
    for (int i = 0; i < kExternalTableCount; ++i) {
      // Tables are numbered from 1 but stored from 0: external[0] is table 1.
      t.external[static_cast<std::size_t>(i)] = by_name_.at(ExternalTableFile(i + 1));
    }
    t.external_risk = by_name_.at("RK_Ext.RSK");
    t.ingestion_dose = by_name_.at("RK_ING.HDB");
    t.ingestion_acute = by_name_.at("RK_ING.INT");
    t.ingestion_risk = by_name_.at("RK_ING.RSK");
    for (std::size_t r = 0; r < kRegionCount; ++r) {
      t.region_dose[r] = by_name_.at(std::string(kRegionCodes[r]) + ".HDB");
      t.region_acute[r] = by_name_.at(std::string(kRegionCodes[r]) + ".INT");
    }
    t.vapor_dose = by_name_.at("RK_VAPOR.HDB");
    t.vapor_acute = by_name_.at("RK_VAPOR.INT");
    t.inhalation_risk = by_name_.at("RK_INH.RSK");
    return t;
  }

  // Copies the checks as they stand, so it must be called after the pointers have been followed;
  // later findings would not show in the result.
  std::vector<FileCheck> Checks() const { return {checks_.begin(), checks_.end()}; }

 private:
  // A deque, because push_back leaves its elements where they are; in a vector, growth would move
  // them and leave the pointers in by_name_ dangling.
  std::deque<FileCheck> checks_;  // the targets point at these
  std::vector<std::unique_ptr<RecordFile>> files_;
  std::map<std::string, PointerTarget> by_name_;
};

// Cs-137 in index record 4, every pointer at record 10: all inside files of 300 records.
IndexedNuclide Nuclide() {
  NuclideRecord r;
  // Padded with a blank to seven characters, while the messages expected below read "Cs-137:" and
  // "Cs-137 (index record 4)".
  r.NuclideName = "Cs-137 ";
  r.DecayRec = 10;
  // Four lines from record 10 take records 10 to 13.
  r.DecayLineCount = 4;
  // The one pointer not at 10. Record 5 lies past the organ names of table 1, and one record is
  // read from each table.
  r.ExtDoseRec = 5;
  r.ExtRiskRec = 10;
  r.IngDoseRec = r.IngAcuteRec = r.IngRiskRec = 10;
  r.IngF1Count = 1;
  r.InhDoseRec = r.InhAcuteRec = r.InhRiskRec = 10;
  // Three sets of six rows take records 10 to 27 in a region file, as long as no high-LET rows are
  // added.
  r.InhSetCount = 3;
  r.VapDoseRec = r.VapAcuteRec = 10;
  r.VapFormCount = 1;
  return IndexedNuclide{4, r};
}

// A case changes the nuclide, the files, or both. Files not listed in shapes keep the default of
// 300 records, and an empty list of expectations means that no finding at all may appear.
struct PointerCase {
  const char* name;
  std::function<void(NuclideRecord&)> change;
  std::map<std::string, FileShape> shapes;
  std::vector<testing::Expected> expected;
};

// Inhalation reads the same records in every region file, so a wrong pointer or a shortage common
// to all of them gives one problem for each region.
std::vector<testing::Expected> InEveryRegionFile(const std::string& extension,
                                                 const std::string& where,
                                                 const std::vector<std::string>& fragments) {
  std::vector<testing::Expected> all;
  for (const auto region : kRegionCodes) {
    all.push_back(Problem("DATA/" + std::string(region) + extension, where, fragments));
  }
  return all;
}

TEST(PointerCheckTest, EveryRecordAReportWouldReadIsFollowedIntoItsFile) {
  const auto same = [](NuclideRecord&) {};
  // Most files end one record before the last one needed, which pins the length of the span. Three
  // f1 values of six rows from record 10 need records 10 to 27, so 26 records must give a problem
  // at 27. With a LET count of 2 in its first row, a 30-day ingestion set takes 12 records, 10 to
  // 21, and the next set 22 to 27. Where several records are lacking, the finding names the first:
  // with 53 records it is 54, with 12 it is 13.
  const std::vector<PointerCase> cases = {
      {"every read inside its file", same, {}, {}},
      {"decay lines past the end",
       same,
       {{"I107SUM.DEC", Records(12)}},
       {Problem("DATA/I107SUM.DEC", "record 13",
                {"Cs-137 (index record 4) would read record 13 (of records 10 to 13) through "
                 "DecayRec = 10, DecayLineCount = 4, but the file ends at record 12"})}},
      {"a decay line in the record the file cuts short",
       same,
       {{"I107SUM.DEC", CutShortAfter(12)}},
       {Problem("DATA/I107SUM.DEC", "record 13", {"the file ends inside that record"})}},
      {"no decay lines: nothing read",
       [](NuclideRecord& r) { r.DecayLineCount = 0; },
       {{"I107SUM.DEC", Records(5)}},
       {}},
      {"the external record among the organ names of table 1",
       [](NuclideRecord& r) { r.ExtDoseRec = 3; },
       {},
       {Problem("DATA/FGR12III1.DAT", "record 3", {"ExtDoseRec = 3", "data begin at record 4"})}},
      {"one external table shorter than the others",
       same,
       {{"FGR12III5.DAT", Records(4)}},
       {Problem("DATA/FGR12III5.DAT", "record 5", {"ExtDoseRec = 5", "ends at record 4"})}},
      {"external risk: three blocks of 15 sites",
       same,
       {{"RK_Ext.RSK", Records(53)}},
       {Problem("DATA/RK_Ext.RSK", "record 54", {"(of records 10 to 54)", "ExtRiskRec = 10"})}},
      {"an external-only nuclide reads no internal file",
       [](NuclideRecord& r) { r.IngF1Count = 0; },
       {{"RK_ING.HDB", Records(5)},
        {"RK_ING.INT", Records(5)},
        {"RK_ING.RSK", Records(5)},
        {"AI.HDB", Records(5)},
        {"ET2.INT", Records(5)},
        {"RK_VAPOR.HDB", Records(5)},
        {"RK_VAPOR.INT", Records(5)},
        {"RK_INH.RSK", Records(5)}},
       {}},
      {"committed ingestion: six rows per f1 value",
       [](NuclideRecord& r) { r.IngF1Count = 3; },
       {{"RK_ING.HDB", Records(26)}},
       {Problem("DATA/RK_ING.HDB", "record 27", {"(of records 10 to 27)", "IngF1Count = 3"})}},
      {"ingestion risk: tap water and diet per f1 value",
       [](NuclideRecord& r) { r.IngF1Count = 2; },
       {{"RK_ING.RSK", Records(68)}},
       {Problem("DATA/RK_ING.RSK", "record 69", {"(of records 10 to 69)", "IngRiskRec = 10"})}},
      // Set 1 carries high-LET rows (LET count 2 in its first row): 12 records, then set 2.
      {"30-day ingestion: the first row of a set decides its high-LET rows",
       [](NuclideRecord& r) { r.IngF1Count = 2; },
       {{"RK_ING.INT", WithLetCounts(26, {{10, 2}})}},
       {Problem("DATA/RK_ING.INT", "record 27",
                {"(set 2, age group 6)", "IngAcuteRec = 10, IngF1Count = 2",
                 "the LET counts of the rows before"})}},
      {"30-day ingestion: a high-LET row past the end",
       same,
       {{"RK_ING.INT", WithLetCounts(20, {{10, 2}})}},
       {Problem("DATA/RK_ING.INT", "record 21", {"(set 1, age group 6, high-LET row)"})}},
      {"30-day ingestion: a LET count that is neither 1 nor 2",
       same,
       {{"RK_ING.INT", WithLetCounts(300, {{10, 0}, {11, 7}})}},  // row 2 does not decide: not read
       {Problem("DATA/RK_ING.INT", "record 10", {"set 1, age group 1", "LET count is 0"})}},
      // In the region files each row decides: set 1 has one high-LET row (7 records), sets 2
      // and 3 have none: records 10 to 28.
      {"30-day inhalation: each row decides whether a high-LET row follows", same,
       [] {
         std::map<std::string, FileShape> shapes;
         for (const auto region : kRegionCodes) {
           // Set 1 takes records 10 to 16, set 2 takes 17 to 22 and set 3 takes 23 to 28, so 27
           // records lack just the last row. If the first row governed the whole set here, as it
           // does in RK_ING.INT, set 1 alone would take 12.
           shapes[std::string(region) + ".INT"] = WithLetCounts(27, {{10, 2}});
         }
         return shapes;
       }(),
       InEveryRegionFile(".INT", "record 28", {"(set 3, age group 6)", "InhAcuteRec = 10"})},
      {"committed inhalation: the rows before the data",
       [](NuclideRecord& r) { r.InhDoseRec = 2; },
       {},
       InEveryRegionFile(".HDB", "record 2",
                         {"InhDoseRec = 2, InhSetCount = 3", "data begin at record 3"})},
      {"one region file shorter than the others",
       [](NuclideRecord& r) { r.InhSetCount = 6; },
       {{"BBI-SOL.HDB", Records(44)}},
       {Problem("DATA/BBI-SOL.HDB", "record 45", {"(of records 10 to 45)", "InhSetCount = 6"})}},
      {"inhalation risk: three blocks and one per vapour form",
       [](NuclideRecord& r) { r.VapFormCount = 2; },
       {{"RK_INH.RSK", Records(83)}},
       {Problem("DATA/RK_INH.RSK", "record 84", {"(of records 10 to 84)", "VapFormCount = 2"})}},
      {"vapour rows: six per form",
       [](NuclideRecord& r) { r.VapFormCount = 2; },
       {{"RK_VAPOR.INT", Records(20)}},
       {Problem("DATA/RK_VAPOR.INT", "record 21", {"VapAcuteRec = 10, VapFormCount = 2"})}},
      {"counts no report can use",
       [](NuclideRecord& r) {
         // Three bad counts in one record must give three findings, so the first may not end the
         // check of the others.
         r.DecayLineCount = -1;
         r.InhSetCount = 7;
         r.VapFormCount = -1;
       },
       {},
       {Problem(kIndex, "record 4", {"Cs-137: DecayLineCount = -1 is negative"}),
        Problem(kIndex, "record 4", {"InhSetCount = 7; 3 (types F, M and S) or 6"}),
        Problem(kIndex, "record 4", {"VapFormCount = -1 is negative"})}},
      // Following a count no report can use would only repeat the problem in every file.
      {"more f1 values than the ingestion data hold: the count is not followed",
       [](NuclideRecord& r) { r.IngF1Count = 99; },
       {{"RK_ING.HDB", Records(20)}, {"RK_ING.INT", Records(20)}, {"RK_ING.RSK", Records(20)}},
       {Problem(kIndex, "record 4", {"Cs-137: IngF1Count = 99, more than 3"})}},
      {"no inhalation sets for a nuclide with internal data",
       [](NuclideRecord& r) { r.InhSetCount = 0; },
       {},
       {Problem(kIndex, "record 4",
                {"InhSetCount = 0, but the nuclide has inhalation data (InhDoseRec = 10, "
                 "InhAcuteRec = 10)",
                 "no dose tables"})}},
      {"a negative f1 count",
       [](NuclideRecord& r) { r.IngF1Count = -2; },
       {},
       {Problem(kIndex, "record 4", {"IngF1Count = -2 is negative"})}},
      // A pointer of 0: the nuclide has no data of that kind, even in files too short to hold
      // any record it could point to.
      {"pointers of 0 read nothing",
       [](NuclideRecord& r) {
         // The counts of decay lines, f1 values and vapour forms keep their usual values, so it is
         // the pointers of 0 alone that must stop those reads.
         r.DecayRec = r.ExtDoseRec = r.ExtRiskRec = r.IngDoseRec = r.IngAcuteRec = 0;
         r.IngRiskRec = r.InhDoseRec = r.InhAcuteRec = r.InhRiskRec = 0;
         r.VapDoseRec = r.VapAcuteRec = 0;
         // No sets is a problem only beside inhalation data, as an earlier case shows; with both
         // inhalation pointers at 0 it must pass without a finding.
         r.InhSetCount = 0;
       },
       {{"I107SUM.DEC", Records(2)},
        {"FGR12III1.DAT", Records(3)},
        {"RK_Ext.RSK", Records(2)},
        {"RK_ING.HDB", Records(2)},
        {"RK_ING.INT", Records(2)},
        {"RK_ING.RSK", Records(2)},
        {"AI.HDB", Records(2)},
        {"ET2.INT", Records(2)},
        {"RK_INH.RSK", Records(2)},
        {"RK_VAPOR.HDB", Records(2)},
        {"RK_VAPOR.INT", Records(2)}},
       {}},
      {"a pointer of 0 for one kind leaves the others checked",
       [](NuclideRecord& r) { r.ExtRiskRec = 0; },
       {{"RK_Ext.RSK", Records(2)}, {"RK_ING.HDB", Records(12)}},
       {Problem("DATA/RK_ING.HDB", "record 13", {"IngDoseRec = 10"})}},
      {"a negative pointer is still damage",
       [](NuclideRecord& r) { r.ExtRiskRec = -1; },
       {},
       {Problem("DATA/RK_Ext.RSK", "record -1", {"ExtRiskRec = -1", "begin at"})}},
      {"a missing file is not followed",
       [](NuclideRecord& r) { r.DecayRec = 99999; },
       {{"I107SUM.DEC", Missing()}},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new nuclide for each case, since the change is made in place.
    IndexedNuclide nuclide = Nuclide();
    c.change(nuclide.record);
    // Kept in a variable because the pointers from Get and the later call to Checks both need it
    // alive.
    const Targets targets(c.shapes);
    FileCheck index{kIndex, "", {}, {}};
    CheckNuclidePointers(nuclide, targets.Get(), index);
    std::vector<FileCheck> all = targets.Checks();
    // The index file joins the targets so that one comparison covers both kinds of problem: a bad
    // count that is also followed out of its file shows up as an unexpected finding.
    all.push_back(index);
    EXPECT_TRUE(testing::FindsExactly(all, c.expected));
  }
}

}  // namespace
}  // namespace radikon::filguard
