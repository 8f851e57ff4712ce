// Whole inhalation reports over the fixture data root, byte for byte against golden files, and
// the ways they end early: a missing or damaged data file, a cancelled dialog, a bad aerosol file.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <string>

#include "data/nuclide_index.h"
#include "fixture/fixture_root.h"
#include "inhalation/data_set_reports.h"
#include "inhalation/size_step.h"
#include "reports/golden_compare.h"
#include "support/memory_console.h"

namespace radikon {
namespace {

namespace fs = std::filesystem;

// Gives each test its own data root in a temporary folder, a console in memory and a report path
// inside that folder, so a test may delete or damage files without touching another. Tests set
// size_ or pass a dialog step, call Run, then look at the status, the console rows and the report
// file.
class InhalationReportTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::WriteFixtureRoot(dir_.Path()); }

  fs::path Data(const std::string& name) const { return dir_.Path() / "DATA" / name; }

  // Looks the nuclide up in the index of the fixture root and sends the report to report_. The
  // index, record and output are made anew for each call, but console_ is shared, so rows from an
  // earlier call remain until a test calls Clear.
  ReportStatus Run(const std::string& nuclide, DataSet set, SizeStep& size) {
    auto index = NuclideIndex::Open(Data("RADIKON.NDX"), nullptr);
    NuclideRecord record;
    // A result of 0 means the name was not found. ASSERT_NE cannot stand here, because it returns
    // without a value and this method returns a status.
    EXPECT_NE(index->FindNuclideRecord(PadNuclideName(nuclide), &record), 0) << nuclide;
    FileReportOutput output(report_);
    return RunReport(set, record, ReportContext{root_, console_, output}, size);
  }
  // Takes the sizes from size_, so a test must set its fields before the call.
  ReportStatus Run(const std::string& nuclide, DataSet set) { return Run(nuclide, set, size_); }

  // A missing file reads as an empty string, so comparing with "" accepts an absent report as well
  // as an empty one. Tests that must tell the two apart ask fs::exists.
  std::string Report() const {
    return fs::exists(report_) ? testing::ReadFile(report_) : std::string();
  }

  // Must stay ahead of root_ and report_, whose initialisers use its path; members are built in
  // declaration order.
  testing::TempDir dir_;
  DataRoot root_{dir_.Path()};
  MemoryConsole console_;
  // DialogAnswersReachTheReport runs with this object untouched and expects the report that a
  // typed AMAD of 1 gives, so its default AMAD matters there.
  GivenSizeStep size_;
  fs::path report_ = dir_.Path() / "OutPut" / "report.TXT";
};

// One report to make and the golden file it must equal. Only the sizes the data set uses carry a
// value: ad for the mono sets, amad for the ICRP sets, amad and sg for the log-normal ones, and
// file for the arbitrary ones. The other numbers are 0, and file is then kAerosol.
struct GoldenCase {
  const char* nuclide;
  DataSet set;
  double ad, amad, sg;
  const char* file;
  const char* golden;
};

class InhalationGoldenTest : public InhalationReportTest,
                             public ::testing::WithParamInterface<GoldenCase> {};

// Checks the report against its golden file, then the console. A case whose golden name is in the
// warnings map must show that warning and wait for one key; any other case must leave the console
// blank. A new case with a size outside the tables therefore needs an entry in the map as well as
// a golden file.
TEST_P(InhalationGoldenTest, MatchesGolden) {
  const GoldenCase& c = GetParam();
  size_.ad = c.ad;
  size_.amad = c.amad;
  size_.sg = c.sg;
  size_.aerosol_file = c.file;
  EXPECT_EQ(Run(c.nuclide, c.set), ReportStatus::kWritten) << console_.RowText(1);
  EXPECT_TRUE(testing::MatchesGolden(Report(), c.golden));
  // Sizes outside the fixture's tables (ICRP66.TXT 0.001 to 20 um, RADIKON.DEP 0.001 to 100 um)
  // give the report with a line under the size, and the same words as a warning on the console,
  // which stays until a key is pressed.
  const std::map<std::string, std::string> warnings = {
      {"Cs-137_inhalation-icrp_50.TXT",
       "AMAD 50 um is above ICRP66.TXT (0.001 to 20 um): values of its 20 um column"},
      {"Cs-137_inhalation-30day-icrp_0.0005.TXT",
       "AMAD 0.0005 um is below ICRP66.TXT (0.001 to 20 um): values of its 0.001 um column"},
      {"Pu-239_inhalation-30day-icrp_30.TXT",
       "AMAD 30 um is above ICRP66.TXT (0.001 to 20 um): values of its 20 um column"},
      {"Pu-239_inhalation-mono_150.TXT",
       "AD 150 um is above RADIKON.DEP (0.001 to 100 um): extrapolated from its last points"},
      {"Pu-239_inhalation-30day-mono_0.0005.TXT",
       "AD 0.0005 um is below RADIKON.DEP (0.001 to 100 um): extrapolated from its first points"},
      // AMAD 20 um, S_g 2.5: up to 5 x 20 x 2.5 um; AMAD 0.002 um, S_g 2: from 0.002 / (37 x 2).
      {"Cs-137_inhalation-lognormal_20_2.5.TXT",
       "Sizes to 250 um, above RADIKON.DEP (0.001 to 100 um): values of its end column"},
      {"Pu-239_inhalation-30day-lognormal_0.002_2.TXT",
       "Sizes from 2.7E-5 um, below RADIKON.DEP (0.001 to 100 um): values extrapolated"},
  };
  const std::string report = Report();
  const auto warning = warnings.find(c.golden);
  std::string shown;
  // Joining the rows lets one comparison check their text, order and number.
  for (const std::string& row : console_.NonEmptyRows()) shown += row + "\n";
  if (warning == warnings.end()) {
    EXPECT_EQ(shown, "");
    EXPECT_EQ(console_.KeyWaits(), 0);
    // Without a warning there is no note line to look for below.
    return;
  }
  EXPECT_EQ(shown, "Warning: " + warning->second + "\nPress any key to continue.\n");
  EXPECT_EQ(console_.KeyWaits(), 1);
  // The report's line: directly under the subtitle (the line that names the size).
  const std::size_t note = report.find(
      "\r\n" + std::string(std::string(c.nuclide).size() + 1, ' ') + warning->second + "\r\n");
  // The searched line is indented by the name's length plus one, 7 blanks for Cs-137, and has a
  // CRLF on both sides, so a partial match cannot pass. The position must be valid before note - 1
  // is used.
  ASSERT_NE(note, std::string::npos);
  // note points at the CRLF that ends the line above, so searching back from note - 1 finds the
  // CRLF before that line; the text between them is the subtitle.
  const std::size_t subtitle_start = report.rfind("\r\n", note - 1);
  ASSERT_NE(subtitle_start, std::string::npos);
  EXPECT_NE(report.substr(subtitle_start, note - subtitle_start).find("Diameter"),
            std::string::npos);
}

// The input of the Cs-137 kInhalationArbitrary case; in the cases that take numbers it only fills
// the field.
const char* kAerosol = "aerosol.inp";

// The test name is made from the golden name, so two cases must not share a golden file: test
// names within a suite have to be unique.
INSTANTIATE_TEST_SUITE_P(
    Fixture, InhalationGoldenTest,
    ::testing::Values(
        // Three sets, one LET row, a default absorption type (F).
        GoldenCase{"Cs-137", DataSet::kInhalationMono, 2.0, 0, 0, kAerosol,
                   "Cs-137_inhalation-mono_2.TXT"},
        GoldenCase{"Cs-137", DataSet::kInhalationIcrp, 0, 1.0, 0, kAerosol,
                   "Cs-137_inhalation-icrp_1.TXT"},
        GoldenCase{"Cs-137", DataSet::kInhalationLogNormal, 0, 5.0, 2.5, kAerosol,
                   "Cs-137_inhalation-lognormal_5_2.5.TXT"},
        // Sizes inside the limits but outside the fixture's tables: the committed ICRP AMAD above
        // ICRP66.TXT, a log-normal aerosol integrated past either end of RADIKON.DEP.
        GoldenCase{"Cs-137", DataSet::kInhalationIcrp, 0, 50.0, 0, kAerosol,
                   "Cs-137_inhalation-icrp_50.TXT"},
        GoldenCase{"Cs-137", DataSet::kInhalationLogNormal, 0, 20.0, 2.5, kAerosol,
                   "Cs-137_inhalation-lognormal_20_2.5.TXT"},
        GoldenCase{"Pu-239", DataSet::kInhalation30DayLogNormal, 0, 0.002, 2.0, kAerosol,
                   "Pu-239_inhalation-30day-lognormal_0.002_2.TXT"},
        GoldenCase{"Cs-137", DataSet::kInhalationArbitrary, 0, 0, 0, kAerosol,
                   "Cs-137_inhalation-arbitrary_aerosol.TXT"},
        GoldenCase{"Cs-137", DataSet::kInhalation30DayMono, 0.3, 0, 0, kAerosol,
                   "Cs-137_inhalation-30day-mono_0.3.TXT"},
        GoldenCase{"Cs-137", DataSet::kInhalation30DayIcrp, 0, 0.0005, 0, kAerosol,
                   "Cs-137_inhalation-30day-icrp_0.0005.TXT"},
        GoldenCase{"Cs-137", DataSet::kInhalation30DayLogNormal, 0, 1.0, 2.5, kAerosol,
                   "Cs-137_inhalation-30day-lognormal_1_2.5.TXT"},
        GoldenCase{"Cs-137", DataSet::kInhalation30DayArbitrary, 0, 0, 0, "bimodal.inp",
                   "Cs-137_inhalation-30day-arbitrary_bimodal.TXT"},
        // Six sets with form descriptions, high-LET rows, a three-digit exponent.
        GoldenCase{"Pu-239", DataSet::kInhalationMono, 150.0, 0, 0, kAerosol,
                   "Pu-239_inhalation-mono_150.TXT"},
        GoldenCase{"Pu-239", DataSet::kInhalationIcrp, 0, 2.0, 0, kAerosol,
                   "Pu-239_inhalation-icrp_2.TXT"},
        GoldenCase{"Pu-239", DataSet::kInhalationLogNormal, 0, 0.2, 1.8, kAerosol,
                   "Pu-239_inhalation-lognormal_0.2_1.8.TXT"},
        GoldenCase{"Pu-239", DataSet::kInhalationArbitrary, 0, 0, 0, "physical.inp",
                   "Pu-239_inhalation-arbitrary_physical.TXT"},
        GoldenCase{"Pu-239", DataSet::kInhalation30DayMono, 0.0005, 0, 0, kAerosol,
                   "Pu-239_inhalation-30day-mono_0.0005.TXT"},
        GoldenCase{"Pu-239", DataSet::kInhalation30DayIcrp, 0, 30.0, 0, kAerosol,
                   "Pu-239_inhalation-30day-icrp_30.TXT"},
        GoldenCase{"Pu-239", DataSet::kInhalation30DayLogNormal, 0, 3.0, 2.0, kAerosol,
                   "Pu-239_inhalation-30day-lognormal_3_2.TXT"},
        GoldenCase{"Pu-239", DataSet::kInhalation30DayArbitrary, 0, 0, 0, "physical.inp",
                   "Pu-239_inhalation-30day-arbitrary_physical.TXT"},
        // Vapour forms: two (carbon), one (iodine, with the thymus and muscle split cases).
        GoldenCase{"C-14", DataSet::kInhalationIcrp, 0, 5.0, 0, kAerosol,
                   "C-14_inhalation-icrp_5.TXT"},
        GoldenCase{"C-14", DataSet::kInhalation30DayIcrp, 0, 5.0, 0, kAerosol,
                   "C-14_inhalation-30day-icrp_5.TXT"},
        GoldenCase{"I-131", DataSet::kInhalationMono, 1.0, 0, 0, kAerosol,
                   "I-131_inhalation-mono_1.TXT"},
        GoldenCase{"I-131", DataSet::kInhalation30DayLogNormal, 0, 1.0, 2.5, kAerosol,
                   "I-131_inhalation-30day-lognormal_1_2.5.TXT"}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) {
      std::string name = info.param.golden;
      name = name.substr(0, name.size() - 4);
      for (char& ch : name) {
        // GoogleTest takes only letters, digits and underscores in these names, so
        // Cs-137_inhalation-mono_2 becomes Cs_137_inhalation_mono_2. The cast keeps std::isalnum
        // defined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST_F(InhalationReportTest, LeavingTheSizeDialogWritesNothing) {
  DialogSizeStep dialogs(console_, root_);
  // Each run is given one unusable entry and no good one after it, so it can end only in kLeft.
  console_.TypeLine("0");
  EXPECT_EQ(Run("Cs-137", DataSet::kInhalation30DayMono, dialogs), ReportStatus::kLeft);
  console_.TypeLine("");
  EXPECT_EQ(Run("Cs-137", DataSet::kInhalationMono, dialogs), ReportStatus::kLeft);
  console_.TypeLine("abc");
  EXPECT_EQ(Run("Cs-137", DataSet::kInhalation30DayLogNormal, dialogs), ReportStatus::kLeft);
  EXPECT_FALSE(fs::exists(report_));
}

TEST_F(InhalationReportTest, DialogAnswersReachTheReport) {
  DialogSizeStep dialogs(console_, root_);
  console_.TypeLine("1");
  console_.TypeLine("");  // "Is this value correct?" yes
  ASSERT_EQ(Run("Cs-137", DataSet::kInhalationIcrp, dialogs), ReportStatus::kWritten);
  const std::string from_dialog = Report();
  // With the first report gone, the text read next can only come from the second run.
  fs::remove(report_);
  ASSERT_EQ(Run("Cs-137", DataSet::kInhalationIcrp), ReportStatus::kWritten);
  EXPECT_EQ(Report(), from_dialog);
}

// A report is written whole or not at all: a missing region file leaves no deposition table
// behind it.
TEST_F(InhalationReportTest, MissingRegionFileWritesNothing) {
  // One missing region file is enough to stop the report; the console names it and then the
  // routine that gave up.
  fs::remove(Data("BBI-SOL.HDB"));
  EXPECT_EQ(Run("Cs-137", DataSet::kInhalationIcrp), ReportStatus::kMissingData);
  EXPECT_EQ(console_.NonEmptyRows(),
            (std::vector<std::string>{"Unable to find the file DATA/BBI-SOL.HDB",
                                      "Fatal error in routine RedDose"}));
  EXPECT_EQ(Report(), "");
}

// Takes away the region file in both its forms: the first set asks for ET2.HDB, the 30-day set for
// ET2.INT. Each pass must return a status to the caller, and has its own console so that the rows
// of the first do not mix with those of the second.
TEST_F(InhalationReportTest, MissingRegionFileInTheMonoCasesEndsOnlyTheReport) {
  fs::remove(Data("ET2.HDB"));
  fs::remove(Data("ET2.INT"));
  for (const DataSet set : {DataSet::kInhalationMono, DataSet::kInhalation30DayMono}) {
    MemoryConsole console;
    FileReportOutput output(report_);
    GivenSizeStep size;
    auto index = NuclideIndex::Open(Data("RADIKON.NDX"), nullptr);
    NuclideRecord record;
    ASSERT_NE(index->FindNuclideRecord(PadNuclideName("Cs-137"), &record), 0);
    EXPECT_EQ(RunReport(set, record, ReportContext{root_, console, output}, size),
              ReportStatus::kMissingData);
    const std::string missing = set == DataSet::kInhalationMono ? "ET2.HDB" : "ET2.INT";
    EXPECT_EQ(console.NonEmptyRows(),
              (std::vector<std::string>{"Unable to find the file DATA/" + missing,
                                        "Fatal error in routine RedDose"}));
  }
}

// Builds a new root for each case, because a file removed from a shared one would still be missing
// in the next. The mono, log-normal and arbitrary sets need RADIKON.DEP, the ICRP sets ICRP66.TXT.
TEST_F(InhalationReportTest, MissingDepositionFilesWriteNothing) {
  const struct {
    const char* file;
    DataSet set;
  } cases[] = {
      {"RADIKON.DEP", DataSet::kInhalationMono},
      {"RADIKON.DEP", DataSet::kInhalation30DayLogNormal},
      {"RADIKON.DEP", DataSet::kInhalationArbitrary},
      {"ICRP66.TXT", DataSet::kInhalationIcrp},
      {"ICRP66.TXT", DataSet::kInhalation30DayIcrp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    testing::TempDir other;
    testing::WriteFixtureRoot(other.Path());
    fs::remove(other.Path() / "DATA" / c.file);
    MemoryConsole console;
    const DataRoot root(other.Path());
    auto index = NuclideIndex::Open(other.Path() / "DATA" / "RADIKON.NDX", nullptr);
    NuclideRecord record;
    index->FindNuclideRecord("Cs-137 ", &record);
    FileReportOutput output(other.Path() / "OutPut" / "r.TXT");
    EXPECT_EQ(RunReport(c.set, record, ReportContext{root, console, output}, size_),
              ReportStatus::kMissingData);
    EXPECT_EQ(console.RowText(1), std::string("Unable to find the file DATA/") + c.file);
    EXPECT_FALSE(fs::exists(other.Path() / "OutPut" / "r.TXT"));
  }
}

TEST_F(InhalationReportTest, DamagedDepositionFilesAreRefusedWithAReason) {
  // A grid that does not increase.
  std::string dep = testing::ReadFile(Data("RADIKON.DEP"));
  // 510 bytes make one record, as in the cut to 40 records below, so this lands in the second one.
  // Index 20 among 10-character fields is the 21st value; raised to 9.999E+09 it leaves value 22
  // no longer above it, and that is the one the message names. The new text also has 10
  // characters, so nothing behind it moves.
  dep.replace(510 + 8 + 10 * 20, 10, " 9.999E+09");
  testing::WriteFile(Data("RADIKON.DEP"), dep);
  EXPECT_EQ(Run("Cs-137", DataSet::kInhalationMono), ReportStatus::kBadData);
  EXPECT_NE(console_.RowText(1).find("DATA/RADIKON.DEP"), std::string::npos);
  EXPECT_NE(console_.RowText(1).find("does not increase at value 22"), std::string::npos);
  // Too few records.
  testing::WriteFile(Data("RADIKON.DEP"), dep.substr(0, 510 * 40));
  EXPECT_EQ(Run("Cs-137", DataSet::kInhalationLogNormal), ReportStatus::kBadData);
  // An ICRP 66 table with n outside 2..50.
  std::string icrp = testing::ReadFile(Data("ICRP66.TXT"));
  // Start of the second line, just behind the first CRLF.
  const auto line2 = icrp.find("\r\n") + 2;
  // Replaces the text up to the next CRLF and keeps the line ending, so the lines below stay in
  // place. 51 is one above the limit of 50.
  icrp.replace(line2, icrp.find("\r\n", line2) - line2, "51");
  testing::WriteFile(Data("ICRP66.TXT"), icrp);
  EXPECT_EQ(Run("Cs-137", DataSet::kInhalation30DayIcrp), ReportStatus::kBadData);
  EXPECT_FALSE(fs::exists(report_));
}

// Writes each bad text over the same bad.inp and expects the first console row to hold both the
// file name and the problem. The third text has a range in each line but yields of 0 + 0, so there
// is nothing to normalise by.
TEST_F(InhalationReportTest, BadAerosolFilesAreRefusedByName) {
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {"no markers\r\n1 2 3\r\n", "no \"START INPUT\" line"},
      {"START INPUT\r\n1 2 3\r\n", "no \"END INPUT\" line"},
      {"START INPUT\r\n1 2 0\r\n2 3 0\r\nEND INPUT\r\n", "total yield is 0"},
      {"PHYSICAL DIAMETER\r\nDENSITY 2\r\nSTART INPUT\r\n1 2 3\r\nEND INPUT\r\n",
       "PHYSICAL DIAMETER"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    testing::WriteFile(dir_.Path() / "Input" / "bad.inp", c.text);
    size_.aerosol_file = "bad.inp";
    // Brings output back to row 1, where the checks below look for the new message.
    console_.Clear();
    EXPECT_EQ(Run("Cs-137", DataSet::kInhalationArbitrary), ReportStatus::kBadData);
    EXPECT_NE(console_.RowText(1).find("Input/bad.inp"), std::string::npos);
    EXPECT_NE(console_.RowText(1).find(c.problem), std::string::npos) << console_.RowText(1);
    EXPECT_FALSE(fs::exists(report_));
  }
}

TEST_F(InhalationReportTest, AerosolFileChoiceCancelledOrAbsent) {
  // No list-box answer is queued for the first run, which the console treats as Cancel.
  DialogSizeStep dialogs(console_, root_);
  // Cancel in the list box writes nothing and goes back to the data-set list.
  EXPECT_EQ(Run("Cs-137", DataSet::kInhalationArbitrary, dialogs), ReportStatus::kLeft);
  EXPECT_FALSE(fs::exists(report_));
  EXPECT_EQ(console_.NonEmptyRows(),
            (std::vector<std::string>{"No aerosol file selected; no report written",
                                      "Press any key to continue."}));
  // No aerosol file at all: told, and no table of zero doses.
  fs::remove_all(dir_.Path() / "Input");
  console_.Clear();
  // No file to choose from counts as missing data, unlike a cancelled list, which is kLeft.
  EXPECT_EQ(Run("Cs-137", DataSet::kInhalation30DayArbitrary, dialogs), ReportStatus::kMissingData);
  EXPECT_EQ(console_.RowText(1), "No aerosol files (*.inp) exist.");
  EXPECT_FALSE(fs::exists(report_));
}

// In the dialogs a refused aerosol file is told in yellow, and the list comes back for another
// one; the report is made from the file that can be used.
TEST_F(InhalationReportTest, ARefusedAerosolFileIsToldAndAnotherOneChosen) {
  // Sorted into the list, bad.inp comes between aerosol.inp and bimodal.inp, which makes it row 2.
  testing::WriteFile(dir_.Path() / "Input" / "bad.inp",
                     "START INPUT\r\n1 2 0\r\n2 3 0\r\nEND INPUT\r\n");
  DialogSizeStep dialogs(console_, root_);
  console_.AnswerListBox(2, {""});  // bad.inp, then a key after the refusal
  console_.AnswerListBox(1);        // aerosol.inp
  ASSERT_EQ(Run("Cs-137", DataSet::kInhalationArbitrary, dialogs), ReportStatus::kWritten);
  ASSERT_EQ(console_.ListBoxes().size(), 2u);
  // The refused file stays in the list the second time.
  EXPECT_EQ(console_.ListBoxes()[1].rows, console_.ListBoxes()[0].rows);
  const std::string refusal = "The aerosol file Input/bad.inp cannot be used: ";
  const auto rows = console_.NonEmptyRows();
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0].substr(0, refusal.size()), refusal);
  EXPECT_NE(rows[0].find("total yield"), std::string::npos) << rows[0];
  EXPECT_EQ(console_.CellAt(1, 1).foreground, kYellow);
  EXPECT_EQ(rows[1], "Press any key to choose another aerosol file.");
  EXPECT_EQ(console_.CellAt(2, 1).foreground, kBrightWhite);
  // Only the refusal waits for a key; the finished report adds no wait.
  EXPECT_EQ(console_.KeyWaits(), 1);
  EXPECT_TRUE(testing::MatchesGolden(Report(), "Cs-137_inhalation-arbitrary_aerosol.TXT"));

  // Leaving the list after a refusal writes nothing.
  fs::remove(report_);
  console_.Clear();
  // bad.inp is refused again, then the empty answer cancels the second list.
  console_.AnswerListBox(2);
  console_.AnswerListBox(std::nullopt);
  EXPECT_EQ(Run("Cs-137", DataSet::kInhalationArbitrary, dialogs), ReportStatus::kLeft);
  EXPECT_FALSE(fs::exists(report_));
}

TEST_F(InhalationReportTest, ChosenAerosolFileIsTheOneProcessed) {
  DialogSizeStep dialogs(console_, root_);
  console_.AnswerListBox(2);  // bimodal.inp
  ASSERT_EQ(Run("Cs-137", DataSet::kInhalation30DayArbitrary, dialogs), ReportStatus::kWritten);
  ASSERT_EQ(console_.ListBoxes().size(), 1u);
  // Answers count rows from 1, and an empty row closes the list.
  EXPECT_EQ(console_.ListBoxes()[0].rows,
            (std::vector<std::string>{"aerosol.inp", "bimodal.inp", "physical.inp", ""}));
  EXPECT_TRUE(testing::MatchesGolden(Report(), "Cs-137_inhalation-30day-arbitrary_bimodal.TXT"));
}

// Nor do the particle tables stay without the vapour tables that belong to them.
TEST_F(InhalationReportTest, MissingVapourFileWritesNothing) {
  fs::remove(Data("RK_VAPOR.INT"));
  // The particle files are all there; only the vapour file is missing, and that alone must stop
  // the report.
  size_.amad = 5.0;
  EXPECT_EQ(Run("C-14", DataSet::kInhalation30DayIcrp), ReportStatus::kMissingData);
  EXPECT_EQ(console_.NonEmptyRows(),
            (std::vector<std::string>{"Unable to find the file DATA/RK_VAPOR.INT",
                                      "Fatal error in routine RedDose"}));
  EXPECT_EQ(console_.KeyWaits(), 1);
  EXPECT_EQ(Report(), "");
}

}  // namespace
}  // namespace radikon
