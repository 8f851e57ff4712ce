#include "pointer_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <string>

#include "data/dose_records.h"
#include "data/number_text.h"
#include "data/shown_text.h"
#include "data/text_clean.h"
#include "model/record_spans.h"
#include "number_token.h"

namespace radikon::filguard {

namespace {

constexpr std::int64_t kAges = kAgeGroupCount;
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

// The rows of a .INT file from `first`, walked as the readers walk them: one per set and age
// group, and a high-LET row after each one whose governing LET count is 2; a governing count
// that is neither 1 nor 2 is an event, and the walk goes on as if it were 1. What happens on the
// way does not depend on the nuclide that leads there.
TargetMemory::Rows WalkRows(const PointerTarget& target, std::int64_t first,
                            const DoseFileLayout& layout, LetRule rule, int set_count) {
  TargetMemory::Rows walk;
  WalkSequentialRows(first, set_count, rule, [&](const WalkedRow& row) -> std::optional<int> {
    std::string name =
        "set " + std::to_string(row.set + 1) + ", age group " + std::to_string(row.age + 1);
    if (row.high_let) name += ", high-LET row";
    if (std::string why = WhyNotReadable(target, row.record); !why.empty()) {
      walk.events.push_back(RowEvent{true, row.record, std::move(name), "", std::move(why)});
      return std::nullopt;
    }
    walk.last_read = row.record;
    if (!row.governs) return 1;
    const std::string bytes = target.file->Read(row.record);
    if (const auto let = GoverningLetCount(bytes, layout)) return let;
    const std::string text =
        Trim(FieldText(bytes, layout.let_count_offset, layout.let_count_width));
    walk.events.push_back(RowEvent{false, row.record, std::move(name), text, ""});
    return 1;
  });
  return walk;
}

void CheckSequentialRows(const PointerTarget& target, const Reach& reach,
                         const DoseFileLayout& layout, LetRule rule, int set_count) {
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
              "): the LET count is " + (event.let_text.empty() ? "blank" : event.let_text) +
              ", where 1 (no high-LET row follows) or 2 (one follows) must stand");
    }
  }
  if (walk->last_read >= reach.first) CheckValues(target, reach, reach.first, walk->last_read);
}

}  // namespace

void CheckNuclidePointers(const IndexedNuclide& nuclide, const PointerTargets& targets,
                          FileCheck& index_check) {
  const NuclideRecord& r = nuclide.record;
  // The counts and spans are the loaders' own: what the reports would read is what is checked.
  // A count they refuse is a problem of the index record, said once, and is not followed.
  std::set<std::string> said;
  const auto span_of = [&](PointedFile file) -> std::optional<RecordSpan> {
    if (const auto problem = CountProblem(r, file)) {
      if (said.insert(*problem).second) {
        index_check.Problem(AtRecord(nuclide.index_record), ShownName(r) + ": " + *problem);
      }
      return std::nullopt;
    }
    return RecordsOf(r, file);
  };
  const auto check = [&](const PointerTarget& target, PointedFile file,
                         const DoseFileLayout* walked_layout = nullptr) {
    const auto span = span_of(file);
    if (!span) return;
    const Reach reach{nuclide, std::string(span->field), span->first, span->counts};
    if (span->Sequential()) {
      CheckSequentialRows(target, reach, *walked_layout, *span->let_rule, span->sets);
    } else {
      CheckRange(target, reach, span->Last());
    }
  };

  check(targets.decay, PointedFile::kDecaySummary);
  for (const PointerTarget& table : targets.external) check(table, PointedFile::kExternalDose);
  check(targets.external_risk, PointedFile::kExternalRisk);

  // An external-only nuclide offers no other data set; nor does one whose f1 count is refused.
  if (!span_of(PointedFile::kIngestionDose) || r.IngF1Count == 0) return;
  check(targets.ingestion_dose, PointedFile::kIngestionDose);
  check(targets.ingestion_acute, PointedFile::kIngestionAcute, &kIngestionIntLayout);
  check(targets.ingestion_risk, PointedFile::kIngestionRisk);

  // Without inhalation data (both pointers 0) there are no sets to follow.
  if (r.InhDoseRec != 0 || r.InhAcuteRec != 0) {
    for (std::size_t region = 0; region < kRegionCount; ++region) {
      check(targets.region_dose[region], PointedFile::kRegionDose);
      check(targets.region_acute[region], PointedFile::kRegionAcute, &kRegionIntLayout);
    }
  }
  check(targets.inhalation_risk, PointedFile::kInhalationRisk);
  check(targets.vapor_dose, PointedFile::kVapourDose);
  check(targets.vapor_acute, PointedFile::kVapourAcute);
}

}  // namespace radikon::filguard
