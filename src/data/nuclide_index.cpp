#include "data/nuclide_index.h"

#include <algorithm>
#include <cctype>

namespace radikon {

IndexHeader ParseIndexHeader(std::string_view record) {
  return IndexHeader{FieldInt(record, 0, 4), FieldInt(record, 4, 4)};
}

NuclideRecord ParseNuclideRecord(std::string_view record) {
  NuclideRecord r;
  r.NuclideName = FieldText(record, 0, 7);
  r.InfoText = FieldText(record, 7, 11);
  r.ExtDoseRec = FieldInt(record, 18, 5);
  r.ExtRiskRec = FieldInt(record, 23, 6);
  r.IngDoseRec = FieldInt(record, 29, 6);
  r.IngRiskRec = FieldInt(record, 35, 6);
  r.IngAcuteRec = FieldInt(record, 41, 6);
  r.IngF1Count = FieldInt(record, 47, 2);
  r.InhDoseRec = FieldInt(record, 49, 6);
  r.InhRiskRec = FieldInt(record, 55, 6);
  r.InhAcuteRec = FieldInt(record, 61, 6);
  r.InhSetCount = FieldInt(record, 67, 2);
  r.VapDoseRec = FieldInt(record, 69, 6);
  r.VapRiskRec = FieldInt(record, 75, 6);
  r.VapAcuteRec = FieldInt(record, 81, 6);
  r.VapFormCount = FieldInt(record, 87, 2);
  r.DecayRec = FieldInt(record, 89, 6);
  r.DecayLineCount = FieldInt(record, 95, 3);
  r.ChainFlag = FieldText(record, 98, 2);
  return r;
}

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

int CompareNames(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::unique_ptr<NuclideIndex> NuclideIndex::Open(const std::filesystem::path& path,
                                                 std::string* err) {
  auto file = RecordFile::Open(path, kIndexRecordLength, err);
  if (!file) return nullptr;
  return std::make_unique<NuclideIndex>(std::move(file));
}

IndexHeader NuclideIndex::ReadHeader() const {
  return ParseIndexHeader(file_->Read(1));
}

NuclideRecord NuclideIndex::ReadRecord(std::int64_t n) const {
  return ParseNuclideRecord(file_->Read(n));
}

int NuclideIndex::FindNuclideRecord(std::string_view name7, NuclideRecord* found) const {
  const IndexHeader header = ReadHeader();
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
  if (const int n = FindNuclideRecord(padded, found); n != 0) return n;
  const std::string wanted = TrimmedNuclideName(name);
  const auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  const std::string wanted_lower = lower(wanted);
  const IndexHeader header = ReadHeader();
  for (std::int64_t n = std::max(header.FirstRecord, 1); n <= ScanEnd(header); ++n) {
    NuclideRecord r = ReadRecord(n);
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
  for (std::int64_t n = std::max(header.FirstRecord, 1); n <= ScanEnd(header); ++n) {
    rows.push_back(ReadRecord(n));
  }
  return rows;
}

}  // namespace radikon
