// The model against published ICRP deposition values (tests/reference/deposition-anchors.csv,
// found through the source directory). Every anchor must lie within the tolerance on
// its line, except the known deviations listed below, which must stay within their known size.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "deposition/model/icrp66_model.h"

namespace radikon::deposition_model {
namespace {

constexpr const char* kAnchorFile = RADIKON_SOURCE_DIR "/tests/reference/deposition-anchors.csv";

struct Anchor {
  int line = 0;
  std::string source, subject, aerosol, region;
  double value = 0;
  double tolerance = 0;
};

// Two ultrafine alveolar values the model as documented does not reach: alveolar deposition
// rises about five-fold between 0.003 and 0.01 um, and the published tables were computed with a
// resolution we cannot reproduce there. They are checked against their known size instead of the
// tolerance, so that they stay visible and any change in them is noticed.
struct KnownDeviation {
  std::string subject, aerosol, region;
  double published;
  double expected_relative;  // (ours - published) / published, as known
  double limit;              // |relative| must not exceed this
};
const std::vector<KnownDeviation>& KnownDeviations() {
  static const std::vector<KnownDeviation> list = {
      // Sitting adult, AMAD 0.005 um: about 0.0236 against 0.0256, 8 % low.
      {"adult_male/sitting/nose", "AMAD=0.005;GSD=default", "AI", 0.0256, -0.08, 0.09},
      // Sleeping adult, AMTD 0.003 um: about 0.0329 against 0.0355, 7 % low.
      {"adult_male/sleep/nose", "AMTD=0.003;GSD=default", "AI", 0.0355, -0.07, 0.08},
  };
  return list;
}

const KnownDeviation* FindKnownDeviation(const Anchor& a) {
  for (const KnownDeviation& k : KnownDeviations()) {
    if (k.subject == a.subject && k.aerosol == a.aerosol && k.region == a.region &&
        k.published == a.value) {
      return &k;
    }
  }
  return nullptr;
}

// One CSV line: fields separated by commas, a field in double quotes may hold commas.
std::vector<std::string> SplitCsv(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else {
        quoted = !quoted;
      }
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else if (c != '\r') {
      fields.back() += c;
    }
  }
  return fields;
}

std::vector<Anchor> LoadAnchors(std::string* problem) {
  std::ifstream in(kAnchorFile);
  if (!in) {
    *problem = std::string("cannot open ") + kAnchorFile;
    return {};
  }
  std::vector<Anchor> anchors;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (number == 1 || line.empty()) continue;  // header
    const auto f = SplitCsv(line);
    if (f.size() != 6) {
      *problem =
          "line " + std::to_string(number) + " has " + std::to_string(f.size()) + " fields, not 6";
      return {};
    }
    anchors.push_back({number, f[0], f[1], f[2], f[3], std::stod(f[4]), std::stod(f[5])});
  }
  if (anchors.empty()) *problem = std::string(kAnchorFile) + " holds no anchors";
  return anchors;
}

// "adult_male/<budget>/<nose|mouth>": a single activity (sleep, sitting, light, heavy) or a
// budget written as "name(2.5h sit+5.5h light)".
std::optional<std::pair<const Subject*, Budget>> ParseSubject(const std::string& text) {
  const auto first = text.find('/');
  const auto last = text.rfind('/');
  if (first == std::string::npos || last == first) return std::nullopt;
  if (text.substr(0, first) != "adult_male") return std::nullopt;
  const std::string budget_text = text.substr(first + 1, last - first - 1);
  const std::string breather = text.substr(last + 1);
  Budget budget{};
  if (breather == "nose") {
    budget.nose_fraction = kNormalNoseBreather;
  } else if (breather == "mouth") {
    budget.nose_fraction = kMouthBreather;
  } else {
    return std::nullopt;
  }
  const auto activity = [](const std::string& name) -> std::optional<int> {
    if (name == "sleep") return 0;
    if (name == "sit" || name == "sitting") return 1;
    if (name == "light") return 2;
    if (name == "heavy") return 3;
    return std::nullopt;
  };
  const auto open = budget_text.find('(');
  if (open == std::string::npos) {
    const auto a = activity(budget_text);
    if (!a) return std::nullopt;
    budget.hours[*a] = 1.0;
  } else {
    std::string inner = budget_text.substr(open + 1);
    if (inner.empty() || inner.back() != ')') return std::nullopt;
    inner.pop_back();
    std::istringstream parts(inner);
    std::string part;
    while (std::getline(parts, part, '+')) {
      const auto h = part.find("h ");
      if (h == std::string::npos) return std::nullopt;
      const auto a = activity(part.substr(h + 2));
      if (!a) return std::nullopt;
      budget.hours[*a] += std::stod(part.substr(0, h));
    }
  }
  return std::make_pair(&AdultMale(), budget);
}

// "AMAD=x;GSD=default" or "AMTD=x;GSD=default": the AMAD of the default aerosol.
std::optional<double> ParseAmad(const std::string& text, const Particle& particle) {
  if (text.size() < 6 || text.find(";GSD=default") == std::string::npos) return std::nullopt;
  const std::string kind = text.substr(0, 5);
  const double x = std::stod(text.substr(5));
  if (kind == "AMAD=") return x;
  if (kind == "AMTD=") return AerodynamicDiameterOf(x, particle);
  return std::nullopt;
}

std::optional<double> RegionValue(const RegionalDeposit& d, const std::string& region) {
  if (region == "ET1") return d.et1;
  if (region == "ET2") return d.et2;
  if (region == "ET") return d.et1 + d.et2;
  if (region == "BB") return d.bb;
  if (region == "bb") return d.bronchiolar;
  if (region == "AI") return d.ai;
  if (region == "total") return d.Total();
  return std::nullopt;
}

struct Comparison {
  Anchor anchor;
  double ours = NAN;
  double relative = NAN;
  std::string problem;  // the line cannot be evaluated
  const KnownDeviation* known = nullptr;
};

// Every anchor with our value; cases shared by several anchors are computed once.
const std::vector<Comparison>& Comparisons(std::string* file_problem) {
  static std::string problem;
  static const std::vector<Comparison> all = [] {
    std::vector<Comparison> out;
    const Particle particle;
    std::map<std::pair<std::string, std::string>, RegionalDeposit> cache;
    for (const Anchor& a : LoadAnchors(&problem)) {
      Comparison c;
      c.anchor = a;
      c.known = FindKnownDeviation(a);
      const auto subject = ParseSubject(a.subject);
      const auto amad = ParseAmad(a.aerosol, particle);
      if (!subject || !amad) {
        c.problem = "cannot read subject or aerosol";
        out.push_back(c);
        continue;
      }
      const auto key = std::make_pair(a.subject, a.aerosol);
      auto it = cache.find(key);
      if (it == cache.end()) {
        it = cache
                 .emplace(key,
                          DefaultAerosolDeposit(*subject->first, subject->second, *amad, particle)
                              .regions)
                 .first;
      }
      const auto ours = RegionValue(it->second, a.region);
      if (!ours) {
        c.problem = "unknown region";
      } else {
        c.ours = *ours;
        c.relative = (*ours - a.value) / a.value;
      }
      out.push_back(c);
    }
    return out;
  }();
  *file_problem = problem;
  return all;
}

std::string Describe(const Anchor& a) {
  std::ostringstream s;
  s << kAnchorFile << " line " << a.line << ": " << a.subject << ", " << a.aerosol << ", "
    << a.region << ", published " << a.value;
  return s.str();
}

TEST(DepositionAnchors, EveryPublishedValueWithinItsTolerance) {
  std::string problem;
  const auto& all = Comparisons(&problem);
  ASSERT_TRUE(problem.empty()) << problem;
  for (const Comparison& c : all) {
    if (c.known) continue;  // checked by KnownDeviationsKeepTheirSize
    ASSERT_TRUE(c.problem.empty()) << Describe(c.anchor) << ": " << c.problem;
    EXPECT_LE(std::abs(c.relative), c.anchor.tolerance)
        << Describe(c.anchor) << ", ours " << c.ours << ", relative difference " << c.relative
        << ", tolerance " << c.anchor.tolerance;
  }
}

TEST(DepositionAnchors, KnownDeviationsKeepTheirSize) {
  std::string problem;
  const auto& all = Comparisons(&problem);
  ASSERT_TRUE(problem.empty()) << problem;
  for (const KnownDeviation& k : KnownDeviations()) {
    int found = 0;
    for (const Comparison& c : all) {
      if (c.known != &k) continue;
      ++found;
      // Still outside the published tolerance (otherwise this entry is stale and should go) ...
      EXPECT_GT(std::abs(c.relative), c.anchor.tolerance)
          << Describe(c.anchor) << " now passes; remove it from the known deviations";
      // ... and no worse than known.
      EXPECT_LE(std::abs(c.relative), k.limit)
          << Describe(c.anchor) << ", ours " << c.ours << ", relative difference " << c.relative
          << ", known about " << k.expected_relative;
    }
    EXPECT_GE(found, 1) << "known deviation " << k.subject << " " << k.aerosol << " " << k.region
                        << " is not in " << kAnchorFile;
  }
}

// The reference worker the deposition tool offers (ReferenceWorker(), not built from the anchor
// file's labels) against the published reference-worker rows, ICRP 66 and ICRP 130, with their
// tolerances.
TEST(DepositionAnchors, ReferenceWorkerMatchesThePublishedWorker) {
  const std::string worker_label = "adult_male/worker(2.5h sit+5.5h light)/nose";
  std::string problem;
  const auto& all = Comparisons(&problem);
  ASSERT_TRUE(problem.empty()) << problem;
  const AgeGroup& worker = ReferenceWorker();
  const Particle particle;
  int rows = 0;
  for (const Comparison& c : all) {
    if (c.anchor.subject != worker_label || c.known) continue;
    ++rows;
    const auto amad = ParseAmad(c.anchor.aerosol, particle);
    ASSERT_TRUE(amad.has_value()) << Describe(c.anchor);
    const RegionalDeposit d =
        DefaultAerosolDeposit(*worker.subject, worker.budget, *amad, particle).regions;
    const auto ours = RegionValue(d, c.anchor.region);
    ASSERT_TRUE(ours.has_value()) << Describe(c.anchor);
    EXPECT_LE(std::abs(*ours - c.anchor.value) / c.anchor.value, c.anchor.tolerance)
        << Describe(c.anchor) << ", worker " << *ours;
  }
  EXPECT_GT(rows, 0) << "no reference-worker rows in " << kAnchorFile;
}

// The comparison table for the record: stdout and deposition_anchor_comparison.txt beside the
// test binary.
TEST(DepositionAnchors, WritesComparisonTable) {
  std::string problem;
  const auto& all = Comparisons(&problem);
  ASSERT_TRUE(problem.empty()) << problem;
  std::ostringstream table;
  table << "line  status    published        ours   diff(rel)   tol  region aerosol / subject\n";
  int pass = 0, fail = 0, known = 0;
  for (const Comparison& c : all) {
    const bool ok = std::abs(c.relative) <= c.anchor.tolerance;
    const char* status = c.known ? "KNOWN" : ok ? "pass" : "FAIL";
    (c.known ? known : ok ? pass : fail)++;
    char row[256];
    std::snprintf(row, sizeof row, "%4d  %-6s %12.5g %12.5g %+10.4f %5.3f  %-6s %s / %s\n",
                  c.anchor.line, status, c.anchor.value, c.ours, c.relative, c.anchor.tolerance,
                  c.anchor.region.c_str(), c.anchor.aerosol.c_str(), c.anchor.subject.c_str());
    table << row;
  }
  table << "anchors " << all.size() << ": " << pass << " within tolerance, " << fail << " outside, "
        << known << " known deviations\n";
  std::cout << table.str();
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  const auto dir = ec ? std::filesystem::temp_directory_path() : exe.parent_path();
  const auto path = dir / "deposition_anchor_comparison.txt";
  std::ofstream out(path);
  out << table.str();
  out.close();
  EXPECT_TRUE(out.good()) << "cannot write " << path;
  std::cout << "table written to " << path.string() << "\n";
}

}  // namespace
}  // namespace radikon::deposition_model
