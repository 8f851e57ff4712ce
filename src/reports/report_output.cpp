#include "reports/report_output.h"

#include <fstream>

namespace radikon {

bool AppendWhole(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ec;
  const bool existed = std::filesystem::exists(path, ec);
  const std::uintmax_t old_size = existed ? std::filesystem::file_size(path, ec) : 0;
  if (ec) return false;
  std::ofstream file(path, std::ios::binary | std::ios::app);
  if (!file) return false;
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file.fail()) return true;
  // A full disk or a size limit cut the write short: take the piece back off again.
  if (existed) {
    std::filesystem::resize_file(path, old_size, ec);
  } else {
    std::filesystem::remove(path, ec);
  }
  return false;
}

bool FileReportOutput::Append(std::string_view bytes) {
  return AppendWhole(path_, bytes);
}

bool StreamReportOutput::Append(std::string_view bytes) {
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out_.flush();
  return static_cast<bool>(out_);
}

}  // namespace radikon
