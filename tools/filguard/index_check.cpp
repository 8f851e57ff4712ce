/*
 * Walks the nuclide index once, from the header record to the last record it can use. The header
 * fixes the range, each record in it is judged by its own name and by the names before it, and is
 * then handed to the caller's callback. The names gathered on the way show afterwards which
 * elements have no nuclide, and records outside the header's range are looked at last. Findings go
 * into one FileCheck; a bad name does not stop the walk, but an empty range does.
 */
#include "index_check.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "data/elements.h"
#include "data/shown_text.h"
#include "data/text_clean.h"

namespace radikon::filguard {

namespace {

// Names remembered for the check of unique names. A real index holds a few thousand nuclides at
// most; past this many, in a damaged file, a repeated name is still found where it follows
// itself, and a name out of order is found anyway.
constexpr std::size_t kRememberedNames = 100000;

std::string Quoted(const NuclideRecord& record) {
  std::string quoted = "\"";
  quoted += ShownName(record);
  quoted += '"';
  return quoted;
}

// The key goes to an atomic number and back to a symbol, and must return unchanged, so a key that
// the lookup accepts in some other spelling still fails here.
bool IsElementKey(std::string_view key) {
  return key.size() == 2 && ElementSymbol(AtomicNumber(key)) == key;
}

bool IsBlank(std::string_view record) {
  // The explicit length 4 keeps the NUL in the set of blank characters; without it the literal
  // would end before the NUL, and a record of NUL bytes would count as holding something. An empty
  // record is blank too.
  return record.find_first_not_of(std::string_view(" \r\n\0", 4)) == std::string_view::npos;
}

// Records outside FirstRecord..LastRecord are never read; one that holds something may be a
// nuclide the header forgot.
void WarnUnlisted(const RecordFile& index, std::int64_t from, std::int64_t to, FileCheck& check) {
  // A range with `from` above `to` is a normal call and reads nothing.
  for (std::int64_t n = from; n <= to; ++n) {
    const std::string bytes = index.Read(n);
    if (IsBlank(bytes)) continue;
    const NuclideRecord record = ParseNuclideRecord(bytes);
    check.Warning(AtRecord(n), "this record (" + Quoted(record) +
                                   ") lies outside FirstRecord..LastRecord of the header, so "
                                   "RADIKON never reads it");
  }
}

// "FirstRecord = 2": the field as it stands in the file ("1e99", not the number RADIKON makes
// of it).
std::string HeaderField(std::string_view record, std::string_view name, Field field) {
  std::string text(name);
  text += " = ";
  text += ShownText(Trim(FieldText(record, field.offset, field.width)));
  return text;
}

// Checks the header; returns the nuclide records to read, or an empty range. The header's
// numbers are held inside int by the reader; everything here is 64-bit, so that no header value
// can overflow.
std::pair<std::int64_t, std::int64_t> CheckHeader(std::string_view bytes,
                                                  std::int64_t complete_records, FileCheck& check) {
  const IndexHeader header = ParseIndexHeader(bytes);
  const std::int64_t first_record = header.FirstRecord;
  const std::int64_t last_record = header.LastRecord;
  const std::string first = HeaderField(bytes, "FirstRecord", kIndexHeaderLayout.first_record);
  const std::string last = HeaderField(bytes, "LastRecord", kIndexHeaderLayout.last_record);
  const std::string holds = "the file holds " + Counted(complete_records, "record", "records");
  if (first_record < 2) {
    check.Problem(AtRecord(1), "the header gives " + first +
                                   "; the nuclide records begin at record 2 at the earliest");
  } else if (first_record > complete_records) {
    check.Problem(AtRecord(1), "the header gives " + first + ", but " + holds);
  }
  // Tested apart from FirstRecord, so one header can give two problems, one for each field.
  if (last_record < first_record) {
    check.Problem(AtRecord(1), "the header gives " + last + ", before " + first +
                                   ": the index names no nuclides");
  } else if (last_record > complete_records) {
    check.Problem(AtRecord(1), "the header gives " + last + ", but " + holds);
  }
  // Clamped to what can be read, whatever was reported above: with FirstRecord = 0, LastRecord =
  // 50 and 40 complete records the walk covers 2 to 40. A file of the header alone gives 2 to 1,
  // which the caller takes as empty.
  return {std::max<std::int64_t>(first_record, 2),
          std::min<std::int64_t>(last_record, complete_records)};
}

}  // namespace

std::string ShownName(const NuclideRecord& record) {
  const std::string name = TrimmedNuclideName(record.NuclideName);
  return name.empty() ? "(blank name)" : ShownText(name);
}

void CheckIndex(const RecordFile& index, std::int64_t complete_records, FileCheck& check,
                const std::function<void(const IndexedNuclide&)>& each) {
  // Without one complete record there is no header to read.
  if (complete_records < 1) return;
  const std::string header = index.Read(1);
  const auto [first, last] = CheckHeader(header, complete_records, check);
  // Stopping here also skips the element check at the end, which would otherwise report each
  // element with data as missing on top of the header problem.
  if (first > last) return;

  std::unordered_map<std::string, std::int64_t> seen;  // name -> record of its first use
  std::set<std::string, std::less<>> keys;             // element keys with a nuclide
  // 0 means no record has been walked yet; the walk starts at record 2 or later, so 0 is never a
  // real predecessor.
  std::int64_t previous_record = 0;
  NuclideRecord previous;
  for (std::int64_t n = first; n <= last; ++n) {
    IndexedNuclide nuclide{n, ParseNuclideRecord(index.Read(n))};
    const NuclideRecord& record = nuclide.record;
    const std::string_view key = record.ElementKey();
    // The tests run from the coarsest to the finest, so a record gets at most one finding about
    // the form of its name. Only a key that passes them all counts as covering its element.
    if (TrimmedNuclideName(record.NuclideName).empty()) {
      check.Problem(AtRecord(n), "the nuclide name is blank");
    } else if (!IsElementKey(key)) {
      check.Problem(AtRecord(n), "the name " + Quoted(record) +
                                     " does not begin with an element key (the element symbol, "
                                     "a one-letter symbol followed by \"-\", as in \"H-3\")");
    } else if (!ElementHasData(key)) {
      check.Problem(AtRecord(n), "the name " + Quoted(record) + " belongs to " +
                                     std::string(ElementName(AtomicNumber(key))) +
                                     ", which RADIKON shows without data, so it can never be "
                                     "chosen");
    } else {
      keys.emplace(key);
    }

    // 0 stands for a name not used before.
    std::int64_t used_by = 0;
    // The map keeps the first use, so if records 5, 6 and 9 share a name, both 6 and 9 are
    // reported against 5. The key is the name as the record holds it, not trimmed.
    if (const auto it = seen.find(record.NuclideName); it != seen.end()) {
      used_by = it->second;
    } else if (seen.size() < kRememberedNames) {
      seen.emplace(record.NuclideName, n);
    } else if (previous_record != 0 && previous.NuclideName == record.NuclideName) {
      // Reached only when the map is full and lacks the name; a repeat is then reported against
      // the record just before it.
      used_by = previous_record;
    }
    if (used_by != 0) {
      // A repeated name is reported as a repeat only, even if it is also out of order.
      check.Problem(AtRecord(n), "the name " + Quoted(record) + " is already used by record " +
                                     std::to_string(used_by));
    } else if (previous_record != 0 && CompareNames(previous.NuclideName, record.NuclideName) > 0) {
      // The comparison is with the record just before, not with the greatest name so far: for
      // names in the order B, D, A, C only A is reported, since C does follow A.
      check.Problem(AtRecord(n), Quoted(record) + " comes after " + Quoted(previous) + " (record " +
                                     std::to_string(previous_record) +
                                     "): the names must ascend in byte order, or RADIKON's "
                                     "name search and element lists miss nuclides");
    }
    // Called for records with a bad name too, so their pointers are still checked. It must come
    // before the move below, which takes the contents out of `nuclide.record`.
    each(nuclide);
    previous_record = n;
    previous = std::move(nuclide.record);
  }

  // The keys stand end to end, two characters each, so the loop steps by 2; writing the bound as
  // `i + 1 < size` keeps the unsigned arithmetic right for an empty list.
  const std::string_view data_keys = DataElementKeys();
  for (std::size_t i = 0; i + 1 < data_keys.size(); i += 2) {
    const std::string_view key = data_keys.substr(i, 2);
    if (keys.count(key) == 0) {
      check.Problem("", "no nuclide of " + std::string(ElementName(AtomicNumber(key))) + " (" +
                            std::string(key) +
                            "): RADIKON shows the element with data, but its list of "
                            "radionuclides would be empty");
    }
  }

  // Taken from the header again and not from the clamped range. In 64 bits LastRecord + 1 cannot
  // overflow, even for the largest int. With FirstRecord = 5, LastRecord = 8 and 10 complete
  // records, the two calls look at 2 to 4 and 9 to 10; a LastRecord past the end of the file
  // leaves the second range empty.
  const std::int64_t first_record = ParseIndexHeader(header).FirstRecord;
  const std::int64_t last_record = ParseIndexHeader(header).LastRecord;
  WarnUnlisted(index, 2, std::min<std::int64_t>(first_record - 1, complete_records), check);
  WarnUnlisted(index, std::max<std::int64_t>(last_record + 1, 2), complete_records, check);
}

}  // namespace radikon::filguard
