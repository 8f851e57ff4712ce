#include "pointer_check.h"

#include <algorithm>
#include <optional>
#include <string>

#include "data/dose_records.h"

namespace radikon::filguard {

namespace {

constexpr std::int64_t kAges = kAgeGroupCount;
constexpr std::int64_t kSites = kCancerSites;
constexpr int kMaxInhalationSets = 6;  // F, M, S of at most two chemical forms

// How one nuclide reaches one file: "Cs-137 (index record 4) ... through InhAcuteRec = 40".
struct Reach {
  const IndexedNuclide& nuclide;
  std::string field;   // "InhAcuteRec"
  std::int64_t first;  // the field's value
  std::string counts;  // the counts that shape the read: "InhSetCount = 3"; may be empty
};

std::string Who(const Reach& reach) {
  return ShownName(reach.nuclide.record) + " (index record " +
         std::to_string(reach.nuclide.index_record) + ")";
}

std::string Through(const Reach& reach) {
  std::string text = reach.field + " = " + std::to_string(reach.first);
  if (!reach.counts.empty()) text += ", " + reach.counts;
  return text;
}

// Empty when the record can be read; otherwise why not.
std::string WhyNotReadable(const PointerTarget& target, std::int64_t record) {
  if (record < target.first_data_record) {
    if (target.first_data_record == 1) return "record numbers begin at 1";
    return "the data begin at record " + std::to_string(target.first_data_record) +
           " (the records before it hold the file's title and names)";
  }
  if (record > target.complete_records) {
    if (record == target.complete_records + 1 &&
        target.file->RecordCount() > target.complete_records) {
      return "the file ends inside that record";
    }
    return "the file ends at record " + std::to_string(target.complete_records);
  }
  return {};
}

// Records first..last, all of which a report reads.
void CheckRange(const PointerTarget& target, const Reach& reach, std::int64_t last) {
  if (target.check == nullptr || last < reach.first) return;
  std::int64_t bad = 0;
  if (reach.first < target.first_data_record) {
    bad = reach.first;
  } else if (last > target.complete_records) {
    bad = std::max(reach.first, target.complete_records + 1);
  } else {
    return;
  }
  std::string reads = "would read record " + std::to_string(bad);
  if (last > reach.first) {
    reads += " (of records " + std::to_string(reach.first) + " to " + std::to_string(last) + ")";
  }
  target.check->Problem(AtRecord(bad), Who(reach) + " " + reads + " through " + Through(reach) +
                                           ", but " + WhyNotReadable(target, bad));
}

// The rows of a .INT file, read one after the other: one per set and age group, and a high-LET
// row after each one whose governing LET count is 2.
void CheckSequentialRows(const PointerTarget& target, const Reach& reach,
                         const DoseFileLayout& layout, LetRule rule, int set_count) {
  if (target.check == nullptr || set_count <= 0) return;
  std::int64_t next = reach.first;
  for (int t = 1; t <= set_count; ++t) {
    int set_let_count = 1;
    for (int a = 1; a <= kAges; ++a) {
      const std::string row = "set " + std::to_string(t) + ", age group " + std::to_string(a);
      const auto unreadable = [&](std::int64_t record, const std::string& what) {
        const std::string why = WhyNotReadable(target, record);
        if (why.empty()) return false;
        target.check->Problem(AtRecord(record), Who(reach) + " would read record " +
                                                    std::to_string(record) + " (" + what +
                                                    ") through " + Through(reach) +
                                                    " and the LET counts of the rows before, "
                                                    "but " +
                                                    why);
        return true;
      };
      const std::int64_t record = next++;
      if (unreadable(record, row)) return;
      const bool governs = rule == LetRule::kEveryRow || a == 1;
      int let_count = set_let_count;
      if (governs) {
        let_count =
            FieldInt(target.file->Read(record), layout.let_count_offset, layout.let_count_width);
        if (let_count != 1 && let_count != 2) {
          target.check->Problem(AtRecord(record),
                                Who(reach) + ", " + row + " (reached through " + Through(reach) +
                                    "): the LET count is " + std::to_string(let_count) +
                                    ", where 1 (no high-LET row follows) or 2 (one follows) "
                                    "must stand");
        }
        if (a == 1) set_let_count = let_count;
      }
      if (let_count == 2 && unreadable(next++, row + ", high-LET row")) return;
    }
  }
}

// A count below 0 makes no sense to any report; `most`, when given, is the largest that does.
void CheckCount(const IndexedNuclide& nuclide, const char* field, int value, FileCheck& index_check,
                std::optional<int> most = std::nullopt, const std::string& why_most = "") {
  std::string text = ShownName(nuclide.record) + ": " + field + " = " + std::to_string(value);
  if (value < 0) {
    index_check.Problem(AtRecord(nuclide.index_record), text + " is negative");
  } else if (most && value > *most) {
    index_check.Problem(AtRecord(nuclide.index_record),
                        text + ", more than " + std::to_string(*most) + " " + why_most);
  }
}

std::string CountText(const char* field, int value) {
  return std::string(field) + " = " + std::to_string(value);
}

}  // namespace

void CheckNuclidePointers(const IndexedNuclide& nuclide, const PointerTargets& targets,
                          FileCheck& index_check) {
  const NuclideRecord& r = nuclide.record;
  CheckCount(nuclide, "DecayLineCount", r.DecayLineCount, index_check);
  CheckRange(targets.decay,
             Reach{nuclide, "DecayRec", r.DecayRec, CountText("DecayLineCount", r.DecayLineCount)},
             std::int64_t{r.DecayRec} + r.DecayLineCount - 1);
  for (const PointerTarget& table : targets.external) {
    CheckRange(table, Reach{nuclide, "ExtDoseRec", r.ExtDoseRec, ""}, r.ExtDoseRec);
  }
  // Air submersion, ground surface, ground volume.
  CheckRange(targets.external_risk, Reach{nuclide, "ExtRiskRec", r.ExtRiskRec, ""},
             std::int64_t{r.ExtRiskRec} + 3 * kSites - 1);

  // An external-only nuclide offers no other data set.
  CheckCount(nuclide, "IngF1Count", r.IngF1Count, index_check);
  if (r.IngF1Count <= 0) return;
  const std::int64_t f1_count = r.IngF1Count;
  const std::string f1_text = CountText("IngF1Count", r.IngF1Count);
  CheckRange(targets.ingestion_dose, Reach{nuclide, "IngDoseRec", r.IngDoseRec, f1_text},
             std::int64_t{r.IngDoseRec} + kAges * f1_count - 1);
  CheckSequentialRows(targets.ingestion_acute,
                      Reach{nuclide, "IngAcuteRec", r.IngAcuteRec, f1_text}, kIngestionIntLayout,
                      LetRule::kFirstRowOfSet, r.IngF1Count);
  // Tap water and diet for each f1 value.
  CheckRange(targets.ingestion_risk, Reach{nuclide, "IngRiskRec", r.IngRiskRec, f1_text},
             std::int64_t{r.IngRiskRec} + 2 * kSites * f1_count - 1);

  CheckCount(nuclide, "InhSetCount", r.InhSetCount, index_check, kMaxInhalationSets,
             "(types F, M and S of at most two chemical forms)");
  const std::string set_text = CountText("InhSetCount", r.InhSetCount);
  const std::int64_t set_count = r.InhSetCount;
  for (std::size_t region = 0; region < kRegionCount; ++region) {
    CheckRange(targets.region_dose[region], Reach{nuclide, "InhDoseRec", r.InhDoseRec, set_text},
               std::int64_t{r.InhDoseRec} + kAges * set_count - 1);
    CheckSequentialRows(targets.region_acute[region],
                        Reach{nuclide, "InhAcuteRec", r.InhAcuteRec, set_text}, kRegionIntLayout,
                        LetRule::kEveryRow, r.InhSetCount);
  }

  CheckCount(nuclide, "VapFormCount", r.VapFormCount, index_check);
  const std::int64_t vapor_forms = std::max(r.VapFormCount, 0);
  const std::string vapor_text = CountText("VapFormCount", r.VapFormCount);
  // Types F, M and S, then one block per vapour form.
  CheckRange(targets.inhalation_risk, Reach{nuclide, "InhRiskRec", r.InhRiskRec, vapor_text},
             std::int64_t{r.InhRiskRec} + (3 + vapor_forms) * kSites - 1);
  CheckRange(targets.vapor_dose, Reach{nuclide, "VapDoseRec", r.VapDoseRec, vapor_text},
             std::int64_t{r.VapDoseRec} + kAges * vapor_forms - 1);
  CheckRange(targets.vapor_acute, Reach{nuclide, "VapAcuteRec", r.VapAcuteRec, vapor_text},
             std::int64_t{r.VapAcuteRec} + kAges * vapor_forms - 1);
}

}  // namespace radikon::filguard
