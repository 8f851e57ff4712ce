#include "findings.h"

#include <algorithm>

namespace radikon::filguard {

void FileCheck::Problem(std::string where, std::string text) {
  findings.push_back(Finding{Severity::kProblem, std::move(where), std::move(text)});
}

void FileCheck::Warning(std::string where, std::string text) {
  findings.push_back(Finding{Severity::kWarning, std::move(where), std::move(text)});
}

int FileCheck::Problems() const {
  return static_cast<int>(std::count_if(findings.begin(), findings.end(), [](const Finding& f) {
    return f.severity == Severity::kProblem;
  }));
}

int FileCheck::Warnings() const {
  return static_cast<int>(findings.size()) - Problems();
}

int CheckReport::Problems() const {
  int n = 0;
  for (const auto& f : files) n += f.Problems();
  return n;
}

int CheckReport::Warnings() const {
  int n = 0;
  for (const auto& f : files) n += f.Warnings();
  return n;
}

std::string AtRecord(std::int64_t record) {
  return "record " + std::to_string(record);
}

std::string AtLine(std::int64_t line) {
  return "line " + std::to_string(line);
}

std::string Counted(std::int64_t n, const std::string& singular, const std::string& plural) {
  return std::to_string(n) + " " + (n == 1 ? singular : plural);
}

}  // namespace radikon::filguard
