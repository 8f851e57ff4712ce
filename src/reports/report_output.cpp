#include "reports/report_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace radikon {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

namespace {

// Opens the file for appending; `created` tells whether this call made it.
int OpenForAppend(const std::filesystem::path& path, bool* created) {
  for (int tries = 0; tries < 10; ++tries) {
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd >= 0) {
      *created = false;
      return fd;
    }
    if (errno == EINTR) continue;
    if (errno != ENOENT) return -1;
    fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      *created = true;
      return fd;
    }
    // Made by someone else meanwhile: open it as it is.
    if (errno != EEXIST && errno != EINTR) return -1;
  }
  return -1;
}

// Appends what `write` writes to the open file as a whole (see AppendWhole).
template <typename Write>
bool AppendWholeBy(const std::filesystem::path& path, Write write) {
  // The file descriptor's own calls, so that errno tells why a write failed.
  bool created = false;
  const int fd = OpenForAppend(path, &created);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    if (created) ::unlink(path.c_str());
    errno = error;
    return false;
  }
  const off_t old_size = st.st_size;
  const bool written = write(fd);
  int error = written ? 0 : errno;
  if (::close(fd) != 0 && written) error = errno;  // some file systems report a failure late
  if (error == 0) return true;
  // A full disk or a size limit cut the write short: take the piece back off again.
  if (created) {
    ::unlink(path.c_str());
  } else {
    // Should this fail too, the reason of the write is still the one to tell.
    [[maybe_unused]] const int cut = ::truncate(path.c_str(), old_size);
  }
  errno = error;
  return false;
}

// Copies `source` from its start to its end into `fd`, a piece at a time.
bool CopyAll(int source, int fd) {
  std::vector<char> piece(std::size_t{1} << 16);
  off_t offset = 0;
  while (true) {
    const ssize_t n = ::pread(source, piece.data(), piece.size(), offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return true;
    if (!WriteAll(fd, std::string_view(piece.data(), static_cast<std::size_t>(n)))) return false;
    offset += n;
  }
}

}  // namespace

bool AppendWhole(const std::filesystem::path& path, std::string_view bytes) {
  return AppendWholeBy(path, [&](int fd) { return WriteAll(fd, bytes); });
}

bool AppendWholeFile(const std::filesystem::path& path, int source) {
  return AppendWholeBy(path, [&](int fd) { return CopyAll(source, fd); });
}

bool FileReportOutput::Append(std::string_view bytes) {
  if (folder_ == Folder::kMakeWhenMissing) {
    const std::filesystem::path folder = path_.parent_path();
    struct stat st {};
    if (!folder.empty() && ::lstat(folder.c_str(), &st) != 0 && errno == ENOENT &&
        ::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
      error_ = errno;
      return false;
    }
  }
  errno = 0;
  if (AppendWhole(path_, bytes)) return true;
  error_ = errno != 0 ? errno : EIO;
  return false;
}

bool StreamReportOutput::Append(std::string_view bytes) {
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out_.flush();
  return static_cast<bool>(out_);
}

}  // namespace radikon
