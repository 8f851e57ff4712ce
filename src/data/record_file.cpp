/*
 * Reads fixed-length records through a ByteSource, optionally with a block cache in between, and
 * picks fields out of them. There are two ways in: Read and the Field functions are lenient and
 * turn what is missing into zero bytes, blanks or 0, while the checking functions refuse such data
 * and explain why in err. The lenient functions cannot tell damage from a blank, so a caller that
 * needs the difference runs the checks before it uses the numbers.
 */
#include "data/record_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "data/number_text.h"

namespace radikon {

namespace {

// Reads the file a block at a time and keeps the last block: records read one after the other
// then cost one read of the file per block instead of one per record.
class BlockCacheSource final : public ByteSource {
 public:
  // A block of 0 is raised to 1, because ReadAt takes the offset modulo the block size.
  BlockCacheSource(std::unique_ptr<ByteSource> inner, std::size_t block)
      : inner_(std::move(inner)), block_(std::max<std::size_t>(block, 1)) {}

  std::uint64_t Size() const override { return inner_->Size(); }

  std::size_t ReadAt(std::uint64_t offset, char* out, std::size_t count) const override {
    std::size_t done = 0;
    while (done < count) {
      const std::uint64_t at = offset + done;
      // Rounds down to the start of the block that holds this byte. With blocks of 4096, 10 bytes
      // from offset 4090 take 6 from the block at 0 and then 4 from the block at 4096.
      const std::uint64_t start = at - at % block_;
      if (!held_ || start != start_) {
        bytes_.resize(block_);
        // Shrinks the buffer to what was really read, so that its size marks the end of the data
        // in a short last block; the test on `inside` below relies on this to stop.
        bytes_.resize(inner_->ReadAt(start, bytes_.data(), block_));
        start_ = start;
        held_ = true;
      }
      const std::uint64_t inside = at - start_;
      if (inside >= bytes_.size()) break;
      const std::size_t n = std::min<std::size_t>(count - done, bytes_.size() - inside);
      std::memcpy(out + done, bytes_.data() + inside, n);
      done += n;
    }
    return done;
  }

 private:
  std::unique_ptr<ByteSource> inner_;
  std::size_t block_;
  mutable std::string bytes_;
  mutable std::uint64_t start_ = 0;
  // Needed beside start_, whose initial 0 is also the true start of the first block.
  mutable bool held_ = false;
};

}  // namespace

std::unique_ptr<ByteSource> BlockCache(std::unique_ptr<ByteSource> source, std::size_t block) {
  return std::make_unique<BlockCacheSource>(std::move(source), block);
}

RecordFile::RecordFile(std::unique_ptr<ByteSource> source, std::size_t record_length)
    : source_(std::move(source)), record_length_(record_length) {}

std::unique_ptr<RecordFile> RecordFile::Open(const std::filesystem::path& path,
                                             std::size_t record_length, std::string* err) {
  auto source = OpenFileSource(path, err);
  if (!source) return nullptr;
  return std::make_unique<RecordFile>(std::move(source), record_length);
}

std::int64_t RecordFile::RecordCount() const {
  if (record_length_ == 0) return 0;
  const std::uint64_t size = source_->Size();
  // Rounds up, so 250 bytes in records of 100 count as 3.
  return static_cast<std::int64_t>((size + record_length_ - 1) / record_length_);
}

std::uint64_t RecordFile::ByteSize() const {
  return source_->Size();
}

// The buffer starts as zero bytes and the count ReadAt returns is not looked at, so whatever could
// not be read stays zero. The range test comes before the offset is computed, since record 0 would
// wrap to a huge unsigned offset.
std::string RecordFile::Read(std::int64_t record) const {
  std::string bytes(record_length_, '\0');
  if (record < 1 || record > RecordCount()) return bytes;
  const std::uint64_t offset = static_cast<std::uint64_t>(record - 1) * record_length_;
  source_->ReadAt(offset, bytes.data(), record_length_);
  return bytes;
}

bool HoldsWholeRecords(const RecordFile& file, std::string* err) {
  const std::uint64_t size = file.ByteSize();
  const std::size_t length = file.RecordLength();
  // Tested on its own because 0 bytes would pass the remainder test below.
  if (size == 0) {
    *err = "it is empty";
    return false;
  }
  if (length == 0 || size % length != 0) {
    *err = "its " + std::to_string(size) + " bytes are not whole records of " +
           std::to_string(length) + " bytes (copied with other line ends, or cut short?)";
    return false;
  }
  return true;
}

bool RecordsInside(const RecordFile& file, std::int64_t first, std::int64_t count,
                   std::string* err) {
  if (count <= 0) return true;
  // Of 10 records, 3 from record 8 fit (7 is not above 10 - 3), but 3 from record 9 do not.
  const std::int64_t records = file.RecordCount();
  // Neither sum can overflow: first and count are checked against the record count first.
  if (first < 1 || first > records || count > records || first - 1 > records - count) {
    *err = "records " + std::to_string(first) + " to ";
    *err += count > records ? std::string("beyond the end") : std::to_string(first + count - 1);
    *err += " do not lie inside its " + std::to_string(records) + " records";
    return false;
  }
  return true;
}

std::optional<std::string> ReadWholeRecord(const RecordFile& file, std::int64_t record,
                                           std::string* err) {
  if (!RecordsInside(file, record, 1, err)) {
    *err = "record " + std::to_string(record) + " lies outside its " +
           std::to_string(file.RecordCount()) + " records";
    return std::nullopt;
  }
  std::string bytes = file.Read(record);
  const std::size_t n = bytes.size();
  // A record cut short by the end of the file fails here, since Read filled its tail with zero
  // bytes. The length test comes first to keep n - 2 from wrapping.
  if (n < 2 || bytes[n - 2] != '\r' || bytes[n - 1] != '\n') {
    *err = "record " + std::to_string(record) + " does not end in CR LF";
    return std::nullopt;
  }
  // The line holds text only: a control byte would reach a terminal as a command.
  for (std::size_t i = 0; i + 2 < n; ++i) {
    // Where char is signed, a byte from 0x80 up would be negative and count as a control character
    // without this cast.
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x20 || c == 0x7F) {
      char shown[8];
      std::snprintf(shown, sizeof shown, "\\x%02x", c);
      *err = "record " + std::to_string(record) + ", column " + std::to_string(i + 1) +
             ": a control character (" + shown + ")";
      return std::nullopt;
    }
  }
  return bytes;
}

bool CheckValueField(std::string_view record, std::int64_t record_number, std::size_t offset,
                     std::size_t width, std::string* err) {
  // Nearly every field is a number between blanks within the record: told without a copy.
  if (offset + width <= record.size()) {
    std::string_view field = record.substr(offset, width);
    const auto blank = [](char c) { return c == ' ' || c == '\0'; };
    while (!field.empty() && blank(field.front())) field.remove_prefix(1);
    while (!field.empty() && blank(field.back())) field.remove_suffix(1);
    if (field.empty() || (IsPlainNumber(field) && IsBelowLargestValue(field))) return true;
  }
  // Reached by a field that runs past the record, which FieldText pads with blanks, and by one
  // refused above, which is taken again to word the message.
  const std::string text = FieldText(record, offset, width);
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return true;
  const std::size_t last = text.find_last_not_of(' ');
  const std::string_view value = std::string_view(text).substr(first, last - first + 1);
  // Kept to choose the wording: "1.5 2" is not a number at all, while "1E400" is one, but too
  // large.
  const bool plain = IsPlainNumber(value);
  if (plain && IsBelowLargestValue(value)) return true;
  *err = "record " + std::to_string(record_number) + ", columns " + std::to_string(offset + 1) +
         "-" + std::to_string(offset + width) + ": \"" + std::string(value) + "\" is not ";
  *err += plain ? "a number RADIKON can compute with" : "a number";
  return false;
}

// The result has the full width even when the record ends early: width 4 at offset 1 of "AB" gives
// "B" and three spaces.
std::string FieldText(std::string_view record, std::size_t offset, std::size_t width) {
  std::string text(width, ' ');
  for (std::size_t i = 0; i < width && offset + i < record.size(); ++i) {
    const char c = record[offset + i];
    text[i] = c == '\0' ? ' ' : c;
  }
  return text;
}

// Does no checking: "1.5X" reads as 1.5 and "X" as 0. CheckValueField is what refuses such text.
double FieldNumber(std::string_view record, std::size_t offset, std::size_t width) {
  return NumberFromText(FieldText(record, offset, width));
}

int FieldInt(std::string_view record, std::size_t offset, std::size_t width) {
  return RoundToInt(FieldNumber(record, offset, width));
}

}  // namespace radikon
