// The shared vocabulary of the CSV and JSON outputs: numbers, counts and flags as each format
// writes them, the note of what a value is, the schema and the layout of a document written in
// pieces.
#include "reports/export_vocabulary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "reports/illustrative_data.h"

namespace radikon {
namespace {

struct NumberCase {
  double value;
  const char* csv;
};

// Whole numbers go in plain digits (an activity of 500 kBq is "500000", not the shorter
// "5e+05"); every other number is the shortest text that reads back to it.
TEST(ExportNumberTest, CsvNumbersAreWholeWherePossibleAndExactEverywhere) {
  const NumberCase cases[] = {
      {500000.0, "500000"},
      {-3.7e10, "-37000000000"},
      {1e14, "100000000000000"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1e+15"},  // past the plain range: the shortest form again
      {2.5, "2.5"},
      {0.0, "0"},
      {-0.0, "-0"},
      {1e-5, "1e-05"},
      {1.951e-08, "1.951e-08"},
      {1.0 / 3.0, "0.3333333333333333"},
  };
  for (const NumberCase& c : cases) {
    const std::string text = ExactNumberText(c.value);
    EXPECT_EQ(text, c.csv) << c.value;
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), c.value) << text;
    EXPECT_EQ(std::signbit(std::strtod(text.c_str(), nullptr)), std::signbit(c.value)) << text;
  }
  EXPECT_EQ(ExactNumberText(std::numeric_limits<double>::quiet_NaN()), "");
}

ExportRow MixedRow(std::optional<std::int64_t> count, std::optional<bool> flag, double number) {
  ExportRow row;
  row.Text("a, \"quoted\" text");
  row.Count(count);
  row.Flag(flag);
  row.Number(number);
  row.Text({});
  return row;
}

struct RowCase {
  std::optional<std::int64_t> count;
  std::optional<bool> flag;
  double number;
  const char* csv;
  const char* json;  // the row object on one line, as nlohmann dumps it without indent
};

// Counts are whole numbers in both formats, never "5e+05" or "500000.0"; a missing count, flag or
// number is an empty field and null.
TEST(ExportRowTest, FieldsOfEachTypeInBothFormats) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const RowCase cases[] = {
      {500000, true, 0.5, "\"a, \"\"quoted\"\" text\",500000,true,0.5,\n",
       R"({"t":"a, \"quoted\" text","n":500000,"f":true,"x":0.5,"e":""})"},
      {0, false, 500000.0, "\"a, \"\"quoted\"\" text\",0,false,500000,\n",
       R"({"t":"a, \"quoted\" text","n":0,"f":false,"x":500000.0,"e":""})"},
      {std::nullopt, std::nullopt, kNaN, "\"a, \"\"quoted\"\" text\",,,,\n",
       R"({"t":"a, \"quoted\" text","n":null,"f":null,"x":null,"e":""})"},
  };
  const std::vector<std::string_view> columns = {"t", "n", "f", "x", "e"};
  for (const RowCase& c : cases) {
    std::string csv;
    AppendCsvRecord(MixedRow(c.count, c.flag, c.number), csv);
    EXPECT_EQ(csv, c.csv);
    std::string json;
    JsonExportWriter writer(json);
    writer.Begin("radikon-test");
    writer.BeginValues(columns);
    writer.Row(MixedRow(c.count, c.flag, c.number));
    writer.EndValues();
    writer.End();
    const auto doc = nlohmann::ordered_json::parse(json);
    EXPECT_EQ(doc.at("values").at(0).dump(), c.json);
    EXPECT_TRUE(doc.at("values").at(0).at("n").is_null() ||
                doc.at("values").at(0).at("n").is_number_integer());
  }
}

// A document written in pieces reads as the same document dumped whole with an indent of 2, its
// members in the order written: the schema first, the provenance last.
TEST(JsonExportWriterTest, PiecesMakeOneDocumentInTheOrderWritten) {
  Provenance provenance;
  provenance.program = "radikon-test";
  provenance.version = "3.02";
  provenance.data_root = "/data";
  provenance.titles = {"T"};
  provenance.files = {{"DATA/X.HDB", "T", 12, "2026-12-15T19:21:52Z"}};
  provenance.generated_at = "2026-12-15T19:21:52Z";
  for (const int rows : {0, 1, 3}) {
    std::string text;
    JsonExportWriter writer(text);
    writer.Begin("radikon-test");
    writer.Member("inputs", nlohmann::ordered_json{{"z", 1}, {"a", {1, 2}}});
    const std::vector<std::string_view> columns = {"kind", "count"};
    writer.BeginValues(columns);
    for (int r = 0; r < rows; ++r) {
      ExportRow row;
      row.Text("row");
      row.Count(r);
      writer.Row(row);
    }
    writer.EndValues();
    writer.WriteProvenance(provenance);
    writer.End();
    const auto doc = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(doc.dump(2) + "\n", text) << rows;
    std::vector<std::string> members;
    for (const auto& member : doc.items()) members.push_back(member.key());
    EXPECT_EQ(members, (std::vector<std::string>{"schema", "inputs", "values", "provenance"}));
    EXPECT_EQ(doc.at("schema"), "radikon-test/1");
    EXPECT_EQ(doc.at("values").size(), static_cast<std::size_t>(rows));
    std::vector<std::string> described;
    for (const auto& member : doc.at("provenance").items()) described.push_back(member.key());
    EXPECT_EQ(described, (std::vector<std::string>{"program", "version", "data_root", "titles",
                                                   "files", "generated_at"}));
    EXPECT_EQ(doc.at("provenance").at("files").at(0).at("size"), 12);
  }
}

TEST(ExportNoteTest, EachKindOfValueHasItsLabel) {
  EXPECT_EQ(NoteOf(DataOrigin{}), "");
  EXPECT_EQ(NoteOf(DataOrigin{DataLabel::kComputed, "COMPUTED BY RADIKON from X"}),
            "COMPUTED BY RADIKON from X");
  EXPECT_EQ(NoteOf(DataOrigin{DataLabel::kIllustrative, {}}), kIllustrativeReportLine);
  EXPECT_EQ(SchemaName("radikon-dose"), "radikon-dose/" + std::to_string(kExportVocabularyVersion));
}

}  // namespace
}  // namespace radikon
