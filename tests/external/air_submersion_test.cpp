#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "external/effective_dose_equivalent.h"
#include "external/photon_coefficients.h"
#include "external/single_energy_table.h"
#include "model/icrp107.h"

namespace radikon::external {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(RADIKON_SOURCE_DIR);
const fs::path kPublished =
    kSource / "tests" / "reference" / "fgr12-air-submersion" / "air-submersion.csv";

// The published file stores Sv per day per Bq/m3.
constexpr double kSecondsPerDay = 86400;

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The published values by lower-case nuclide name, in Sv per (Bq s m^-3).
std::map<std::string, double> Published(std::string* problem) {
  std::map<std::string, double> values;
  std::ifstream in(kPublished);
  if (!in) {
    *problem = "cannot read " + kPublished.string();
    return values;
  }
  std::string line;
  std::getline(in, line);
  if (line != "nuclide,dcf_sv_per_bq_m3_day") *problem = "unexpected header: " + line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const auto comma = line.find(',');
    if (comma == std::string::npos) {
      *problem = "no comma: " + line;
      break;
    }
    values[line.substr(0, comma)] = std::stod(line.substr(comma + 1)) / kSecondsPerDay;
  }
  return values;
}

struct Computed {
  std::string nuclide;
  double ours = 0, published = 0;
  double Ratio() const { return ours / published; }
};

struct Comparison {
  std::vector<Computed> rows;  // every nuclide both tables hold, in ICRP 107's order
  std::string problem;
};

const Comparison& Compare() {
  static const Comparison all = [] {
    Comparison c;
    const auto published = Published(&c.problem);
    if (!c.problem.empty()) return c;
    std::string err;
    const auto table = LoadSingleEnergyTable(
        kSource / "tools" / "sample-data" / "fgr12" / "fgr12-energy.json", &err);
    if (!table) {
      c.problem = err;
      return c;
    }
    Icrp107Error load_err;
    const auto data = LoadIcrp107(kSource / "sample", &load_err);
    if (!data) {
      c.problem = Describe(load_err);
      return c;
    }
    for (const NuclideEmissions& n : data->emissions) {
      const auto p = published.find(Lower(n.nuclide));
      if (p == published.end()) continue;
      const double e =
          EffectiveDoseEquivalentOf(PhotonCoefficients(n, *table, Geometry::kAir)).effective;
      c.rows.push_back({n.nuclide, e, p->second});
    }
    return c;
  }();
  return all;
}

// Nuclides whose photons dominate their air-submersion dose, over a wide range of energies
// (Xe-133 at 81 keV and X rays, I-131 and Ba-137m in the middle, Co-60, Na-22 and Ar-41 above
// 1 MeV).
TEST(AirSubmersion, AgreesWithThePublishedEffectiveDoseEquivalent) {
  const Comparison& c = Compare();
  ASSERT_TRUE(c.problem.empty()) << c.problem;
  const std::vector<std::string> checked = {"Co-60", "I-131", "Ba-137m", "Ir-192",
                                            "Mn-54", "Na-22", "Ar-41",   "Xe-133"};
  for (const std::string& name : checked) {
    const auto row = std::find_if(c.rows.begin(), c.rows.end(),
                                  [&](const Computed& r) { return r.nuclide == name; });
    ASSERT_NE(row, c.rows.end()) << name << " is missing from one of the tables";
    EXPECT_NEAR(row->Ratio(), 1.0, 0.005)
        << name << ": computed " << row->ours << ", published " << row->published;
  }
}

// The whole comparison for the record: stdout and air_submersion_comparison.txt beside the test
// binary.
TEST(AirSubmersion, WritesComparisonTable) {
  const Comparison& c = Compare();
  ASSERT_TRUE(c.problem.empty()) << c.problem;
  ASSERT_FALSE(c.rows.empty());
  std::ostringstream table;
  table
      << "Air submersion, effective dose equivalent in Sv per (Bq s m-3): computed from ICRP 107\n"
         "photon lines and the single-energy coefficients, against the published values.\n"
         "nuclide        computed     published  computed/published\n";
  int within2 = 0, within5 = 0;
  for (const Computed& r : c.rows) {
    char line[128];
    std::snprintf(line, sizeof line, "%-10s %12.4e %12.4e %10.4f\n", r.nuclide.c_str(), r.ours,
                  r.published, r.Ratio());
    table << line;
    if (std::abs(r.Ratio() - 1) <= 0.02) ++within2;
    if (std::abs(r.Ratio() - 1) <= 0.05) ++within5;
  }
  table << "nuclides in both tables: " << c.rows.size() << "; within 2 %: " << within2
        << "; within 5 %: " << within5 << "\n";
  std::cout << table.str();
  std::error_code ec;
  const auto exe = fs::read_symlink("/proc/self/exe", ec);
  const auto dir = ec ? fs::temp_directory_path() : exe.parent_path();
  const auto path = dir / "air_submersion_comparison.txt";
  std::ofstream out(path);
  out << table.str();
  out.close();
  EXPECT_TRUE(out.good()) << "cannot write " << path;
  std::cout << "table written to " << path.string() << "\n";
}

}  // namespace
}  // namespace radikon::external
