#include "report_lines.h"

namespace radikon::filguard {

namespace {

std::string Tally(int problems, int warnings) {
  std::string text;
  if (problems > 0) text = Counted(problems, "problem", "problems");
  if (warnings > 0) {
    if (!text.empty()) text += ", ";
    text += Counted(warnings, "warning", "warnings");
  }
  return text;
}

std::string FileLine(const FileCheck& file) {
  const int problems = file.Problems();
  std::string line = file.shown_path + ": ";
  line += problems == 0 ? "OK" : Tally(problems, 0);
  if (const int warnings = file.Warnings(); warnings > 0) {
    line += ", " + Counted(warnings, "warning", "warnings");
  }
  if (!file.found_as.empty()) {
    line += "; note: found as " + file.found_as + ", in another letter case, which RADIKON accepts";
  }
  return line;
}

std::string FindingLine(const FileCheck& file, const Finding& finding) {
  std::string line = "  " + file.shown_path;
  if (!finding.where.empty()) line += " " + finding.where;
  line += ": ";
  if (finding.severity == Severity::kWarning) line += "warning: ";
  return line + finding.text;
}

}  // namespace

std::vector<std::string> ReportLines(const CheckReport& report) {
  std::vector<std::string> lines;
  for (const auto& file : report.files) {
    lines.push_back(FileLine(file));
    for (const auto& finding : file.findings) lines.push_back(FindingLine(file, finding));
  }
  const int problems = report.Problems();
  std::string last = Counted(static_cast<int>(report.files.size()), "file", "files") +
                     " checked: " + (problems == 0 ? "no problems" : Tally(problems, 0));
  if (const int warnings = report.Warnings(); warnings > 0) {
    last += ", " + Counted(warnings, "warning", "warnings");
  }
  lines.push_back(last + ".");
  return lines;
}

}  // namespace radikon::filguard
