/*
 * Compares a report with its stored file byte for byte, and splits both into lines only after they
 * differ, to name the first difference. In update mode the file is written first and then read
 * back through the same comparison.
 */
#include "reports/golden_compare.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "fixture/fixture_root.h"

namespace radikon::testing {

namespace {

// A closing CR LF adds no empty last line, while a tail without one is tagged: "A\r\nB" gives "A"
// and "B<no CR LF at the end>".
std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start) + "<no CR LF at the end>");
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string Visible(const std::string& line) {
  std::string out = "\"";
  for (char c : line) {
    // Only whole CR LF pairs split lines, so a lone CR or LF stays inside a line and has to be
    // made visible.
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (static_cast<unsigned char>(c) < 32) {
      out += "\\x" + std::to_string(static_cast<unsigned char>(c));
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

std::filesystem::path GoldenDir() {
  return std::filesystem::path(RADIKON_SOURCE_DIR) / "tests" / "reports" / "golden";
}

::testing::AssertionResult MatchesGolden(const std::string& actual, const std::string& name) {
  const auto path = GoldenDir() / name;
  if (const char* update = std::getenv("RADIKON_UPDATE_GOLDEN"); update && *update == '1') {
    WriteFile(path, actual);
  }
  if (!std::filesystem::exists(path)) {
    return ::testing::AssertionFailure() << "no golden file " << path;
  }
  const std::string expected = ReadFile(path);
  if (actual == expected) return ::testing::AssertionSuccess();
  const auto want = SplitCrLf(expected);
  const auto got = SplitCrLf(actual);
  for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    const std::string w = i < want.size() ? Visible(want[i]) : "<end of file>";
    const std::string g = i < got.size() ? Visible(got[i]) : "<end of report>";
    if (w != g) {
      return ::testing::AssertionFailure() << name << " differs first at line " << i + 1
                                           << "\n  expected: " << w << "\n  actual:   " << g;
    }
  }
  return ::testing::AssertionFailure() << name << " differs in its line ends";
}

}  // namespace radikon::testing
