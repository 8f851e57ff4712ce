#include "reports/report_output.h"

#include <fstream>

namespace radikon {

bool FileReportOutput::Append(std::string_view bytes) {
  std::ofstream file(path_, std::ios::binary | std::ios::app);
  if (!file) return false;
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  return !file.fail();
}

bool StreamReportOutput::Append(std::string_view bytes) {
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out_.flush();
  return static_cast<bool>(out_);
}

}  // namespace radikon
