#include "data/record_file.h"

#include <gtest/gtest.h>

#include <string>

namespace radikon {
namespace {

// Every read through the block cache, across block edges, from anywhere and past the end,
// gives what the file itself gives.
TEST(BlockCacheTest, ReadsAsTheSourceItselfDoes) {
  std::string bytes;
  for (int i = 0; i < 50; ++i) bytes += static_cast<char>('A' + i % 26);
  const auto direct = MemorySource(bytes);
  for (const std::size_t block : {1, 7, 50, 64}) {
    const auto cached = BlockCache(MemorySource(bytes), block);
    EXPECT_EQ(cached->Size(), bytes.size());
    // Backwards, so that the cached block is left again and again.
    for (std::uint64_t offset = 60; offset-- > 0;) {
      for (const std::size_t count : {0, 1, 6, 8, 15, 70}) {
        std::string want(count, '\0');
        std::string got(count, '\0');
        const std::size_t n = direct->ReadAt(offset, want.data(), count);
        ASSERT_EQ(cached->ReadAt(offset, got.data(), count), n)
            << "block " << block << ", offset " << offset << ", count " << count;
        EXPECT_EQ(got.substr(0, n), want.substr(0, n));
      }
    }
  }
}

}  // namespace
}  // namespace radikon
