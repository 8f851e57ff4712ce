// Reports over damaged data roots: missing, truncated, damaged and renamed files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "data/nuclide_index.h"
#include "fixture/fixture_root.h"
#include "inhalation/data_set_reports.h"
#include "inhalation/size_step.h"
#include "reports/golden_compare.h"
#include "reports/ingestion_dose.h"
#include "support/memory_console.h"

#include <sstream>

namespace radikon {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder with a full data root, which the test body then damages before it
// calls Run. The console and the report path are shared by all runs within one test, so rows from
// an earlier run stay until the test replaces the console.
class DamagedRootTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::WriteFixtureRoot(dir_.Path()); }

  fs::path Data(const std::string& name) const { return dir_.Path() / "DATA" / name; }

  // Opens the index afresh on each call, so changes a test made to it on disk take effect. The
  // index is looked up through the data root, not through Data(), which lets it be found when the
  // folder's letter case was changed. The report output is local and is gone before the caller
  // looks at the report file.
  ReportStatus Run(const std::string& nuclide, DataSet set) {
    const auto index_path = root_.Find("DATA", "RADIKON.NDX");
    EXPECT_TRUE(index_path.has_value());
    if (!index_path) return ReportStatus::kMissingData;
    auto index = NuclideIndex::Open(*index_path, nullptr);
    NuclideRecord record;
    EXPECT_NE(index->FindNuclideRecord(PadNuclideName(nuclide), &record), 0);
    FileReportOutput output(report_);
    return RunReport(set, record, ReportContext{root_, console_, output}, size_);
  }

  // The placeholder lets a test search or print the text even when no report was written.
  std::string Report() const {
    return fs::exists(report_) ? testing::ReadFile(report_) : std::string("<no report file>");
  }

  // Must stay the first member: the initializers of the root and the report path use it, and
  // members are built in declaration order. Being destroyed last, it also outlives the members
  // that work in its folder.
  testing::TempDir dir_;
  DataRoot root_{dir_.Path()};
  MemoryConsole console_;
  DialogSizeStep size_{console_, root_};
  fs::path report_ = dir_.Path() / "OutPut" / "report.TXT";
};

// One report run with one of its files removed. The rows are compared as a whole list, so an
// additional message fails the case just as a wrong one does.
struct MissingCase {
  const char* file;
  const char* nuclide;
  DataSet set;
  std::vector<std::string> console;  // the rows the console shows, top to bottom
  // How many times the run must have waited for a key; 0 holds only for RK_ING.HDB, the other
  // cases wait once.
  int key_waits;
};

class MissingFileTest : public DamagedRootTest,
                        public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingFileTest, ToldOnTheConsoleAndNothingWritten) {
  const MissingCase& c = GetParam();
  // SetUp has already written the full root, so this is the only file the run lacks.
  fs::remove(Data(c.file));
  EXPECT_EQ(Run(c.nuclide, c.set), ReportStatus::kMissingData);
  EXPECT_EQ(console_.NonEmptyRows(), c.console);
  EXPECT_EQ(console_.KeyWaits(), c.key_waits);
  EXPECT_FALSE(fs::exists(report_)) << Report();
}

// Second console row of the two ingestion cases; the other reports show just the row that names
// the file.
const std::string kRedDose = "Fatal error in routine RedDose";

// The rows are matched exactly, including small differences between reports: the decay message has
// a colon after "file", the others have none.
INSTANTIATE_TEST_SUITE_P(
    EveryReport, MissingFileTest,
    ::testing::Values(MissingCase{"I107SUM.DEC",
                                  "Cs-137",
                                  DataSet::kDecay,
                                  {"Unable to find the file: DATA/I107SUM.DEC"},
                                  1},
                      MissingCase{"RK_ING.HDB",
                                  "Cs-137",
                                  DataSet::kIngestion,
                                  {"Unable to find the file DATA/RK_ING.HDB", kRedDose},
                                  0},
                      MissingCase{"RK_ING.INT",
                                  "Pu-239",
                                  DataSet::kIngestion30Day,
                                  {"Unable to find the file DATA/RK_ING.INT", kRedDose},
                                  1},
                      MissingCase{"FGR12III1.DAT",
                                  "Cs-137",
                                  DataSet::kExternal,
                                  {"Unable to find the file DATA/FGR12III1.DAT"},
                                  1},
                      // A later table missing still leaves no half report behind.
                      MissingCase{"FGR12III6.DAT",
                                  "Kr-85",
                                  DataSet::kExternal,
                                  {"Unable to find the file DATA/FGR12III6.DAT"},
                                  1},
                      MissingCase{"RK_Ext.RSK",
                                  "Kr-85",
                                  DataSet::kRiskExternal,
                                  {"Unable to find the file DATA/RK_Ext.RSK"},
                                  1},
                      MissingCase{"RK_ING.RSK",
                                  "Pu-239",
                                  DataSet::kRiskIngestion,
                                  {"Unable to find the file DATA/RK_ING.RSK"},
                                  1},
                      MissingCase{"RK_INH.RSK",
                                  "I-131",
                                  DataSet::kRiskInhalation,
                                  {"Unable to find the file DATA/RK_INH.RSK"},
                                  1}));

// A description file is optional, unlike a coefficient file: without it the status is still
// kWritten.
TEST_F(DamagedRootTest, MissingDescriptionFilesGiveEmptyDescriptions) {
  fs::remove(Data("Ingest.TXT"));
  fs::remove(Data("Vapors.TXT"));
  ASSERT_EQ(Run("Pu-239", DataSet::kIngestion), ReportStatus::kWritten);
  // Each table keeps its description line, blank after the indentation, then the empty line.
  const std::string report = Report();
  EXPECT_NE(report.find("Pu-239 Ingestion Equivalent/Effective Dose Coefficients (Sv/Bq)\r\n"
                        "       \r\n\r\n           Newborn"),
            std::string::npos);
  // Writes to the same report path as the first run, which is why the ingestion text was read
  // before this line.
  ASSERT_EQ(Run("C-14", DataSet::kRiskInhalation), ReportStatus::kWritten);
  // Covers both runs, since the console is not replaced between them: neither absent description
  // file may be mentioned.
  EXPECT_TRUE(console_.NonEmptyRows().empty());
}

TEST_F(DamagedRootTest, DescriptionFileWithoutEndMarkerDoesNotHang) {
  // The text stops right after the Pu entry, so the reader has to take the end of the file as the
  // end of the description. The one line under Pu must still reach the report.
  testing::WriteFile(Data("Ingest.TXT"), "START DATA\r\nCs  Cesium\r\nPu  Plutonium\r\nline\r\n");
  ASSERT_EQ(Run("Pu-239", DataSet::kIngestion), ReportStatus::kWritten);
  EXPECT_NE(Report().find("       line\r\n\r\n"), std::string::npos);
}

TEST_F(DamagedRootTest, FilesFoundUnderAnotherLetterCaseAreUsed) {
  // The file is renamed before its folder, because Data() builds paths with the upper-case folder
  // name and would no longer find it afterwards.
  fs::rename(Data("RK_ING.HDB"), Data("rk_ing.hdb"));
  fs::rename(dir_.Path() / "DATA", dir_.Path() / "data");
  ASSERT_EQ(Run("Cs-137", DataSet::kIngestion), ReportStatus::kWritten);
  // Matching the golden file proves that the values were read, not merely that a report came out.
  EXPECT_TRUE(testing::MatchesGolden(Report(), "Cs-137_ingestion.TXT"));
}

// A truncated file reads as zero bytes from where it stops: the report is still written, with
// zeros and blanks in place of what is missing, and nothing is read outside the file.
// Damaged data are refused, never read as numbers: the report writes nothing and says which
// file, which record and columns, and why.
using DamageFn = std::function<void(const fs::path&, const NuclideRecord&)>;

// Cuts less than one record (57 bytes against 252 or 372), so the file length stops being a
// multiple of the record length. The file must hold at least 57 bytes, as the subtraction is
// unsigned.
void Truncate(const fs::path& file, const NuclideRecord&) {
  fs::resize_file(file, fs::file_size(file) - 57);
}

// Each line becomes one byte shorter, so fixed-length records no longer start where their number
// says. A CR without a following LF is kept.
void ToLineFeeds(const fs::path& file, const NuclideRecord&) {
  std::string bytes = testing::ReadFile(file);
  std::string lf;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    lf += bytes[i];
  }
  testing::WriteFile(file, lf);
}

// The file still exists with length 0, which must give kBadData, whereas a removed file gives
// kMissingData.
void Empty(const fs::path& file, const NuclideRecord&) {
  testing::WriteFile(file, "");
}

// Writes `text` over the bytes at `offset` of the nuclide's first record (`first` of its index
// record) in a file of records of `length`.
DamageFn Overwrite(std::size_t length, int NuclideRecord::*first, std::size_t offset,
                   std::string text) {
  // Everything is captured by value because the function is called long after Overwrite has
  // returned. Records count from 1, so the pointer must be at least 1: record 3 of length 372 at
  // offset 20 starts at byte 2 * 372 + 20 = 764. The text replaces as many bytes as it has, which
  // keeps the file length and the other records in place; ten characters at offset 20 fill columns
  // 21-30.
  return [=](const fs::path& file, const NuclideRecord& nuclide) {
    std::string bytes = testing::ReadFile(file);
    const auto record = static_cast<std::size_t>(nuclide.*first);
    bytes.replace((record - 1) * length + offset, text.size(), text);
    testing::WriteFile(file, bytes);
  };
}

// The finding lines Filguard gives for DATA/<file> in the data root.
std::set<std::string> FilguardFindings(const fs::path& root, const std::string& file) {
  const fs::path out = root / "filguard.txt";
  // Input comes from /dev/null so that the program cannot wait for a key, and error output goes to
  // the same file as the findings.
  const std::string command = std::string(FILGUARD_BINARY) + " --root '" + root.string() +
                              "' </dev/null >'" + out.string() + "' 2>&1";
  // Fails only if the command could not be started; the exit status is not judged, the findings
  // are compared by their text.
  EXPECT_NE(std::system(command.c_str()), -1);
  std::set<std::string> findings;
  std::istringstream lines(testing::ReadFile(out));
  const std::string prefix = "  DATA/" + file;
  for (std::string line; std::getline(lines, line);) {
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test.
    if (line.rfind(prefix, 0) == 0) findings.insert(line);
  }
  fs::remove(out);
  return findings;
}

// Each case builds its own root, so damage does not carry over to the next. A case passes when the
// report gives kBadData, leaves no file, explains itself on the console, and Filguard reports the
// same damaged file.
TEST_F(DamagedRootTest, DamagedFilesAreRefusedWithFileRecordAndReason) {
  const struct {
    const char* nuclide;
    DataSet set;
    // Empty in the Ce-144 cases: no file is altered there, since the index record of that nuclide
    // already points outside the files.
    const char* file;  // the file damaged
    // Receives the index record because Overwrite needs it to find the nuclide's own record; the
    // whole-file kinds ignore it. Null means no damage.
    DamageFn damage;
    std::string said;  // in the console's message
  } cases[] = {
      {"Tc-99m", DataSet::kIngestion, "RK_ING.HDB", Truncate, "are not whole records of 372"},
      {"Pu-239", DataSet::kIngestion30Day, "RK_ING.INT", ToLineFeeds, "not whole records"},
      {"Tc-99m", DataSet::kDecay, "I107SUM.DEC", Empty, "it is empty"},
      {"Tc-99m", DataSet::kExternal, "FGR12III3.DAT", Truncate, "not whole records of 252"},
      {"Tc-99m", DataSet::kRiskInhalation, "RK_INH.RSK", ToLineFeeds, "not whole records"},
      {"Tc-99m", DataSet::kRiskExternal, "RK_Ext.RSK", Empty, "it is empty"},
      {"Tc-99m", DataSet::kRiskIngestion, "RK_ING.RSK", Truncate, "not whole records"},
      {"Cs-137", DataSet::kInhalationMono, "ET2.HDB", ToLineFeeds, "not whole records"},
      {"Pu-239", DataSet::kInhalation30DayIcrp, "AI.INT", Truncate, "not whole records"},
      {"I-131", DataSet::kInhalationLogNormal, "RK_VAPOR.HDB", Empty, "it is empty"},
      // Text where a number must stand, or a number the dose sums cannot take.
      {"Cs-137", DataSet::kIngestion, "RK_ING.HDB",
       Overwrite(372, &NuclideRecord::IngDoseRec, 20, "       NaN"),
       "columns 21-30: \"NaN\" is not a number"},
      {"Cs-137", DataSet::kInhalationMono, "AI.HDB",
       Overwrite(354, &NuclideRecord::InhDoseRec, 22, " 9.99E+307"),
       "columns 23-32: \"9.99E+307\" is not a number RADIKON can compute with"},
      {"Cs-137", DataSet::kExternal, "FGR12III1.DAT",
       Overwrite(252, &NuclideRecord::ExtDoseRec, 7, "Infinity "), "\"Infinity\" is not a number"},
      {"Cs-137", DataSet::kRiskExternal, "RK_Ext.RSK",
       Overwrite(120, &NuclideRecord::ExtRiskRec, 19 + 45, "1.0E-0x  "), "is not a number"},
      // An escape sequence where text stands.
      {"Cs-137", DataSet::kDecay, "I107SUM.DEC",
       Overwrite(96, &NuclideRecord::DecayRec, 20, "\x1b[2J"),
       "column 21: a control character (\\x1b)"},
      {"Cs-137", DataSet::kIngestion, "RK_ING.HDB",
       Overwrite(372, &NuclideRecord::IngDoseRec, 13, "\x1b]0;x"), "a control character (\\x1b)"},
      // A record whose line end is gone.
      {"Cs-137", DataSet::kDecay, "I107SUM.DEC", Overwrite(96, &NuclideRecord::DecayRec, 94, "  "),
       "does not end in CR LF"},
      // Pointers past the ends of the files.
      {"Ce-144", DataSet::kDecay, "", nullptr, "do not lie inside its"},
      {"Ce-144", DataSet::kExternal, "", nullptr, "lies outside its"},
      {"Ce-144", DataSet::kIngestion30Day, "", nullptr, "do not lie inside its"},
      {"Ce-144", DataSet::kRiskExternal, "", nullptr, "do not lie inside its"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.nuclide) + " " + std::string(InfoOf(c.set).command_name) + " " +
                 c.file);
    testing::TempDir dir;
    testing::WriteFixtureRoot(dir.Path());
    const DataRoot root(dir.Path());
    auto index = NuclideIndex::Open(dir.Path() / "DATA" / "RADIKON.NDX", nullptr);
    NuclideRecord record;
    ASSERT_NE(index->FindNuclideRecord(PadNuclideName(c.nuclide), &record), 0);
    // Comes after the index lookup, since the damage may depend on the record found there, and
    // before the report opens the file.
    if (c.damage) c.damage(dir.Path() / "DATA" / c.file, record);
    const fs::path report = dir.Path() / "OutPut" / "report.TXT";
    FileReportOutput output(report);
    MemoryConsole console;
    GivenSizeStep size;
    EXPECT_EQ(RunReport(c.set, record, ReportContext{root, console, output}, size),
              ReportStatus::kBadData);
    EXPECT_FALSE(fs::exists(report));
    // The rows are joined into one string so that a message running over several rows can be
    // searched as a whole.
    std::string said;
    for (const std::string& row : console.NonEmptyRows()) said += row;
    EXPECT_NE(said.find("The file DATA/"), std::string::npos) << said;
    if (*c.file != '\0') {
      EXPECT_NE(said.find(std::string("DATA/") + c.file), std::string::npos) << said;
    }
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    // Filguard finds what the report refused: a finding of that file the sound root lacks.
    if (*c.file != '\0') {
      testing::TempDir sound;
      testing::WriteFixtureRoot(sound.Path());
      // The undamaged root is the baseline: a finding that it gives as well says nothing about the
      // damage.
      const auto before = FilguardFindings(sound.Path(), c.file);
      const auto after = FilguardFindings(dir.Path(), c.file);
      // With no findings at all for the damaged file this is false, so silence from Filguard fails
      // the case too.
      EXPECT_TRUE(std::any_of(after.begin(), after.end(),
                              [&](const std::string& line) { return before.count(line) == 0; }))
          << "Filguard gives no new finding for DATA/" << c.file;
    }
  }
}

// Patches single counts in the index and leaves the coefficient files whole, so the refusal must
// come from checking the index against those files or against the kind of data.
TEST_F(DamagedRootTest, IndexCountsBeyondTheFilesOrTheirKindAreRefused) {
  const auto index = NuclideIndex::Open(Data("RADIKON.NDX"), nullptr);
  // Looked up once, before any patch. The replacements keep the length of the file, so the number
  // stays right for every case.
  const int n = index->FindNuclideRecord(PadNuclideName("Cs-137"));
  ASSERT_NE(n, 0);
  const struct {
    std::size_t offset;  // in the nuclide's index record
    std::string text;
    DataSet set;
    std::string said;
  } cases[] = {
      // A line count of 9E9 reads as the largest int: far past the end of the decay file.
      {95, "9e9", DataSet::kDecay, "do not lie inside its"},
      {67, " 0", DataSet::kInhalationMono, "Cs-137: InhSetCount = 0, but the"},
      {67, " 4", DataSet::kRiskInhalation, "InhSetCount = 4; 3 (types F, M and S) or 6"},
  };
  const std::string original = testing::ReadFile(Data("RADIKON.NDX"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts from the untouched bytes each time; otherwise the count patched by the previous case
    // would still be in the file.
    std::string bytes = original;
    // Index records are 102 bytes long and count from 1: for record 2 and offset 67 the text lands
    // at byte 102 + 67 = 169.
    bytes.replace(static_cast<std::size_t>(n - 1) * 102 + c.offset, c.text.size(), c.text);
    testing::WriteFile(Data("RADIKON.NDX"), bytes);
    MemoryConsole console;
    // Drops the rows of the previous case, which would otherwise be searched along with this
    // one's.
    console_ = console;
    // Removes whatever an earlier case left, so that the check after the run speaks for this run
    // alone. A file that is not there is no error here.
    fs::remove(report_);
    EXPECT_EQ(Run("Cs-137", c.set), ReportStatus::kBadData);
    EXPECT_FALSE(fs::exists(report_));
    std::string said;
    for (const std::string& row : console_.NonEmptyRows()) said += row;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
  }
}

// The data are whole here, so the status must tell an output failure apart from absent or bad
// data.
TEST_F(DamagedRootTest, MissingOutputFolderIsReported) {
  fs::remove_all(dir_.Path() / "OutPut");
  EXPECT_EQ(Run("Cs-137", DataSet::kDecay), ReportStatus::kOutputFailed);
  // The run must not create the folder on its own.
  EXPECT_FALSE(fs::exists(dir_.Path() / "OutPut"));
}

}  // namespace
}  // namespace radikon

namespace radikon {
namespace {

// One f1 value with high-LET records and one without: neither table loses high-LET lines, the
// one without data shows zeros there, and both show the LET code read last.
TEST(MixedLetRowsTest, HighLetLinesAreKeptForEveryTable) {
  testing::TempDir dir;
  // Builds the file by hand in records of 356 bytes: record 1 is the title, record 2 the names,
  // records 3 to 14 the first f1 value and 15 to 20 the second.
  testing::RecordFileBuilder file(356);
  file.Add().Set(0, "title");
  auto& names = file.Add();
  // 33 names stand 10 bytes apart from offset 24; the last starts at 344 and its field ends at
  // 354, which leaves two bytes of the record. The first name shares its offset with the value
  // that each data row sets, so the values belong to LUNG.
  for (std::size_t k = 0; k < 33; ++k) names.Set(24 + 10 * k, k == 0 ? "LUNG" : "-");
  // Appends one record per call, so the order of the calls is the order in the file. In this data
  // a count of 2 marks a row with a high-LET record behind it, 0 that second record, and 1 a row
  // that stands alone.
  const auto row = [&](const char* count, const char* code, const char* value) {
    auto& r = file.Add();
    r.Set(13, "f1").SetRight(20, 3, count).Set(23, code).SetRight(24, 10, value);
  };
  // Six passes give the six value columns of a report line, each pass writing its low-LET record
  // directly before the high-LET one.
  for (int a = 0; a < 6; ++a) {
    row("2", "A", "1.0E-09");  // low LET
    row("0", " ", "7.0E-08");  // its high-LET record
  }
  // These rows have no partner, and their code Q is the last one read.
  for (int a = 0; a < 6; ++a) row("1", "Q", "2.0E-09");
  testing::WriteFile(dir.Path() / "DATA" / "RK_ING.INT", file.Bytes());

  MemoryConsole console;
  std::ostringstream out;
  StreamReportOutput output(out);
  const DataRoot root(dir.Path());
  // Filled by hand, as this root has no index: the data start at record 3, after title and names,
  // and hold two f1 values. The report function is therefore called directly.
  NuclideRecord record;
  record.NuclideName = "Xx-1   ";
  record.IngAcuteRec = 3;
  record.IngF1Count = 2;
  ASSERT_EQ(WriteIngestionAcuteDose(ReportContext{root, console, output}, record),
            ReportStatus::kWritten);
  const std::string report = out.str();
  // Shows Q although the rows of this table carry A, because the code comes from the last rows
  // read.
  const std::string low_a =
      "LUNG       Q  1.00E-09  1.00E-09  1.00E-09  1.00E-09  1.00E-09  1.00E-09 \r\n";
  const std::string high_a =
      "           H  7.00E-08  7.00E-08  7.00E-08  7.00E-08  7.00E-08  7.00E-08 \r\n";
  const std::string low_b =
      "LUNG       Q  2.00E-09  2.00E-09  2.00E-09  2.00E-09  2.00E-09  2.00E-09 \r\n";
  // The zeros stand for records the file does not have; the 7.0E-08 of the first table must not
  // carry over.
  const std::string high_b =
      "           H  0.00E+00  0.00E+00  0.00E+00  0.00E+00  0.00E+00  0.00E+00 \r\n";
  // Searching for both lines joined together also proves that the high-LET line follows its
  // low-LET line directly.
  EXPECT_NE(report.find(low_a + high_a), std::string::npos) << report;
  EXPECT_NE(report.find(low_b + high_b), std::string::npos) << report;
}

}  // namespace
}  // namespace radikon
