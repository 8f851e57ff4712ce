#include "dose_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/data_sets.h"
#include "data/data_root.h"
#include "data/nuclide_index.h"
#include "fixture/fixture_root.h"
#include "inhalation/size_step.h"
#include "intake_csv.h"
#include "platform/stream_console.h"
#include "reports/golden_compare.h"
#include "reports/illustrative_data.h"
#include "reports/report_output.h"
#include "reports/value_rows.h"

namespace radikon {
namespace {

namespace fs = std::filesystem;

struct Result {
  int status;
  std::string out;
  std::string err;
};

// One record of the tool's CSV, by column name.
using CsvRow = std::map<std::string, std::string>;

std::vector<CsvRow> ParseCsv(const std::string& text) {
  std::string problem;
  const auto records = ReadCsvRecords(text, &problem);
  EXPECT_TRUE(records) << problem;
  std::vector<CsvRow> rows;
  if (!records || records->empty()) return rows;
  const auto& names = records->front().fields;
  for (std::size_t r = 1; r < records->size(); ++r) {
    CsvRow row;
    for (std::size_t c = 0; c < names.size() && c < (*records)[r].fields.size(); ++c) {
      row[names[c]] = (*records)[r].fields[c];
    }
    rows.push_back(std::move(row));
  }
  return rows;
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

  // The rows a report of the fixture gives, as radikon-report --format csv would show them.
  std::vector<ValueRow> ReportRows(const std::string& nuclide, DataSet set, double amad = 1.0) {
    const DataRoot root(dir_.Path());
    std::string error;
    const auto index = OpenNuclideIndex(root, &error);
    EXPECT_TRUE(index) << error;
    NuclideRecord record;
    EXPECT_NE(index->FindNuclideIgnoringCase(nuclide, &record), 0);
    MemoryReportOutput output;
    std::ostringstream messages;
    StreamConsole console(messages);
    ValueRows values;
    GivenSizeStep size;
    size.amad = amad;
    EXPECT_EQ(RunReport(set, record, ReportContext{root, console, output, &values}, size),
              ReportStatus::kWritten);
    return values.Rows();
  }

  testing::TempDir dir_;
};

// The coefficient of one table row, quantity and age group.
double Coefficient(const std::vector<ValueRow>& rows, std::string_view table, std::string_view form,
                   std::string_view quantity, std::string_view age) {
  for (const ValueRow& row : rows) {
    if (row.table == table && row.form == form && row.quantity == quantity &&
        row.age_group == age && row.unit.starts_with("Sv")) {
      return row.value;
    }
  }
  ADD_FAILURE() << "no row " << table << " " << form << " " << quantity << " " << age;
  return 0;
}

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
  const auto rows = ReportRows("Cs-137", DataSet::kIngestion);
  const Result r = Run({"Cs-137", "ingestion", "10 kBq", "--format", "csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto doses = ParseCsv(r.out);
  std::size_t intake_rows = 0;
  for (const CsvRow& dose : doses) {
    if (dose.at("kind") != "intake") continue;
    ++intake_rows;
    // Cs-137 has one table: each quantity and age group once.
    double expected = 0;
    for (const ValueRow& row : rows) {
      if (row.quantity == dose.at("quantity") && row.age_group == dose.at("age_group")) {
        expected = row.value * 10 * 1000;
        break;
      }
    }
    EXPECT_DOUBLE_EQ(std::strtod(dose.at("dose_sv").c_str(), nullptr), expected)
        << dose.at("quantity") << " " << dose.at("age_group");
  }
  // Every named line of the report, six age groups each (the report has no unnamed line).
  std::size_t named = 0;
  for (const ValueRow& row : rows) named += row.quantity.empty() ? 0 : 1;
  EXPECT_EQ(intake_rows, named);
}

TEST_F(DoseCommandTest, TheTotalIsTheSumOfTheIntakes) {
  const auto ingestion = ReportRows("Cs-137", DataSet::kIngestion);
  const auto inhalation = ReportRows("Cs-137", DataSet::kInhalationIcrp, 5.0);
  const fs::path file = WriteIntakes(
      "nuclide,route,activity,amad\n"
      "Cs-137,ingestion,10 kBq,\n"
      "cs-137,Inhalation,\"2,5 kBq\",5\n");
  // A decimal comma is no number: the row is refused, with its line.
  Result r = Run({"--intakes", file.string()});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("intakes.csv line 3: unknown activity unit ',5 kBq'"), std::string::npos)
      << r.err;
  EXPECT_EQ(r.out, "");

  WriteIntakes(
      "nuclide,route,activity,amad\n"
      "Cs-137,ingestion,10 kBq,\n"
      "cs-137,Inhalation,2.5 kBq,5\n");
  r = Run({"--intakes", file.string(), "--format", "csv", "--age", "Adult"});
  ASSERT_EQ(r.status, 0) << r.err;
  const double expected = Coefficient(ingestion, "f1=0.8", "", "EFFECTIVE", "Adult") * 1e4 +
                          Coefficient(inhalation, "F", "", "EFFECTIVE", "Adult") * 2.5e3;
  bool found = false;
  for (const CsvRow& row : ParseCsv(r.out)) {
    EXPECT_EQ(row.at("age_group"), "Adult");
    if (row.at("kind") != "total" || row.at("quantity") != "EFFECTIVE") continue;
    found = true;
    EXPECT_DOUBLE_EQ(std::strtod(row.at("dose_sv").c_str(), nullptr), expected);
    EXPECT_EQ(row.at("intakes"), "2");
  }
  EXPECT_TRUE(found) << r.out;

  // An organ only one route's data name is summed over the intakes that give it, and said so.
  r = Run({"--intakes", file.string(), "--age", "adult"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Total of 2 intakes\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("* the sum of the intakes whose data give this organ"), std::string::npos);
}

TEST_F(DoseCommandTest, ExternalDosesAreTheCoefficientTimesTheIntegratedConcentration) {
  const auto rows = ReportRows("Cs-137", DataSet::kExternal);
  const struct {
    std::vector<std::string> args;
    std::string table;
    double concentration;  // Bq s/m3 or Bq s/m2
  } cases[] = {
      {{"Cs-137", "external-air", "5", "kBq", "s/m3"}, "air submersion", 5e3},
      {{"Cs-137", "external-ground", "2 MBq s/m2"}, "ground surface", 2e6},
      {{"Cs-137", "external-soil", "3uCi s/m3", "--depth", "15cm"},
       "ground volume 15 cm",
       3 * 3.7e4},
      {{"Cs-137", "external-soil", "1 Bq s/m3", "--depth", "infinite"},
       "ground volume infinite",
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
      const double coefficient = Coefficient(rows, c.table, "", "EFFECTIVE", "");
      EXPECT_DOUBLE_EQ(std::strtod(row.at("dose_sv").c_str(), nullptr),
                       coefficient * c.concentration)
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
  const auto rows = ReportRows("Pu-239", DataSet::kIngestion);
  const Result r = Run({"Pu-239", "ingestion", "3 MBq", "--f1", "0.0001", "--format", "json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto json = nlohmann::json::parse(r.out);
  const double coefficient = Coefficient(rows, "f1=1.0E-04", "Nitrates", "EFFECTIVE", "5 y old");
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
    EXPECT_DOUBLE_EQ(value["dose_sv"].get<double>(), coefficient * 3e6);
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
      {{"Cs-137", "ingestion", "1 kbq"}, "", 2, "command line: unknown activity unit 'kbq'"},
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
      {{"Cs-137", "inhalation", "1Bq", "--amad", "0"}, "", 2, "AMAD must be a number greater"},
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
       "intakes.csv line 4: the row has 4 fields, the header 3"},
      {{},
       "nuclide,route\nCs-137,ingestion\n",
       2,
       "intakes.csv line 1: the header row has no 'activity' column"},
      {{}, "nuclide,route,activity,colour\n", 2, "line 1: unknown column 'colour'"},
      {{}, "nuclide,route,activity\n", 2, "holds a header row but no intakes"},
      {{},
       "nuclide,route,activity\nCs-137,ingestion,\"1 Bq\n",
       2,
       "intakes.csv line 2: a quoted field is not closed"},
      {{},
       "nuclide,route,activity\nCs-137,ingestion,\"1\" Bq\n",
       2,
       "line 2: text after a closing quote"},
      {{},
       "nuclide,route,activity\nCs-137,ingestion,1Bq\nXx-1,ingestion,1Bq\n",
       1,
       "intakes.csv line 3: no nuclide 'Xx-1'"},
      {{},
       "nuclide,route,activity\nCs-137,ingestion,1Bq\n,ingestion,1Bq\n",
       2,
       "line 3: a nuclide and a route are needed"},
      {{},
       "nuclide,route,activity,type\nCs-137,ingestion,1Bq,\nI-131,inhalation,1Bq,Z\n",
       2,
       "line 3: unknown absorption type 'Z'"},
      {{},
       "nuclide,route,activity,amad\nCs-137,inhalation,1Bq,big\n",
       2,
       "line 2: the AMAD 'big' is not a number"},
      {{},
       "nuclide,route,activity\nCs-137,ingestion,-1 MBq\n",
       2,
       "line 2: the activity '-1 MBq' is negative"},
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
    const double sv = values[n]["dose_sv"].is_number() ? values[n]["dose_sv"].get<double>() : 0;
    if (values[n]["dose_rem"].is_number()) {
      EXPECT_DOUBLE_EQ(values[n]["dose_rem"].get<double>(), sv * 100);
    }
  }
  // The inputs come back as given, and the files read with their titles.
  const auto& intakes = document["inputs"]["intakes"];
  ASSERT_EQ(intakes.size(), 2u);
  EXPECT_EQ(intakes[0]["activity"], "1 uCi");
  EXPECT_DOUBLE_EQ(intakes[0]["activity_bq"].get<double>(), 3.7e4);
  EXPECT_EQ(intakes[1]["type"], "S");
  EXPECT_EQ(intakes[1]["amad"], 1.0);
  EXPECT_EQ(document["provenance"]["program"], "radikon-dose");
  bool ingestion_file = false;
  for (const auto& f : document["provenance"]["files"]) {
    if (f["path"] == "DATA/RK_ING.HDB") {
      ingestion_file = true;
      EXPECT_NE(f["title"].get<std::string>(), "");
    }
  }
  EXPECT_TRUE(ingestion_file) << document["provenance"].dump();
  EXPECT_EQ(document["illustrative"], false);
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
  EXPECT_EQ(nlohmann::json::parse(r.out)["illustrative"], true);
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
