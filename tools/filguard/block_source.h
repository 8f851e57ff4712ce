#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/record_file.h"

namespace radikon::filguard {

// A byte source read through one cached block: the checks read a file's records mostly in order
// (the index from first to last, a nuclide's rows one after the other), so a block of many
// records read at once saves a system call per record, while memory stays one block per file.
std::unique_ptr<ByteSource> BlockSource(std::unique_ptr<ByteSource> source,
                                        std::size_t block_size = std::size_t{64} << 10);

}  // namespace radikon::filguard
