#include "batch_destination.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "reports/report_output.h"

namespace radikon {

BatchDestination::~BatchDestination() {
  RemoveTemporary();
}

bool BatchDestination::Fail() {
  error_ = errno;
  RemoveTemporary();
  return false;
}

void BatchDestination::RemoveTemporary() {
  if (temporary_fd_ >= 0) ::close(temporary_fd_);
  temporary_fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

bool BatchDestination::Begin() {
  if (kind_ != Kind::kReplace) return true;
  // Beside the file, so that the rename stays within one file system.
  const std::filesystem::path folder = file_.parent_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = ".";
    name += file_.filename().string();
    name += '.';
    name += std::to_string(::getpid());
    name += '.';
    name += std::to_string(attempt);
    name += ".tmp";
    const std::filesystem::path candidate = folder / name;
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      temporary_fd_ = fd;
      temporary_ = candidate;
      // The file keeps its permissions when it is replaced.
      struct stat st {};
      if (::stat(file_.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
          ::fchmod(fd, st.st_mode & 07777) != 0) {
        return Fail();
      }
      return true;
    }
    if (errno != EEXIST && errno != EINTR) break;
  }
  error_ = errno;
  return false;
}

bool BatchDestination::Add(std::string_view report) {
  errno = 0;
  any_report_ = true;
  switch (kind_) {
    case Kind::kStandardOutput:
      out_.write(report.data(), static_cast<std::streamsize>(report.size()));
      out_.flush();
      if (out_) return true;
      error_ = errno;
      return false;
    case Kind::kAppend:
      kept_ += report;
      return true;
    case Kind::kReplace:
      if (temporary_fd_ < 0) {
        error_ = EBADF;
        return false;
      }
      return WriteAll(temporary_fd_, report) || Fail();
  }
  return false;
}

bool BatchDestination::Finish() {
  errno = 0;
  switch (kind_) {
    case Kind::kStandardOutput:
      return true;
    case Kind::kAppend:
      if (!any_report_) return true;
      if (AppendWhole(file_, kept_)) return true;
      error_ = errno;
      return false;
    case Kind::kReplace: {
      if (!any_report_) {
        RemoveTemporary();
        return true;
      }
      if (temporary_fd_ < 0) {
        error_ = EBADF;
        return false;
      }
      // On the disk before it takes the file's place: a crash leaves the old file or the new.
      if (::fsync(temporary_fd_) != 0) return Fail();
      const int fd = temporary_fd_;
      temporary_fd_ = -1;
      if (::close(fd) != 0) return Fail();
      if (::rename(temporary_.c_str(), file_.c_str()) != 0) return Fail();
      temporary_.clear();
      return true;
    }
  }
  return false;
}

std::string BatchDestination::Where() const {
  return kind_ == Kind::kStandardOutput ? std::string("standard output") : file_.string();
}

}  // namespace radikon
