#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "data/data_root.h"
#include "data/nuclide_index.h"
#include "fixture/fixture_root.h"
#include "support/memory_disk.h"

namespace radikon::testing {

// The standard fixture data root held in memory, with its nuclide index open: for tests of the
// loaders and of what is computed from them, which need no file on disk.
class MemoryFixture {
 public:
  MemoryFixture() {
    WriteFixtureRoot(disk, "root");
    std::string problem;
    index = OpenNuclideIndex(root, &problem);
    EXPECT_NE(index, nullptr) << problem;
  }

  // The nuclide's record of the index (the test fails when it is not there).
  NuclideRecord Record(std::string_view nuclide) const {
    NuclideRecord record;
    EXPECT_NE(index->FindNuclideRecord(PadNuclideName(nuclide), &record), 0) << nuclide;
    return record;
  }

  // The number a fixed-record file of DATA/ holds in record `record` (from 1, the title being 1)
  // at `offset`, `width` characters wide: read from the file's bytes here, apart from the
  // program's readers, so that what they give can be checked against what the file says.
  double StoredNumber(std::string_view file, long record, std::size_t offset,
                      std::size_t width) const {
    const auto bytes = disk.Read(std::filesystem::path("root") / "DATA" / file);
    EXPECT_TRUE(bytes) << file;
    if (!bytes) return 0;
    std::size_t start = 0;
    for (long r = 1; r < record && start != std::string::npos; ++r) {
      start = bytes->find("\r\n", start);
      if (start != std::string::npos) start += 2;
    }
    EXPECT_NE(start, std::string::npos) << file << " record " << record;
    if (start == std::string::npos) return 0;
    return std::stod(bytes->substr(start + offset, width));
  }

  MemoryDisk disk;
  DataRoot root{"root", disk};
  std::unique_ptr<NuclideIndex> index;
};

}  // namespace radikon::testing
