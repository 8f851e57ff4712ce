// The CSV and JSON forms of value rows: read back by an independent reader, they give the rows
// again, every double to the bit.
#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/data_sets.h"
#include "data/nuclide_index.h"
#include "fixture/fixture_root.h"
#include "inhalation/size_step.h"
#include "reports/value_output.h"
#include "support/memory_console.h"

namespace radikon {
namespace {

namespace fs = std::filesystem;
using Records = std::vector<std::vector<std::string>>;

// An RFC 4180 reader: quoted fields may hold commas, doubled quotes, CR and LF; records end in
// LF. Fails the test on text that is not well-formed.
Records ParseCsv(const std::string& text) {
  Records records;
  std::vector<std::string> record;
  std::string field;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '"') {
      ++i;
      while (true) {
        if (i >= text.size()) {
          ADD_FAILURE() << "unterminated quoted field";
          return records;
        }
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += text[i++];
      }
      if (i < text.size() && text[i] != ',' && text[i] != '\n') {
        ADD_FAILURE() << "text after a closing quote at " << i;
        return records;
      }
    } else {
      while (i < text.size() && text[i] != ',' && text[i] != '\n') {
        if (text[i] == '"' || text[i] == '\r') {
          ADD_FAILURE() << "a quote or CR in an unquoted field at " << i;
          return records;
        }
        field += text[i++];
      }
    }
    record.push_back(field);
    field.clear();
    if (i < text.size() && text[i] == ',') {
      ++i;
      if (i == text.size()) record.push_back("");
    } else if (i < text.size()) {
      ++i;  // LF
      records.push_back(record);
      record.clear();
    }
  }
  EXPECT_TRUE(record.empty()) << "the last record has no line end";
  return records;
}

std::string Csv(const std::vector<ValueRow>& rows) {
  std::ostringstream out;
  WriteCsv(rows, out);
  return out.str();
}

std::size_t Column(std::string_view name) {
  const auto& names = ValueColumnNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return i;
  }
  ADD_FAILURE() << "no column " << name;
  return 0;
}

std::uint64_t Bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

TEST(ValueCsvTest, HeaderNamesTheColumns) {
  const Records records = ParseCsv(Csv({}));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(Csv({}),
            "nuclide,data_set,table,form,measure,quantity,age_group,let,value,unit,text,"
            "size_case,ad,amad,sg,aerosol_file,mean,median\n");
}

struct QuotingCase {
  const char* text;
  const char* written;  // the field as it stands in the file
};

TEST(ValueCsvTest, FieldsAreQuotedOnlyWhenTheyMustBe) {
  const QuotingCase cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"  blanks kept  ", "  blanks kept  "},
      {"Carbon monoxide (CO), gas", "\"Carbon monoxide (CO), gas\""},
      {"5\" pipe", "\"5\"\" pipe\""},
      {"\"", "\"\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"carriage\rreturn", "\"carriage\rreturn\""},
      {"all , \" \r\n", "\"all , \"\" \r\n\""},
      {"T1/2 = 30.1 y; B-", "T1/2 = 30.1 y; B-"},
  };
  for (const QuotingCase& c : cases) {
    ValueRow row;
    row.nuclide += "Cs-137";
    row.text = c.text;
    row.quantity += "line";
    const std::string csv = Csv({row});
    std::string expected_field = ",";
    expected_field += c.written;
    expected_field += ",";  // the text column is followed by size_case
    EXPECT_NE(csv.find(expected_field), std::string::npos) << c.text << "\n" << csv;
    const Records records = ParseCsv(csv);
    ASSERT_EQ(records.size(), 2u) << c.text;
    ASSERT_EQ(records[1].size(), ValueColumnNames().size()) << c.text;
    EXPECT_EQ(records[1][Column("text")], c.text);
    EXPECT_EQ(records[1][Column("nuclide")], "Cs-137");
    EXPECT_EQ(records[1][Column("quantity")], "line");
  }
}

TEST(ValueCsvTest, DoublesReadBackToTheBit) {
  const double values[] = {0.1,
                           1.0 / 3.0,
                           2.0 / 3.0,
                           -2.5e-17,
                           6.02214076e23,
                           std::nextafter(1.0, 2.0),
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::max(),
                           1.0E+179 / 3.0,
                           0.0,
                           -0.0,
                           5.286E-19};
  std::vector<ValueRow> rows;
  for (const double v : values) {
    ValueRow row;
    row.value = v;
    SizeParameters size;
    size.size_case += "lognormal";
    size.amad = v;
    row.size = size;
    rows.push_back(row);
  }
  const Records records = ParseCsv(Csv(rows));
  ASSERT_EQ(records.size(), rows.size() + 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (const char* column : {"value", "amad"}) {
      const std::string& field = records[i + 1][Column(column)];
      char* end = nullptr;
      const double back = std::strtod(field.c_str(), &end);
      EXPECT_EQ(*end, '\0') << field;
      EXPECT_EQ(Bits(back), Bits(values[i])) << column << " " << field;
    }
    // Parameters a size case does not have stay empty.
    EXPECT_EQ(records[i + 1][Column("sg")], "");
    EXPECT_EQ(records[i + 1][Column("ad")], "");
  }
}

TEST(ValueCsvTest, NoValueIsAnEmptyField) {
  ValueRow row;
  row.text += "Cs-137 T1/2 = 30.1 y";
  const Records records = ParseCsv(Csv({row}));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1][Column("value")], "");
}

class ValueFileTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::WriteFixtureRoot(dir_.Path()); }

  // Pu-239's ICRP-size inhalation rows: computed values, two chemical forms, high exponents.
  ValueRows PlutoniumRows() {
    auto index = NuclideIndex::Open(dir_.Path() / "DATA" / "RADIKON.NDX", nullptr);
    NuclideRecord record;
    EXPECT_NE(index->FindNuclideRecord(PadNuclideName("Pu-239"), &record), 0);
    MemoryReportOutput output;
    MemoryConsole console;
    GivenSizeStep size;
    size.amad = 2.0;
    ValueRows values;
    EXPECT_EQ(RunReport(DataSet::kInhalationIcrp, record,
                        ReportContext{root_, console, output, &values}, size),
              ReportStatus::kWritten);
    return values;
  }

  testing::TempDir dir_;
  DataRoot root_{dir_.Path()};
};

TEST_F(ValueFileTest, CsvOfAReportReadsBackToItsRows) {
  const ValueRows values = PlutoniumRows();
  const auto& rows = values.Rows();
  ASSERT_FALSE(rows.empty());
  const std::string csv = Csv(rows);
  EXPECT_EQ(csv.find('\r'), std::string::npos) << "LF line ends";
  const Records records = ParseCsv(csv);
  ASSERT_EQ(records.size(), rows.size() + 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& r = records[i + 1];
    ASSERT_EQ(r.size(), ValueColumnNames().size());
    EXPECT_EQ(r[Column("table")], rows[i].table);
    EXPECT_EQ(r[Column("form")], rows[i].form);
    EXPECT_EQ(r[Column("quantity")], rows[i].quantity);
    EXPECT_EQ(r[Column("age_group")], rows[i].age_group);
    EXPECT_EQ(Bits(std::strtod(r[Column("value")].c_str(), nullptr)), Bits(rows[i].value))
        << i << " " << r[Column("value")];
    EXPECT_EQ(r[Column("size_case")], "icrp");
    EXPECT_EQ(r[Column("amad")], "2");
  }
}

TEST_F(ValueFileTest, JsonHoldsTheRowsAndWhereTheyCameFrom) {
  ValueRows values = PlutoniumRows();
  ValueRow line;
  line.nuclide += "Pu-239";
  line.quantity += "line";
  line.text += "a line, with \"quotes\"";
  values.Add(line);
  const auto now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 15} +
                   std::chrono::hours{19} + std::chrono::minutes{21} + std::chrono::seconds{52};
  const Provenance provenance = DescribeValues("radikon-report", "3.02", root_, values, now);
  std::ostringstream out;
  WriteJson(values.Rows(), provenance, out);
  const nlohmann::json doc = nlohmann::json::parse(out.str());

  const auto& p = doc.at("provenance");
  EXPECT_EQ(p.at("program"), "radikon-report");
  EXPECT_EQ(p.at("version"), "3.02");
  EXPECT_EQ(p.at("root"), dir_.Path().string());
  EXPECT_EQ(p.at("generated_at"), "2026-12-15T19:21:52Z");
  ASSERT_EQ(p.at("sizes").size(), 1u);
  EXPECT_EQ(p.at("sizes")[0].at("size_case"), "icrp");
  EXPECT_EQ(p.at("sizes")[0].at("amad").get<double>(), 2.0);
  EXPECT_TRUE(p.at("sizes")[0].at("sg").is_null());
  ASSERT_EQ(p.at("files").size(), values.FilesRead().size());
  bool saw_region_file = false;
  for (const auto& file : p.at("files")) {
    const std::string shown = file.at("path");
    const fs::path path = dir_.Path() / shown;
    EXPECT_EQ(file.at("size").get<std::uintmax_t>(), fs::file_size(path)) << shown;
    // "YYYY-MM-DDTHH:MM:SSZ"
    const std::string modified = file.at("modified");
    EXPECT_EQ(modified.size(), 20u) << modified;
    EXPECT_EQ(modified.back(), 'Z');
    if (shown == "DATA/AI.HDB") {
      saw_region_file = true;
      EXPECT_FALSE(file.at("title").get<std::string>().empty());
    }
  }
  EXPECT_TRUE(saw_region_file);
  EXPECT_FALSE(p.at("titles").empty());

  const auto& rows = values.Rows();
  const auto& json_rows = doc.at("values");
  ASSERT_EQ(json_rows.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& j = json_rows[i];
    EXPECT_EQ(j.size(), ValueColumnNames().size());
    EXPECT_EQ(j.at("nuclide"), rows[i].nuclide);
    EXPECT_EQ(j.at("data_set"), rows[i].data_set);
    EXPECT_EQ(j.at("table"), rows[i].table);
    EXPECT_EQ(j.at("quantity"), rows[i].quantity);
    EXPECT_EQ(j.at("let"), rows[i].let);
    EXPECT_EQ(j.at("text"), rows[i].text);
    if (std::isnan(rows[i].value)) {
      EXPECT_TRUE(j.at("value").is_null()) << i;
    } else {
      EXPECT_EQ(Bits(j.at("value").get<double>()), Bits(rows[i].value)) << i;
    }
    if (rows[i].size) {
      EXPECT_EQ(Bits(j.at("amad").get<double>()), Bits(*rows[i].size->amad));
    } else {
      EXPECT_TRUE(j.at("amad").is_null());
      EXPECT_EQ(j.at("size_case"), "");
    }
  }
}

// Bytes that are not UTF-8 in a data file's title do not stop the output.
TEST(ValueJsonTest, TitlesThatAreNotUtf8AreWritten) {
  Provenance provenance;
  provenance.titles = {"Dose coefficients \xE9t\xE9"};
  std::ostringstream out;
  WriteJson({}, provenance, out);
  const nlohmann::json doc = nlohmann::json::parse(out.str());
  EXPECT_EQ(doc.at("provenance").at("titles")[0], "Dose coefficients \xEF\xBF\xBDt\xEF\xBF\xBD");
  EXPECT_TRUE(doc.at("values").empty());
}

}  // namespace
}  // namespace radikon
