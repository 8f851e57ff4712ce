/*
 * Checks xz decompression by packing known text and comparing the result byte for byte, then by
 * feeding in cut, foreign and altered data, which must give no result and a reason.
 */
#include "data/xz_stream.h"

#include <gtest/gtest.h>

#include <string>

#include "support/xz_pack.h"

namespace radikon {
namespace {

using testing::PackXz;

const std::string kText =
    "nuclide,radiation,type_code,energy_MeV,yield_per_decay\n"
    "Ba-137m,G,1,0.661657,0.897393\r\n"
    "Cs-137,B-,5,0.174293,0.943995\r\n";

TEST(XzStream, UnpacksTheWholeStreamByteForByte) {
  std::string reason;
  const auto unpacked = DecompressXz(PackXz(kText), &reason);
  ASSERT_TRUE(unpacked) << reason;
  EXPECT_EQ(*unpacked, kText);
  // More than the decoder's buffer holds at once comes out whole too.
  std::string large;
  // Makes 448,890 bytes, with a different number in each row so that lost or swapped blocks would
  // show.
  for (int i = 0; i < 20000; ++i) large += "Cs-137,B-,5," + std::to_string(i) + ",0.9\r\n";
  const auto large_unpacked = DecompressXz(PackXz(large), &reason);
  ASSERT_TRUE(large_unpacked) << reason;
  EXPECT_EQ(*large_unpacked, large);
}

TEST(XzStream, DamagedOrTruncatedXzIsRefused) {
  const std::string packed = PackXz(kText);
  std::string reason;
  EXPECT_FALSE(DecompressXz(packed.substr(0, packed.size() - 10), &reason));
  EXPECT_NE(reason.find("xz"), std::string::npos);
  reason.clear();
  EXPECT_FALSE(DecompressXz(kText, &reason));
  EXPECT_EQ(reason, "not an xz stream");
  std::string flipped = packed;
  // XOR with a nonzero value always changes the byte, and the length stays the same.
  flipped[flipped.size() / 2] ^= 0x55;
  reason.clear();
  EXPECT_FALSE(DecompressXz(flipped, &reason));
  EXPECT_FALSE(reason.empty());
}

}  // namespace
}  // namespace radikon
