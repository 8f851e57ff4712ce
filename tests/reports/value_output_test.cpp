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

#include "data/nuclide_index.h"
#include "fixture/fixture_root.h"
#include "inhalation/data_set_reports.h"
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
  // At each turn of the outer loop, i stands at the first character of a field. The field is read
  // in quoted or plain form, added to the record, and then its separator decides whether the
  // record goes on or is complete.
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
        // A quote inside a quoted field is either the first half of a doubled quote or the end of
        // the field. In "5"" pipe" the quote after the 5 is followed by another, so one quote is
        // kept and i moves on by two; the last quote has no partner and closes the field.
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
      // Only a comma, a line feed or the end of the text may follow a closing quote. Without this
      // check, stray characters would be read as the start of another field.
      if (i < text.size() && text[i] != ',' && text[i] != '\n') {
        ADD_FAILURE() << "text after a closing quote at " << i;
        return records;
      }
    } else {
      while (i < text.size() && text[i] != ',' && text[i] != '\n') {
        // A bare CR is refused here, so a file with CRLF line ends fails too, as the CR would
        // stand right after the last plain field of the record.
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
      // A comma as the very last character still opens one more, empty field, which the outer loop
      // would not reach because i is already at the end. The record then stays open and the check
      // after the loop reports the absent line end.
      if (i == text.size()) record.push_back("");
    } else if (i < text.size()) {
      ++i;  // LF
      records.push_back(record);
      record.clear();
    }
  }
  // Records are stored only when their LF is met, so fields left over here mean that the text
  // stopped in the middle of a line.
  EXPECT_TRUE(record.empty()) << "the last record has no line end";
  return records;
}

std::string Csv(const std::vector<StoredValueRow>& rows) {
  std::ostringstream out;
  WriteCsv(rows, out);
  return out.str();
}

// Looks a column up by name, so the tests do not depend on column positions. An unknown name fails
// the test and gives 0, which keeps the caller's indexing within a non-empty record.
std::size_t Column(std::string_view name) {
  const auto& names = ValueColumnNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return i;
  }
  ADD_FAILURE() << "no column " << name;
  return 0;
}

// Comparing bit patterns is stricter than comparing doubles: 0.0 == -0.0 holds, but their bits
// differ, so a lost sign is noticed.
std::uint64_t Bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

TEST(ValueCsvTest, HeaderNamesTheColumns) {
  // An empty row list still produces the header line, which is why one record is expected and not
  // none.
  const Records records = ParseCsv(Csv({}));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(Csv({}),
            "nuclide,data_set,table,form,measure,quantity,age_group,let,value,unit,text,"
            "size_case,ad_um,amad_um,sg,aerosol_file,mean_um,median_um,note,values_size_um,"
            "size_note\n");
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
    StoredValueRow row;
    row.nuclide += "Cs-137";
    row.text = c.text;
    row.quantity += "line";
    const std::string csv = Csv({row});
    // The expected field is searched for together with its neighbouring commas, so "plain" matches
    // only when it is written without quotes. The search does not say which column matched; the
    // parsed record further down does.
    std::string expected_field = ",";
    expected_field += c.written;
    expected_field += ",";  // the text column is followed by size_case
    EXPECT_NE(csv.find(expected_field), std::string::npos) << c.text << "\n" << csv;
    const Records records = ParseCsv(csv);
    ASSERT_EQ(records.size(), 2u) << c.text;
    // The width is asserted before any column is looked up, since indexing past the end of a
    // shorter record would be undefined behaviour.
    ASSERT_EQ(records[1].size(), ValueColumnNames().size()) << c.text;
    EXPECT_EQ(records[1][Column("text")], c.text);
    EXPECT_EQ(records[1][Column("nuclide")], "Cs-137");
    EXPECT_EQ(records[1][Column("quantity")], "line");
  }
}

TEST(ValueCsvTest, DoublesReadBackToTheBit) {
  // The list has values with no finite binary form, the ends of the double range, the smallest
  // subnormal and both zeros. The neighbour of 1.0 needs 17 significant digits,
  // 1.0000000000000002, so a writer that stops at 15 or 16 would turn it into 1.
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
  std::vector<StoredValueRow> rows;
  for (const double v : values) {
    StoredValueRow row;
    row.value = v;
    SizeParameters size;
    size.size_case += "lognormal";
    // The same double goes into the row's value and into its size, so one pass checks the number
    // output of both columns.
    size.amad = v;
    row.size = size;
    rows.push_back(row);
  }
  const Records records = ParseCsv(Csv(rows));
  ASSERT_EQ(records.size(), rows.size() + 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (const char* column : {"value", "amad_um"}) {
      const std::string& field = records[i + 1][Column(column)];
      char* end = nullptr;
      const double back = std::strtod(field.c_str(), &end);
      // strtod stops at the first character it cannot use. Reaching the terminator shows that the
      // whole field was a number, with no unit or other text behind it.
      EXPECT_EQ(*end, '\0') << field;
      EXPECT_EQ(Bits(back), Bits(values[i])) << column << " " << field;
    }
    // Parameters a size case does not have stay empty.
    EXPECT_EQ(records[i + 1][Column("sg")], "");
    EXPECT_EQ(records[i + 1][Column("ad_um")], "");
  }
}

TEST(ValueCsvTest, NoValueIsAnEmptyField) {
  // No value is assigned to this row. The field has to stay empty, because a written 0 could not
  // be told from a real zero.
  StoredValueRow row;
  row.text += "Cs-137 T1/2 = 30.1 y";
  const Records records = ParseCsv(Csv({row}));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1][Column("value")], "");
}

// Gives each test its own fixture data root in a temporary directory. The order of the members
// matters: root_ is built from the path of dir_, so dir_ has to be declared first, and it is also
// destroyed last. The files are written in SetUp, before a test body opens the index.
class ValueFileTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::WriteFixtureRoot(dir_.Path()); }

  // Pu-239's ICRP-size inhalation rows: computed values, two chemical forms, high exponents.
  CollectedValueRows PlutoniumRows() {
    auto index = NuclideIndex::Open(dir_.Path() / "DATA" / "RADIKON.NDX", nullptr);
    NuclideRecord record;
    // EXPECT is used in this helper and not ASSERT, because gtest's ASSERT macros return without a
    // value and so do not compile in a function that returns one.
    EXPECT_NE(index->FindNuclideRecord(PadNuclideName("Pu-239"), &record), 0);
    MemoryReportOutput output;
    MemoryConsole console;
    GivenSizeStep size;
    size.amad = 2.0;
    CollectedValueRows values;
    // The address of values in the context makes the report hand over its rows as data besides its
    // text. The text in output is dropped when the helper returns; only the collected rows go back
    // to the test.
    EXPECT_EQ(RunReport(DataSet::kInhalationIcrp, record,
                        ReportContext{root_, console, output, &values}, size),
              ReportStatus::kWritten);
    return values;
  }

  testing::TempDir dir_;
  DataRoot root_{dir_.Path()};
};

TEST_F(ValueFileTest, CsvOfAReportReadsBackToItsRows) {
  const CollectedValueRows values = PlutoniumRows();
  const auto& rows = values.Rows();
  // Without this, a report that delivered no rows would pass, as the loop over the rows would
  // check nothing.
  ASSERT_FALSE(rows.empty());
  const std::string csv = Csv(rows);
  EXPECT_EQ(csv.find('\r'), std::string::npos) << "LF line ends";
  const Records records = ParseCsv(csv);
  ASSERT_EQ(records.size(), rows.size() + 1);
  // Row i is compared with record i + 1, because record 0 is the header.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& r = records[i + 1];
    ASSERT_EQ(r.size(), ValueColumnNames().size());
    EXPECT_EQ(r[Column("table")], rows[i].table);
    EXPECT_EQ(r[Column("form")], rows[i].form);
    EXPECT_EQ(r[Column("quantity")], rows[i].quantity);
    EXPECT_EQ(r[Column("age_group")], rows[i].age_group);
    // This also demands a value in each row: an empty field reads as 0.0, whose bits differ from
    // those of a NaN.
    EXPECT_EQ(Bits(std::strtod(r[Column("value")].c_str(), nullptr)), Bits(rows[i].value))
        << i << " " << r[Column("value")];
    EXPECT_EQ(r[Column("size_case")], "icrp");
    // The AMAD of 2.0 set in PlutoniumRows is written in its shortest form, without a decimal
    // point.
    EXPECT_EQ(r[Column("amad_um")], "2");
    // The fixture's region files are the user's own: their values carry no mark.
    EXPECT_EQ(r[Column("note")], rows[i].note);
    // An AMAD inside ICRP66.TXT: the values are the size's own.
    EXPECT_EQ(r[Column("values_size_um")], "");
    EXPECT_EQ(r[Column("size_note")], "");
  }
}

// An AMAD beyond the table: every row names the AMAD asked for, the size its values belong to
// and the report's note; the rows of an AMAD inside it say nothing of the kind.
TEST_F(ValueFileTest, RowsOfASizeOutsideItsTableSayWhatTheValuesAre) {
  auto index = NuclideIndex::Open(dir_.Path() / "DATA" / "RADIKON.NDX", nullptr);
  NuclideRecord record;
  ASSERT_NE(index->FindNuclideRecord(PadNuclideName("Cs-137"), &record), 0);
  // Runs one report with the given AMAD and returns its rows as parsed CSV, header included. The
  // output, the console, the size step and the collected rows are new for each call, so the runs
  // for 50 and for 20 cannot mix.
  const auto rows_of = [&](DataSet set, double amad) {
    MemoryReportOutput output;
    MemoryConsole console;
    GivenSizeStep size;
    size.amad = amad;
    CollectedValueRows values;
    EXPECT_EQ(RunReport(set, record, ReportContext{root_, console, output, &values}, size),
              ReportStatus::kWritten);
    return ParseCsv(Csv(values.Rows()));
  };
  // The complete text is compared, so a change to the wording, to the limits of the fixture's
  // table or to the way the numbers are printed shows up here.
  const std::string note =
      "AMAD 50 um is above ICRP66.TXT (0.001 to 20 um): values of its 20 um column";
  for (const DataSet set : {DataSet::kInhalationIcrp, DataSet::kInhalation30DayIcrp}) {
    const Records outside = rows_of(set, 50);
    // More than one record means at least one row after the header; otherwise the loop below would
    // have nothing to check.
    ASSERT_GT(outside.size(), 1u);
    for (std::size_t i = 1; i < outside.size(); ++i) {
      EXPECT_EQ(outside[i][Column("amad_um")], "50") << i;
      EXPECT_EQ(outside[i][Column("values_size_um")], "20") << i;
      EXPECT_EQ(outside[i][Column("size_note")], note) << i;
    }
    // The values are those of the table's end: the rows of AMAD 20 itself (which the lookup
    // interpolates at its last point, so up to rounding).
    const Records end = rows_of(set, 20);
    ASSERT_EQ(end.size(), outside.size());
    for (std::size_t i = 1; i < end.size(); ++i) {
      const double at_end = std::strtod(end[i][Column("value")].c_str(), nullptr);
      const double beyond = std::strtod(outside[i][Column("value")].c_str(), nullptr);
      // The tolerance is relative to the value, since a fixed one could be far larger than a small
      // coefficient. For a value of 0 it is 0 as well, so a zero has to match exactly.
      EXPECT_NEAR(beyond, at_end, 1e-12 * std::abs(at_end)) << i;
      // The upper limit itself counts as inside the table: AMAD 20 gets neither a replacement size
      // nor a note, although its values agree with those reported for 50.
      EXPECT_EQ(end[i][Column("values_size_um")], "") << i;
      EXPECT_EQ(end[i][Column("size_note")], "") << i;
    }
  }
}

TEST_F(ValueFileTest, JsonHoldsTheRowsAndWhereTheyCameFrom) {
  CollectedValueRows values = PlutoniumRows();
  // This extra row has neither a value nor a size, so the loop at the end of the test also goes
  // through its null branches, and the quotes in its text need escaping.
  StoredValueRow line;
  line.nuclide += "Pu-239";
  line.quantity += "line";
  line.text += "a line, with \"quotes\"";
  values.Add(line.View());
  // The time is passed in and not read from a clock, which lets generated_at be compared as an
  // exact string.
  const auto now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 15} +
                   std::chrono::hours{19} + std::chrono::minutes{21} + std::chrono::seconds{52};
  const Provenance provenance =
      DescribeValues("radikon-report", "3.02", root_, values.FilesRead(), now);
  std::ostringstream out;
  WriteJson(values.Rows(), provenance, out);
  const nlohmann::json doc = nlohmann::json::parse(out.str());

  EXPECT_EQ(doc.at("schema"), "radikon-report/1");
  const auto& p = doc.at("provenance");
  EXPECT_EQ(p.at("program"), "radikon-report");
  EXPECT_EQ(p.at("version"), "3.02");
  EXPECT_EQ(p.at("data_root"), dir_.Path().string());
  EXPECT_EQ(p.at("generated_at"), "2026-12-15T19:21:52Z");
  const auto& sizes = doc.at("sizes");
  // The report's rows were all made for one size, so it is listed once however many rows there
  // are. The added line has no size and contributes no entry.
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(sizes[0].at("size_case"), "icrp");
  EXPECT_EQ(sizes[0].at("amad_um").get<double>(), 2.0);
  // A parameter that the size case does not have is null in JSON, where the CSV leaves the field
  // empty.
  EXPECT_TRUE(sizes[0].at("sg").is_null());
  ASSERT_EQ(p.at("files").size(), values.FilesRead().size());
  // The title is checked only when the loop meets the region file. The flag makes the test fail if
  // that file is absent from the list, in which case the title check would silently not run.
  bool saw_region_file = false;
  for (const auto& file : p.at("files")) {
    const std::string shown = file.at("path");
    // Paths in the provenance are relative to the data root, so the root is put in front to
    // compare the reported size with the file on disk.
    const fs::path path = dir_.Path() / shown;
    EXPECT_EQ(file.at("size").get<std::uintmax_t>(), fs::file_size(path)) << shown;
    // "YYYY-MM-DDTHH:MM:SSZ"
    const std::string modified = file.at("modified");
    // The length is 10 for the date, 1 for the T, 8 for the time and 1 for the Z.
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
    // Each row has a member for every column, also where there is nothing to say; absent data
    // shows as null or an empty string, not as a missing key.
    EXPECT_EQ(j.size(), ValueColumnNames().size());
    EXPECT_EQ(j.at("nuclide"), rows[i].nuclide);
    EXPECT_EQ(j.at("data_set"), rows[i].data_set);
    EXPECT_EQ(j.at("table"), rows[i].table);
    EXPECT_EQ(j.at("quantity"), rows[i].quantity);
    EXPECT_EQ(j.at("let"), rows[i].let);
    EXPECT_EQ(j.at("text"), rows[i].text);
    // In a stored row NaN stands for "no value". JSON has no NaN, so null takes its place.
    if (std::isnan(rows[i].value)) {
      EXPECT_TRUE(j.at("value").is_null()) << i;
    } else {
      EXPECT_EQ(Bits(j.at("value").get<double>()), Bits(rows[i].value)) << i;
    }
    if (rows[i].size) {
      // The AMAD can be dereferenced without a check because the rows with a size here come from
      // PlutoniumRows, which sets one.
      EXPECT_EQ(Bits(j.at("amad_um").get<double>()), Bits(*rows[i].size->amad));
    } else {
      EXPECT_TRUE(j.at("amad_um").is_null());
      // Text members without content are empty strings; null is kept for the numbers.
      EXPECT_EQ(j.at("size_case"), "");
    }
  }
}

// Bytes that are not UTF-8 in a data file's title do not stop the output.
TEST(ValueJsonTest, TitlesThatAreNotUtf8AreWritten) {
  Provenance provenance;
  // The byte E9 announces a multi-byte UTF-8 sequence, but no continuation byte follows it,
  // neither before the t nor at the end of the string.
  provenance.titles = {"Dose coefficients \xE9t\xE9"};
  std::ostringstream out;
  WriteJson({}, provenance, out);
  const nlohmann::json doc = nlohmann::json::parse(out.str());
  // Each bad byte has become U+FFFD, the bytes EF BF BD, while the valid characters around it are
  // unchanged.
  EXPECT_EQ(doc.at("provenance").at("titles")[0], "Dose coefficients \xEF\xBF\xBDt\xEF\xBF\xBD");
  EXPECT_TRUE(doc.at("values").empty());
}

}  // namespace
}  // namespace radikon

namespace radikon {
namespace {

// Rows unlike one another: a decay line without a value, sizes of two cases, awkward text and
// doubles that must come back to the bit.
std::vector<StoredValueRow> AssortedRows() {
  // Returns five rows: row 0 is the line, and rows 1 to 4 come from values 0 to 3. Even i gives a
  // lognormal size and odd i a mono one. The four sizes differ from each other, which the size
  // counts in the tests below rely on.
  std::vector<StoredValueRow> rows;
  StoredValueRow line;
  line.nuclide += "Cs-137";
  line.data_set += "decay";
  line.quantity += "line";
  line.text += "a line, with \"quotes\",\na break and a tab\t";
  rows.push_back(line);
  const double values[] = {1.0 / 3.0, -0.0, std::numeric_limits<double>::denorm_min(), 6.02e23};
  for (std::size_t i = 0; i < std::size(values); ++i) {
    StoredValueRow row;
    row.nuclide += "Pu-239";
    row.data_set += i % 2 ? "inhalation-mono" : "inhalation-lognormal";
    row.table += "F";
    row.form += "f1 set 2";
    row.measure += "equivalent dose";
    row.quantity += "EFFECTIVE";
    row.age_group += "Adult";
    row.let += i % 2 ? "H" : "";
    row.value = values[i];
    row.unit += "Sv/Bq";
    row.note = i % 2 ? "COMPUTED BY RADIKON from X, \"quoted\"" : "";
    SizeParameters size;
    if (i % 2) {
      size.size_case += "mono";
      // The diameter is the row's value again, so for i = 1 the negative zero passes through a
      // size column too.
      size.ad = values[i];
    } else {
      size.size_case += "lognormal";
      // The AMAD depends on i to keep the two lognormal sizes apart: 2 for i = 0 and 4 for i = 2.
      // Their other shared parameters are equal.
      size.amad = 2.0 + static_cast<double>(i);
      size.sg = 2.5;
      size.aerosol_file += "Input/DUST.TXT";
      size.mean = 1.0 / 7.0;
      size.median = 1.8;
    }
    if (i == 2) {
      // A size outside its table: the size the values belong to, and the note (with a comma).
      size.values_size = 20;
      size.size_note += "AMAD 50 um is above ICRP66.TXT (0.001 to 20 um), say";
    }
    row.size = size;
    rows.push_back(row);
  }
  return rows;
}

// Compares a JSON member with an optional number. An absent value and a NaN both have to appear as
// null; anything else must agree to the bit. The ASSERT leaves only this helper, before get would
// throw on a member that is not a number.
void ExpectNumber(const nlohmann::json& j, const std::optional<double>& value,
                  const std::string& where) {
  if (!value || std::isnan(*value)) {
    EXPECT_TRUE(j.is_null()) << where;
  } else {
    ASSERT_TRUE(j.is_number()) << where;
    EXPECT_EQ(Bits(j.get<double>()), Bits(*value)) << where;
  }
}

// The JSON document is written as the rows come, and reads back to the rows, laid out as a
// document dumped whole would be, with the provenance after the values.
TEST(ValueJsonTest, RowsWrittenOneByOneReadBackToTheRows) {
  const std::vector<StoredValueRow> all = AssortedRows();
  Provenance provenance;
  provenance.program = "radikon-report";
  provenance.titles = {"a title"};
  provenance.files = {{"DATA/RK_ING.HDB", "a title", 1234, "2026-12-15T19:21:52Z"}};
  // The counts cover the list's punctuation: no rows, one row without a separator, and several
  // rows with separators between them.
  for (const std::size_t count : {std::size_t{0}, std::size_t{1}, all.size()}) {
    const std::vector<StoredValueRow> rows(all.begin(), all.begin() + static_cast<long>(count));
    std::string text;
    // The writer appends to the string it is given. The calls have to come in the order Begin, one
    // Write for each row, then End, because the text is produced as the calls are made.
    JsonRowWriter writer(text);
    writer.Begin();
    for (const StoredValueRow& row : rows) {
      const std::size_t before = text.size();
      writer.Write(row.View());
      EXPECT_GT(text.size(), before) << "each row goes out as it comes";
    }
    // The caller gathers the sizes while the rows go by and hands them over at the end, as the
    // document lists them after the values.
    std::vector<SizeParameters> sizes;
    for (const StoredValueRow& row : rows) {
      if (row.size) NoteSize(*row.size, &sizes);
    }
    writer.End(sizes, provenance);

    // ordered_json keeps the members in the order of the text, whereas nlohmann::json sorts them
    // by key. The checks on layout and order therefore use this copy, and the lookups by name use
    // the other.
    const auto ordered = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(ordered.dump(2) + "\n", text) << count;
    const nlohmann::json doc = nlohmann::json::parse(text);
    // The members in their documented order, the schema first.
    std::vector<std::string> members;
    for (const auto& member : ordered.items()) members.push_back(member.key());
    EXPECT_EQ(members, (std::vector<std::string>{"schema", "values", "sizes", "provenance"}));
    EXPECT_EQ(doc.at("schema"), "radikon-report/1");
    EXPECT_EQ(doc.at("sizes").size(), sizes.size());
    EXPECT_EQ(doc.at("provenance").at("program"), "radikon-report");
    EXPECT_EQ(doc.at("provenance").at("files")[0].at("size"), 1234);
    const auto& values = doc.at("values");
    ASSERT_TRUE(values.is_array());
    ASSERT_EQ(values.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
      const std::string where = "row " + std::to_string(i) + " of " + std::to_string(count);
      const StoredValueRow& row = rows[i];
      const auto& j = values[i];
      EXPECT_EQ(j.size(), ValueColumnNames().size()) << where;
      // Members in the CSV's column order.
      std::size_t c = 0;
      for (const auto& member : ordered.at("values")[i].items()) {
        EXPECT_EQ(member.key(), ValueColumnNames()[c++]) << where;
      }
      EXPECT_EQ(j.at("nuclide"), row.nuclide) << where;
      EXPECT_EQ(j.at("note"), row.note) << where;
      EXPECT_EQ(j.at("data_set"), row.data_set) << where;
      EXPECT_EQ(j.at("table"), row.table) << where;
      EXPECT_EQ(j.at("form"), row.form) << where;
      EXPECT_EQ(j.at("measure"), row.measure) << where;
      EXPECT_EQ(j.at("quantity"), row.quantity) << where;
      EXPECT_EQ(j.at("age_group"), row.age_group) << where;
      EXPECT_EQ(j.at("let"), row.let) << where;
      EXPECT_EQ(j.at("unit"), row.unit) << where;
      EXPECT_EQ(j.at("text"), row.text) << where;
      ExpectNumber(j.at("value"), row.value, where + " value");
      // A row without a size is compared with a default SizeParameters, so the same lines expect
      // empty strings and nulls for it.
      const SizeParameters size = row.size.value_or(SizeParameters{});
      EXPECT_EQ(j.at("size_case"), size.size_case) << where;
      EXPECT_EQ(j.at("aerosol_file"), size.aerosol_file) << where;
      ExpectNumber(j.at("ad_um"), size.ad, where + " ad");
      ExpectNumber(j.at("amad_um"), size.amad, where + " amad");
      ExpectNumber(j.at("sg"), size.sg, where + " sg");
      ExpectNumber(j.at("mean_um"), size.mean, where + " mean");
      ExpectNumber(j.at("median_um"), size.median, where + " median");
      ExpectNumber(j.at("values_size_um"), size.values_size, where + " values_size_um");
      EXPECT_EQ(j.at("size_note"), size.size_note) << where;
    }
  }
}

// Rows written as they come: the same text as the rows written at once, each size once in the
// order first met, and a dropped report taken back whole (the document's beginning too when it
// was the first).
TEST(WrittenValueRowsTest, RowsWrittenReportByReportAreTheRowsWrittenAtOnce) {
  const std::vector<StoredValueRow> rows = AssortedRows();
  for (const auto format : {WrittenValueRows::Format::kCsv, WrittenValueRows::Format::kJson}) {
    const bool csv = format == WrittenValueRows::Format::kCsv;
    WrittenValueRows written(format);
    std::string text;
    // A first report that is dropped leaves nothing, not even the header.
    written.BeginReport();
    written.Add(rows[1].View());
    written.DropReport();
    EXPECT_FALSE(written.Begun());
    EXPECT_TRUE(written.Text().empty());
    EXPECT_TRUE(written.Sizes().empty());
    // Two reports kept, a third dropped between them.
    written.BeginReport();
    written.Add(rows[0].View());
    written.Add(rows[1].View());
    // The text is taken and cleared between reports, as a caller writing to a file piece by piece
    // would do. The drop that follows can then take back only what was added since, and must leave
    // the kept report's sizes alone.
    text += written.Text();
    written.ClearText();
    written.BeginReport();
    // The dropped report repeats a size already listed by the kept one and adds a new one, so the
    // drop has to deal with both kinds.
    written.Add(rows[1].View());
    written.Add(rows[2].View());
    written.DropReport();
    written.BeginReport();
    for (std::size_t i = 1; i < rows.size(); ++i) written.Add(rows[i].View());
    text += written.Text();
    written.ClearText();

    // The expected rows are the two of the first kept report and rows 1 to 4 of the last, six in
    // all. Row 1 occurs twice, yet its size may be listed only once.
    std::vector<StoredValueRow> kept = {rows[0], rows[1]};
    kept.insert(kept.end(), rows.begin() + 1, rows.end());
    std::vector<SizeParameters> sizes;
    for (const StoredValueRow& row : kept) {
      if (row.size) NoteSize(*row.size, &sizes);
    }
    // Five rows less the line, which has no size, make four sizes.
    ASSERT_EQ(written.Sizes().size(), rows.size() - 1) << "every sized row differs";
    ASSERT_EQ(written.Sizes().size(), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      EXPECT_EQ(written.Sizes()[i].size_case, sizes[i].size_case) << i;
      EXPECT_EQ(written.Sizes()[i].ad, sizes[i].ad) << i;
      EXPECT_EQ(written.Sizes()[i].amad, sizes[i].amad) << i;
    }
    Provenance provenance;
    provenance.program = "p";
    // Finish comes after the last report and may add closing text, so the text has to be fetched
    // once more. The CSV form is compared with WriteCsv, which takes no provenance at all.
    written.Finish(provenance);
    text += written.Text();
    written.ClearText();
    std::ostringstream whole;
    if (csv) {
      WriteCsv(kept, whole);
    } else {
      WriteJson(kept, provenance, whole);
    }
    // The pieces joined together must equal the output made in one go, byte for byte, wherever the
    // text was cut.
    EXPECT_EQ(text, whole.str()) << (csv ? "csv" : "json");
  }
}

// Numbers in the layout of nlohmann's dump, to the byte, and back to the bit.
TEST(ValueJsonTest, NumbersAreLaidOutAsTheLibraryDumpsThem) {
  // The magnitudes lie on both sides of the points where the library changes its layout: it writes
  // 1e-4 as 0.0001 but 1e-5 as 1e-05, and whole numbers such as 100 keep a trailing .0.
  const double values[] = {0.0,
                           -0.0,
                           1.0,
                           2.5,
                           100.0,
                           1e15,
                           1e16,
                           1.5e16,
                           123456.0,
                           0.001,
                           1e-4,
                           1.5e-4,
                           1e-5,
                           2.5e-17,
                           6.02e23,
                           -3.25e-9,
                           1.0 / 3.0,
                           5.286E-19,
                           1e100,
                           1e-100,
                           1e-300,
                           1.7976931348623157e308,
                           0.1 + 0.2,
                           12345678901234567.0,
                           2.2250738585072014e-308};
  for (const double v : values) {
    const std::string text = JsonNumberText(v);
    EXPECT_EQ(text, nlohmann::json(v).dump()) << v;
    EXPECT_EQ(Bits(nlohmann::json::parse(text).get<double>()), Bits(v)) << text;
  }
  // JSON has no notation for NaN or infinity, so both become null and the document stays
  // parseable.
  EXPECT_EQ(JsonNumberText(std::numeric_limits<double>::quiet_NaN()), "null");
  EXPECT_EQ(JsonNumberText(std::numeric_limits<double>::infinity()), "null");
  // Where the library's digits are not the shortest (the smallest subnormal), the value still
  // reads back to the bit.
  const double tiny = std::numeric_limits<double>::denorm_min();
  EXPECT_EQ(Bits(nlohmann::json::parse(JsonNumberText(tiny)).get<double>()), Bits(tiny));
}

}  // namespace
}  // namespace radikon
