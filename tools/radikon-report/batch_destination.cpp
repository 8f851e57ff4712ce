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

bool BatchDestination::MakeTemporary(const std::filesystem::path& folder) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = ".";
    name += file_.filename().string();
    name += '.';
    name += std::to_string(::getpid());
    name += '.';
    name += std::to_string(attempt);
    name += ".tmp";
    const std::filesystem::path candidate = folder / name;
    const int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      temporary_fd_ = fd;
      temporary_ = candidate;
      error_ = 0;
      return true;
    }
    if (errno != EEXIST && errno != EINTR) break;
  }
  error_ = errno;
  return false;
}

bool BatchDestination::Begin() {
  if (kind_ == Kind::kStandardOutput) return true;
  // Beside the file, so that the rename stays within one file system.
  if (MakeTemporary(file_.parent_path())) {
    // The file keeps its permissions when it is replaced.
    struct stat st {};
    if (kind_ == Kind::kReplace && ::stat(file_.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::fchmod(temporary_fd_, st.st_mode & 07777) != 0) {
      return Fail();
    }
    return true;
  }
  // Appending renames nothing: a file the user may write in a folder they may not (a log, a
  // device) takes the run from the system's temporary folder instead.
  const bool refused = error_ == EACCES || error_ == EPERM || error_ == EROFS;
  if (kind_ != Kind::kAppend || !refused) return false;
  std::error_code no_folder;
  const std::filesystem::path elsewhere = std::filesystem::temp_directory_path(no_folder);
  return !no_folder && MakeTemporary(elsewhere);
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
    case Kind::kAppend: {
      if (!any_report_) {
        RemoveTemporary();
        return true;
      }
      if (temporary_fd_ < 0) {
        error_ = EBADF;
        return false;
      }
      const bool appended = AppendWholeFile(file_, temporary_fd_);
      error_ = appended ? 0 : errno;
      RemoveTemporary();
      return appended;
    }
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
