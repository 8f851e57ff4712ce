#pragma once

#include <lzma.h>

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace radikon::testing {

// Packs text into an xz stream as the data root's emissions.csv.xz holds it.
inline std::string PackXz(const std::string& text) {
  std::string packed(lzma_stream_buffer_bound(text.size()), '\0');
  std::size_t used = 0;
  const lzma_ret ret = lzma_easy_buffer_encode(
      6, LZMA_CHECK_CRC64, nullptr, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
      reinterpret_cast<std::uint8_t*>(packed.data()), &used, packed.size());
  EXPECT_EQ(ret, LZMA_OK);
  packed.resize(used);
  return packed;
}

}  // namespace radikon::testing
