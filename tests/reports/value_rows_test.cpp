// The value rows of every data set, checked against the report text they come with: the text
// stays the same, and every number the tables print has one row whose value prints as that
// number.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "data/nuclide_index.h"
#include "fixture/fixture_root.h"
#include "inhalation/data_set_reports.h"
#include "inhalation/size_step.h"
#include "support/memory_console.h"

namespace radikon {
namespace {

namespace fs = std::filesystem;

struct RunResult {
  ReportStatus status = ReportStatus::kMissingData;
  std::string text;
};

class ValueRowsTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::WriteFixtureRoot(dir_.Path()); }

  NuclideRecord Record(const std::string& nuclide) {
    auto index = NuclideIndex::Open(dir_.Path() / "DATA" / "RADIKON.NDX", nullptr);
    NuclideRecord record;
    EXPECT_NE(index->FindNuclideRecord(PadNuclideName(nuclide), &record), 0) << nuclide;
    return record;
  }

  RunResult Run(const std::string& nuclide, DataSet set, ValueRows* values) {
    MemoryReportOutput output;
    RunResult result;
    result.status =
        RunReport(set, Record(nuclide), ReportContext{root_, console_, output, values}, size_);
    result.text = output.Text();
    return result;
  }

  testing::TempDir dir_;
  DataRoot root_{dir_.Path()};
  MemoryConsole console_;
  GivenSizeStep size_;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The numbers the report's tables print, in reading order. Left out: the f1 labels over the
// value columns, and an aerosol file's normalised input table with its mean and median (sizes,
// not values of the tables).
std::vector<std::string> PrintedNumbers(const std::string& text) {
  static const std::regex kNumber(R"([-+]?(\d+\.?\d*|\.\d+)E[-+]?\d+)");
  std::vector<std::string> numbers;
  bool input_table = false;
  for (const std::string& line : Lines(text)) {
    if (line.find("Normalizied input data table") != std::string::npos) input_table = true;
    if (input_table) {
      if (line.starts_with("Aerodynamic Diameter (um): Mean")) input_table = false;
      continue;
    }
    if (line.find("/f1") != std::string::npos) continue;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), kNumber);
         it != std::sregex_iterator(); ++it) {
      numbers.push_back(it->str());
    }
  }
  return numbers;
}

// Half a unit in the last printed digit of a number such as "5.29E-19".
double HalfUnit(const std::string& printed) {
  const std::size_t e = printed.find('E');
  const std::size_t point = printed.find('.');
  const int decimals =
      point == std::string::npos || point > e ? 0 : static_cast<int>(e - point - 1);
  const int exponent = std::atoi(printed.c_str() + e + 1);
  return 0.5 * std::pow(10.0, exponent - decimals);
}

struct ValueCase {
  const char* nuclide;
  DataSet set;
  double ad, amad, sg;
  const char* aerosol_file;
  // The tables the rows name, "|" between them, and the units they carry.
  const char* tables;
  const char* units;
};

void PrintTo(const ValueCase& c, std::ostream* out) {
  *out << c.nuclide << " " << InfoOf(c.set).command_name;
}

std::set<std::string> Split(std::string_view text) {
  std::set<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = text.find('|', start);
    parts.emplace(text.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) return parts;
    start = bar + 1;
  }
}

class EveryValueTest : public ValueRowsTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(EveryValueTest, RowsMatchThePrintedTables) {
  const ValueCase& c = GetParam();
  size_.ad = c.ad;
  size_.amad = c.amad;
  size_.sg = c.sg;
  size_.aerosol_file = c.aerosol_file;
  const RunResult plain = Run(c.nuclide, c.set, nullptr);
  CollectedValueRows values;
  const RunResult with_rows = Run(c.nuclide, c.set, &values);
  ASSERT_EQ(plain.status, ReportStatus::kWritten);
  ASSERT_EQ(with_rows.status, ReportStatus::kWritten);
  // The text does not change when rows are collected.
  EXPECT_EQ(with_rows.text, plain.text);

  const auto& rows = values.Rows();
  ASSERT_FALSE(rows.empty());
  // An output that takes no text gets the same rows.
  {
    CollectedValueRows values_only;
    NoTextOutput no_text;
    ASSERT_EQ(RunReport(c.set, Record(c.nuclide),
                        ReportContext{root_, console_, no_text, &values_only}, size_),
              ReportStatus::kWritten);
    ASSERT_EQ(values_only.Rows().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const StoredValueRow& a = values_only.Rows()[i];
      const StoredValueRow& b = rows[i];
      EXPECT_EQ(std::tie(a.nuclide, a.data_set, a.table, a.form, a.measure, a.quantity, a.age_group,
                         a.let, a.unit, a.text),
                std::tie(b.nuclide, b.data_set, b.table, b.form, b.measure, b.quantity, b.age_group,
                         b.let, b.unit, b.text))
          << i;
      EXPECT_TRUE(a.value == b.value || (std::isnan(a.value) && std::isnan(b.value))) << i;
    }
  }
  std::vector<const StoredValueRow*> valued;
  for (const StoredValueRow& row : rows) {
    if (!std::isnan(row.value)) valued.push_back(&row);
  }
  const std::vector<std::string> printed = PrintedNumbers(plain.text);
  ASSERT_EQ(valued.size(), printed.size()) << "one row per printed number";
  for (std::size_t i = 0; i < printed.size(); ++i) {
    const double shown = std::strtod(printed[i].c_str(), nullptr);
    EXPECT_LE(std::abs(valued[i]->value - shown), HalfUnit(printed[i]) * (1 + 1e-9))
        << "number " << i << " printed " << printed[i] << ", row " << valued[i]->quantity << " "
        << valued[i]->age_group << " " << valued[i]->table << " has " << valued[i]->value;
  }

  std::set<std::string> tables;
  std::set<std::string> units;
  std::set<std::tuple<std::string, std::string, std::string, std::string, std::string, std::string>>
      keys;
  const std::string expected_case =
      c.set == DataSet::kInhalationMono || c.set == DataSet::kInhalation30DayMono   ? "mono"
      : c.set == DataSet::kInhalationIcrp || c.set == DataSet::kInhalation30DayIcrp ? "icrp"
      : c.set == DataSet::kInhalationLogNormal || c.set == DataSet::kInhalation30DayLogNormal
          ? "lognormal"
          : "arbitrary";
  for (const StoredValueRow& row : rows) {
    EXPECT_EQ(row.nuclide, c.nuclide);
    EXPECT_EQ(row.data_set, InfoOf(c.set).command_name);
    EXPECT_FALSE(row.measure.empty());
    tables.insert(row.table);
    units.insert(row.unit);
    keys.emplace(row.table, row.form, row.measure, row.quantity, row.age_group, row.let);
    // Aerosol rows carry the size they were computed for; vapour rows and other data sets none.
    const bool vapour = !row.table.empty() && row.table.size() > 1 &&
                        row.table != "deposition fraction" && IsInhalationDose(c.set);
    if (IsInhalationDose(c.set) && !vapour) {
      ASSERT_TRUE(row.size.has_value()) << row.quantity << " " << row.table;
      EXPECT_EQ(row.size->size_case, expected_case);
    } else {
      EXPECT_FALSE(row.size.has_value()) << row.quantity << " " << row.table;
    }
  }
  // No two rows stand for the same cell.
  EXPECT_EQ(keys.size(), rows.size());
  EXPECT_EQ(tables, Split(c.tables));
  EXPECT_EQ(units, Split(c.units));
}

const char* kAerosol = "aerosol.inp";
constexpr const char* kFms = "F|M|S";

INSTANTIATE_TEST_SUITE_P(
    Fixture, EveryValueTest,
    ::testing::Values(
        ValueCase{"Cs-137", DataSet::kExternal, 0, 0, 0, kAerosol,
                  "air submersion|water immersion|ground surface|ground volume 1 cm|ground volume "
                  "5 cm|ground volume 15 cm|ground volume infinite",
                  "Sv per Bq s/m3|Sv per Bq s/m2"},
        // Blank value fields: rows without a value, not printed.
        ValueCase{"Tc-99m", DataSet::kExternal, 0, 0, 0, kAerosol,
                  "air submersion|water immersion|ground surface|ground volume 1 cm|ground volume "
                  "5 cm|ground volume 15 cm|ground volume infinite",
                  "Sv per Bq s/m3|Sv per Bq s/m2"},
        ValueCase{"Kr-85", DataSet::kExternal, 0, 0, 0, kAerosol,
                  "air submersion|water immersion|ground surface|ground volume 1 cm|ground volume "
                  "5 cm|ground volume 15 cm|ground volume infinite",
                  "Sv per Bq s/m3|Sv per Bq s/m2"},
        ValueCase{"Cs-137", DataSet::kIngestion, 0, 0, 0, kAerosol, "f1=1.0|f1=0.8", "Sv/Bq"},
        // Three f1 values with form descriptions; a three-digit exponent.
        ValueCase{"Pu-239", DataSet::kIngestion, 0, 0, 0, kAerosol,
                  "f1=5.0E-04|f1=1.0E-04|f1=1.0E-05", "Sv/Bq"},
        ValueCase{"Tc-99m", DataSet::kIngestion, 0, 0, 0, kAerosol, "f1=1.0|f1=0.8", "Sv/Bq"},
        ValueCase{"Cs-137", DataSet::kIngestion30Day, 0, 0, 0, kAerosol, "f1=1.0", "Gy/Bq"},
        // High-LET lines.
        ValueCase{"Pu-239", DataSet::kIngestion30Day, 0, 0, 0, kAerosol,
                  "f1=5.0E-04|f1=1.0E-04|f1=1.0E-05", "Gy/Bq"},
        ValueCase{"Cs-137", DataSet::kRiskExternal, 0, 0, 0, kAerosol,
                  "air submersion|ground surface|ground volume",
                  "risk per Bq s/m3|risk per Bq s/m2|risk per Bq s/kg"},
        ValueCase{"Kr-85", DataSet::kRiskExternal, 0, 0, 0, kAerosol,
                  "air submersion|ground surface|ground volume",
                  "risk per Bq s/m3|risk per Bq s/m2|risk per Bq s/kg"},
        ValueCase{"Cs-137", DataSet::kRiskIngestion, 0, 0, 0, kAerosol, "tap water|diet",
                  "risk per Bq"},
        ValueCase{"Pu-239", DataSet::kRiskIngestion, 0, 0, 0, kAerosol, "tap water|diet",
                  "risk per Bq"},
        ValueCase{"Cs-137", DataSet::kRiskInhalation, 0, 0, 0, kAerosol, kFms, "risk per Bq"},
        ValueCase{"Tc-99m", DataSet::kRiskInhalation, 0, 0, 0, kAerosol, kFms, "risk per Bq"},
        // Vapour forms' blocks.
        ValueCase{"C-14", DataSet::kRiskInhalation, 0, 0, 0, kAerosol,
                  "F|M|S|Carbon monoxide (CO)|Carbon dioxide (CO2)", "risk per Bq"},
        ValueCase{"Cs-137", DataSet::kInhalationMono, 2.0, 0, 0, kAerosol,
                  "F|M|S|deposition fraction", "Sv/Bq|1"},
        ValueCase{"Cs-137", DataSet::kInhalationIcrp, 0, 1.0, 0, kAerosol,
                  "F|M|S|deposition fraction", "Sv/Bq|1"},
        ValueCase{"Cs-137", DataSet::kInhalationLogNormal, 0, 5.0, 2.5, kAerosol,
                  "F|M|S|deposition fraction", "Sv/Bq|1"},
        ValueCase{"Cs-137", DataSet::kInhalationArbitrary, 0, 0, 0, kAerosol,
                  "F|M|S|deposition fraction", "Sv/Bq|1"},
        // Six sets of two chemical forms; sizes outside the tables; huge and tiny values.
        ValueCase{"Pu-239", DataSet::kInhalationMono, 150.0, 0, 0, kAerosol,
                  "F|M|S|deposition fraction", "Sv/Bq|1"},
        ValueCase{"Pu-239", DataSet::kInhalationArbitrary, 0, 0, 0, "physical.inp",
                  "F|M|S|deposition fraction", "Sv/Bq|1"},
        // A vapour form after the aerosol tables.
        ValueCase{"I-131", DataSet::kInhalationMono, 1.0, 0, 0, kAerosol,
                  "F|M|S|deposition fraction|Elemental iodine (I2)", "Sv/Bq|1"},
        ValueCase{"Cs-137", DataSet::kInhalation30DayMono, 0.3, 0, 0, kAerosol,
                  "F|M|S|deposition fraction", "Gy/Bq|1"},
        ValueCase{"Cs-137", DataSet::kInhalation30DayIcrp, 0, 0.0005, 0, kAerosol,
                  "F|M|S|deposition fraction", "Gy/Bq|1"},
        ValueCase{"Cs-137", DataSet::kInhalation30DayLogNormal, 0, 1.0, 2.5, kAerosol,
                  "F|M|S|deposition fraction", "Gy/Bq|1"},
        ValueCase{"Cs-137", DataSet::kInhalation30DayArbitrary, 0, 0, 0, "bimodal.inp",
                  "F|M|S|deposition fraction", "Gy/Bq|1"},
        // High-LET lines under every organ.
        ValueCase{"Pu-239", DataSet::kInhalation30DayMono, 0.0005, 0, 0, kAerosol,
                  "F|M|S|deposition fraction", "Gy/Bq|1"},
        ValueCase{"Pu-239", DataSet::kInhalation30DayIcrp, 0, 30.0, 0, kAerosol,
                  "F|M|S|deposition fraction", "Gy/Bq|1"},
        ValueCase{"I-131", DataSet::kInhalation30DayLogNormal, 0, 1.0, 2.5, kAerosol,
                  "F|M|S|deposition fraction|Elemental iodine (I2)", "Gy/Bq|1"}),
    [](const ::testing::TestParamInfo<ValueCase>& info) {
      std::string name = info.param.nuclide;
      name += "_";
      name += InfoOf(info.param.set).command_name;
      name += "_";
      name += std::to_string(info.index);
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

// The external tables print stored fields as they are: a blank field is a row without a value,
// a field with a number is a row with that number, cell by cell.
TEST_F(ValueRowsTest, ExternalBlankFieldsAreRowsWithoutAValue) {
  CollectedValueRows values;
  const RunResult run = Run("Tc-99m", DataSet::kExternal, &values);
  ASSERT_EQ(run.status, ReportStatus::kWritten);
  std::vector<std::string> cells;
  bool in_table = false;
  for (const std::string& line : Lines(run.text)) {
    if (line.starts_with("-----")) {
      in_table = !in_table;
      continue;
    }
    if (!in_table) continue;
    // " <label 9> " then seven fields of a blank and nine characters.
    for (std::size_t t = 0; t < 7; ++t) {
      const std::size_t at = 11 + 10 * t + 1;
      cells.push_back(at < line.size() ? line.substr(at, 9) : std::string());
    }
  }
  ASSERT_EQ(cells.size(), values.Rows().size());
  int blanks = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const bool blank = cells[i].find_first_not_of(' ') == std::string::npos;
    blanks += blank ? 1 : 0;
    const StoredValueRow& row = values.Rows()[i];
    if (blank) {
      EXPECT_TRUE(std::isnan(row.value)) << i << " " << row.quantity << " " << row.table;
    } else {
      EXPECT_EQ(row.value, std::strtod(cells[i].c_str(), nullptr)) << i << " " << row.quantity;
    }
  }
  EXPECT_GT(blanks, 0) << "the fixture's Tc-99m has blank fields";
}

// Decay data are text: one row per summary line, the line itself and no value; the half-life
// and the decay modes the ICRP 107 index gives follow the first line as rows of their own. The
// index here says 1.5 h, which the stored lines do not: the rows are the index's.
TEST_F(ValueRowsTest, DecayLinesAreRowsOfText) {
  testing::WriteIcrp107Index(dir_.Path(), {"Cs-137,1.5,h,B-A ECSF"});
  struct Case {
    const char* nuclide;
    const char* half_life;  // as the index writes it, empty where it lists no such nuclide
    const char* unit;
    const char* modes;
  };
  for (const Case c : {Case{"Cs-137", "1.5", "h", "B-, A, EC, SF"}, Case{"Tc-99m", "", "", ""}}) {
    CollectedValueRows values;
    const RunResult run = Run(c.nuclide, DataSet::kDecay, &values);
    ASSERT_EQ(run.status, ReportStatus::kWritten);
    EXPECT_EQ(run.text, Run(c.nuclide, DataSet::kDecay, nullptr).text);
    const std::vector<std::string> lines = Lines(run.text);
    std::vector<const StoredValueRow*> line_rows;
    std::vector<const StoredValueRow*> facts;
    for (const StoredValueRow& row : values.Rows()) {
      EXPECT_EQ(row.data_set, "decay");
      (row.measure == "decay line" ? line_rows : facts).push_back(&row);
    }
    // The summary lines, then the empty line that ends the section.
    ASSERT_EQ(lines.size(), line_rows.size() + 1) << c.nuclide;
    for (std::size_t i = 0; i < line_rows.size(); ++i) {
      std::string shown = " ";
      shown += line_rows[i]->text;
      EXPECT_EQ(shown, lines[i]);
      EXPECT_EQ(line_rows[i]->quantity, "line");
      EXPECT_TRUE(std::isnan(line_rows[i]->value));
    }
    if (*c.half_life == '\0') {
      EXPECT_TRUE(facts.empty()) << c.nuclide;
      continue;
    }
    ASSERT_EQ(facts.size(), 2u) << c.nuclide;
    // Right after the first line, the one that names the nuclide.
    ASSERT_GE(values.Rows().size(), 3u);
    EXPECT_EQ(values.Rows()[1].measure, "half-life");
    EXPECT_EQ(facts[0]->measure, "half-life");
    EXPECT_EQ(facts[0]->quantity, "T1/2");
    EXPECT_EQ(facts[0]->value, std::strtod(c.half_life, nullptr));
    EXPECT_EQ(facts[0]->unit, c.unit);
    EXPECT_EQ(facts[1]->measure, "decay modes");
    EXPECT_EQ(facts[1]->text, c.modes);
  }
}

// The rows of an inhalation report give the size the user asked for, and the effective dose of
// every set and age group under one name.
TEST_F(ValueRowsTest, InhalationRowsNameTheirSize) {
  size_.amad = 5.0;
  size_.sg = 2.5;
  CollectedValueRows values;
  ASSERT_EQ(Run("Cs-137", DataSet::kInhalationLogNormal, &values).status, ReportStatus::kWritten);
  int effective = 0;
  for (const StoredValueRow& row : values.Rows()) {
    ASSERT_TRUE(row.size.has_value());
    EXPECT_EQ(row.size->amad, 5.0);
    EXPECT_EQ(row.size->sg, 2.5);
    EXPECT_FALSE(row.size->ad.has_value());
    if (row.quantity == "EFFECTIVE") {
      ++effective;
      EXPECT_EQ(row.measure, "effective dose");
      EXPECT_EQ(row.unit, "Sv/Bq");
    }
  }
  EXPECT_EQ(effective, 3 * 6) << "three absorption types, six age groups";

  size_.aerosol_file = "aerosol.inp";
  CollectedValueRows arbitrary;
  ASSERT_EQ(Run("Cs-137", DataSet::kInhalationArbitrary, &arbitrary).status,
            ReportStatus::kWritten);
  const SizeParameters& size = *arbitrary.Rows().front().size;
  EXPECT_EQ(size.aerosol_file, "Input/aerosol.inp");
  // The report prints the aerosol file's mean and median to four digits.
  const std::string text = Run("Cs-137", DataSet::kInhalationArbitrary, nullptr).text;
  EXPECT_NE(text.find("Mean = 2.505E+00 Median = 1.800E+00"), std::string::npos);
  EXPECT_NEAR(*size.mean, 2.505, 0.0005);
  EXPECT_NEAR(*size.median, 1.800, 0.0005);
}

// A report that is not written whole leaves no rows; rows of reports before it stay.
TEST_F(ValueRowsTest, AReportNotWrittenLeavesNoRows) {
  CollectedValueRows values;
  ASSERT_EQ(Run("Cs-137", DataSet::kIngestion, &values).status, ReportStatus::kWritten);
  const std::size_t before = values.Rows().size();
  ASSERT_GT(before, 0u);
  // The vapour file goes missing: I-131's dose tables are made, the report ends short.
  fs::remove(dir_.Path() / "DATA" / "RK_VAPOR.HDB");
  size_.ad = 1.0;
  EXPECT_EQ(Run("I-131", DataSet::kInhalationMono, &values).status, ReportStatus::kMissingData);
  EXPECT_EQ(values.Rows().size(), before);
  for (const StoredValueRow& row : values.Rows()) EXPECT_EQ(row.data_set, "ingestion");
}

// The files a report read, each once, with record 1 as the title.
TEST_F(ValueRowsTest, FilesReadAreNamedWithTheirTitles) {
  CollectedValueRows values;
  size_.amad = 1.0;
  ASSERT_EQ(Run("Cs-137", DataSet::kInhalationIcrp, &values).status, ReportStatus::kWritten);
  std::vector<std::string> shown;
  for (const FileRead& file : values.FilesRead()) shown.push_back(file.shown_path);
  const std::set<std::string> unique(shown.begin(), shown.end());
  EXPECT_EQ(unique.size(), shown.size());
  EXPECT_TRUE(unique.contains("DATA/ICRP66.TXT"));
  EXPECT_TRUE(unique.contains("DATA/AI.HDB"));
  EXPECT_TRUE(unique.contains("DATA/ET2.HDB"));

  CollectedValueRows ingestion;
  ASSERT_EQ(Run("Cs-137", DataSet::kIngestion, &ingestion).status, ReportStatus::kWritten);
  ASSERT_EQ(ingestion.FilesRead().size(), 1u);
  const FileRead& file = ingestion.FilesRead().front();
  EXPECT_EQ(file.shown_path, "DATA/RK_ING.HDB");
  EXPECT_TRUE(fs::equivalent(file.path, dir_.Path() / "DATA" / "RK_ING.HDB"));
  const std::string bytes = testing::ReadFile(file.path);
  const std::string first_line = bytes.substr(0, bytes.find("\r\n"));
  ASSERT_FALSE(file.title.empty());
  EXPECT_NE(first_line.find(file.title), std::string::npos) << file.title;
  EXPECT_TRUE(file.title.front() != ' ' && file.title.back() != ' ');
}

}  // namespace
}  // namespace radikon
