// Fuzzes the record reader (RecordFile over MemorySource, FieldText, FieldNumber, FieldInt) and
// the nuclide index reader (NuclideIndex) with arbitrary file bytes.
//
// Input: byte 0 chooses the record length (below kLengths.size(): a record length of the data
// file catalogue, otherwise the byte's value); the bytes after it are the file. The same bytes
// are also read as DATA/RADIKON.NDX.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "check.h"
#include "data/ascii.h"
#include "data/data_files.h"
#include "data/nuclide_index.h"
#include "data/number_text.h"
#include "data/record_file.h"

namespace {

using namespace radikon;

constexpr std::array<std::size_t, 13> kLengths = {kIndexFile.record_length,
                                                  kDecayFile.record_length,
                                                  kExternalRecordLength,
                                                  kExternalRiskFile.record_length,
                                                  kIngestionRiskFile.record_length,
                                                  kInhalationRiskFile.record_length,
                                                  kIngestionHdbLayout.record_length,
                                                  kIngestionIntLayout.record_length,
                                                  kRegionHdbLayout.record_length,
                                                  kRegionIntLayout.record_length,
                                                  kVaporHdbLayout.record_length,
                                                  kVaporIntLayout.record_length,
                                                  kDepositionFile.record_length};

bool NoNul(std::string_view s) {
  return s.find('\0') == std::string_view::npos;
}

// A field reads the record's bytes with NUL as a blank, blanks past the record's end, and a
// number that is the text's number: finite, and the integer is that number rounded.
void CheckField(std::string_view record, std::size_t offset, std::size_t width) {
  const std::string text = FieldText(record, offset, width);
  FUZZ_CHECK(text.size() == width && NoNul(text));
  for (std::size_t i = 0; i < width; ++i) {
    const char stored = offset + i < record.size() ? record[offset + i] : ' ';
    FUZZ_CHECK(text[i] == (stored == '\0' ? ' ' : stored));
  }
  const double number = FieldNumber(record, offset, width);
  FUZZ_CHECK(std::isfinite(number));
  FUZZ_CHECK(number == NumberFromText(text));
  FUZZ_CHECK(FieldInt(record, offset, width) == RoundToInt(number));
}

void CheckRecords(const std::string& bytes, std::size_t length) {
  const RecordFile file(MemorySource(bytes), length);
  const std::int64_t count = file.RecordCount();
  FUZZ_CHECK(count == static_cast<std::int64_t>((bytes.size() + length - 1) / length));
  for (std::int64_t n = -1; n <= count + 1; ++n) {
    const std::string record = file.Read(n);
    FUZZ_CHECK(record.size() == length);
    if (n < 1 || n > count) {
      FUZZ_CHECK(record == std::string(length, '\0'));
      continue;
    }
    // The record's bytes, and zero bytes for the missing tail of a short last record.
    std::string expected = bytes.substr(static_cast<std::size_t>(n - 1) * length, length);
    expected.resize(length, '\0');
    FUZZ_CHECK(record == expected);
    // Fields across the record and one past its end, of the widths the layouts use.
    for (std::size_t offset = 0; offset <= length + 10; offset += 11) {
      for (const std::size_t width : {std::size_t{2}, std::size_t{10}}) {
        CheckField(record, offset, width);
      }
    }
  }
}

void CheckIndex(const std::string& bytes) {
  const NuclideIndex index(
      std::make_unique<RecordFile>(MemorySource(bytes), kIndexFile.record_length));
  const RecordFile file(MemorySource(bytes), kIndexFile.record_length);
  const IndexHeader header = index.ReadHeader();
  const IndexHeader parsed = ParseIndexHeader(file.Read(1));
  FUZZ_CHECK(header.FirstRecord == parsed.FirstRecord && header.LastRecord == parsed.LastRecord);

  // Every record of the scanned range, FirstRecord (at least 1) to LastRecord held to the file.
  const std::int64_t first = std::max(header.FirstRecord, 1);
  const std::int64_t end = std::min<std::int64_t>(header.LastRecord, file.RecordCount());
  const auto all = index.AllRecords();
  FUZZ_CHECK(static_cast<std::int64_t>(all.size()) == std::max<std::int64_t>(0, end - first + 1));
  bool sorted = true;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const NuclideRecord& r = all[i];
    FUZZ_CHECK(r.NuclideName.size() == kNuclideNameWidth && NoNul(r.NuclideName));
    FUZZ_CHECK(r.InfoText.size() == kNuclideRecordLayout.info.width && NoNul(r.InfoText));
    FUZZ_CHECK(r.ChainFlag.size() == kNuclideRecordLayout.chain_flag.width && NoNul(r.ChainFlag));
    const std::string raw =
        file.Read(first + static_cast<std::int64_t>(i)).substr(0, kNuclideNameWidth);
    if (i > 0) {
      const std::string before =
          file.Read(first + static_cast<std::int64_t>(i) - 1).substr(0, kNuclideNameWidth);
      sorted = sorted && CompareNames(before, raw) < 0;
    }
  }

  // A record found by name carries that name; in a sorted index inside the file the binary
  // search finds every record, and a search ignoring case always finds one of the same name.
  const bool whole = header.FirstRecord >= 1 && header.LastRecord <= file.RecordCount();
  for (std::size_t i = 0; i < all.size() && i < 8; ++i) {
    const std::int64_t n = first + static_cast<std::int64_t>(i);
    const std::string raw = file.Read(n).substr(0, kNuclideNameWidth);
    NuclideRecord found;
    const int at = index.FindNuclideRecord(raw, &found);
    if (at != 0) FUZZ_CHECK(file.Read(at).substr(0, kNuclideNameWidth) == raw);
    if (sorted && whole) FUZZ_CHECK(at == n);

    const std::string wanted = TrimmedNuclideName(all[i].NuclideName);
    const int loose = index.FindNuclideIgnoringCase(wanted, &found);
    FUZZ_CHECK(loose != 0);
    FUZZ_CHECK(EqualsIgnoringAsciiCase(TrimmedNuclideName(found.NuclideName), wanted));
  }

  // An element's records: the first contiguous run of its key in the scanned range.
  if (!all.empty()) {
    const std::string key(all.front().ElementKey());
    const auto rows = index.ElementRecords(key);
    FUZZ_CHECK(!rows.empty());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      FUZZ_CHECK(rows[i].ElementKey() == key && rows[i].NuclideName == all[i].NuclideName);
    }
    FUZZ_CHECK(rows.size() == all.size() || all[rows.size()].ElementKey() != key);
  }

  // When the validation library for what the reports read is available, run it here on
  // `index` and assert that every record it accepts points only inside the files it names.
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t length = data[0] < kLengths.size() ? kLengths[data[0]] : data[0];
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  CheckRecords(bytes, length);
  CheckIndex(bytes);
  return 0;
}
