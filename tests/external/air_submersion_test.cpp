#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "external/nuclide_external_doses.h"
#include "external/single_energy_table.h"
#include "model/icrp107.h"

namespace radikon::external {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(RADIKON_SOURCE_DIR);
const fs::path kReference = kSource / "tests" / "reference" / "fgr12-air-submersion";
const fs::path kPublished = kReference / "air-submersion.csv";
// The comparison as this test makes it, kept so that every change of a computed value shows.
const fs::path kKeptComparison = kReference / "comparison.csv";

// The published file stores Sv per day per Bq/m3.
constexpr double kSecondsPerDay = 86400;
// Beyond this the difference needs an explanation.
constexpr double kExplainedBeyond = 0.25;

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
  double photons = 0, bremsstrahlung = 0;  // the effective dose equivalent of each part
  std::string explanation;                 // empty within kExplainedBeyond
  TissueValues tissues{};                  // what the effective dose equivalent is made of
  double Ratio() const { return ours / published; }
};

struct Comparison {
  std::vector<Computed> rows;  // every nuclide both tables hold, in ICRP 107's order
  std::string problem;
};

bool Near(double a, double b, double tolerance) {
  return b > 0 && std::abs(a / b - 1) <= tolerance;
}

// "Rh-102m" -> "Rh-102": the ground state of an isomer's name.
std::string GroundState(const std::string& name) {
  return !name.empty() && (name.back() == 'm' || name.back() == 'n')
             ? name.substr(0, name.size() - 1)
             : name;
}

// Why a nuclide's computed value differs from the published one by more than kExplainedBeyond,
// each reason checked on the data; what no check confirms is said to be unconfirmed.
std::string Explain(const Computed& row, const Icrp107Data& data,
                    const std::map<std::string, double>& published,
                    const std::set<std::string>& icrp107_nuclides) {
  // 1. The two editions name the isomers of a nuclide the other way round: this value is the
  //    published one of another state.
  const std::string ground = GroundState(row.nuclide);
  for (const std::string& other : {ground, ground + "m", ground + "n"}) {
    if (other == row.nuclide) continue;
    const auto p = published.find(Lower(other));
    if (p != published.end() && Near(row.ours, p->second, 0.05)) {
      return "isomer names differ: equals the published " + other;
    }
  }
  const auto nuclide = std::find_if(data.nuclides.begin(), data.nuclides.end(),
                                    [&](const DecayNuclide& n) { return n.name == row.nuclide; });
  // 2. ICRP 107 folds a short-lived daughter into its parent: the daughter is no nuclide of its
  //    own there, and the parent decays straight to the daughter's daughter (Zr-97 to Nb-97,
  //    not through Nb-97m). This value is then the published parent's plus its daughter's.
  if (nuclide != data.nuclides.end()) {
    double with_daughters = row.published;
    std::string folded;
    for (const DecayDaughter& d : nuclide->daughters) {
      if (d.IsFission() || d.name.empty()) continue;
      for (const std::string& candidate : {d.name, d.name + "m"}) {
        if (icrp107_nuclides.count(candidate)) continue;
        const auto p = published.find(Lower(candidate));
        if (p == published.end()) continue;
        with_daughters += d.branching.value * p->second;
        folded += (folded.empty() ? "" : " and ") + candidate;
      }
    }
    if (!folded.empty() && Near(row.ours, with_daughters, 0.10)) {
      return "short-lived daughter folded in: equals the published value plus " + folded;
    }
  }
  // 3. What the nuclide emits lies below the tables' lowest photon energy: photon lines under
  //    10 keV, and beta particles too soft to give bremsstrahlung above it.
  if (row.ours < row.published) {
    const NuclideEmissions* e = FindEmissions(data.emissions, row.nuclide);
    double below = 0, above = 0, beta_top = 0;
    for (const EmissionLine& line : e != nullptr ? e->lines : std::vector<EmissionLine>{}) {
      const double energy = line.energy_mev.value * line.yield.value;
      if (line.radiation == "G" || line.radiation == "X" || line.radiation == "AQ") {
        (line.energy_mev.value < 0.01 ? below : above) += energy;
      }
      // A beta branch's mean energy is about a third of its end point.
      if (line.radiation == "B-" || line.radiation == "B+") {
        beta_top = std::max(beta_top, 3 * line.energy_mev.value);
      }
    }
    if (above <= 0.01 * below + 1e-12 && beta_top < 0.03) {
      return "emissions below 10 keV: the tables start there";
    }
  }
  return "not confirmed here: decay data differ between the editions (ICRP 38 and ICRP 107)";
}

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
    const ExternalPhysics physics = MakeExternalPhysics(*table);
    std::map<std::string, const BetaSpectrum*> spectra;
    for (const BetaSpectrum& s : data->beta_spectra) spectra[s.nuclide] = &s;
    std::set<std::string> icrp107_nuclides;
    for (const NuclideEmissions& n : data->emissions) icrp107_nuclides.insert(n.nuclide);
    for (const NuclideEmissions& n : data->emissions) {
      const auto p = published.find(Lower(n.nuclide));
      if (p == published.end()) continue;
      const auto s = spectra.find(n.nuclide);
      const GeometryDoses air = ExternalDosesIn(
          n, BetaSourceOf(n, s == spectra.end() ? nullptr : s->second), physics, Geometry::kAir);
      c.rows.push_back({n.nuclide,
                        air.effective.effective,
                        p->second,
                        EffectiveDoseEquivalentOf(air.photons).effective,
                        EffectiveDoseEquivalentOf(air.bremsstrahlung).effective,
                        {},
                        air.tissues});
    }
    for (Computed& row : c.rows) {
      if (std::abs(row.Ratio() - 1) > kExplainedBeyond) {
        row.explanation = Explain(row, *data, published, icrp107_nuclides);
      }
    }
    return c;
  }();
  return all;
}

const Computed* Row(const Comparison& c, const std::string& name) {
  const auto row = std::find_if(c.rows.begin(), c.rows.end(),
                                [&](const Computed& r) { return r.nuclide == name; });
  return row == c.rows.end() ? nullptr : &*row;
}

// Nuclides whose photons dominate their air-submersion dose, over a wide range of energies
// (Xe-133 at 81 keV and X rays, I-131 and Ba-137m in the middle, Co-60, Na-22 and Ar-41 above
// 1 MeV), and pure beta emitters, whose dose is their bremsstrahlung alone (from 49 keV mean
// energy, C-14, to 933 keV, Y-90).
TEST(AirSubmersion, AgreesWithThePublishedEffectiveDoseEquivalent) {
  const Comparison& c = Compare();
  ASSERT_TRUE(c.problem.empty()) << c.problem;
  const struct {
    const char* nuclide;
    double tolerance;
  } cases[] = {{"Co-60", 0.01}, {"I-131", 0.01}, {"Ba-137m", 0.01}, {"Ir-192", 0.01},
               {"Mn-54", 0.01}, {"Na-22", 0.01}, {"Ar-41", 0.01},   {"Xe-133", 0.01},
               {"P-32", 0.035}, {"Y-90", 0.035}, {"Sr-90", 0.035},  {"C-14", 0.035},
               {"S-35", 0.035}};
  for (const auto& k : cases) {
    const Computed* row = Row(c, k.nuclide);
    ASSERT_NE(row, nullptr) << k.nuclide << " is missing from one of the tables";
    EXPECT_NEAR(row->Ratio(), 1.0, k.tolerance)
        << k.nuclide << ": computed " << row->ours << ", published " << row->published;
  }
  // The pure beta emitters owe their value to the bremsstrahlung alone.
  for (const char* beta : {"P-32", "Sr-90", "C-14", "S-35"}) {
    EXPECT_EQ(Row(c, beta)->photons, 0) << beta;
  }
}

// The two readings of the effective dose equivalent that the published values decide: gonads as
// the larger of testes and ovaries (not their mean) and the remainder as the mean of the five
// most exposed remainder tissues (not of all 17). Over the photon emitters above, each reading
// taken the other way moves the values further from the published ones.
TEST(AirSubmersion, ThePublishedValuesChooseTheGonadAndRemainderRules) {
  const Comparison& c = Compare();
  ASSERT_TRUE(c.problem.empty()) << c.problem;
  const auto tissue = [](const Computed& r, const char* name) {
    return r.tissues[*TissueIndex(name)];
  };
  double ours = 0, gonads_mean = 0, remainder_all = 0;
  for (const char* name :
       {"Co-60", "I-131", "Ba-137m", "Ir-192", "Mn-54", "Na-22", "Ar-41", "Xe-133"}) {
    const Computed* r = Row(c, name);
    ASSERT_NE(r, nullptr) << name;
    const EffectiveDoseEquivalent e = EffectiveDoseEquivalentOf(r->tissues);
    double all = 0;
    for (std::string_view t : kRemainderTissues) all += r->tissues[*TissueIndex(t)];
    all /= static_cast<double>(kRemainderTissues.size());
    const double mean_gonads =
        e.effective - 0.25 * e.gonads + 0.25 * (tissue(*r, "Testes") + tissue(*r, "Ovaries")) / 2;
    const double all_remainder = e.effective - 0.30 * e.remainder + 0.30 * all;
    ours += std::abs(std::log(e.effective / r->published));
    gonads_mean += std::abs(std::log(mean_gonads / r->published));
    remainder_all += std::abs(std::log(all_remainder / r->published));
  }
  EXPECT_LT(ours, gonads_mean);
  EXPECT_LT(ours, remainder_all);
  std::cout << "mean |ln(computed/published)|: as built " << ours / 8 << ", gonads as the mean "
            << gonads_mean / 8 << ", remainder of all 17 " << remainder_all / 8 << "\n";
}

// Known differences, each explained by a check on the data rather than by its name.
TEST(AirSubmersion, OutliersAreExplainedByWhatTheDataShow) {
  const Comparison& c = Compare();
  ASSERT_TRUE(c.problem.empty()) << c.problem;
  const struct {
    const char* nuclide;
    const char* explanation_begins;
  } cases[] = {
      {"Rh-102", "isomer names differ: equals the published Rh-102m"},
      {"Rh-102m", "isomer names differ: equals the published Rh-102"},
      {"Ta-180", "isomer names differ: equals the published Ta-180m"},
      {"Zr-97", "short-lived daughter folded in: equals the published value plus Nb-97m"},
      {"H-3", "emissions below 10 keV"},
      {"Ar-37", "emissions below 10 keV"},
  };
  for (const auto& k : cases) {
    const Computed* row = Row(c, k.nuclide);
    ASSERT_NE(row, nullptr) << k.nuclide;
    EXPECT_EQ(row->explanation.rfind(k.explanation_begins, 0), 0u)
        << k.nuclide << ": " << row->explanation;
  }
}

std::string ComparisonText(const Comparison& c) {
  std::ostringstream text;
  text << "nuclide,computed_sv_per_bq_s_m3,published_sv_per_bq_s_m3,computed_over_published,"
          "bremsstrahlung_share,explanation\n";
  for (const Computed& r : c.rows) {
    char line[160];
    std::snprintf(line, sizeof line, "%s,%.4e,%.4e,%.4f,%.3f,", r.nuclide.c_str(), r.ours,
                  r.published, r.Ratio(), r.ours > 0 ? r.bremsstrahlung / r.ours : 0.0);
    text << line << r.explanation << "\n";
  }
  return text.str();
}

// The whole comparison is kept in tests/reference/ (comparison.csv): the one made now must be
// the same, line by line, so that no computed value changes unnoticed. After a change on
// purpose, copy the air_submersion_comparison.csv that this test writes beside its binary.
TEST(AirSubmersion, TheKeptComparisonIsTheOneMadeNow) {
  const Comparison& c = Compare();
  ASSERT_TRUE(c.problem.empty()) << c.problem;
  ASSERT_FALSE(c.rows.empty());
  const std::string made = ComparisonText(c);
  std::error_code ec;
  const auto exe = fs::read_symlink("/proc/self/exe", ec);
  const auto dir = ec ? fs::temp_directory_path() : exe.parent_path();
  std::ofstream(dir / "air_submersion_comparison.csv") << made;

  std::ifstream kept_file(kKeptComparison);
  ASSERT_TRUE(kept_file) << "cannot read " << kKeptComparison;
  std::stringstream kept;
  kept << kept_file.rdbuf();
  std::istringstream a(made), b(kept.str());
  std::string made_line, kept_line;
  int line = 0;
  while (true) {
    const bool more_made = static_cast<bool>(std::getline(a, made_line));
    const bool more_kept = static_cast<bool>(std::getline(b, kept_line));
    ++line;
    if (!more_made && !more_kept) break;
    ASSERT_EQ(made_line, kept_line) << "line " << line << " of " << kKeptComparison;
  }
  int within2 = 0, within5 = 0, explained = 0;
  for (const Computed& r : c.rows) {
    within2 += std::abs(r.Ratio() - 1) <= 0.02;
    within5 += std::abs(r.Ratio() - 1) <= 0.05;
    explained += !r.explanation.empty();
  }
  std::cout << "nuclides in both tables: " << c.rows.size() << "; within 2 %: " << within2
            << "; within 5 %: " << within5 << "; beyond 25 %: " << explained << "\n";
}

}  // namespace
}  // namespace radikon::external
