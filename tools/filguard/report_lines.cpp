/*
 * Turns the findings of the checks into the lines a person reads. ReportLines takes the files in
 * the order of the report and ends with the closing line; a file's part is its headline followed
 * by its stored findings. The functions only build strings from const data, so printing them is
 * left to the caller.
 */
#include "report_lines.h"

#include "data/shown_text.h"

namespace radikon::filguard {

namespace {

std::string Tally(std::int64_t problems, std::int64_t warnings) {
  std::string text;
  if (problems > 0) text = Counted(problems, "problem", "problems");
  if (warnings > 0) {
    if (!text.empty()) text += ", ";
    text += Counted(warnings, "warning", "warnings");
  }
  return text;
}

// Warnings do not cost a file its OK: with 0 problems and 2 warnings the line reads "OK, 2
// warnings".
std::string FileLine(const FileCheck& file) {
  const std::int64_t problems = file.Problems();
  std::string line = file.shown_path + ": ";
  line += problems == 0 ? "OK" : Tally(problems, 0);
  if (const std::int64_t warnings = file.Warnings(); warnings > 0) {
    line += ", " + Counted(warnings, "warning", "warnings");
  }
  if (!file.found_as.empty()) {
    line += "; note: found as " + file.found_as + ", in another letter case, which RADIKON accepts";
  }
  // Escaping comes last, over the whole line, so the path and the found name are covered too.
  return ShownText(line);
}

std::string FindingLine(const FileCheck& file, const Finding& finding) {
  std::string line = "  " + file.shown_path;
  if (!finding.where.empty()) line += " " + finding.where;
  line += ": ";
  if (finding.severity == Severity::kWarning) line += "warning: ";
  line += finding.text;
  return ShownText(line);
}

}  // namespace

std::vector<std::string> FileLines(const FileCheck& file) {
  std::vector<std::string> lines{FileLine(file)};
  // Indexed by finding.kind, so the kind of every finding must be a valid index into file.kinds.
  std::vector<std::int64_t> shown(file.kinds.size(), 0);
  for (const auto& finding : file.findings) {
    lines.push_back(FindingLine(file, finding));
    const std::int64_t more = file.Unshown(finding.kind);
    // The count goes up on the left of &&, so it runs for every finding; testing for equality
    // makes the line about the rest appear once per kind, right after the last one shown.
    if (++shown[finding.kind] == kShownPerKind && more > 0) {
      std::string line = "  ... and ";
      line += Grouped(more);
      line += " more of this kind in ";
      line += file.shown_path;
      lines.push_back(ShownText(line));
    }
  }
  return lines;
}

std::string ClosingLine(const CheckReport& report) {
  const std::int64_t problems = report.Problems();
  std::string last = Counted(static_cast<std::int64_t>(report.files.size()), "file", "files");
  last += " checked: ";
  last += problems == 0 ? "no problems" : Tally(problems, 0);
  if (const std::int64_t warnings = report.Warnings(); warnings > 0) {
    last += ", " + Counted(warnings, "warning", "warnings");
  }
  return last + ".";
}

std::vector<std::string> ReportLines(const CheckReport& report) {
  std::vector<std::string> lines;
  for (const auto& file : report.files) {
    for (auto& line : FileLines(file)) lines.push_back(std::move(line));
  }
  lines.push_back(ClosingLine(report));
  return lines;
}

}  // namespace radikon::filguard
