/*
 * Runs the decay command in-process and checks its exit status, standard output and standard
 * error. The fixture cuts the bundled nuclide index down to a few rows, writes them to a temporary
 * data root and also parses them itself, so expected values come from the same numbers that the
 * command is given. A test passes arguments to Run, which calls RunDecayCommand with string
 * streams, then reads the CSV rows through FindRow or parses the JSON. Expected activities are
 * worked out from closed forms, from sums of the inventory or from a second run.
 */
#include "decay_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "data/csv_reader.h"
#include "decay_output.h"
#include "fixture/fixture_root.h"
#include "model/icrp107.h"
#include "support/csv_rows.h"

namespace radikon {
namespace {

namespace fs = std::filesystem;

// The two streams are kept apart so that a test can demand that one of them is empty.
struct Result {
  int status;
  std::string out;
  std::string err;
};

using testing::CsvRow;

std::vector<CsvRow> ParseCsv(const std::string& text) {
  return testing::ParseCsvRows(text);
}

// The rows of the time and nuclide.
const CsvRow* FindRow(const std::vector<CsvRow>& rows, std::string_view time,
                      std::string_view nuclide) {
  for (const CsvRow& row : rows) {
    // The total row names no nuclide: its kind says what it is.
    const bool total = row.at("kind") == "total";
    // Times are compared as text, not as durations, so the caller must spell the time as on the
    // command line: "24h" does not find a row marked "24 h".
    if (row.at("time") == time &&
        (nuclide == "total" ? total : !total && row.at("nuclide") == nuclide)) {
      // The pointer leads into the caller's vector and holds only while that vector lives
      // unchanged.
      return &row;
    }
  }
  return nullptr;
}

// Nuclides of the bundled ICRP 107 index the tests decay: Mo-99 -> Tc-99m -> Tc-99 -> Ru-99
// (stable), with the branch Mo-99 -> Tc-99, and Cs-137 -> Ba-137m -> Ba-137 (stable).
constexpr std::array<std::string_view, 5> kFixtureNuclides = {"Mo-99", "Tc-99m", "Tc-99", "Cs-137",
                                                              "Ba-137m"};

// A data root holding DATA/ICRP107/ with the header and those rows of the bundled index, and
// stand-ins for the three files the decay command only checks to be there.
class DecayCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string index = testing::ReadFile(fs::path(RADIKON_SOURCE_DIR) / "sample" /
                                                kIcrp107Folder / kIcrp107IndexFile);
    std::istringstream lines(index);
    std::string line, kept;
    // The header goes in by hand, since it starts with no nuclide name and the filter below would
    // drop it.
    std::getline(lines, line);
    kept = line + "\n";
    while (std::getline(lines, line)) {
      for (const std::string_view name : kFixtureNuclides) {
        // The comma makes the match cover the whole first field. Without it "Tc-99" would also
        // take the "Tc-99m" row, which would then be kept twice.
        if (line.starts_with(std::string(name) + ",")) kept += line + "\n";
      }
    }
    Icrp107Error err;
    const auto parsed = ParseDecayIndex(kept, &err);
    ASSERT_TRUE(parsed) << Describe(err);
    // Catches a name that the bundled index lacks, or has twice, before a test trips over it. A
    // fatal failure in SetUp keeps the test body from running. The stable ends Ru-99 and Ba-137
    // are not among these rows.
    ASSERT_EQ(parsed->size(), kFixtureNuclides.size());
    for (const DecayNuclide& n : *parsed) nuclides_[n.name] = n;
    const fs::path folder = dir_.Path() / kIcrp107Folder;
    fs::create_directories(folder);
    // The same text that was parsed above, so that Lambda, Branching and Coefficient agree with
    // what the command finds under its root.
    testing::WriteFile(folder / kIcrp107IndexFile, kept);
    for (const std::string_view name :
         {kIcrp107EmissionsFile, kIcrp107SpectraFile, kIcrp107LicenseFile}) {
      testing::WriteFile(folder / name, "not read by the decay command\n");
    }
  }

  // Puts the program name and the root ahead of the test's own arguments. The vector is taken by
  // value, so a caller's list, such as the one in a table of cases, stays as it was.
  Result Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"radikon-decay", "--root", dir_.Path().string()});
    std::ostringstream out, err;
    const int status = RunDecayCommand(args, out, err);
    return Result{status, out.str(), err.str()};
  }

  // ln 2 / the half-life of the index, per second.
  double Lambda(const std::string& nuclide) const {
    const DecayNuclide& n = nuclides_.at(nuclide);
    // A year is 365.25 days of 86400 s, which makes 31557600 s. A half-life in another unit makes
    // at() throw, so a nuclide added to the fixture may need its unit added here. For example, 6 h
    // gives ln 2 / 21600, about 3.2e-5 per second.
    const std::map<std::string, double> seconds = {{"m", 60.0}, {"h", 3600.0}, {"y", 31557600.0}};
    return std::log(2.0) / (n.half_life.value.value * seconds.at(n.half_life.unit));
  }

  double Branching(const std::string& parent, const std::string& daughter) const {
    for (const DecayDaughter& d : nuclides_.at(parent).daughters) {
      if (d.name == daughter) return d.branching.value;
    }
    // The ASSERT macros need a function that returns void, so this records a failure and goes on.
    // The test fails even if the 0 returned happens to fit.
    ADD_FAILURE() << parent << " has no daughter " << daughter;
    return 0;
  }

  double Coefficient(const std::string& nuclide) const {
    return nuclides_.at(nuclide).air_kerma_coefficient.value;
  }

  // GoogleTest makes a new fixture object for each test and calls SetUp on it, so the data files
  // are written afresh even after a test that removed one.
  testing::TempDir dir_;
  std::map<std::string, DecayNuclide> nuclides_;
};

TEST_F(DecayCommandTest, ParentAndDaughterFollowTheirClosedForm) {
  const Result r = Run({"Mo-99=1GBq", "--time", "0,24h,7d", "--format", "csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto rows = ParseCsv(r.out);
  const double a0 = 1e9;
  const double l1 = Lambda("Mo-99"), l2 = Lambda("Tc-99m");
  // The closed form below needs Tc-99m to start at zero, to be fed by Mo-99 alone, and l1 and l2
  // to differ.
  const double b = Branching("Mo-99", "Tc-99m");
  // The label finds the row and the seconds go into the formula, so the command's own conversion
  // of 24h and 7d is checked against independent numbers.
  for (const auto& [time, t] : std::vector<std::pair<std::string, double>>{
           {"0", 0.0}, {"24h", 86400.0}, {"7d", 7 * 86400.0}}) {
    SCOPED_TRACE(time);
    const CsvRow* parent = FindRow(rows, time, "Mo-99");
    const CsvRow* daughter = FindRow(rows, time, "Tc-99m");
    ASSERT_TRUE(parent && daughter);
    EXPECT_EQ(std::stod(parent->at("time_s")), t);
    const double parent_bq = a0 * std::exp(-l1 * t);
    // A2(t) = b A1(0) l2 / (l2 - l1) (exp(-l1 t) - exp(-l2 t)).
    const double daughter_bq = b * a0 * l2 / (l2 - l1) * (std::exp(-l1 * t) - std::exp(-l2 * t));
    // The tolerance is absolute, 1e-12 of the starting activity or 0.001 Bq. A relative one would
    // shrink to nothing for the daughter, which is zero at time 0.
    EXPECT_NEAR(std::stod(parent->at("activity_Bq")), parent_bq, 1e-12 * a0);
    EXPECT_NEAR(std::stod(daughter->at("activity_Bq")), daughter_bq, 1e-12 * a0);
    // The coefficient gives a rate per second, and 3600 turns it into one per hour. The tolerance
    // is scaled by the same factors as the activity.
    EXPECT_NEAR(std::stod(daughter->at("air_kerma_rate_Gy_per_h")),
                daughter_bq * Coefficient("Tc-99m") * 3600,
                1e-12 * a0 * Coefficient("Tc-99m") * 3600);
    // Compares two printed columns with each other to within 4 units in the last place, so the CSV
    // must print its numbers to nearly full double precision.
    EXPECT_DOUBLE_EQ(std::stod(parent->at("air_kerma_rate_Gy_per_h")),
                     std::stod(parent->at("activity_Bq")) * Coefficient("Mo-99") * 3600);
  }
  // At 24 h the daughter has grown well above zero, so the check above is not of zeros alone.
  EXPECT_GT(std::stod(FindRow(rows, "24h", "Tc-99m")->at("activity_Bq")), 1e8);
}

TEST_F(DecayCommandTest, StableEndsAreListedWithoutActivity) {
  const Result csv = Run({"Cs-137=10kBq", "--time", "1y", "--format", "csv"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const auto rows = ParseCsv(csv.out);
  const CsvRow* stable = FindRow(rows, "1y", "Ba-137");
  ASSERT_TRUE(stable);
  EXPECT_EQ(stable->at("stable"), "true");
  // Blank, not 0: a zero is what a radioactive daughter shows before it has grown in.
  EXPECT_EQ(stable->at("activity_Bq"), "");
  EXPECT_EQ(stable->at("air_kerma_rate_Gy_per_h"), "");
  EXPECT_EQ(FindRow(rows, "1y", "Ba-137m")->at("stable"), "false");

  // Without --format the command writes its text report.
  const Result text = Run({"Cs-137=10kBq", "--time", "1y"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("  Ba-137   stable\n"), std::string::npos) << text.out;

  const Result json = Run({"Cs-137=10kBq", "--time", "1y", "--format", "json"});
  const auto doc = nlohmann::json::parse(json.out);
  // Without this flag the loop would pass when Ba-137 is absent from the values.
  bool seen = false;
  for (const auto& member : doc["values"]) {
    if (member["nuclide"] != "Ba-137") continue;
    seen = true;
    EXPECT_TRUE(member["stable"].get<bool>());
    // at() throws on an absent key, so the key has to be there and hold null.
    EXPECT_TRUE(member.at("activity_Bq").is_null());
    EXPECT_TRUE(member.at("air_kerma_rate_Gy_per_h").is_null());
  }
  EXPECT_TRUE(seen);
}

TEST_F(DecayCommandTest, TheSameNuclideTwiceAddsUp) {
  // The second entry differs in case and has a space before its unit, yet must count as the same
  // nuclide: 1e9 + 5e8 = 1.5e9 Bq.
  const Result twice = Run({"Mo-99=1GBq", "mo-99=500 MBq", "--time", "24h", "--format", "csv"});
  const Result once = Run({"Mo-99=1.5GBq", "--time", "24h", "--format", "csv"});
  ASSERT_EQ(twice.status, 0) << twice.err;
  ASSERT_EQ(once.status, 0) << once.err;
  const auto a = ParseCsv(twice.out), b = ParseCsv(once.out);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].at("nuclide"), b[i].at("nuclide"));
    // The stable Ru-99 has a blank activity, and std::stod throws on an empty string.
    if (a[i].at("activity_Bq").empty()) continue;
    EXPECT_NEAR(std::stod(a[i].at("activity_Bq")), std::stod(b[i].at("activity_Bq")),
                1e-13 * 1.5e9);
  }
  const Result json = Run({"Mo-99=1GBq", "mo-99=500 MBq", "--time", "24h", "--format", "json"});
  const auto doc = nlohmann::json::parse(json.out);
  // The two entries become one under the index's spelling, while "given" still holds both as
  // entered.
  ASSERT_EQ(doc["inputs"]["inventory"].size(), 1u);
  EXPECT_EQ(doc["inputs"]["inventory"][0]["nuclide"], "Mo-99");
  EXPECT_EQ(doc["inputs"]["inventory"][0]["activity_Bq"].get<double>(), 1.5e9);
  EXPECT_EQ(doc["inputs"]["inventory"][0]["given"].size(), 2u);
}

TEST_F(DecayCommandTest, AtTimeZeroTheInventoryIsAsGiven) {
  const Result r = Run({"Cs-137=10kBq", "Mo-99=2 MBq", "--time", "0", "--format", "csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto rows = ParseCsv(r.out);
  // Compared exactly, with no tolerance: at time 0 the decay calculation must not disturb the
  // given activity by even a rounding.
  EXPECT_EQ(std::stod(FindRow(rows, "0", "Cs-137")->at("activity_Bq")), 1e4);
  EXPECT_EQ(std::stod(FindRow(rows, "0", "Mo-99")->at("activity_Bq")), 2e6);
  for (const char* daughter : {"Ba-137m", "Tc-99m", "Tc-99"}) {
    EXPECT_EQ(std::stod(FindRow(rows, "0", daughter)->at("activity_Bq")), 0) << daughter;
  }
  // 1e4 + 2e6 = 2.01e6 Bq, with the daughters adding nothing.
  EXPECT_EQ(std::stod(FindRow(rows, "0", "total")->at("activity_Bq")), 2.01e6);
}

TEST_F(DecayCommandTest, CsvHasItsColumnsAndARowPerTimeAndMember) {
  const Result r = Run({"Mo-99=1GBq", "--time", "1h,2h,3h", "--format", "csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string header = r.out.substr(0, r.out.find('\n'));
  EXPECT_EQ(header, "kind,time,time_s,nuclide,stable,activity_Bq,air_kerma_rate_Gy_per_h,note");
  // Lines end in a bare newline on any platform.
  EXPECT_EQ(r.out.find('\r'), std::string::npos);
  const auto rows = ParseCsv(r.out);
  // Mo-99, Tc-99m, Tc-99, Ru-99 and the total, at each of three times.
  EXPECT_EQ(rows.size(), 3u * 5u);
  const CsvRow* total = FindRow(rows, "2h", "total");
  ASSERT_TRUE(total);
  double sum = 0;
  // Ru-99 is left out because its activity is blank.
  for (const char* member : {"Mo-99", "Tc-99m", "Tc-99"}) {
    sum += std::stod(FindRow(rows, "2h", member)->at("activity_Bq"));
  }
  // Doubles near 1e9 lie about 1e-7 apart, so 1e-6 Bq leaves room for a few roundings from adding
  // in another order.
  EXPECT_NEAR(std::stod(total->at("activity_Bq")), sum, 1e-6);
  EXPECT_EQ(std::stod(total->at("time_s")), 7200);
  EXPECT_EQ(total->at("nuclide"), "");
  EXPECT_EQ(total->at("stable"), "");
  // ICRP 107 data as such carry no mark.
  for (const CsvRow& row : rows) EXPECT_EQ(row.at("note"), "");
  // A whole activity is written in plain digits.
  const Result whole = Run({"Cs-137=500kBq", "--time", "0", "--format", "csv"});
  // The leading newline ties the match to the start of a row and the trailing comma to the end of
  // the field, so neither 5e+05 nor 500000.0 would do. The two blanks are the nuclide and stable
  // columns.
  EXPECT_NE(whole.out.find("\ntotal,0,0,,,500000,"), std::string::npos) << whole.out;
}

TEST_F(DecayCommandTest, JsonHoldsTheInputsProvenanceAndValues) {
  // The columns are swapped, the header is capitalised and one nuclide is in lower case; the
  // reader has to accept these.
  testing::WriteFile(dir_.Path() / "inv.csv", "Activity,Nuclide\n1 GBq,Mo-99\n10 kBq,cs-137\n");
  const Result r = Run(
      {"--inventory", (dir_.Path() / "inv.csv").string(), "--time", "0,1 d", "--format", "json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto doc = nlohmann::json::parse(r.out);
  const auto& inventory = doc["inputs"]["inventory"];
  ASSERT_EQ(inventory.size(), 2u);
  EXPECT_EQ(inventory[1]["nuclide"], "Cs-137");
  EXPECT_EQ(inventory[1]["given"][0]["activity"], "10 kBq");
  EXPECT_EQ(inventory[1]["given"][0]["where"], "line 3");
  ASSERT_EQ(doc["inputs"]["times"].size(), 2u);
  EXPECT_EQ(doc["inputs"]["times"][1]["time"], "1 d");
  EXPECT_EQ(doc["inputs"]["times"][1]["time_s"].get<double>(), 86400);
  EXPECT_EQ(doc["provenance"]["program"], "radikon-decay");
  EXPECT_EQ(doc["provenance"]["data_root"], dir_.Path().string());
  EXPECT_EQ(doc["schema"], "radikon-decay/1");
  // Only the index is listed, though the command also wants the other three files to be present.
  ASSERT_EQ(doc["provenance"]["files"].size(), 1u);
  EXPECT_EQ(doc["provenance"]["files"][0]["path"], "DATA/ICRP107/nuclides.csv");
  EXPECT_EQ(doc["provenance"]["files"][0]["size"].get<std::uintmax_t>(),
            fs::file_size(dir_.Path() / "DATA/ICRP107/nuclides.csv"));
  // The values are the CSV's rows: per time the members, then the total.
  const Result csv = Run(
      {"--inventory", (dir_.Path() / "inv.csv").string(), "--time", "0,1 d", "--format", "csv"});
  const auto rows = ParseCsv(csv.out);
  const auto& values = doc["values"];
  ASSERT_EQ(values.size(), rows.size());
  // The last row of the first time's block. Seven members and a total make 8 rows per time, so 16
  // / 2 - 1 = 7 is the total at time 0.
  const auto& total = values[rows.size() / 2 - 1];
  EXPECT_EQ(total["kind"], "total");
  EXPECT_EQ(total["time"], "0");
  EXPECT_EQ(total["activity_Bq"].get<double>(), 1e9 + 1e4);
}

TEST_F(DecayCommandTest, BadInputIsOneLineAndNothingOnStandardOutput) {
  testing::WriteFile(dir_.Path() / "bad-unit.csv", "nuclide,activity\nMo-99,1 GBq\nCs-137,5 Bk\n");
  testing::WriteFile(dir_.Path() / "unknown.csv",
                     "\xEF\xBB\xBFnuclide,activity\r\nMo-99,1 GBq\r\n\r\nXx-99,5 Bq\r\n");
  testing::WriteFile(dir_.Path() / "no-column.csv", "nuclide,amount\nMo-99,1 GBq\n");
  const std::string bad_unit = (dir_.Path() / "bad-unit.csv").string();
  const std::string unknown = (dir_.Path() / "unknown.csv").string();
  const std::string no_column = (dir_.Path() / "no-column.csv").string();
  struct Case {
    std::vector<std::string> args;
    // In this table 1 goes with a well-formed entry whose nuclide the index lacks, and 2 with
    // arguments or files that cannot be accepted as written.
    int status;
    // A fragment looked for anywhere in the error text, so it need not be the full message.
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"Xx-1=1Bq", "--time", "1h"}, 1, "command line: unknown nuclide 'Xx-1'"},
      {{"Mo-99=-1Bq", "--time", "1h"}, 2, "command line: the activity '-1Bq' is negative"},
      {{"Mo-99=infBq", "--time", "1h"}, 2, "command line: the activity 'infBq' is not a finite"},
      {{"Mo-99=1", "--time", "1h"}, 2, "command line: the activity '1' has no unit"},
      {{"Mo-99=1 Bk", "--time", "1h"}, 2, "command line: unknown activity unit 'Bk'"},
      {{"Mo-99", "--time", "1h"}, 2, "command line: 'Mo-99' is not NUCLIDE=ACTIVITY"},
      {{"=1Bq", "--time", "1h"}, 2, "command line: no nuclide named in '=1Bq'"},
      {{"Mo-99=1Bq"}, 2, "command line: --time is needed"},
      {{"--time", "1h"}, 2, "command line: NUCLIDE=ACTIVITY or --inventory FILE is needed"},
      {{"Mo-99=1Bq", "--time", "-1h"}, 2, "command line: --time: the time '-1h' is negative"},
      {{"Mo-99=1Bq", "--time", "nan h"}, 2, "command line: --time: the time 'nan h' is not a"},
      {{"Mo-99=1Bq", "--time", "2"}, 2, "command line: --time: the time '2' has no unit"},
      {{"Mo-99=1Bq", "--time", "1h,2w"}, 2, "--time: the time '2w' has an unknown unit"},
      {{"--inventory", bad_unit, "--time", "1h"},
       2,
       bad_unit + " line 3, column 'activity': unknown activity unit 'Bk'"},
      {{"--inventory", unknown, "--time", "1h"}, 1, unknown + " line 4: unknown nuclide 'Xx-99'"},
      {{"--inventory", no_column, "--time", "1h"}, 2, no_column + " line 1: unknown column"},
      {{"--inventory", bad_unit, "Mo-99=1Bq", "--time", "1h"}, 2, "not both"},
      {{"Mo-99=1Bq", "--time", "1h", "--format", "xml"}, 2, "--format"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front() + " " + c.args.back());
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.starts_with("radikon-decay: ")) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // One line, but for CLI11's own usage errors, which add the usage.
    if (c.message != "--format") {
      // The first newline must be the last character. Empty text would pass as well, since npos
      // equals 0 - 1 in size_t, but the prefix check above rules that out.
      EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
  }
}

TEST_F(DecayCommandTest, AMissingIcrp107FileIsNamed) {
  // The three files whose content is not read are tried too, since the command must refuse to run
  // without them.
  for (const std::string_view name :
       {kIcrp107IndexFile, kIcrp107EmissionsFile, kIcrp107SpectraFile, kIcrp107LicenseFile}) {
    SCOPED_TRACE(name);
    const fs::path file = dir_.Path() / kIcrp107Folder / name;
    const std::string kept = testing::ReadFile(file);
    fs::remove(file);
    const Result r = Run({"Mo-99=1GBq", "--time", "1h"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // The message gives the path relative to the data root, with forward slashes, and not the
    // temporary folder.
    EXPECT_NE(r.err.find("radikon-decay: DATA/ICRP107/" + std::string(name) + ": missing"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    // Put back before the next round, so that just one file is missing at a time and the error can
    // only be about that one.
    testing::WriteFile(file, kept);
  }
  // With the files restored the same command succeeds, which shows that the failures above came
  // from the missing file and not from the arguments.
  EXPECT_EQ(Run({"Mo-99=1GBq", "--time", "1h"}).status, 0);
}

}  // namespace
}  // namespace radikon
