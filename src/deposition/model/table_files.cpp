#include "deposition/model/table_files.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "reports/report_context.h"

namespace radikon::deposition_model {

namespace {

constexpr double kGridFirst = 1e-6;
constexpr double kGridLast = 400.0;
constexpr std::size_t kValueOffset = 8;
constexpr std::size_t kFieldWidth = 10;

std::string Field(double v) {
  if (std::abs(v) < kSmallestWrittenFraction) v = 0.0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%10.3E", v);
  return buf;
}

// One 510-byte record: an 8-character label, 50 values of 10 characters, blanks, CR LF.
std::string Record(std::string_view label, const Grid& values) {
  std::string rec(kDepositionFile.record_length - 2, ' ');
  rec.replace(0, std::min(label.size(), kValueOffset), label.substr(0, kValueOffset));
  for (std::size_t k = 0; k < values.size(); ++k) {
    rec.replace(kValueOffset + kFieldWidth * k, kFieldWidth, Field(values[k]));
  }
  return rec + "\r\n";
}

std::string TextRecord(std::string_view text) {
  std::string rec(kDepositionFile.record_length - 2, ' ');
  rec.replace(0, std::min(text.size(), rec.size()), text.substr(0, rec.size()));
  return rec + "\r\n";
}

}  // namespace

Grid DepositionGrid() {
  Grid d{};
  const double ratio = std::log(kGridLast / kGridFirst) / (kGridSize - 1);
  for (int k = 0; k < kGridSize; ++k) d[k] = kGridFirst * std::exp(ratio * k);
  d[kGridSize - 1] = kGridLast;
  return d;
}

std::string DepositionFileText(const Grid& grid, const Particle& particle) {
  // The grid as written, so that the fractions belong to exactly the diameters the program reads.
  Grid written{};
  for (int k = 0; k < kGridSize; ++k) written[k] = std::stod(Field(grid[k]));
  std::string out;
  for (int a = 0; a < kAgeGroupCount; ++a) {
    const AgeGroup& group = ReferenceAgeGroup(a);
    std::array<Grid, kRegionCount> table{};
    for (int k = 0; k < kGridSize; ++k) {
      const CaseDeposit c = MonoDeposit(*group.subject, group.budget, written[k], particle);
      for (int r = 0; r < kRegionCount; ++r) table[r][k] = c.sources[r];
    }
    out += TextRecord(std::string("AGE ") + std::string(kAgeGroupNames[a]) +
                      ": ICRP 66 deposition fractions of inhaled activity, " +
                      std::string(group.subject->name) + ", public time budget, nose breather");
    out += Record("DIAM-UM", written);
    for (int r = 0; r < kRegionCount; ++r) out += Record(kRegionCodes[r], table[r]);
  }
  return out;
}

std::vector<double> Icrp66Amads() {
  return {0.001, 0.002, 0.003, 0.005, 0.01, 0.02, 0.03, 0.05, 0.1, 0.2, 0.3,
          0.5,   0.7,   1,     2,     3,    5,    7,    10,   15,  20};
}

std::string Icrp66FileText(const std::vector<double>& amads, const Particle& particle) {
  const auto number = [](double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, " %10.4E", v);
    return std::string(buf);
  };
  std::string out =
      "ICRP 66 default aerosols: deposition fractions of inhaled activity by AMAD (um)\r\n";
  out += std::to_string(amads.size()) + "\r\n";
  std::string line = "";
  for (double amad : amads) line += number(amad);
  out += line.substr(1) + "\r\n";
  char density[96];
  std::snprintf(density, sizeof density,
                "density %.2f g/cm3, shape factor %.2f, default GSD, public budgets, nose\r\n",
                particle.density, particle.shape_factor);
  out += density;
  for (int a = 0; a < kAgeGroupCount; ++a) {
    const AgeGroup& group = ReferenceAgeGroup(a);
    std::array<std::string, kRegionCount> lines;
    for (int r = 0; r < kRegionCount; ++r) lines[r] = std::string(kRegionCodes[r]);
    for (double amad : amads) {
      const CaseDeposit c = DefaultAerosolDeposit(*group.subject, group.budget, amad, particle);
      for (int r = 0; r < kRegionCount; ++r) lines[r] += number(c.sources[r]);
    }
    out += std::string(kAgeGroupNames[a]) + " (" + std::string(group.subject->name) + ")\r\n";
    out += "REGION  fraction for each AMAD above\r\n";
    for (const std::string& l : lines) out += l + "\r\n";
  }
  return out;
}

}  // namespace radikon::deposition_model
