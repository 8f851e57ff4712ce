#include "deposition/model/table_files.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "data/data_files.h"

namespace radikon::deposition_model {

namespace {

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
  // Every value has four significant digits, so that it is written exactly.
  return {
      // Below the mono range: only the log-normal integration of the finest aerosols reaches here.
      2e-5, 1.5e-4, 3.5e-4, 6e-4, 8e-4,
      // 0.001 to 0.004 um: pairs straddle the model's two jumps, with close neighbours (the
      // interpolant's slope at a point beside a very short interval is up to three times the
      // secant on its other side). The slip correction jumps where its small-particle adjustment
      // ends, at 0.002 um: once at that aerodynamic diameter (impaction and sedimentation), once
      // at the aerodynamic diameter 3.8409E-3 um whose thermodynamic diameter it is (diffusion).
      0.001, 0.0016, 0.00197, 0.002, 0.002001, 0.00204, 0.0028, 0.00375, 0.00384, 0.003841, 0.00395,
      0.0042,
      // 0.0042 to 20 um, closest where the fractions bend most: the rise of AI deposition, the
      // minimum of the extrathoracic deposits near 0.3 um, and the slow-clearance kink at
      // 3.536 um (2.5 times the square root of density over shape factor).
      0.0048, 0.0068, 0.0096, 0.014, 0.021, 0.031, 0.044, 0.063, 0.095, 0.14, 0.18, 0.215, 0.255,
      0.32, 0.41, 0.53, 0.72, 1.1, 1.5, 2.0, 2.9, 3.536, 3.75, 4.6, 5.8, 7.7, 11, 15, 20,
      // Above the mono range: the coarse tail of log-normal aerosols up to AMAD 20 um, S_g 3.
      30, 50, 100, 300};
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
