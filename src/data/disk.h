#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace radikon {

// Where the bytes of a file come from: a file on disk, or memory in tests.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::uint64_t Size() const = 0;
  // Copies up to `count` bytes from `offset` into `out`; returns how many were copied.
  virtual std::size_t ReadAt(std::uint64_t offset, char* out, std::size_t count) const = 0;
};

// Every byte of `source`; nothing when it holds more than a string can.
std::optional<std::string> ReadAllBytes(const ByteSource& source);

// What a path names.
enum class EntryKind { kMissing, kFile, kFolder, kOther };

// The file system as the readers of a data root see it: what a path is, what a folder holds,
// and the bytes of a file. The programs read the machine's disk (LocalDisk); tests hand the same
// readers a data root held in memory, so a loader's test needs no temporary folder.
class Disk {
 public:
  virtual ~Disk() = default;
  // Symbolic links are followed, as opening the path would.
  virtual EntryKind KindOf(const std::filesystem::path& path) const = 0;
  // The names of a folder's entries, in no particular order; nothing when it is no folder.
  virtual std::optional<std::vector<std::string>> List(
      const std::filesystem::path& folder) const = 0;
  // A regular file opened for reading; nullptr with the reason in `*err` (when given).
  virtual std::unique_ptr<ByteSource> Open(const std::filesystem::path& path,
                                           std::string* err) const = 0;
};

// The machine's own file system. It holds no state, so one object serves every caller.
const Disk& LocalDisk();

// A file of the local disk read through pread, whatever the disk interface: for the readers that
// are handed a path of their own (a file named on a command line).
std::unique_ptr<ByteSource> OpenFileSource(const std::filesystem::path& path, std::string* err);
std::unique_ptr<ByteSource> MemorySource(std::string bytes);

}  // namespace radikon
