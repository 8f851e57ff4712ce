#include "index_check.h"

#include <algorithm>
#include <map>

#include "data/elements.h"

namespace radikon::filguard {

namespace {

std::string Quoted(const NuclideRecord& record) {
  std::string quoted = "\"";
  quoted += ShownName(record);
  quoted += '"';
  return quoted;
}

bool IsElementKey(std::string_view key) {
  return key.size() == 2 && ElementSymbol(AtomicNumber(key)) == key;
}

bool IsBlank(std::string_view record) {
  return record.find_first_not_of(std::string_view(" \r\n\0", 4)) == std::string_view::npos;
}

// Records outside FirstRecord..LastRecord are never read; one that holds something may be a
// nuclide the header forgot.
void WarnUnlisted(const RecordFile& index, std::int64_t from, std::int64_t to, FileCheck& check) {
  for (std::int64_t n = from; n <= to; ++n) {
    const std::string bytes = index.Read(n);
    if (IsBlank(bytes)) continue;
    const NuclideRecord record = ParseNuclideRecord(bytes);
    check.Warning(AtRecord(n), "this record (" + Quoted(record) +
                                   ") lies outside FirstRecord..LastRecord of the header, so "
                                   "RADIKON never reads it");
  }
}

// Checks the header; returns the nuclide records to read, or an empty range.
std::pair<std::int64_t, std::int64_t> CheckHeader(const IndexHeader& header,
                                                  std::int64_t complete_records, FileCheck& check) {
  const std::string first = "FirstRecord = " + std::to_string(header.FirstRecord);
  const std::string last = "LastRecord = " + std::to_string(header.LastRecord);
  const std::string holds = "the file holds " + Counted(complete_records, "record", "records");
  if (header.FirstRecord < 2) {
    check.Problem(AtRecord(1), "the header gives " + first +
                                   "; the nuclide records begin at record 2 at the earliest");
  } else if (header.FirstRecord > complete_records) {
    check.Problem(AtRecord(1), "the header gives " + first + ", but " + holds);
  }
  if (header.LastRecord < header.FirstRecord) {
    check.Problem(AtRecord(1), "the header gives " + last + ", before " + first +
                                   ": the index names no nuclides");
  } else if (header.LastRecord > complete_records) {
    check.Problem(AtRecord(1), "the header gives " + last + ", but " + holds);
  }
  return {std::max<std::int64_t>(header.FirstRecord, 2),
          std::min<std::int64_t>(header.LastRecord, complete_records)};
}

}  // namespace

std::string ShownName(const NuclideRecord& record) {
  const std::string name = TrimmedNuclideName(record.NuclideName);
  return name.empty() ? "(blank name)" : name;
}

std::vector<IndexedNuclide> CheckIndex(const RecordFile& index, std::int64_t complete_records,
                                       FileCheck& check) {
  std::vector<IndexedNuclide> nuclides;
  if (complete_records < 1) return nuclides;
  const IndexHeader header = ParseIndexHeader(index.Read(1));
  const auto [first, last] = CheckHeader(header, complete_records, check);
  if (first > last) return nuclides;

  std::map<std::string, std::int64_t> seen;  // name -> record of its first use
  for (std::int64_t n = first; n <= last; ++n) {
    IndexedNuclide nuclide{n, ParseNuclideRecord(index.Read(n))};
    const NuclideRecord& record = nuclide.record;
    const std::string_view key = record.ElementKey();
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
    }

    const auto [it, fresh] = seen.emplace(record.NuclideName, n);
    if (!fresh) {
      check.Problem(AtRecord(n), "the name " + Quoted(record) + " is already used by record " +
                                     std::to_string(it->second));
    } else if (!nuclides.empty() &&
               CompareNames(nuclides.back().record.NuclideName, record.NuclideName) > 0) {
      check.Problem(AtRecord(n), Quoted(record) + " comes after " + Quoted(nuclides.back().record) +
                                     " (record " + std::to_string(n - 1) +
                                     "): the names must ascend in byte order, or RADIKON's "
                                     "name search and element lists miss nuclides");
    }
    nuclides.push_back(std::move(nuclide));
  }

  const std::string_view keys = DataElementKeys();
  for (std::size_t i = 0; i + 1 < keys.size(); i += 2) {
    const std::string_view key = keys.substr(i, 2);
    const bool listed = std::any_of(nuclides.begin(), nuclides.end(), [&](const auto& nuclide) {
      return nuclide.record.ElementKey() == key;
    });
    if (!listed) {
      check.Problem("", "no nuclide of " + std::string(ElementName(AtomicNumber(key))) + " (" +
                            std::string(key) +
                            "): RADIKON shows the element with data, but its list of "
                            "radionuclides would be empty");
    }
  }

  WarnUnlisted(index, 2, std::min<std::int64_t>(header.FirstRecord - 1, complete_records), check);
  WarnUnlisted(index, std::max<std::int64_t>(header.LastRecord + 1, 2), complete_records, check);
  return nuclides;
}

}  // namespace radikon::filguard
