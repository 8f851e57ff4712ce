/*
 * Reads the nuclide index, in which record 1 gives the range of nuclide records and each of those
 * holds a name and numbers that lead into the other data files. OpenNuclideIndex refuses a header
 * whose range is unusable before it hands out an index. Exact lookup is a binary search and
 * depends on the records being sorted in CompareNames order. The search ignoring case and the
 * listings read record after record instead, up to ScanEnd.
 */
#include "data/nuclide_index.h"

#include <algorithm>
#include <cctype>

#include "data/ascii.h"

namespace radikon {

IndexHeader ParseIndexHeader(std::string_view record) {
  const auto& f = kIndexHeaderLayout;
  return IndexHeader{FieldInt(record, f.first_record.offset, f.first_record.width),
                     FieldInt(record, f.last_record.offset, f.last_record.width)};
}

// Text fields are not trimmed here: the binary search works on the padded name, and IsChainParent
// compares the flag with " N", blank included.
NuclideRecord ParseNuclideRecord(std::string_view record) {
  const auto& f = kNuclideRecordLayout;
  const auto text = [&](Field field) { return FieldText(record, field.offset, field.width); };
  const auto number = [&](Field field) { return FieldInt(record, field.offset, field.width); };
  NuclideRecord r;
  r.NuclideName = text(f.name);
  r.InfoText = text(f.info);
  r.ExtDoseRec = number(f.ext_dose_rec);
  r.ExtRiskRec = number(f.ext_risk_rec);
  r.IngDoseRec = number(f.ing_dose_rec);
  r.IngRiskRec = number(f.ing_risk_rec);
  r.IngAcuteRec = number(f.ing_acute_rec);
  r.IngF1Count = number(f.ing_f1_count);
  r.InhDoseRec = number(f.inh_dose_rec);
  r.InhRiskRec = number(f.inh_risk_rec);
  r.InhAcuteRec = number(f.inh_acute_rec);
  r.InhSetCount = number(f.inh_set_count);
  r.VapDoseRec = number(f.vap_dose_rec);
  r.VapRiskRec = number(f.vap_risk_rec);
  r.VapAcuteRec = number(f.vap_acute_rec);
  r.VapFormCount = number(f.vap_form_count);
  r.DecayRec = number(f.decay_rec);
  r.DecayLineCount = number(f.decay_line_count);
  r.ChainFlag = text(f.chain_flag);
  return r;
}

// Exact lookup compares all seven stored characters. Without its added blank, "Cs-137" would count
// as smaller than the stored "Cs-137 " and never match.
std::string PadNuclideName(std::string_view name) {
  std::string padded(name);
  if (padded.size() < kNuclideNameWidth) padded.resize(kNuclideNameWidth, ' ');
  return padded;
}

std::string TrimmedNuclideName(std::string_view name) {
  const auto first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = name.find_last_not_of(' ');
  return std::string(name.substr(first, last - first + 1));
}

// The binary search needs this to be the order the index is sorted in.
int CompareNames(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Plain char may be signed, which would put bytes from 128 up before the letters.
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::unique_ptr<NuclideIndex> NuclideIndex::Open(const std::filesystem::path& path,
                                                 std::string* err) {
  // Looks only at whether the file opens; the header's range is not examined on this path, unlike
  // in OpenNuclideIndex.
  auto file = RecordFile::Open(path, kIndexFile.record_length, err);
  if (!file) return nullptr;
  return std::make_unique<NuclideIndex>(std::move(file));
}

std::unique_ptr<NuclideIndex> OpenNuclideIndex(const DataRoot& root, std::string* err) {
  const std::string shown = DataRoot::ShownPath(kDataFolder, kIndexFile.name);
  // Found as Find finds files, but a folder or device in its place is named as such, not as
  // a missing file.
  const auto entry = root.FindEntry(kDataFolder, kIndexFile.name);
  if (!entry) {
    *err = shown + " is missing";
    return nullptr;
  }
  std::string problem;
  auto source = root.Files().Open(*entry, &problem);
  auto file =
      source ? std::make_unique<RecordFile>(std::move(source), kIndexFile.record_length) : nullptr;
  if (!file) {
    *err = shown + " cannot be read: " + problem;
    return nullptr;
  }
  const std::int64_t records = file->RecordCount();
  const IndexHeader header = ParseIndexHeader(file->Read(1));
  const std::string first = "FirstRecord = " + std::to_string(header.FirstRecord);
  const std::string last = "LastRecord = " + std::to_string(header.LastRecord);
  // A header that names no record would make every lookup find nothing, silently.
  if (header.FirstRecord < 2) {
    problem = "its header gives " + first + "; nuclide records begin at record 2";
  } else if (header.LastRecord < header.FirstRecord) {
    problem = "its header gives " + first + " and " + last;
  } else if (header.FirstRecord > records) {
    // Only FirstRecord has to lie inside the file. A header of 2 to 900 over a file of 500 records
    // is accepted, and ScanEnd then stops the scans at 500.
    problem = "its header gives " + first + ", but the file holds " + std::to_string(records) +
              (records == 1 ? " record" : " records");
  }
  if (!problem.empty()) {
    *err = shown + " lists no nuclides: " + problem;
    return nullptr;
  }
  return std::make_unique<NuclideIndex>(std::move(file));
}

IndexHeader NuclideIndex::ReadHeader() const {
  return ParseIndexHeader(file_->Read(1));
}

NuclideRecord NuclideIndex::ReadRecord(std::int64_t n) const {
  return ParseNuclideRecord(file_->Read(n));
}

// Each probe halves the range: for records 2 to 9 the first is 5, and if its name is too small the
// next is 7. `found` is overwritten at every probe, so after a result of 0 it holds a record that
// does not match, and the return value must be tested first.
int NuclideIndex::FindNuclideRecord(std::string_view name7, NuclideRecord* found) const {
  const IndexHeader header = ReadHeader();
  // Held in 64 bits, so lo + hi cannot overflow for any two int values from the header.
  std::int64_t lo = header.FirstRecord;
  std::int64_t hi = header.LastRecord;
  do {
    const std::int64_t mid = (lo + hi) / 2;
    const std::string record = file_->Read(mid);
    if (found) *found = ParseNuclideRecord(record);
    const int c = CompareNames(std::string_view(record).substr(0, kNuclideNameWidth), name7);
    if (c < 0) {
      lo = mid + 1;
    } else if (c > 0) {
      hi = mid - 1;
    } else {
      return static_cast<int>(mid);
    }
  } while (lo <= hi);
  return 0;
}

int NuclideIndex::FindNuclideIgnoringCase(std::string_view name, NuclideRecord* found) const {
  const std::string padded = PadNuclideName(name);
  // Besides being quicker, the exact search decides between records that differ only in letter
  // case: it returns the one spelled as asked, where the scan below would return the first. If the
  // scan fails too, `found` keeps the last record probed here.
  if (const int n = FindNuclideRecord(padded, found); n != 0) return n;
  const std::string wanted = TrimmedNuclideName(name);
  const auto lower = [](std::string_view s) { return AsciiLower(s); };
  const std::string wanted_lower = lower(wanted);
  const IndexHeader header = ReadHeader();
  // Record numbers begin at 1, so a FirstRecord of 0 or less is raised to that.
  for (std::int64_t n = std::max(header.FirstRecord, 1); n <= ScanEnd(header); ++n) {
    NuclideRecord r = ReadRecord(n);
    // Blanks at either end do not count, so " cs-137" finds "Cs-137 ".
    if (lower(TrimmedNuclideName(r.NuclideName)) == wanted_lower) {
      if (found) *found = std::move(r);
      return static_cast<int>(n);
    }
  }
  return 0;
}

std::int64_t NuclideIndex::ScanEnd(const IndexHeader& header) const {
  return std::min<std::int64_t>(header.LastRecord, file_->RecordCount());
}

// The key must be in stored form, two characters and exact case: "C-" finds carbon, while "C" or
// "c-" matches nothing. An unknown key costs a scan of the whole range and gives an empty list.
std::vector<NuclideRecord> NuclideIndex::ElementRecords(std::string_view key) const {
  std::vector<NuclideRecord> rows;
  const IndexHeader header = ReadHeader();
  for (std::int64_t n = std::max(header.FirstRecord, 1); n <= ScanEnd(header); ++n) {
    NuclideRecord r = ReadRecord(n);
    if (r.ElementKey() == key) {
      rows.push_back(std::move(r));
    } else if (!rows.empty()) {
      break;  // the index is sorted by name, so an element's records are contiguous
    }
  }
  return rows;
}

std::vector<NuclideRecord> NuclideIndex::AllRecords() const {
  std::vector<NuclideRecord> rows;
  const IndexHeader header = ReadHeader();
  // A LastRecord below the starting record leaves the list empty.
  for (std::int64_t n = std::max(header.FirstRecord, 1); n <= ScanEnd(header); ++n) {
    rows.push_back(ReadRecord(n));
  }
  return rows;
}

}  // namespace radikon
