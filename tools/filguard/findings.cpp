/*
 * Records the findings of each file and counts them by kind, a kind being the source line that
 * reported it together with the severity. Each finding is counted but only the first kShownPerKind
 * of a kind are stored, so totals must come from kinds, not from findings.
 */
#include "findings.h"

#include <cstring>

namespace radikon::filguard {

void FileCheck::Problem(std::string where, std::string text, std::source_location site) {
  Add(Severity::kProblem, std::move(where), std::move(text), site);
}

void FileCheck::Warning(std::string where, std::string text, std::source_location site) {
  Add(Severity::kWarning, std::move(where), std::move(text), site);
}

void FileCheck::Add(Severity severity, std::string where, std::string text,
                    const std::source_location& site) {
  const char* file = site.file_name();
  if (const char* slash = std::strrchr(file, '/')) file = slash + 1;
  std::string key = file;
  key += ':';
  key += std::to_string(site.line());
  std::size_t kind = 0;
  while (kind < kinds.size() && (kinds[kind].site != key || kinds[kind].severity != severity)) {
    ++kind;
  }
  if (kind == kinds.size()) kinds.push_back(FindingKind{std::move(key), severity, 0});
  if (++kinds[kind].count <= kShownPerKind) {
    findings.push_back(Finding{severity, std::move(where), std::move(text), kind});
  }
}

std::int64_t FileCheck::Problems() const {
  std::int64_t n = 0;
  for (const auto& kind : kinds) {
    if (kind.severity == Severity::kProblem) n += kind.count;
  }
  return n;
}

std::int64_t FileCheck::Warnings() const {
  std::int64_t n = 0;
  for (const auto& kind : kinds) {
    if (kind.severity == Severity::kWarning) n += kind.count;
  }
  return n;
}

std::int64_t FileCheck::Unshown(std::size_t kind) const {
  const std::int64_t count = kind < kinds.size() ? kinds[kind].count : 0;
  // With a limit of 20, a count of 23 gives 3; an unknown kind gives 0.
  return count > kShownPerKind ? count - kShownPerKind : 0;
}

std::int64_t CheckReport::Problems() const {
  std::int64_t n = 0;
  for (const auto& f : files) n += f.Problems();
  return n;
}

std::int64_t CheckReport::Warnings() const {
  std::int64_t n = 0;
  for (const auto& f : files) n += f.Warnings();
  return n;
}

std::string AtRecord(std::int64_t record) {
  return "record " + std::to_string(record);
}

std::string AtLine(std::int64_t line) {
  return "line " + std::to_string(line);
}

std::string Grouped(std::int64_t n) {
  const std::string digits =
      std::to_string(n < 0 ? -(n + 1) + 1ULL : static_cast<unsigned long long>(n));
  std::string grouped = n < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits left are a multiple of three: 1234567 gets one with 6
    // left and one with 3 left, giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::string Counted(std::int64_t n, const std::string& singular, const std::string& plural) {
  return Grouped(n) + " " + (n == 1 ? singular : plural);
}

}  // namespace radikon::filguard
