/*
 * Gives positioned reads over bytes that lie in a file or in memory, and tells what a path names
 * and what a folder holds on the machine's disk. Opening goes from the shared Disk object to
 * OpenFileSource, which checks the descriptor and then hands it to a source that closes it on
 * destruction. Reads carry their own offset, so a source keeps no cursor between calls. They may
 * also come back short, and ReadAllBytes trims its buffer to match.
 */
#include "data/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

namespace radikon {

namespace {

class FileSource final : public ByteSource {
 public:
  FileSource(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  ~FileSource() override { ::close(fd_); }
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  std::uint64_t Size() const override { return size_; }

  // pread may deliver fewer bytes than asked for, so the loop resumes where the last call stopped.
  // An interrupted call is retried; end of file or any other error ends the loop, and the caller
  // sees only a short count.
  std::size_t ReadAt(std::uint64_t offset, char* out, std::size_t count) const override {
    std::size_t done = 0;
    while (done < count) {
      const ssize_t n = ::pread(fd_, out + done, count - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    return done;
  }

 private:
  int fd_;
  // Taken once at opening; it does not follow later changes to the file.
  std::uint64_t size_;
};

class StringSource final : public ByteSource {
 public:
  explicit StringSource(std::string bytes) : bytes_(std::move(bytes)) {}
  std::uint64_t Size() const override { return bytes_.size(); }
  std::size_t ReadAt(std::uint64_t offset, char* out, std::size_t count) const override {
    // Must come before the subtraction, which is unsigned and would wrap for an offset past the
    // end. With 10 bytes held, offset 8 and count 5 copy 2.
    if (offset >= bytes_.size()) return 0;
    const std::size_t n = std::min<std::uint64_t>(count, bytes_.size() - offset);
    std::memcpy(out, bytes_.data() + offset, n);
    return n;
  }

 private:
  std::string bytes_;
};

class Local final : public Disk {
 public:
  EntryKind KindOf(const std::filesystem::path& path) const override {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) return EntryKind::kMissing;
    if (std::filesystem::is_regular_file(status)) return EntryKind::kFile;
    if (std::filesystem::is_directory(status)) return EntryKind::kFolder;
    return EntryKind::kOther;
  }

  std::optional<std::vector<std::string>> List(const std::filesystem::path& folder) const override {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& entry : it) names.push_back(entry.path().filename().string());
    return names;
  }

  std::unique_ptr<ByteSource> Open(const std::filesystem::path& path,
                                   std::string* err) const override {
    return OpenFileSource(path, err);
  }
};

}  // namespace

std::optional<std::string> ReadAllBytes(const ByteSource& source) {
  const std::uint64_t size = source.Size();
  if (size > std::numeric_limits<std::size_t>::max() / 2) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  // Cuts the string to what was really read, so a file that shrank after it was opened leaves no
  // run of zero bytes at the end.
  bytes.resize(source.ReadAt(0, bytes.data(), bytes.size()));
  return bytes;
}

const Disk& LocalDisk() {
  static const Local disk;
  return disk;
}

std::unique_ptr<ByteSource> OpenFileSource(const std::filesystem::path& path, std::string* err) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (err) *err = path.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (err) *err = path.string() + ": not a regular file";
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<FileSource>(fd, static_cast<std::uint64_t>(st.st_size));
}

std::unique_ptr<ByteSource> MemorySource(std::string bytes) {
  return std::make_unique<StringSource>(std::move(bytes));
}

}  // namespace radikon
