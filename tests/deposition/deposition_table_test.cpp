#include "deposition/deposition_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "deposition/icrp66_table.h"
#include "fixture/fixture_root.h"
#include "reports/report_context.h"

namespace radikon {
namespace {

using testing::RecordFileBuilder;
using testing::TempDir;
using testing::WriteFile;

std::string Field(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%10.4E", v);
  return buf;
}

// Grid diameters 1E-3 .. 1E2 um, as written in the file (four decimals).
double GridDiameter(int k) {
  return std::strtod(Field(std::pow(10.0, -3.0 + 5.0 * k / (kGridSize - 1))).c_str(), nullptr);
}

// A fraction that tells age, region and diameter apart and is not a power law, so that the
// log-log interpolation has real work to do.
double FileFraction(int a, int r, int k) {
  const double x = -3.0 + 5.0 * k / (kGridSize - 1);
  const double v = (0.02 + 0.01 * r + 0.003 * a) * (1.1 + std::sin(0.7 * x + r));
  return std::strtod(Field(v).c_str(), nullptr);
}

// RADIKON.DEP with `records` records of 510 bytes: the grid in record 2 and the fractions of
// age a, region r in record 11a + 3 + r (both from 0), as FileFraction gives them.
std::string DepositionBytes(int records, const std::vector<double>& grid) {
  RecordFileBuilder dep(kDepositionFile.record_length);
  for (int i = 1; i <= records; ++i) {
    auto& rec = dep.Add();
    rec.Set(0, "LABEL" + std::to_string(i));
    if (i == 2) {
      for (int k = 0; k < kGridSize; ++k) {
        rec.Set(8 + 10 * static_cast<std::size_t>(k), Field(grid[static_cast<std::size_t>(k)]));
      }
      continue;
    }
    const int a = (i - 1) / 11;
    const int r = (i - 1) % 11 - 2;
    if (a >= kAgeGroupCount || r < 0) continue;
    for (int k = 0; k < kGridSize; ++k) {
      rec.Set(8 + 10 * static_cast<std::size_t>(k), Field(FileFraction(a, r, k)));
    }
  }
  return dep.Bytes();
}

std::vector<double> GoodGrid() {
  std::vector<double> grid;
  for (int k = 0; k < kGridSize; ++k) grid.push_back(GridDiameter(k));
  return grid;
}

TEST(ReadDepositionFileTest, ReadsTheGridAndEveryAgeAndRegion) {
  const RecordFile records(MemorySource(DepositionBytes(66, GoodGrid())),
                           kDepositionFile.record_length);
  std::string problem;
  const auto file = ReadDepositionFile(records, &problem);
  ASSERT_TRUE(file.has_value()) << problem;
  for (int k = 0; k < kGridSize; ++k) {
    EXPECT_EQ(file->diameter[static_cast<std::size_t>(k)], GridDiameter(k)) << k;
  }
  for (int a = 0; a < kAgeGroupCount; ++a) {
    for (int r = 0; r < kRegionCount; ++r) {
      for (const int k : {0, 17, 49}) {
        EXPECT_EQ(file->fraction[static_cast<std::size_t>(a)][static_cast<std::size_t>(r)]
                                [static_cast<std::size_t>(k)],
                  FileFraction(a, r, k))
            << "age " << a << ", region " << r << ", value " << k;
      }
    }
  }
}

TEST(ReadDepositionFileTest, RefusesShortFilesAndBadGrids) {
  std::vector<double> repeated = GoodGrid();
  repeated[20] = repeated[19];
  std::vector<double> falling = GoodGrid();
  falling[49] = falling[48] / 2;
  std::vector<double> zero_first = GoodGrid();
  zero_first[0] = 0;
  std::vector<double> negative_first = GoodGrid();
  negative_first[0] = -1E-3;
  const struct {
    const char* what;
    int records;
    std::vector<double> grid;
  } cases[] = {
      {"65 records", 65, GoodGrid()},
      {"1 record", 1, GoodGrid()},
      {"a repeated diameter", 66, repeated},
      {"a falling last diameter", 66, falling},
      {"a first diameter of 0", 66, zero_first},
      {"a negative first diameter", 66, negative_first},
  };
  for (const auto& c : cases) {
    const RecordFile records(MemorySource(DepositionBytes(c.records, c.grid)),
                             kDepositionFile.record_length);
    std::string problem;
    EXPECT_FALSE(ReadDepositionFile(records, &problem).has_value()) << c.what;
    EXPECT_FALSE(problem.empty()) << c.what;
  }
}

TEST(ReadDepositionFileTest, RefusesDamagedRecordsAndFractions) {
  const std::string good = DepositionBytes(66, GoodGrid());
  const auto at = [](int record, int value) {
    return static_cast<std::size_t>(record - 1) * kDepositionFile.record_length + 8 +
           10 * static_cast<std::size_t>(value - 1);
  };
  const auto with = [&](std::size_t offset, const std::string& text) {
    std::string bytes = good;
    bytes.replace(offset, text.size(), text);
    return bytes;
  };
  std::string lf;
  for (std::size_t i = 0; i < good.size(); ++i) {
    if (!(good[i] == '\r' && i + 1 < good.size() && good[i + 1] == '\n')) lf += good[i];
  }
  std::string all_zero = good;
  for (int k = 1; k <= kGridSize; ++k) all_zero.replace(at(5, k), 10, " 0.000E+00");
  const struct {
    const char* what;
    std::string bytes;
    std::string said;
  } cases[] = {
      // Copied with LF line ends, the records shift and the fractions come out 8 to 67.
      {"LF line ends", lf, "not whole records of 510 bytes"},
      {"a fraction above 1", with(at(7, 12), " 1.500E+00"), "record 7, value 12"},
      {"a negative fraction", with(at(20, 3), "-1.000E-02"), "record 20, value 3"},
      {"text in a fraction", with(at(4, 50), "       NaN"), "record 4, columns 499-508"},
      {"a region without deposition", all_zero, "record 5: every deposition fraction is 0"},
      {"a line end gone", with(2 * 510 - 2, "  "), "record 2 does not end in CR LF"},
  };
  for (const auto& c : cases) {
    const RecordFile records(MemorySource(c.bytes), kDepositionFile.record_length);
    std::string problem;
    EXPECT_FALSE(ReadDepositionFile(records, &problem).has_value()) << c.what;
    EXPECT_NE(problem.find(c.said), std::string::npos) << c.what << ": " << problem;
  }
}

// The same table built in memory.
DepositionFile FileInMemory() {
  DepositionFile file;
  for (int k = 0; k < kGridSize; ++k) file.diameter[static_cast<std::size_t>(k)] = GridDiameter(k);
  for (int a = 0; a < kAgeGroupCount; ++a) {
    for (int r = 0; r < kRegionCount; ++r) {
      for (int k = 0; k < kGridSize; ++k) {
        file.fraction[static_cast<std::size_t>(a)][static_cast<std::size_t>(r)]
                     [static_cast<std::size_t>(k)] = FileFraction(a, r, k);
      }
    }
  }
  return file;
}

TEST(MonoDepositionFractionsTest, GridDiameterGivesTheTabulatedFraction) {
  DepositionFile file = FileInMemory();
  file.fraction[2][4][10] = 0;  // 5 y old, BBI-GEL
  for (const int k : {0, 10, 23, 49}) {
    const DepositionFractions dep =
        MonoDepositionFractions(file, file.diameter[static_cast<std::size_t>(k)]);
    for (std::size_t a = 0; a < kAgeGroupCount; ++a) {
      for (std::size_t r = 0; r < kRegionCount; ++r) {
        double expected = file.fraction[a][r][static_cast<std::size_t>(k)];
        if (expected == 0) expected = 1.0E-15;
        EXPECT_NEAR(dep[r][a], expected, 1e-12 * expected)
            << "diameter " << k << ", age " << a << ", region " << r;
      }
    }
  }
}

TEST(MonoDepositionFractionsTest, FlatStretchStaysFlat) {
  DepositionFile file = FileInMemory();
  for (std::size_t k = 20; k <= 23; ++k) file.fraction[1][6][k] = 0.0375;
  const double between = std::sqrt(file.diameter[21] * file.diameter[22]);
  EXPECT_NEAR(MonoDepositionFractions(file, between)[6][1], 0.0375, 1e-15);
}

TEST(MonoDepositionFractionsTest, PowerLawIsFollowedBeyondTheGrid) {
  // ln f linear in ln d: the interpolant is that line, and the end pieces extend it rather than
  // holding the end values.
  DepositionFile file = FileInMemory();
  const auto power = [](double d) { return 0.02 * std::pow(d, -0.3); };
  for (std::size_t k = 0; k < kGridSize; ++k) file.fraction[5][0][k] = power(file.diameter[k]);
  for (const double ad : {1.0E-4, 0.37, 500.0}) {
    EXPECT_NEAR(MonoDepositionFractions(file, ad)[0][5], power(ad), 1e-10 * power(ad)) << ad;
  }
}

TEST(LinearDepositionTableTest, FloorsSmallValuesAt1Em25) {
  DepositionFile file = FileInMemory();
  const struct {
    double stored;
    double loaded;
  } cases[] = {
      {0.0, 1.0E-25}, {-1.0E-3, 1.0E-25}, {1.0E-30, 1.0E-25}, {1.0E-20, 1.0E-20}, {0.25, 0.25},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) file.fraction[3][i][7] = cases[i].stored;
  const DepositionTable table = LinearDepositionTable(file);
  EXPECT_EQ(table.diameter, file.diameter);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(table.fraction[3][i][7], cases[i].loaded) << cases[i].stored;
  }
  EXPECT_EQ(table.fraction[5][8][49], file.fraction[5][8][49]);
}

// ICRP66.TXT with three AMAD values 0.5, 1, 5; the fraction of age a, region r and AMAD k is
// 0.1 a + 0.01 r + 0.001 k^2 (not linear in the AMAD, so an end column differs from the
// extended interpolant).
double IcrpFraction(int a, int r, int k) {
  return 0.1 * a + 0.01 * r + 0.001 * k * k;
}

std::vector<std::string> IcrpLines() {
  std::vector<std::string> lines = {"ICRP 66 default aerosols", "3", "0.5  1   5", "by AMAD"};
  for (int a = 0; a < kAgeGroupCount; ++a) {
    lines.push_back(std::string(kAgeGroupNames[static_cast<std::size_t>(a)]));
    lines.push_back("Region  AMAD");
    for (int r = 0; r < kRegionCount; ++r) {
      std::ostringstream line;
      line << kRegionCodes[static_cast<std::size_t>(r)];
      for (int k = 0; k < 3; ++k) line << "  " << IcrpFraction(a, r, k);
      lines.push_back(line.str());
    }
  }
  return lines;
}

std::optional<Icrp66Table> ParseLines(const std::vector<std::string>& lines, std::string* problem) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  std::istringstream in(text);
  return ParseIcrp66Table(in, problem);
}

TEST(Icrp66TableTest, TabulatedAmadGivesItsColumnAndOutsideTheEndColumn) {
  std::string problem;
  const auto table = ParseLines(IcrpLines(), &problem);
  ASSERT_TRUE(table.has_value()) << problem;
  EXPECT_EQ(table->amad, (std::vector<double>{0.5, 1, 5}));
  const struct {
    double amad;
    int column;
  } cases[] = {{0.5, 0}, {1.0, 1}, {5.0, 2}, {0.001, 0}, {0.4999, 0}, {5.0001, 2}, {1000.0, 2}};
  for (const auto& c : cases) {
    const DepositionFractions dep = Icrp66DepositionFractions(*table, c.amad);
    for (int a = 0; a < kAgeGroupCount; ++a) {
      for (int r = 0; r < kRegionCount; ++r) {
        EXPECT_NEAR(dep[static_cast<std::size_t>(r)][static_cast<std::size_t>(a)],
                    IcrpFraction(a, r, c.column), 1e-12)
            << "AMAD " << c.amad << ", age " << a << ", region " << r;
      }
    }
  }
  // Inside the range the values lie between the neighbouring columns.
  const double mid = Icrp66DepositionFractions(*table, 3.0)[4][2];
  EXPECT_GT(mid, IcrpFraction(2, 4, 1));
  EXPECT_LT(mid, IcrpFraction(2, 4, 2));
}

TEST(Icrp66TableTest, RegionIsTheLinesPlaceNotItsLabel) {
  std::vector<std::string> lines = IcrpLines();
  // Age block 3 (5 y old) starts at line 4 + 2 * 11 + 2; swap its AI and ET2 lines, labels and all.
  const std::size_t ai = 4 + 2 * 11 + 2;
  std::swap(lines[ai], lines[ai + 8]);
  std::string problem;
  const auto table = ParseLines(lines, &problem);
  ASSERT_TRUE(table.has_value()) << problem;
  const DepositionFractions dep = Icrp66DepositionFractions(*table, 1.0);
  EXPECT_NEAR(dep[0][2], IcrpFraction(2, 8, 1), 1e-12);
  EXPECT_NEAR(dep[8][2], IcrpFraction(2, 0, 1), 1e-12);
  EXPECT_NEAR(dep[1][2], IcrpFraction(2, 1, 1), 1e-12);
  EXPECT_NEAR(dep[0][3], IcrpFraction(3, 0, 1), 1e-12);
}

TEST(Icrp66TableTest, RefusesDamagedTables) {
  // The table with some of its lines (by index from 0) replaced.
  const auto with = [](std::initializer_list<std::pair<std::size_t, std::string>> edits) {
    std::vector<std::string> lines = IcrpLines();
    for (const auto& [index, line] : edits) lines[index] = line;
    return lines;
  };
  std::vector<std::string> short_file = IcrpLines();
  short_file.pop_back();
  std::string fifty_one = "0.1";
  for (int k = 2; k <= 51; ++k) {
    fifty_one += ' ';
    fifty_one += std::to_string(0.1 * k);
  }
  const struct {
    const char* what;
    std::vector<std::string> lines;
  } cases[] = {
      {"69 lines", short_file},
      {"n = 1", with({{1, "1"}})},
      {"n = 51", with({{1, "51"}, {2, fifty_one}})},
      {"no n", with({{1, ""}})},
      {"two AMAD values for n = 3", with({{2, "0.5 1"}})},
      {"AMAD values repeat", with({{2, "0.5 1 1"}})},
      {"AMAD values fall", with({{2, "0.5 5 1"}})},
      {"a region line with two fractions", with({{4 + 5 * 11 + 2 + 3, "BBE-SEQ 0.1 0.2"}})},
      {"a region line with only its label", with({{4 + 2, "AI"}})},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_FALSE(ParseLines(c.lines, &problem).has_value()) << c.what;
    EXPECT_FALSE(problem.empty()) << c.what;
  }
  // n rounds to the nearest integer, and further tokens are ignored.
  std::string problem;
  EXPECT_TRUE(ParseLines(with({{1, "3.4 values"}}), &problem).has_value()) << problem;
  EXPECT_TRUE(ParseLines(with({{2, "0.5 1 5 7"}}), &problem).has_value()) << problem;
}

}  // namespace
}  // namespace radikon
