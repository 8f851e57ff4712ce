// Every command's CSV and JSON, run in-process on the bundled sample, speak one vocabulary: a
// thing two commands both write has one name in both, a JSON document begins with its schema and
// ends with the one provenance, its values are the CSV's rows under the CSV's names, and a value
// of one kind carries the same note in every command.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "batch_command.h"
#include "decay_command.h"
#include "dose_command.h"
#include "plot_command.h"
#include "reports/illustrative_data.h"
#include "support/csv_rows.h"

namespace radikon {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(RADIKON_SOURCE_DIR) / "sample";

using Command = std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)>;

struct Program {
  std::string name;
  Command run;
  std::vector<std::string> args;  // after --root and before --format
  bool json = true;
};

std::vector<Program> Programs() {
  return {
      {"radikon-report",
       RunBatchCommand,
       {"Cs-137", "ingestion,external,inhalation-icrp", "--amad", "1"}},
      {"radikon-dose", RunDoseCommand, {"Cs-137", "ingestion", "500kBq"}},
      {"radikon-decay", RunDecayCommand, {"Cs-137=500kBq", "--time", "0,1y"}},
      {"radikon-plot",
       [](const auto& args, auto& out, auto& err) { return RunPlotCommand(args, out, err); },
       {"dose", "Cs-137"},
       false},
  };
}

struct Output {
  int status = 0;
  std::string out;
  std::string err;
};

Output RunIn(const Program& program, const std::string& format,
             const std::vector<std::string>& extra = {}) {
  std::vector<std::string> args = {program.name, "--root", kSample.string(), "--format", format};
  args.insert(args.end(), program.args.begin(), program.args.end());
  args.insert(args.end(), extra.begin(), extra.end());
  std::ostringstream out, err;
  const int status = program.run(args, out, err);
  return {status, out.str(), err.str()};
}

std::vector<std::string> Header(const std::string& csv) {
  std::vector<std::string> names;
  std::istringstream line(csv.substr(0, csv.find('\n')));
  std::string name;
  while (std::getline(line, name, ',')) names.push_back(name);
  return names;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The units a column's name may end in.
const char* const kUnitSuffixes[] = {"_Bq", "_Sv", "_rem", "_s", "_um", "_Gy_per_h"};

// A column's name without its unit, in any letter case: "activity" of "activity_Bq" and of
// "activity_bq".
std::string Stem(const std::string& name) {
  for (const std::string suffix : kUnitSuffixes) {
    if (name.size() > suffix.size() && Lower(name).ends_with(Lower(suffix))) {
      return name.substr(0, name.size() - suffix.size());
    }
  }
  return name;
}

// The unit in a name as its symbol is written: "dose_Sv", not "dose_sv".
bool UnitAsWritten(const std::string& name) {
  for (const std::string suffix : kUnitSuffixes) {
    if (name.size() > suffix.size() && Lower(name).ends_with(Lower(suffix))) {
      return name.ends_with(suffix);
    }
  }
  return true;
}

TEST(ExportCommandsTest, SharedColumnsHaveOneNameInEveryCommand) {
  std::map<std::string, std::vector<std::string>> headers;
  for (const Program& program : Programs()) {
    const Output csv = RunIn(program, "csv");
    ASSERT_EQ(csv.status, 0) << program.name << ": " << csv.err;
    headers[program.name] = Header(csv.out);
  }
  // The things more than one command writes, by the name every one of them uses.
  const std::map<std::string, std::set<std::string>> shared = {
      {"nuclide", {"radikon-report", "radikon-dose", "radikon-decay"}},
      {"data_set", {"radikon-report", "radikon-dose"}},
      {"table", {"radikon-report", "radikon-dose"}},
      {"form", {"radikon-report", "radikon-dose"}},
      {"measure", {"radikon-report", "radikon-dose"}},
      {"quantity", {"radikon-report", "radikon-dose"}},
      {"age_group", {"radikon-report", "radikon-dose"}},
      {"amad_um", {"radikon-report", "radikon-dose"}},
      {"ad_um", {"radikon-report", "radikon-dose"}},
      {"activity_Bq", {"radikon-dose", "radikon-decay"}},
      {"kind", {"radikon-dose", "radikon-decay"}},
      {"note", {"radikon-report", "radikon-dose", "radikon-decay", "radikon-plot"}},
  };
  for (const auto& [name, programs] : shared) {
    for (const std::string& program : programs) {
      const auto& header = headers[program];
      EXPECT_NE(std::find(header.begin(), header.end(), name), header.end())
          << program << " has no column " << name;
    }
  }
  // No two commands spell one thing two ways: not in letter case ("activity_bq" beside
  // "activity_Bq"), not with two units or with and without its unit ("amad" beside "amad_um").
  // Only a quantity as the user wrote it (the text "1y" beside the seconds in time_s) has a bare
  // column beside its number.
  const std::set<std::string> written_as_given = {"time", "activity"};
  std::map<std::string, std::map<std::string, std::string>> by_stem;  // stem: name: program
  for (const auto& [program, header] : headers) {
    for (const std::string& name : header) {
      by_stem[Lower(Stem(name))][name] = program;
      EXPECT_TRUE(UnitAsWritten(name)) << program << ": " << name;
    }
  }
  for (const auto& [stem, names] : by_stem) {
    std::size_t bare = 0, with_unit = 0;
    for (const auto& [name, program] : names) ++(Stem(name) == name ? bare : with_unit);
    const bool pair_of_text_and_number =
        bare == 1 && with_unit == 1 && written_as_given.count(stem) > 0;
    if (names.size() > 1 && !pair_of_text_and_number) {
      std::string spellings;
      for (const auto& [name, program] : names) spellings += " " + name + " (" + program + ")";
      ADD_FAILURE() << "one thing, several names:" << spellings;
    }
  }
}

TEST(ExportCommandsTest, JsonDocumentsHaveTheSchemaTheProvenanceAndTheCsvRows) {
  const std::vector<std::string> provenance_members = {"program", "version", "data_root",
                                                       "titles",  "files",   "generated_at"};
  const std::vector<std::string> file_members = {"path", "title", "size", "modified"};
  for (const Program& program : Programs()) {
    if (!program.json) continue;
    SCOPED_TRACE(program.name);
    const Output json = RunIn(program, "json");
    const Output csv = RunIn(program, "csv");
    ASSERT_EQ(json.status, 0) << json.err;
    const auto doc = nlohmann::ordered_json::parse(json.out);
    // One layout: an indent of 2, members in the order written.
    EXPECT_EQ(doc.dump(2) + "\n", json.out);
    ASSERT_TRUE(doc.is_object());
    EXPECT_EQ(doc.begin().key(), "schema");
    EXPECT_EQ(doc.at("schema"), program.name + "/1");
    std::string last;
    for (const auto& member : doc.items()) last = member.key();
    EXPECT_EQ(last, "provenance");

    const auto& provenance = doc.at("provenance");
    std::vector<std::string> members;
    for (const auto& member : provenance.items()) members.push_back(member.key());
    EXPECT_EQ(members, provenance_members);
    EXPECT_EQ(provenance.at("program"), program.name);
    EXPECT_EQ(provenance.at("data_root"), kSample.string());
    ASSERT_FALSE(provenance.at("files").empty());
    for (const auto& file : provenance.at("files")) {
      std::vector<std::string> described;
      for (const auto& member : file.items()) described.push_back(member.key());
      EXPECT_EQ(described, file_members);
      EXPECT_EQ(file.at("size").get<std::uintmax_t>(),
                fs::file_size(kSample / file.at("path").get<std::string>()));
    }

    // The values: the CSV's rows, under its names, in its order.
    const std::vector<std::string> header = Header(csv.out);
    const auto rows = testing::ParseCsvRows(csv.out);
    const auto& values = doc.at("values");
    ASSERT_EQ(values.size(), rows.size());
    for (std::size_t r = 0; r < values.size(); ++r) {
      std::vector<std::string> names;
      for (const auto& member : values[r].items()) names.push_back(member.key());
      ASSERT_EQ(names, header) << r;
      EXPECT_EQ(values[r].at("note"), rows[r].at("note")) << r;
    }
  }
}

// The sample's internal coefficients are illustrative and its external ones computed: every
// command's rows say so in the same words, the report's rows among them.
TEST(ExportCommandsTest, AValueOfOneKindHasOneNoteInEveryCommand) {
  const Program report = Programs()[0];
  const Program dose = Programs()[1];
  const Program plot = Programs()[3];
  std::map<std::string, std::set<std::string>> report_notes;  // by data set
  for (const auto& row : testing::ParseCsvRows(RunIn(report, "csv").out)) {
    if (row.at("measure") == "deposition fraction") {
      EXPECT_EQ(row.at("note"), "") << "deposition fractions of the ICRP 66 model";
      continue;
    }
    report_notes[row.at("data_set")].insert(row.at("note"));
  }
  ASSERT_EQ(report_notes["ingestion"].size(), 1u);
  EXPECT_EQ(*report_notes["ingestion"].begin(), kIllustrativeReportLine);
  EXPECT_EQ(report_notes["inhalation-icrp"], report_notes["ingestion"]);
  ASSERT_EQ(report_notes["external"].size(), 1u);
  const std::string computed = *report_notes["external"].begin();
  EXPECT_TRUE(computed.starts_with("COMPUTED BY RADIKON")) << computed;

  for (const auto& row : testing::ParseCsvRows(RunIn(dose, "csv").out)) {
    EXPECT_EQ(row.at("note"), kIllustrativeReportLine);
  }
  const Program dose_external{
      "radikon-dose", RunDoseCommand, {"Cs-137", "external-air", "5 kBq s/m3"}};
  for (const auto& row : testing::ParseCsvRows(RunIn(dose_external, "csv").out)) {
    EXPECT_EQ(row.at("note"), computed);
  }
  for (const auto& row : testing::ParseCsvRows(RunIn(plot, "csv").out)) {
    EXPECT_EQ(row.at("note"), kIllustrativeReportLine);
  }
}

}  // namespace
}  // namespace radikon
