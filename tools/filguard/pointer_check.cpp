#include "pointer_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "data/dose_records.h"
#include "data/number_text.h"
#include "data/shown_text.h"
#include "number_token.h"

namespace radikon::filguard {

namespace {

constexpr std::int64_t kAges = kAgeGroupCount;
constexpr std::int64_t kSites = kCancerSites;
// Remembered row walks per target file; a damaged index with more different ones starts afresh.
constexpr std::size_t kRememberedWalks = 100000;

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

std::string_view TrimmedView(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The value fields of the readable records from..to, each record once per file.
void CheckValues(const PointerTarget& target, const Reach& reach, std::int64_t from,
                 std::int64_t to) {
  if (target.values == nullptr || target.check == nullptr) return;
  from = std::max(from, target.first_data_record);
  to = std::min(to, target.complete_records);
  if (from > to) return;
  TargetMemory* memory = target.memory;
  if (memory != nullptr) {
    if (memory->last_values_range == std::pair{from, to}) return;
    memory->last_values_range = {from, to};
    if (memory->values_checked.size() <= static_cast<std::size_t>(target.complete_records)) {
      memory->values_checked.resize(static_cast<std::size_t>(target.complete_records) + 1);
    }
  }
  const ValueLayout& layout = *target.values;
  for (std::int64_t record = from; record <= to; ++record) {
    if (memory != nullptr) {
      const auto at = static_cast<std::size_t>(record);
      if (memory->values_checked[at]) continue;
      memory->values_checked[at] = true;
    }
    const std::string bytes = target.file->Read(record);
    for (std::size_t k = 0; k < layout.fields.size(); ++k) {
      const Field field = layout.fields[k];
      if (field.offset >= bytes.size()) continue;
      const std::string_view text =
          TrimmedView(std::string_view(bytes).substr(field.offset, field.width));
      if (text.empty()) continue;
      const auto said = [&](const std::string& what) {
        std::string text_said = "value " + std::to_string(k + 1) + ", \"";
        text_said += ShownText(text);
        text_said += "\", " + what + " (" + Who(reach) + " reads this record through " +
                     Through(reach) + ")";
        return text_said;
      };
      if (!IsNumberText(text)) {
        target.check->Problem(AtRecord(record), said("is not a number"));
      } else if (layout.largest > 0 && !(std::fabs(NumberFromText(text)) <= layout.largest)) {
        char most[32];
        std::snprintf(most, sizeof most, "%.0E", layout.largest);
        std::string why = "is so large that ";
        why += layout.arithmetic + " would overflow (above " + most + ")";
        target.check->Problem(AtRecord(record), said(why));
      }
    }
  }
}

// Records first..last, all of which a report reads. A pointer of 0 says the nuclide has no data
// of that kind: nothing is read.
void CheckRange(const PointerTarget& target, const Reach& reach, std::int64_t last) {
  if (target.check == nullptr || reach.first == 0 || last < reach.first) return;
  CheckValues(target, reach, reach.first, last);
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

// The rows of a .INT file from `first`, read one after the other: one per set and age group,
// and a high-LET row after each one whose governing LET count is 2. What happens on the way does
// not depend on the nuclide that leads there.
TargetMemory::Rows WalkRows(const PointerTarget& target, std::int64_t first,
                            const DoseFileLayout& layout, LetRule rule, std::int64_t set_count) {
  TargetMemory::Rows walk;
  std::int64_t next = first;
  for (std::int64_t t = 1; t <= set_count; ++t) {
    int set_let_count = 1;
    for (std::int64_t a = 1; a <= kAges; ++a) {
      const std::string row = "set " + std::to_string(t) + ", age group " + std::to_string(a);
      const auto unreadable = [&](std::int64_t record, const std::string& what) {
        std::string why = WhyNotReadable(target, record);
        if (why.empty()) return false;
        walk.events.push_back(RowEvent{true, record, what, 0, std::move(why)});
        return true;
      };
      const std::int64_t record = next++;
      if (unreadable(record, row)) return walk;
      walk.last_read = record;
      const bool governs = rule == LetRule::kEveryRow || a == 1;
      int let_count = set_let_count;
      if (governs) {
        let_count =
            FieldInt(target.file->Read(record), layout.let_count_offset, layout.let_count_width);
        if (let_count != 1 && let_count != 2) {
          walk.events.push_back(RowEvent{false, record, row, let_count, ""});
        }
        if (a == 1) set_let_count = let_count;
      }
      if (let_count == 2) {
        if (unreadable(next, row + ", high-LET row")) return walk;
        walk.last_read = next++;
      }
    }
  }
  return walk;
}

void CheckSequentialRows(const PointerTarget& target, const Reach& reach,
                         const DoseFileLayout& layout, LetRule rule, std::int64_t set_count) {
  if (target.check == nullptr || reach.first == 0 || set_count <= 0) return;
  TargetMemory::Rows fresh;
  const TargetMemory::Rows* walk = &fresh;
  if (target.memory != nullptr) {
    auto& remembered = target.memory->rows;
    const auto key = std::pair{reach.first, set_count};
    auto it = remembered.find(key);
    if (it == remembered.end()) {
      if (remembered.size() >= kRememberedWalks) remembered.clear();
      it = remembered.emplace(key, WalkRows(target, reach.first, layout, rule, set_count)).first;
    }
    walk = &it->second;
  } else {
    fresh = WalkRows(target, reach.first, layout, rule, set_count);
  }
  for (const RowEvent& event : walk->events) {
    if (event.unreadable) {
      target.check->Problem(AtRecord(event.record),
                            Who(reach) + " would read record " + std::to_string(event.record) +
                                " (" + event.row + ") through " + Through(reach) +
                                " and the LET counts of the rows before, but " + event.why);
    } else {
      target.check->Problem(
          AtRecord(event.record),
          Who(reach) + ", " + event.row + " (reached through " + Through(reach) +
              "): the LET count is " + std::to_string(event.let_count) +
              ", where 1 (no high-LET row follows) or 2 (one follows) must stand");
    }
  }
  if (walk->last_read >= reach.first) CheckValues(target, reach, reach.first, walk->last_read);
}

std::string CountText(const char* field, int value) {
  return std::string(field) + " = " + std::to_string(value);
}

// A count below 0 makes no sense to any report; `most`, when given, is the largest that does.
// Returns whether the count can be followed.
bool CheckCount(const IndexedNuclide& nuclide, const char* field, int value, FileCheck& index_check,
                std::optional<int> most = std::nullopt, const std::string& why_most = "") {
  const std::string text = ShownName(nuclide.record) + ": " + CountText(field, value);
  if (value < 0) {
    index_check.Problem(AtRecord(nuclide.index_record), text + " is negative");
    return false;
  }
  if (most && value > *most) {
    index_check.Problem(AtRecord(nuclide.index_record),
                        text + ", more than " + std::to_string(*most) + " " + why_most);
    return false;
  }
  return true;
}

// A nuclide with internal data has 3 inhalation sets (types F, M, S) or 6 (two chemical forms).
bool CheckSetCount(const IndexedNuclide& nuclide, FileCheck& index_check) {
  const NuclideRecord& r = nuclide.record;
  if (r.InhSetCount == 3 || r.InhSetCount == 6) return true;
  std::string text = ShownName(r) + ": " + CountText("InhSetCount", r.InhSetCount);
  if (r.InhSetCount == 0) {
    text += ", but the nuclide has internal data (" + CountText("IngF1Count", r.IngF1Count) +
            "), so its inhalation reports would have no dose tables;";
  } else {
    text += ";";
  }
  text += " 3 (types F, M and S) or 6 (two chemical forms) must stand";
  index_check.Problem(AtRecord(nuclide.index_record), text);
  return false;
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
  if (!CheckCount(nuclide, "IngF1Count", r.IngF1Count, index_check, kMostF1Values,
                  "(no nuclide of the sample data set has more; a larger count is taken for "
                  "damage)") ||
      r.IngF1Count == 0) {
    return;
  }
  const std::int64_t f1_count = r.IngF1Count;
  const std::string f1_text = CountText("IngF1Count", r.IngF1Count);
  CheckRange(targets.ingestion_dose, Reach{nuclide, "IngDoseRec", r.IngDoseRec, f1_text},
             std::int64_t{r.IngDoseRec} + kAges * f1_count - 1);
  CheckSequentialRows(targets.ingestion_acute,
                      Reach{nuclide, "IngAcuteRec", r.IngAcuteRec, f1_text}, kIngestionIntLayout,
                      LetRule::kFirstRowOfSet, f1_count);
  // Tap water and diet for each f1 value.
  CheckRange(targets.ingestion_risk, Reach{nuclide, "IngRiskRec", r.IngRiskRec, f1_text},
             std::int64_t{r.IngRiskRec} + 2 * kSites * f1_count - 1);

  // Without inhalation data (both pointers 0) there are no sets to count.
  const bool inhalation_data = r.InhDoseRec != 0 || r.InhAcuteRec != 0;
  if (inhalation_data && CheckSetCount(nuclide, index_check)) {
    const std::string set_text = CountText("InhSetCount", r.InhSetCount);
    const std::int64_t set_count = r.InhSetCount;
    for (std::size_t region = 0; region < kRegionCount; ++region) {
      CheckRange(targets.region_dose[region], Reach{nuclide, "InhDoseRec", r.InhDoseRec, set_text},
                 std::int64_t{r.InhDoseRec} + kAges * set_count - 1);
      CheckSequentialRows(targets.region_acute[region],
                          Reach{nuclide, "InhAcuteRec", r.InhAcuteRec, set_text}, kRegionIntLayout,
                          LetRule::kEveryRow, set_count);
    }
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
