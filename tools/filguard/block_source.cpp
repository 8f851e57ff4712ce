/*
 * Serves reads of any offset and length from one block kept in memory, refilled from the wrapped
 * source when a byte outside it is wanted. ReadAt is const but changes that block, so threads
 * sharing one object need a lock around it.
 */
#include "block_source.h"

#include <algorithm>
#include <cstring>

namespace radikon::filguard {

namespace {

class CachedBlockSource final : public ByteSource {
 public:
  // A block size of 0 becomes 1, because ReadAt divides by it.
  CachedBlockSource(std::unique_ptr<ByteSource> source, std::size_t block_size)
      : source_(std::move(source)), block_(std::max<std::size_t>(block_size, 1)) {}

  std::uint64_t Size() const override { return source_->Size(); }

  std::size_t ReadAt(std::uint64_t offset, char* out, std::size_t count) const override {
    std::size_t done = 0;
    while (done < count) {
      const std::uint64_t at = offset + done;
      if (!(at >= block_start_ && at < block_start_ + block_bytes_)) {
        // Blocks start at multiples of their size: with 65536, offset 70000 loads from 65536 and
        // is served from byte 4464 of the block.
        block_start_ = at - at % block_.size();
        block_bytes_ = source_->ReadAt(block_start_, block_.data(), block_.size());
        if (at >= block_start_ + block_bytes_) break;  // past the end of the file
      }
      const auto in_block = static_cast<std::size_t>(at - block_start_);
      const std::size_t n = std::min(count - done, block_bytes_ - in_block);
      std::memcpy(out + done, block_.data() + in_block, n);
      done += n;
    }
    return done;
  }

 private:
  std::unique_ptr<ByteSource> source_;
  mutable std::vector<char> block_;
  mutable std::uint64_t block_start_ = 0;
  mutable std::size_t block_bytes_ = 0;
};

}  // namespace

std::unique_ptr<ByteSource> BlockSource(std::unique_ptr<ByteSource> source,
                                        std::size_t block_size) {
  return std::make_unique<CachedBlockSource>(std::move(source), block_size);
}

}  // namespace radikon::filguard
