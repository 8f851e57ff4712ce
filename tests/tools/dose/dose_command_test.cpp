#include "dose_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "data/shown_value.h"
#include "fixture/fixture_root.h"
#include "intake_csv.h"
#include "reports/golden_compare.h"
#include "reports/illustrative_data.h"
#include "support/csv_rows.h"

namespace radikon {
namespace {

namespace fs = std::filesystem;

struct Result {
  int status;
  std::string out;
  std::string err;
};

using testing::CsvRow;

std::vector<CsvRow> ParseCsv(const std::string& text) {
  return testing::ParseCsvRows(text);
}

class DoseCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::WriteFixtureRoot(dir_.Path()); }

  Result Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"radikon-dose", "--root", dir_.Path().string()});
    std::ostringstream out, err;
    const int status = RunDoseCommand(args, out, err);
    return Result{status, out.str(), err.str()};
  }

  fs::path WriteIntakes(const std::string& text) {
    const fs::path file = dir_.Path() / "intakes.csv";
    testing::WriteFile(file, text);
    return file;
  }

  testing::TempDir dir_;
};

// Dose coefficients of the test fixture, pinned as the fixture's files hold them, so that the
// doses are checked against the data and not against the report path the command takes its
// coefficients through. WriteFixtureRoot (tests/fixture/fixture_root.cpp) draws most values from
// its generator of plausible values (seed 20261215) and writes them with "%.3E"; they were read
// from the files it writes.
constexpr std::array<std::string_view, 6> kAges = {"Newborn",  "1 y old",  "5 y old",
                                                   "10 y old", "15 y old", "Adult"};

// RK_ING.HDB records 15 to 20: Cs-137, one record per age group in the order of kAges (f1 1.0
// for the newborn, 0.8 for the others); fields of 10 characters from byte 20, named in record 2.
struct PinnedColumn {
  std::string_view quantity;          // as the report and the dose command name it
  std::array<double, 6> coefficient;  // Sv/Bq, by age group
};
const std::array<PinnedColumn, 4> kCs137Ingestion = {{
    // Field 1 ("ADRENALS"): the one column the fixture writes by hand, "-2.5E-09" and
    // "1.125E-08" in turn, a negative value among them.
    {"ADRENALS", {-2.5E-09, 1.125E-08, -2.5E-09, 1.125E-08, -2.5E-09, 1.125E-08}},
    // Field 31 ("COLON").
    {"COLON", {4.726E-06, 1.809E-12, 1.187E-10, 2.949E-09, 6.240E-12, 7.512E-08}},
    // Field 33 ("EFFECTIVE"); the golden report Cs-137_ingestion.TXT prints them rounded.
    {"EFFECTIVE", {5.215E-11, 7.379E-09, 7.264E-07, 3.645E-12, 4.514E-06, 7.196E-10}},
    // Field 35 ("GONADS").
    {"GONADS", {1.187E-07, 1.913E-09, 8.596E-11, 2.462E-06, 8.551E-07, 5.089E-12}},
}};
constexpr double kCs137AdultEffective = 7.196E-10;  // record 20, field 33

// RK_ING.HDB record 41: Pu-239, the second f1 table (1.0E-04, "Nitrates" in Ingest.TXT), 5 y old;
// field 33 ("EFFECTIVE").
constexpr double kPu239NitratesFiveYearEffective = 9.206E-11;

// FGR12III<t>.DAT record 6: Cs-137 in the seven external tables; field 6, named "E" in record 3,
// is the effective dose (Sv per Bq s/m3, per Bq s/m2 for the ground surface).
constexpr double kCs137AirSubmersion = 5.374E-17;         // t = 1
constexpr double kCs137GroundSurface = 4.585E-18;         // t = 3
constexpr double kCs137GroundVolume15cm = 5.435E-15;      // t = 6
constexpr double kCs137GroundVolumeInfinite = 4.026E-14;  // t = 7

// The inhalation coefficients are not in the files: the report computes them from the region
// files and the deposition tables. The golden report Cs-137_inhalation-icrp_1.TXT, checked by
// hand once, prints Cs-137's type F adult effective dose coefficient for an AMAD of 1 um with
// three digits.
constexpr double kCs137InhaledTypeFAdultEffective = 7.24E-10;
constexpr double kPrintedRounding = 0.005E-10;  // half a unit of its last digit

TEST_F(DoseCommandTest, TheDoseIsThePrintedCoefficientTimesTheActivity) {
  // The ingestion report prints Cs-137's adult effective dose coefficient as 7.20E-10 Sv/Bq;
  // 10 kBq of it give 7.20E-10 * 1E4 = 7.20E-6 Sv = 7.20 µSv.
  const std::string report = testing::ReadFile(testing::GoldenDir() / "Cs-137_ingestion.TXT");
  ASSERT_NE(report.find("EFFECTIVE  5.22E-11  7.38E-09  7.26E-07  3.64E-12  4.51E-06  7.20E-10"),
            std::string::npos);
  const Result r = Run({"Cs-137", "ingestion", "10kBq", "--age", "adult"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Effective dose            7.20 \u00B5Sv\n"), std::string::npos) << r.out;
  // One table, so nothing to say about the choice.
  EXPECT_EQ(r.err, "");
}

TEST_F(DoseCommandTest, EveryDoseIsItsCoefficientTimesTheActivity) {
  const Result r = Run({"Cs-137", "ingestion", "10 kBq", "--format", "csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::size_t intake_rows = 0;
  std::size_t pinned = 0;
  for (const CsvRow& dose : ParseCsv(r.out)) {
    if (dose.at("kind") != "intake") continue;
    ++intake_rows;
    const double sv = std::strtod(dose.at("dose_Sv").c_str(), nullptr);
    // Every row: its own coefficient times 10 kBq.
    EXPECT_DOUBLE_EQ(sv, std::strtod(dose.at("coefficient").c_str(), nullptr) * 1e4)
        << dose.at("quantity") << " " << dose.at("age_group");
    // The pinned ones: the fixture's coefficient times 10 kBq.
    for (const PinnedColumn& column : kCs137Ingestion) {
      if (dose.at("quantity") != column.quantity) continue;
      for (std::size_t a = 0; a < kAges.size(); ++a) {
        if (dose.at("age_group") != kAges[a]) continue;
        ++pinned;
        EXPECT_DOUBLE_EQ(sv, column.coefficient[a] * 1e4) << column.quantity << " " << kAges[a];
      }
    }
  }
  EXPECT_EQ(pinned, kCs137Ingestion.size() * kAges.size());
  // Of the 35 columns of RK_ING.HDB the report prints 28 rows (the golden Cs-137_ingestion.TXT),
  // one of them ("|||||") without a name, which the dose command has no name for: 27
  // quantities, six age groups each.
  EXPECT_EQ(intake_rows, 27u * 6u) << r.out;
}

TEST_F(DoseCommandTest, TheTotalIsTheSumOfTheIntakes) {
  const fs::path file = WriteIntakes(
      "nuclide,route,activity,amad\n"
      "Cs-137,ingestion,10 kBq,\n"
      "cs-137,Inhalation,\"2,5 kBq\",1\n");
  // A decimal comma inside quotes is the decimal point of the same number.
  const Result with_comma = Run({"--intakes", file.string(), "--format", "csv", "--age", "Adult"});
  ASSERT_EQ(with_comma.status, 0) << with_comma.err;

  WriteIntakes(
      "nuclide,route,activity,amad\n"
      "Cs-137,ingestion,10 kBq,\n"
      "cs-137,Inhalation,2.5 kBq,1\n");
  Result r = Run({"--intakes", file.string(), "--format", "csv", "--age", "Adult"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(with_comma.out, r.out);
  std::map<std::string, double> effective;  // by route, the total as "total"
  for (const CsvRow& row : ParseCsv(r.out)) {
    EXPECT_EQ(row.at("age_group"), "Adult");
    if (row.at("quantity") != "EFFECTIVE") continue;
    const bool total = row.at("kind") == "total";
    effective[total ? "total" : row.at("route")] = std::strtod(row.at("dose_Sv").c_str(), nullptr);
    if (total) {
      EXPECT_EQ(row.at("intakes"), "2");
    }
  }
  ASSERT_EQ(effective.size(), 3u) << r.out;
  const double ingested = effective["ingestion"];
  const double inhaled = effective["inhalation"];
  // 7.196E-10 Sv/Bq x 1E4 Bq = 7.196E-6 Sv.
  EXPECT_DOUBLE_EQ(ingested, kCs137AdultEffective * 1e4);
  // 7.24E-10 Sv/Bq (printed) x 2.5E3 Bq = 1.81E-6 Sv, within the printed rounding.
  EXPECT_NEAR(inhaled, kCs137InhaledTypeFAdultEffective * 2.5e3, kPrintedRounding * 2.5e3);
  EXPECT_DOUBLE_EQ(effective["total"], ingested + inhaled);

  // An organ only one route's data name is summed over the intakes that give it, and said so.
  r = Run({"--intakes", file.string(), "--age", "adult"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Total of 2 intakes\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("* the sum of the intakes whose data give this organ"), std::string::npos);
}

TEST_F(DoseCommandTest, ExternalDosesAreTheCoefficientTimesTheIntegratedConcentration) {
  const struct {
    std::vector<std::string> args;
    std::string table;
    double coefficient;    // the fixture's, Sv per Bq s/m3 or Bq s/m2
    double concentration;  // Bq s/m3 or Bq s/m2
  } cases[] = {
      {{"Cs-137", "external-air", "5", "kBq", "s/m3"}, "air submersion", kCs137AirSubmersion, 5e3},
      {{"Cs-137", "external-ground", "2 MBq s/m2"}, "ground surface", kCs137GroundSurface, 2e6},
      {{"Cs-137", "external-soil", "3uCi s/m3", "--depth", "15cm"},
       "ground volume 15 cm",
       kCs137GroundVolume15cm,
       3 * 3.7e4},
      {{"Cs-137", "external-soil", "1 Bq s/m3", "--depth", "infinite"},
       "ground volume infinite",
       kCs137GroundVolumeInfinite,
       1},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--format", "csv", "--age", "5y"});
    const Result r = Run(args);
    ASSERT_EQ(r.status, 0) << c.table << ": " << r.err;
    std::size_t checked = 0;
    for (const CsvRow& row : ParseCsv(r.out)) {
      if (row.at("kind") != "intake" || row.at("quantity") != "EFFECTIVE") continue;
      ++checked;
      EXPECT_EQ(row.at("table"), c.table);
      EXPECT_EQ(row.at("age_group"), "");  // the coefficients are of no age group
      EXPECT_DOUBLE_EQ(std::strtod(row.at("dose_Sv").c_str(), nullptr),
                       c.coefficient * c.concentration)
          << c.table;
    }
    EXPECT_EQ(checked, 1u) << c.table;
  }
}

TEST_F(DoseCommandTest, ALeftOpenChoiceTakesTheDefaultAndSaysSo) {
  const struct {
    std::vector<std::string> args;
    std::string table;  // in the output
    std::string note;   // on standard error; empty: none
  } cases[] = {
      {{"Cs-137", "inhalation", "1Bq"},
       "type F",
       "command line: Cs-137 inhalation: used type F, the default absorption type of the "
       "element; the others: type M; type S\n"},
      {{"Cs-137", "inhalation", "1Bq", "--type", "s"}, "type S", ""},
      {{"Pu-239", "ingestion", "1Bq"},
       "f1=5.0E-04",
       "used f1=5.0E-04 (Unspecified compounds), the first f1 table; the others: f1=1.0E-04 "
       "(Nitrates); f1=1.0E-05 (Insoluble oxides)\n"},
      {{"Pu-239", "ingestion", "1Bq", "--f1", "1e-5"}, "f1=1.0E-05 (Insoluble oxides)", ""},
      {{"Pu-239", "ingestion", "1Bq", "--form", "NITRATES"}, "f1=1.0E-04 (Nitrates)", ""},
      {{"Pu-239", "inhalation", "1Bq", "--type", "S"},
       "type S (",
       "the first table that fits; the others: "},
      {{"C-14", "inhalation", "1Bq", "--form", "dioxide"}, "vapour: ", ""},
  };
  for (const auto& c : cases) {
    const Result r = Run(c.args);
    ASSERT_EQ(r.status, 0) << c.args[0] << ": " << r.err;
    EXPECT_NE(r.out.find("Coefficients: "), std::string::npos);
    const std::string line = r.out.substr(r.out.find("Coefficients: "));
    EXPECT_NE(line.substr(0, line.find('\n')).find(c.table), std::string::npos)
        << c.args[0] << ": " << line.substr(0, line.find('\n'));
    if (c.note.empty()) {
      EXPECT_EQ(r.err, "") << c.args[0];
    } else {
      EXPECT_NE(r.err.find(c.note), std::string::npos) << r.err;
    }
  }
}

TEST_F(DoseCommandTest, TheChosenF1TableGivesItsOwnCoefficients) {
  const Result r = Run({"Pu-239", "ingestion", "3 MBq", "--f1", "0.0001", "--format", "json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto json = nlohmann::json::parse(r.out);
  const double coefficient = kPu239NitratesFiveYearEffective;
  bool found = false;
  for (const auto& value : json["values"]) {
    if (value["kind"] != "intake" || value["quantity"] != "EFFECTIVE" ||
        value["age_group"] != "5 y old") {
      continue;
    }
    found = true;
    EXPECT_EQ(value["table"], "f1=1.0E-04");
    EXPECT_EQ(value["form"], "Nitrates");
    EXPECT_DOUBLE_EQ(value["coefficient"].get<double>(), coefficient);
    EXPECT_DOUBLE_EQ(value["dose_Sv"].get<double>(), coefficient * 3e6);
  }
  EXPECT_TRUE(found);
}

TEST_F(DoseCommandTest, BadInputGivesOneLineAndNothingOnStandardOutput) {
  const struct {
    std::vector<std::string> args;
    std::string csv;  // the intakes file, where the case has one
    int status;
    std::string message;
  } cases[] = {
      {{"Xx-999", "ingestion", "1Bq"}, "", 1, "command line: no nuclide 'Xx-999'"},
      {{"Kr-85", "ingestion", "1Bq"}, "", 1, "command line: Kr-85 has no ingestion data"},
      {{"Kr-85", "inhalation", "1Bq"}, "", 1, "command line: Kr-85 has no inhalation data"},
      {{"Cs-137", "ingestion", "1 mbq"},
       "",
       2,
       "command line: the unit 'mbq' could be MBq (megabecquerel) or mBq (millibecquerel)"},
      {{"Cs-137", "ingestion", "1 Sv"}, "", 2, "command line: unknown activity unit 'Sv'"},
      {{"Cs-137", "ingestion", "1"}, "", 2, "command line: the activity '1' has no unit"},
      {{"--", "Cs-137", "ingestion", "-3Bq"},
       "",
       2,
       "command line: the activity '-3Bq' is negative"},
      {{"Cs-137", "ingestion", "infBq"}, "", 2, "is not a finite number"},
      {{"Cs-137", "ingestion", "10", "kBq", "x"}, "", 2, "radikon-dose: "},
      {{"Cs-137", "swallowing", "1Bq"}, "", 2, "command line: unknown route 'swallowing'"},
      {{"Cs-137", "ingestion", "1Bq", "--type", "M"}, "", 2, "is for inhalation, not ingestion"},
      {{"Cs-137", "ingestion", "1Bq", "--amad", "5"}, "", 2, "is for inhalation, not ingestion"},
      {{"Cs-137", "inhalation", "1Bq", "--f1", "0.8"}, "", 2, "f1 is for ingestion"},
      {{"Cs-137", "inhalation", "1Bq", "--type", "X"}, "", 2, "--type"},
      {{"Cs-137", "inhalation", "1Bq", "--amad", "0"},
       "",
       2,
       "the AMAD must be a number from 2E-5 to 300 um"},
      {{"Cs-137", "inhalation", "1Bq", "--amad", "1", "--ad", "1"}, "", 2, "excludes"},
      {{"Cs-137", "ingestion", "1Bq", "--f1", "0.3"},
       "",
       2,
       "Cs-137 ingestion: no table with f1 3.00E-01 in the data; the tables are: f1=1.0/0.8"},
      {{"Cs-137", "ingestion", "1Bq", "--f1", "two"}, "", 2, "f1 'two' is not a number"},
      {{"Tc-99m", "inhalation", "1Bq"}, "", 2, "the data name no default absorption type"},
      {{"Cs-137", "ingestion", "1Bq", "--age", "old"}, "", 2, "unknown age group 'old'"},
      {{"Cs-137", "ingestion", "1Bq", "--format", "xml"}, "", 2, "--format"},
      {{"Cs-137", "ingestion", "1 kBq s/m3"},
       "",
       2,
       "ingestion takes an activity (Bq), not Bq s/m3"},
      {{"Cs-137", "external-air", "1 kBq"},
       "",
       2,
       "external-air takes an integrated concentration in Bq s/m3, not Bq"},
      {{"Cs-137", "external-ground", "1 kBq s/m3"}, "", 2, "in Bq s/m2, not Bq s/m3"},
      {{"Cs-137", "external-soil", "1 kBq s/kg", "--depth", "5cm"},
       "",
       2,
       "not Bq s/kg (the data's soil coefficients are for a volume source, per Bq s/m3)"},
      {{"Cs-137", "external-soil", "1 kBq s/m3"}, "", 2, "external-soil needs the depth"},
      {{"Cs-137", "external-air", "1 kBq s/m3", "--depth", "5cm"},
       "",
       2,
       "a depth is for external-soil only"},
      {{"Cs-137", "external-air", "1 kBq s/m3", "--type", "F"},
       "",
       2,
       "is for intakes, not external-air"},
      {{"Cs-137", "external-air", "-1 kBq s/m3"}, "", 2, "the activity '-1 kBq' is negative"},
      {{}, "", 2, "NUCLIDE ROUTE ACTIVITY or --intakes FILE is needed"},
      {{},
       "nuclide,route,activity\nCs-137,ingestion,1Bq\n\nPu-239,inhalation,5 pCi,x\n",
       2,
       "intakes.csv line 4: 4 fields where the header has 3"},
      {{},
       "nuclide,route\nCs-137,ingestion\n",
       2,
       "intakes.csv line 1, column 'activity': the header row has no such column"},
      {{},
       "nuclide,route,activity,colour\n",
       2,
       "intakes.csv line 1, column 'colour': unknown column; the columns are nuclide, "},
      {{}, "nuclide,route,activity\n", 2, "holds a header row but no intakes"},
      {{},
       "nuclide,route,activity\nCs-137,ingestion,\"1 Bq\n",
       2,
       "intakes.csv line 2, column 'activity': a quoted field is not closed"},
      {{},
       "nuclide,route,activity\nCs-137,ingestion,\"1\" Bq\n",
       2,
       "intakes.csv line 2, column 'activity': text after a closing quote"},
      {{},
       "nuclide,route,activity\nCs-137,ingestion,1Bq\nXx-1,ingestion,1Bq\n",
       1,
       "intakes.csv line 3: no nuclide 'Xx-1'"},
      {{},
       "nuclide,route,activity\nCs-137,ingestion,1Bq\n,ingestion,1Bq\n",
       2,
       "intakes.csv line 3, column 'nuclide': no nuclide given"},
      {{},
       "nuclide,route,activity,type\nCs-137,ingestion,1Bq,\nI-131,inhalation,1Bq,Z\n",
       2,
       "intakes.csv line 3, column 'type': unknown absorption type 'Z'"},
      {{},
       "nuclide,route,activity,amad\nCs-137,inhalation,1Bq,big\n",
       2,
       "intakes.csv line 2, column 'amad': the AMAD 'big' is not a number"},
      {{},
       "nuclide,route,activity\nCs-137,ingestion,-1 MBq\n",
       2,
       "intakes.csv line 2, column 'activity': the activity '-1 MBq' is negative"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    if (!c.csv.empty()) {
      args.push_back("--intakes");
      args.push_back(WriteIntakes(c.csv).string());
    }
    const Result r = Run(args);
    const std::string shown = c.csv.empty() ? (args.empty() ? "" : args[0]) : c.csv;
    EXPECT_EQ(r.status, c.status) << shown << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << shown << "\n" << r.err;
    EXPECT_TRUE(r.err.starts_with("radikon-dose: ")) << r.err;
    EXPECT_EQ(r.out, "") << shown;
  }
}

// Intakes files as spreadsheets save them, and every problem of a file said with its line and
// column, whatever the file holds shown so that it can be seen.
TEST_F(DoseCommandTest, IntakesFilesAsSpreadsheetsSaveThem) {
  using namespace std::string_literals;
  const std::string bom = "\xEF\xBB\xBF";  // what "CSV UTF-8" puts first
  const struct {
    std::string name;
    std::string csv;
    int status;
    std::string expected;  // status 0: in the output; else in the one line on standard error
  } cases[] = {
      {"mark and CR LF", bom + "nuclide,route,activity\r\nCs-137,ingestion,10 kBq\r\n", 0, ""},
      {"LF", "nuclide,route,activity\nCs-137,ingestion,10 kBq\n", 0, ""},
      {"no line end after the last line", bom + "nuclide,route,activity\r\nCs-137,ingestion,10 kBq",
       0, ""},
      {"CR alone (an old Mac spreadsheet)", "nuclide,route,activity\rCs-137,ingestion,10 kBq\r", 0,
       ""},
      {"quoted fields, and a spreadsheet's empty columns and rows",
       "\"Nuclide\",\"Route\",\"Activity\",,\r\n\"Cs-137\",\"ingestion\",\"10 kBq\",,\r\n,,,,\r\n",
       0, ""},
      {"a decimal comma in quotes", "nuclide,route,activity\r\nCs-137,ingestion,\"10,0 kBq\"\r\n",
       0, ""},
      {"semicolons and a decimal comma", "nuclide;route;activity\r\nCs-137;ingestion;10,0 kbq\r\n",
       0, ""},
      {"a decimal comma without quotes", "nuclide,route,activity\r\nCs-137,ingestion,10,5 kBq\r\n",
       2, "intakes.csv line 2: 4 fields where the header has 3 (a value that holds a comma"},
      {"a bad value in a named column",
       "nuclide,route,amad,activity\r\nCs-137,inhalation,1 um,10 kBq\r\n", 2,
       "intakes.csv line 2, column 'amad': the AMAD '1 um' is not a number\n"},
      {"an unknown column",
       bom + "Nuclide,Route,Activity,Note\r\nCs-137,ingestion,10 kBq,lab 2\r\n", 2,
       "intakes.csv line 1, column 'Note': unknown column; the columns are nuclide, route, "
       "activity, amad, type, f1, form and depth\n"},
      {"a mark that is not first", "nuclide,\xEF\xBB\xBFroute,activity\nCs-137,ingestion,10 kBq\n",
       2,
       "intakes.csv line 1, column '\\ufeffroute': the column's name holds a character that does "
       "not show\n"},
      {"two marks (a file saved twice)",
       bom + bom + "nuclide,route,activity\nCs-137,ingestion,10 kBq\n", 2,
       "intakes.csv line 1, column '\\ufeffnuclide': the column's name holds a character that "
       "does not show\n"},
      {"a control byte", "nuclide,route,activity\nCs-137,ingestion,10\x1b[2J kBq\n", 2,
       "intakes.csv line 2, column 'activity': the value '10\\x1b[2J kBq' holds a control "
       "character\n"},
      {"Latin-1, not UTF-8",
       "nuclide,route,activity\nCs-137,ingestion,10 \xB5"
       "Ci\n",
       2, "intakes.csv line 2, column 'activity': the value '10 \\xb5Ci' is not UTF-8 text\n"},
      {"a no-break space", "nuclide,route,activity\nCs-137,ingestion,10\xC2\xA0kBq\n", 2,
       "intakes.csv line 2, column 'activity': the value '10\\u00a0kBq' holds a character that "
       "does not show\n"},
      {"UTF-16 text", "\xFF\xFEn\0u\0c\0"s, 2, "intakes.csv line 1: the file is UTF-16 text; "},
      {"an unknown route", "nuclide,route,activity\nCs-137,swallowing,10 kBq\n", 2,
       "intakes.csv line 2, column 'route': unknown route 'swallowing' (ingestion, "},
      {"a choice the route cannot use",
       "nuclide,route,activity,type\nCs-137,inhalation,1 Bq,M\nCs-137,ingestion,1 Bq,F\n", 2,
       "intakes.csv line 3, column 'type': an AMAD, AD or absorption type is for inhalation, not "
       "ingestion\n"},
      {"a depth left out", "nuclide,route,activity\nCs-137,external-soil,1 Bq s/m3\n", 2,
       "intakes.csv line 2, column 'depth': external-soil needs the depth of the source: 1cm, "
       "5cm, 15cm or infinite\n"},
      {"a value past the header's columns",
       "nuclide,route,activity\nCs-137,ingestion,10 kBq,,x\x7f\n", 2,
       "intakes.csv line 2: 5 fields where the header has 3"},
      {"a value in a column without a name",
       "nuclide,route,activity,\nCs-137,ingestion,10 kBq,x\x7f\n", 2,
       "intakes.csv line 2, column 4: a value in a column the header does not name: 'x\\x7f'\n"},
  };
  for (const auto& c : cases) {
    const fs::path file = WriteIntakes(c.csv);
    const Result r = Run({"--intakes", file.string(), "--age", "adult"});
    EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.err;
    if (c.status == 0) {
      // 10 kBq of Cs-137 swallowed by an adult: 7.196E-10 Sv/Bq x 1E4 Bq = 7.20 µSv.
      EXPECT_NE(r.out.find("Effective dose            7.20 \u00B5Sv\n"), std::string::npos)
          << c.name << "\n"
          << r.out;
      EXPECT_EQ(r.err, "") << c.name;
      continue;
    }
    EXPECT_EQ(r.out, "") << c.name;
    EXPECT_TRUE(r.err.starts_with("radikon-dose: " + file.string() + " ")) << c.name << "\n"
                                                                           << r.err;
    EXPECT_NE(r.err.find(c.expected), std::string::npos) << c.name << "\n" << r.err;
    // One line, every character of it visible: the file's own bytes are escaped. (The message
    // itself may hold UTF-8 text such as the unit "µCi".)
    ASSERT_TRUE(r.err.ends_with("\n")) << c.name;
    const std::string line = r.err.substr(0, r.err.size() - 1);
    for (const char c_byte : line) {
      const auto byte = static_cast<unsigned char>(c_byte);
      EXPECT_TRUE(byte >= 0x20 && byte != 0x7f)
          << c.name << ": byte " << static_cast<int>(byte) << " in\n"
          << r.err;
    }
    EXPECT_EQ(line.find("\xEF\xBB\xBF"), std::string::npos) << c.name;  // no mark
    EXPECT_EQ(HiddenCharacterProblem(line), "") << c.name << "\n" << r.err;
  }
}

TEST_F(DoseCommandTest, MissingCoefficientFilesAreADataProblem) {
  fs::remove(dir_.Path() / "DATA" / "RK_ING.HDB");
  const Result r = Run({"Cs-137", "ingestion", "1Bq"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("command line: the ingestion coefficients of Cs-137 cannot be read: "
                       "DATA/RK_ING.HDB is missing"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.out, "");
}

TEST_F(DoseCommandTest, CsvAndJsonHoldTheSameValues) {
  const fs::path file = WriteIntakes(
      "nuclide,route,activity,type\n"
      "Cs-137,ingestion,1 uCi,\n"
      "Pu-239,inhalation,40 mCi,S\n");
  const Result csv = Run({"--intakes", file.string(), "--format", "csv", "--rem"});
  const Result json = Run({"--intakes", file.string(), "--format", "json", "--rem"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  ASSERT_EQ(json.status, 0) << json.err;
  const auto rows = ParseCsv(csv.out);
  const auto document = nlohmann::json::parse(json.out);
  const auto& values = document["values"];
  ASSERT_EQ(values.size(), rows.size());
  for (std::size_t n = 0; n < rows.size(); ++n) {
    for (const auto& [name, text] : rows[n]) {
      const auto& value = values[n][name];
      if (value.is_number()) {
        EXPECT_EQ(value.get<double>(), std::strtod(text.c_str(), nullptr)) << name << " " << n;
      } else if (value.is_null()) {
        EXPECT_EQ(text, "") << name << " " << n;
      } else {
        EXPECT_EQ(value.get<std::string>(), text) << name << " " << n;
      }
    }
    const double sv = values[n]["dose_Sv"].is_number() ? values[n]["dose_Sv"].get<double>() : 0;
    if (values[n]["dose_rem"].is_number()) {
      EXPECT_DOUBLE_EQ(values[n]["dose_rem"].get<double>(), sv * 100);
    }
  }
  // The inputs come back as given, and the files read with their titles.
  const auto& intakes = document["inputs"]["intakes"];
  ASSERT_EQ(intakes.size(), 2u);
  EXPECT_EQ(intakes[0]["activity"], "1 uCi");
  EXPECT_DOUBLE_EQ(intakes[0]["activity_Bq"].get<double>(), 3.7e4);
  EXPECT_EQ(intakes[1]["type"], "S");
  EXPECT_EQ(intakes[1]["amad_um"], 1.0);
  EXPECT_EQ(document["schema"], "radikon-dose/1");
  EXPECT_EQ(document["provenance"]["program"], "radikon-dose");
  bool ingestion_file = false;
  for (const auto& f : document["provenance"]["files"]) {
    if (f["path"] == "DATA/RK_ING.HDB") {
      ingestion_file = true;
      EXPECT_NE(f["title"].get<std::string>(), "");
    }
  }
  EXPECT_TRUE(ingestion_file) << document["provenance"].dump();
  // The fixture's files are the user's own: no value carries a mark.
  for (const auto& value : values) EXPECT_EQ(value["note"], "");
  // Counts are whole numbers: the intake's number and how many intakes a total sums.
  for (const auto& value : values) {
    EXPECT_TRUE(value["intakes"].is_number_integer()) << value.dump();
    EXPECT_TRUE(value["intake"].is_null() || value["intake"].is_number_integer()) << value.dump();
  }
}

TEST_F(DoseCommandTest, IllustrativeCoefficientsAreSaidInEveryFormat) {
  Result r = Run({"Cs-137", "ingestion", "1Bq"});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.out.find(kIllustrativeReportLine), std::string::npos);

  testing::MarkFileIllustrative(dir_.Path() / "DATA" / "RK_ING.HDB");
  r = Run({"Cs-137", "ingestion", "1Bq"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with(std::string(kIllustrativeReportLine) + "\n")) << r.out;
  // Inhalation reads other files: only the ingestion intake is marked, and the total.
  const fs::path file =
      WriteIntakes("nuclide,route,activity\nCs-137,inhalation,1Bq\nCs-137,ingestion,1Bq\n");
  r = Run({"--intakes", file.string(), "--format", "csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const CsvRow& row : ParseCsv(r.out)) {
    const bool marked = row.at("kind") == "total" || row.at("route") == "ingestion";
    EXPECT_EQ(row.at("note"), marked ? std::string(kIllustrativeReportLine) : std::string())
        << row.at("kind") << " " << row.at("route");
  }
  r = Run({"--intakes", file.string(), "--format", "json"});
  const nlohmann::json document = nlohmann::json::parse(r.out);
  for (const auto& row : document.at("values")) {
    const bool marked = row.at("kind") == "total" || row.at("route") == "ingestion";
    EXPECT_EQ(row.at("note"), marked ? std::string(kIllustrativeReportLine) : std::string())
        << row.dump();
  }
}

// Columns a terminal gives the text: a UTF-8 sequence ("µ") takes one.
std::size_t ShownColumns(std::string_view line) {
  std::size_t columns = 0;
  for (const char c : line) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return columns;
}

// Every line of the text output fits an 80-column terminal, whatever the intakes: all six age
// groups, external doses beside them in the totals, rem tables, chemical forms and the
// statement of computed external tables.
TEST_F(DoseCommandTest, EveryLineOfTheTextFitsEightyColumns) {
  // A statement as long as the sample's computed tables carry, in the external files' titles.
  const std::string computed =
      "COMPUTED BY RADIKON from ICRP 107 emissions and single-energy coefficients; not the "
      "published tables. Effective: ICRP 26 effective dose equivalent.";
  for (int t = 1; t <= 7; ++t) {
    testing::MarkFileTitle(dir_.Path() / "DATA" / ("FGR12III" + std::to_string(t) + ".DAT"),
                           computed);
  }
  testing::MarkFileIllustrative(dir_.Path() / "DATA" / "RK_ING.HDB");
  struct Mix {
    const char* name;
    std::string intakes;  // an intakes file; empty for `args` alone
    std::vector<std::string> args;
  };
  const std::vector<Mix> mixes = {
      {"one ingestion, all ages", "", {"Cs-137", "ingestion", "10kBq"}},
      {"one ingestion in rem", "", {"Cs-137", "ingestion", "10kBq", "--rem"}},
      {"one age", "", {"Cs-137", "ingestion", "10kBq", "--age", "adult"}},
      {"a chemical form", "", {"Pu-239", "ingestion", "1Bq", "--form", "NITRATES"}},
      {"a vapour", "", {"C-14", "inhalation", "1Bq", "--form", "dioxide"}},
      {"external alone", "", {"Cs-137", "external-soil", "3uCi s/m3", "--depth", "15cm"}},
      {"intakes and external exposure",
       "nuclide,route,activity,type\nCs-137,ingestion,1 uCi,\nPu-239,inhalation,40 mCi,S\n"
       "Cs-137,external-air,5 kBq s/m3,\nCs-137,external-ground,2 MBq s/m2,\n",
       {"--rem"}},
      {"intakes of two routes",
       "nuclide,route,activity\nCs-137,inhalation,1Bq\nCs-137,ingestion,1Bq\n",
       {}},
  };
  for (const Mix& mix : mixes) {
    SCOPED_TRACE(mix.name);
    std::vector<std::string> args = mix.args;
    if (!mix.intakes.empty()) {
      args.insert(args.begin(), {"--intakes", WriteIntakes(mix.intakes).string()});
    }
    const Result r = Run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_FALSE(r.out.empty());
    std::istringstream lines(r.out);
    std::string line;
    std::size_t widest = 0;
    while (std::getline(lines, line)) {
      EXPECT_LE(ShownColumns(line), 80u) << "'" << line << "'";
      widest = std::max(widest, ShownColumns(line));
    }
    // Every dose is still there: each intake's effective dose for each age it has.
    const Result csv = [&] {
      std::vector<std::string> with_csv = args;
      with_csv.insert(with_csv.end(), {"--format", "csv"});
      return Run(with_csv);
    }();
    std::size_t doses = 0;
    for (const CsvRow& row : ParseCsv(csv.out)) {
      if (row.at("kind") == "intake" && row.at("quantity") == "EFFECTIVE") ++doses;
    }
    // The intakes' tables, before the totals.
    const std::string intakes = r.out.substr(0, r.out.find("\nTotal of "));
    std::size_t shown = 0;
    for (std::size_t at = intakes.find("Effective dose "); at != std::string::npos;
         at = intakes.find("Effective dose ", at + 1)) {
      const std::size_t end = intakes.find('\n', at);
      std::istringstream cells(intakes.substr(at + 15, end - at - 15));
      std::string word;
      // "20.9 µSv" is two words a dose; "-" is no dose.
      std::size_t words = 0;
      while (cells >> word) words += word == "-" ? 0 : 1;
      shown += words / 2;
    }
    // The rem tables show each dose a second time.
    const bool rem = std::find(args.begin(), args.end(), "--rem") != args.end();
    EXPECT_EQ(shown, doses * (rem ? 2 : 1)) << r.out;
  }
}

TEST_F(DoseCommandTest, HelpAndVersion) {
  Result r = Run({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("radikon-dose Pu-239 inhalation 2Bq --amad 5 --type S"), std::string::npos);
  r = Run({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.out.starts_with("radikon-dose ")) << r.out;
}

}  // namespace
}  // namespace radikon
