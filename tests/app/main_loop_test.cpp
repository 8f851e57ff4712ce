// The program's flows through the in-memory console, scripted as a user works: the pointer
// moves, clicks arrive while the main loop pauses, list boxes are answered.
#include "app/main_loop.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "app/data_set_menu.h"
#include "app/main_screen_layout.h"
#include "fixture/fixture_root.h"
#include "platform/list_box_layout.h"
#include "platform/periodic_grid.h"
#include "reports/golden_compare.h"
#include "reports/illustrative_data.h"
#include "support/memory_console.h"

namespace radikon {
namespace {

namespace fs = std::filesystem;

// One step of the user: where the pointer is, and whether the left button is pressed there.
struct Step {
  int x;
  int y;
  bool click = false;
  std::function<void()> before;  // e.g. answers for the list boxes the click will open
};

int CellX(int column) {
  return static_cast<int>(GridCellCenterX(column));
}
int CellY(int row) {
  return static_cast<int>(GridCellCenterY(row));
}

// The picture and the system, driven by a script: the user takes the next step at a pause of the
// main loop once the loop has looked at the pointer since the last step, whatever the pause's
// length; a click arrives during the pause, as it does at a real terminal. A loop that does not
// end within a bounded number of pauses fails the test instead of hanging it.
class ScriptedUser final : public GraphicArea, public SystemServices {
 public:
  explicit ScriptedUser(MemoryConsole& console) : console_(console) {}
  void Add(Step step) { steps_.push_back(std::move(step)); }

  void Window(PictureState state) override { windows.push_back(state); }
  int MouseOverX() override {
    looked_ = true;
    return x_;
  }
  int MouseOverY() override { return y_; }
  void Cursor(PointerShape shape) override { cursor = shape; }
  void Highlight(int grid_row, int grid_column) override { highlight = {grid_row, grid_column}; }

  void OpenWithViewer(const std::string& path) override { opened.push_back(path); }
  void RunChecker() override { ++checker_runs; }
  void PauseMilliseconds(int) override {
    ++pauses;
    if (pauses > kMaxPauses) {
      throw std::runtime_error("the main loop did not end after " + std::to_string(kMaxPauses) +
                               " pauses");
    }
    // The next step waits until the loop has seen the last one: it has looked at the pointer
    // since, and read the click.
    if (!looked_ || console_.HasPendingInput()) return;
    looked_ = false;
    if (steps_.empty()) {
      // Out of script: leave through "Exit program" so that no test can hang.
      x_ = 100;
      y_ = CellY(kMenuRow);
      Click();
      return;
    }
    Step step = std::move(steps_.front());
    steps_.pop_front();
    x_ = step.x;
    y_ = step.y;
    if (step.before) step.before();
    if (step.click) Click();
  }

  std::vector<PictureState> windows;
  std::vector<std::string> opened;
  std::optional<PointerShape> cursor;
  std::pair<int, int> highlight{0, 0};
  int checker_runs = 0;
  int pauses = 0;

 private:
  void Click() {
    ConsoleEvent e;
    e.kind = ConsoleEvent::Kind::kMouse;
    e.left = true;
    console_.PushEvent(e);
  }

  static constexpr int kMaxPauses = 10000;

  MemoryConsole& console_;
  std::deque<Step> steps_;
  bool looked_ = false;
  int x_ = kPointerOutside;
  int y_ = 0;
};

class MainLoopTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::WriteFixtureRoot(dir_.Path()); }

  int Run() {
    AppContext app{root_, console_, user_, user_};
    return RunRadikon(app);
  }

  testing::TempDir dir_;
  DataRoot root_{dir_.Path()};
  MemoryConsole console_;
  ScriptedUser user_{console_};
};

TEST_F(MainLoopTest, HoverShowsTheElementOrButtonOnTheStatusLine) {
  std::vector<std::string> seen;
  const auto look = [&] { seen.push_back(console_.RowText(42)); };
  user_.Add({CellX(1), CellY(1), false, look});    // Hydrogen
  user_.Add({CellX(18), CellY(1), false, look});   // Helium, no data
  user_.Add({CellX(5), CellY(1), false, look});    // no element there
  user_.Add({700, CellY(kMenuRow), false, look});  // the fourth button
  user_.Add({kPointerOutside, 0, false, look});    // outside the picture
  user_.Add({kPointerOutside, 0, false, look});
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(seen.size(), 6u);
  // What each pass showed is on screen when the user makes the next move.
  EXPECT_EQ(seen[1], std::string(73, ' ') + "Hydrogen: H");
  EXPECT_EQ(seen[2], std::string(73, ' ') + "Helium: No Data");
  EXPECT_EQ(seen[3], "");
  EXPECT_EQ(seen[4], std::string(72, ' ') + "Skin dose coefficients");
  EXPECT_EQ(seen[5], "");
  EXPECT_EQ(console_.Title(), kProgramTitle);
}

TEST_F(MainLoopTest, TheStatusAreaSaysWhenTheDataAreIllustrative) {
  std::vector<std::string> seen;
  const auto look = [&] { seen.push_back(console_.RowText(43)); };
  user_.Add({kPointerOutside, 0, false, look});
  EXPECT_EQ(Run(), 0);
  testing::MarkFileIllustrative(dir_.Path() / "DATA" / "RK_ING.HDB");
  MemoryConsole console;
  ScriptedUser user(console);
  user.Add({kPointerOutside, 0, false, [&] { seen.push_back(console.RowText(43)); }});
  AppContext app{root_, console, user, user};
  EXPECT_EQ(RunRadikon(app), 0);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], "");
  std::string expected = " ";
  expected += kIllustrativeStatusText;
  EXPECT_EQ(seen[1], expected);
}

TEST_F(MainLoopTest, ClickAnElementChooseANuclideAndDataSets) {
  user_.Add({CellX(1), CellY(6), true, [&] {          // Cs
               console_.AnswerListBox(1);             // Cs-137
               console_.AnswerListBox(2);             // decay data
               console_.AnswerListBox(1);             // a heading: only the highlight moves
               console_.AnswerListBox(std::nullopt);  // Cancel
             }});
  EXPECT_EQ(Run(), 0);
  const auto& boxes = console_.ListBoxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].title, "Select Radioisotope");
  EXPECT_EQ(boxes[0].rows, (std::vector<std::string>{"Cs-137 \t Ext\tInt\t Yes"}));
  EXPECT_EQ(boxes[1].title, "RADIKON Cs-137 Dosimetric Data Sets");
  EXPECT_EQ(boxes[1].rows.size(), 22u);
  EXPECT_EQ(boxes[1].highlight, 2);
  EXPECT_EQ(boxes[2].highlight, 4);  // after the decay data
  EXPECT_EQ(boxes[3].highlight, 2);  // after the heading row 1
  EXPECT_TRUE(testing::MatchesGolden(testing::ReadFile(dir_.Path() / "OutPut" / "Cs-137_1.TXT"),
                                     "Cs-137_decay.TXT"));
  EXPECT_EQ(user_.opened, (std::vector<std::string>{"OutPut/Cs-137_1.TXT"}));
  ASSERT_EQ(console_.MessageBoxes().size(), 1u);
  EXPECT_EQ(console_.MessageBoxes()[0].second, "Save Selected RADIKON Data");
  // The message says where the report is, the file's name on a line of its own.
  EXPECT_EQ(console_.MessageBoxes()[0].first,
            " The report is in OutPut/Cs-137_1.TXT.\n To retain this information save the file "
            "in a folder of your choice.");
}

// The message box wraps at blanks: the file's name is never cut, and every line fits.
TEST(SavedReportTextTest, FitsTheMessageBoxWithTheNameWhole) {
  for (const std::string name :
       {"OutPut/Cs-137_1.TXT", "OutPut/Tc-99m_12.TXT", "output/H-3_1.TXT"}) {
    const auto lines = WrapText(SavedReportText(name), kMessageBoxTextWidth);
    ASSERT_EQ(lines.size(), 2u) << name;
    EXPECT_EQ(lines[0], " The report is in " + name + ".");
    EXPECT_EQ(lines[1], " To retain this information save the file in a folder of your choice.");
    for (const auto& line : lines) EXPECT_LE(line.size(), std::size_t{kMessageBoxTextWidth});
  }
}

// A report folder found in another letter case is where the report goes, and what is shown.
TEST_F(MainLoopTest, AReportFolderInAnotherCaseGetsTheReport) {
  fs::remove_all(dir_.Path() / "OutPut");
  fs::create_directory(dir_.Path() / "output");
  user_.Add({CellX(1), CellY(6), true, [&] {
               console_.AnswerListBox(1);
               console_.AnswerListBox(2);
               console_.AnswerListBox(std::nullopt);
             }});
  EXPECT_EQ(Run(), 0);
  EXPECT_FALSE(fs::exists(dir_.Path() / "OutPut"));
  EXPECT_TRUE(testing::MatchesGolden(testing::ReadFile(dir_.Path() / "output" / "Cs-137_1.TXT"),
                                     "Cs-137_decay.TXT"));
  EXPECT_EQ(user_.opened, (std::vector<std::string>{"output/Cs-137_1.TXT"}));
  ASSERT_EQ(console_.MessageBoxes().size(), 1u);
  EXPECT_NE(console_.MessageBoxes()[0].first.find("output/Cs-137_1.TXT"), std::string::npos);
}

// After start-up the report folder or file is spoilt, as a user or the system may do it: the
// first data set that cannot be written ends the round with one message that names the file
// and the system's reason; nothing is shown as if it had been written, and the main screen
// comes back.
TEST_F(MainLoopTest, AReportThatCannotBeWrittenIsNamedOnceAndNothingIsShown) {
  const fs::path out = dir_.Path() / "OutPut";
  const auto reason = [](int error) { return std::generic_category().message(error); };
  const auto make_plain_file = [&] {
    fs::remove_all(out);
    testing::WriteFile(out, "not a folder");
  };
  const struct {
    const char* what;
    int written_before;  // data sets written before the harm is done
    std::function<void()> harm;
    int error;
    bool root_read_only = false;  // needs permissions to count, which the superuser passes
  } cases[] = {
      {"OutPut became a plain file", 0, make_plain_file, ENOTDIR},
      {"OutPut became a plain file after a data set", 1, make_plain_file, ENOTDIR},
      {"the report file became a folder", 0, [&] { fs::create_directories(out / "Cs-137_1.TXT"); },
       EISDIR},
      {"OutPut became a link to a folder that is gone", 0,
       [&] {
         fs::remove_all(out);
         fs::create_directory_symlink(dir_.Path() / "gone", out);
       },
       ENOENT},
      {"OutPut removed and cannot be made again", 0,
       [&] {
         fs::remove_all(out);
         fs::permissions(dir_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
       },
       EACCES, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.root_read_only && ::geteuid() == 0) continue;
    fs::remove_all(out);
    fs::create_directory(out);
    MemoryConsole console;
    ScriptedUser user(console);
    int boxes = 0;
    const int harm_at = 2 + c.written_before;  // the nuclide list comes first
    console.OnListBox([&](const ListBoxRequest&) {
      if (++boxes == harm_at) c.harm();
    });
    user.Add({CellX(1), CellY(6), true, [&] {
                console.AnswerListBox(1);  // Cs-137
                console.AnswerListBox(2);  // decay data
                console.AnswerListBox(4);  // external dose
                console.AnswerListBox(5);  // ingestion dose
                console.AnswerListBox(std::nullopt);
              }});
    AppContext app{root_, console, user, user};
    EXPECT_EQ(RunRadikon(app), 0);
    fs::permissions(dir_.Path(), fs::perms::owner_all);
    // The list did not come back after the data set that failed.
    EXPECT_EQ(static_cast<int>(console.ListBoxes().size()), harm_at);
    ASSERT_EQ(console.MessageBoxes().size(), 1u);
    const auto& [text, title] = console.MessageBoxes()[0];
    EXPECT_EQ(title, "Report Not Written");
    std::string said = "OutPut/Cs-137_1.TXT: ";
    said += reason(c.error);
    said += '.';
    EXPECT_NE(text.find(said), std::string::npos) << text;
    EXPECT_EQ(text.find("To retain"), std::string::npos);
    EXPECT_TRUE(user.opened.empty());
    EXPECT_EQ(console.RowText(41), " Click on an element to list its radioisotopes.");
    ASSERT_FALSE(user.windows.empty());
    EXPECT_EQ(user.windows.back(), PictureState::kShown);
  }
}

// A file-size limit (or a full disk) stops the second data set part way: it is taken back off,
// the first stays, and the message says so.
TEST_F(MainLoopTest, AWriteCutShortKeepsWhatWasWrittenBefore) {
  const fs::path report = dir_.Path() / "OutPut" / "Cs-137_1.TXT";
  struct sigaction ignore {};
  sigemptyset(&ignore.sa_mask);
  ignore.sa_handler = SIG_IGN;
  struct sigaction old_action {};
  sigaction(SIGXFSZ, &ignore, &old_action);
  rlimit old_limit{};
  getrlimit(RLIMIT_FSIZE, &old_limit);
  int boxes = 0;
  console_.OnListBox([&](const ListBoxRequest&) {
    if (++boxes != 3) return;
    rlimit small = old_limit;
    small.rlim_cur = static_cast<rlim_t>(fs::file_size(report) + 100);
    setrlimit(RLIMIT_FSIZE, &small);
  });
  user_.Add({CellX(1), CellY(6), true, [&] {
               console_.AnswerListBox(1);
               console_.AnswerListBox(2);  // decay data: written
               console_.AnswerListBox(4);  // external dose: over the limit
               console_.AnswerListBox(std::nullopt);
             }});
  const int status = Run();
  setrlimit(RLIMIT_FSIZE, &old_limit);
  sigaction(SIGXFSZ, &old_action, nullptr);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(console_.MessageBoxes().size(), 1u);
  const std::string& text = console_.MessageBoxes()[0].first;
  std::string said = "OutPut/Cs-137_1.TXT: ";
  said += std::generic_category().message(EFBIG);
  EXPECT_NE(text.find(said), std::string::npos) << text;
  EXPECT_NE(text.find("The data sets written before are in OutPut/Cs-137_1.TXT."),
            std::string::npos)
      << text;
  EXPECT_TRUE(testing::MatchesGolden(testing::ReadFile(report), "Cs-137_decay.TXT"));
  EXPECT_TRUE(user_.opened.empty());
}

// The report folder removed while the program runs is made again for the next report.
TEST_F(MainLoopTest, AReportFolderRemovedMeanwhileIsMadeAgain) {
  user_.Add({CellX(1), CellY(6), true, [&] {
               fs::remove_all(dir_.Path() / "OutPut");
               console_.AnswerListBox(1);
               console_.AnswerListBox(2);
               console_.AnswerListBox(std::nullopt);
             }});
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(testing::MatchesGolden(testing::ReadFile(dir_.Path() / "OutPut" / "Cs-137_1.TXT"),
                                     "Cs-137_decay.TXT"));
  EXPECT_EQ(user_.opened, (std::vector<std::string>{"OutPut/Cs-137_1.TXT"}));
}

// The lists open over an empty status line; the data-set list marks the data sets written in
// this round, in the first tab column so that the columns stay aligned, and says what the mark
// means once there is one. A data set left in its dialog is not marked, and a new round starts
// without marks.
TEST_F(MainLoopTest, ListsOpenWithAnEmptyStatusLineAndMarkWhatWasWritten) {
  std::vector<std::string> status_at_box;
  console_.OnListBox([&](const ListBoxRequest&) { status_at_box.push_back(console_.RowText(42)); });
  const auto round = [&] {
    console_.AnswerListBox(1);          // Cs-137
    console_.AnswerListBox(2);          // decay data
    console_.AnswerListBox(5);          // ingestion
    console_.AnswerListBox(15, {"0"});  // 30-day ICRP AMAD, left at once
    console_.AnswerListBox(std::nullopt);
  };
  user_.Add({CellX(1), CellY(6), false, {}});  // the status line names Caesium
  user_.Add({CellX(1), CellY(6), true, round});
  user_.Add({CellX(1), CellY(6), false, {}});
  user_.Add({CellX(1), CellY(6), true, [&] {
               console_.AnswerListBox(1);
               console_.AnswerListBox(std::nullopt);
             }});
  EXPECT_EQ(Run(), 0);
  const auto& boxes = console_.ListBoxes();
  ASSERT_EQ(boxes.size(), 7u);
  ASSERT_EQ(status_at_box.size(), 7u);
  for (std::size_t i : {0u, 1u, 5u, 6u}) EXPECT_EQ(status_at_box[i], "") << "list box " << i;
  const std::vector<std::string> plain = DataSetItems("Cs-137");
  const auto marked = [&](std::size_t row) {
    std::string row_text = "*";
    row_text += plain[row - 1];
    return row_text;
  };
  EXPECT_EQ(boxes[1].rows, plain);
  EXPECT_EQ(boxes[1].title, "RADIKON Cs-137 Dosimetric Data Sets");
  std::vector<std::string> after_decay = plain;
  after_decay[1] = marked(2);
  EXPECT_EQ(boxes[2].rows, after_decay);
  EXPECT_EQ(boxes[2].title, "RADIKON Cs-137 Dosimetric Data Sets (* written)");
  std::vector<std::string> after_ingestion = after_decay;
  after_ingestion[4] = marked(5);
  EXPECT_EQ(boxes[3].rows, after_ingestion);
  EXPECT_EQ(boxes[4].rows, after_ingestion);  // the 30-day inhalation was left: no mark
  EXPECT_EQ(boxes[6].rows, plain);            // the next round
  EXPECT_EQ(boxes[6].title, "RADIKON Cs-137 Dosimetric Data Sets");
  // The mark takes the place of the empty first column: the texts stay where they were.
  const auto aligned = AlignTabColumns(boxes[4].rows);
  const auto aligned_plain = AlignTabColumns(plain);
  ASSERT_EQ(aligned.size(), aligned_plain.size());
  for (std::size_t i = 0; i < aligned.size(); ++i) {
    const bool is_marked = i == 1 || i == 4;
    if (!is_marked) {
      EXPECT_EQ(aligned[i], aligned_plain[i]) << i;
      continue;
    }
    ASSERT_FALSE(aligned_plain[i].empty());
    EXPECT_EQ(aligned_plain[i][0], ' ') << i;
    std::string expected = "*";
    expected += aligned_plain[i].substr(1);
    EXPECT_EQ(aligned[i], expected) << i;
  }
}

// A data set's title goes where the last one's dialog was; nothing of that dialog or of the
// warnings after it shows under the new one.
TEST_F(MainLoopTest, NothingOfAnEarlierDialogShowsUnderTheNextOne) {
  std::vector<std::vector<std::string>> screens;
  console_.OnListBox([&](const ListBoxRequest&) { screens.push_back(console_.NonEmptyRows()); });
  user_.Add({CellX(1), CellY(6), true, [&] {
               console_.AnswerListBox(1);
               // 30-day log-normal, an aerosol too coarse for the table: a warning follows
               console_.AnswerListBox(16, {"30", "2", ""});
               console_.AnswerListBox(14, {"1", ""});  // 30-day mono dispersed
               console_.AnswerListBox(std::nullopt);
             }});
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(screens.size(), 4u);
  const auto holds = [](const std::vector<std::string>& rows, std::string_view text) {
    for (const auto& row : rows) {
      if (row.find(text) != std::string::npos) return true;
    }
    return false;
  };
  // After the first data set: its dialog, its warning and the note on the status lines.
  ASSERT_TRUE(holds(screens[2], "S_g"));
  ASSERT_TRUE(holds(screens[2], "Warning"));
  // The warning stayed until a key was pressed.
  ASSERT_TRUE(holds(screens[2], "Press any key to continue."));
  ASSERT_TRUE(holds(screens[2], "Are these values correct?"));
  // After the second: the first one's title (where the cursor was), the second's title and
  // dialog, and the note; nothing else.
  EXPECT_EQ(screens[3],
            (std::vector<std::string>{
                "   Acute Inhalation Dose Coefficients: Poly dispersed - User LogNormal",
                "   Acute Inhalation Dose Coefficients: Mono dispersed",
                "     Input desired AD in um (2E-5 to 300) = 1", "     Requested AD = 1.000E+00",
                "     Is this value correct? ([Y]/N) Y",
                " Selected data sets will be displayed after processing all selections for this "
                "nuclide.",
                " That is, after clicking the <Cancel> button."}));
}

TEST_F(MainLoopTest, AnInhalationReportAsksItsSizeOnTheConsole) {
  user_.Add({CellX(1), CellY(6), true, [&] {
               console_.AnswerListBox(1);  // Cs-137
               // 30-day inhalation, ICRP AMAD; then the AMAD and "Is this value correct?" yes
               console_.AnswerListBox(15, {"1", ""});
               console_.AnswerListBox(std::nullopt);
             }});
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(console_.ListBoxes().size(), 3u);
  EXPECT_EQ(console_.ListBoxes()[2].highlight, 16);
  // The same bytes the batch command writes for these choices.
  EXPECT_TRUE(testing::MatchesGolden(testing::ReadFile(dir_.Path() / "OutPut" / "Cs-137_1.TXT"),
                                     "Cs-137_inhalation-30day-icrp_1.TXT"));
}

TEST_F(MainLoopTest, CancelledListsCreateNothing) {
  // The nuclide list cancelled; then a nuclide chosen but no data set before Cancel.
  user_.Add({CellX(1), CellY(6), true, [&] { console_.AnswerListBox(std::nullopt); }});
  user_.Add({CellX(1), CellY(6), true, [&] {
               console_.AnswerListBox(1);
               console_.AnswerListBox(std::nullopt);
             }});
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(fs::is_empty(dir_.Path() / "OutPut"));
  EXPECT_TRUE(user_.opened.empty());
  EXPECT_TRUE(console_.MessageBoxes().empty());
}

TEST_F(MainLoopTest, ExternalOnlyNuclidesGetTheShortList) {
  user_.Add({CellX(18), CellY(4), true, [&] {  // Kr
               console_.AnswerListBox(1);
               console_.AnswerListBox(4);  // external dose
               console_.AnswerListBox(std::nullopt);
             }});
  EXPECT_EQ(Run(), 0);
  const auto& boxes = console_.ListBoxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[1].rows.size(), 6u);
  EXPECT_EQ(boxes[2].highlight, 6);
  EXPECT_TRUE(testing::MatchesGolden(testing::ReadFile(dir_.Path() / "OutPut" / "Kr-85_1.TXT"),
                                     "Kr-85_external.TXT"));
}

TEST_F(MainLoopTest, MenuButtonsOpenDocumentsAndRunTheChecker) {
  user_.Add({300, CellY(kMenuRow), true, {}});  // List radionuclides
  user_.Add({500, CellY(kMenuRow), true, {}});  // Check data files
  user_.Add({700, CellY(kMenuRow), true, {}});  // Skin dose coefficients
  user_.Add({950, CellY(kMenuRow), true, {}});  // View user guide
  user_.Add({CellX(18), CellY(1), true, {}});   // Helium: no data, nothing happens
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(user_.opened, (std::vector<std::string>{"DATA/Nuclides.TXT", "DATA/SkinDose.TXT",
                                                    "DATA/UserGuide.pdf"}));
  EXPECT_EQ(user_.checker_runs, 1);
  EXPECT_TRUE(console_.ListBoxes().empty());
}

TEST_F(MainLoopTest, TheQuitEventEndsTheProgramWithItsStatus) {
  for (const int status : {0, 129}) {  // the user gave up; the terminal hung up
    MemoryConsole console;
    ScriptedUser user(console);
    user.Add({kPointerOutside, 0, false, [&] {
                ConsoleEvent quit;
                quit.kind = ConsoleEvent::Kind::kQuit;
                quit.exit_status = status;
                console.PushEvent(quit);
              }});
    // Never reached: the program has ended.
    user.Add({CellX(1), CellY(6), true, [&] { console.AnswerListBox(1); }});
    AppContext app{root_, console, user, user};
    EXPECT_EQ(RunRadikon(app), status);
    EXPECT_TRUE(console.ListBoxes().empty()) << status;
  }
}

TEST_F(MainLoopTest, GivingUpInADialogUnwindsToTheEndWithoutShowingTheReport) {
  for (const int status : {0, 129}) {
    MemoryConsole console;
    ScriptedUser user(console);
    console.QuitWhenScriptEnds(status);
    user.Add({CellX(1), CellY(6), true, [&] {
                console.AnswerListBox(1);   // Cs-137
                console.AnswerListBox(2);   // decay data: written
                console.AnswerListBox(15);  // 30-day inhalation: the AMAD is never typed
              }});
    AppContext app{root_, console, user, user};
    EXPECT_EQ(RunRadikon(app), status);
    // The data-set list does not come back, and the report written so far is not shown.
    EXPECT_EQ(console.ListBoxes().size(), 3u) << status;
    EXPECT_TRUE(user.opened.empty()) << status;
    EXPECT_TRUE(console.MessageBoxes().empty()) << status;
  }
}

TEST_F(MainLoopTest, StartUpClearsOnlyItsOwnOldReportsAndCreatesOutput) {
  const struct {
    const char* name;
    bool removed;
  } files[] = {
      {"Cs-137_1.TXT", true},   {"Tc-99m_12.TXT", true},     {"Cs-137_3.txt", true},
      {"Old_1.TXT", false},  // no such nuclide: the user's file
      {"notes.TXT", false},     {"Cs-137.TXT", false},       {"Cs-137_.TXT", false},
      {"Cs-137_1a.TXT", false}, {"Cs-137_1.TXT.bak", false}, {"keep.dat", false},
      {"notes.txt", false},     {"MyLog.TXT", false},
  };
  for (const auto& f : files) testing::WriteFile(dir_.Path() / "OutPut" / f.name, "old");
  EXPECT_EQ(Run(), 0);
  for (const auto& f : files) {
    EXPECT_EQ(fs::exists(dir_.Path() / "OutPut" / f.name), !f.removed) << f.name;
  }
  fs::remove_all(dir_.Path() / "OutPut");
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(fs::is_directory(dir_.Path() / "OutPut"));
}

TEST_F(MainLoopTest, NoUsableIndexEndsStartUpWithAMessage) {
  fs::remove(dir_.Path() / "DATA" / "RADIKON.NDX");
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(console_.RowText(1).find("DATA/RADIKON.NDX"), std::string::npos);
  testing::WriteFile(dir_.Path() / "DATA" / "RADIKON.NDX", "");
  EXPECT_EQ(Run(), 1);
}

// Before the screen opens, radikon makes sure its reports can be written, and says why not.
TEST(OutputFolderCheck, MakesOrFindsTheFolderAndTriesAWrite) {
  testing::TempDir tmp;
  std::string err;
  EXPECT_TRUE(CheckOutputFolderWritable(DataRoot(tmp.Path()), &err)) << err;
  EXPECT_TRUE(fs::is_directory(tmp.Path() / "OutPut"));
  EXPECT_TRUE(fs::is_empty(tmp.Path() / "OutPut"));  // the trial file is gone again

  testing::TempDir other_case;
  fs::create_directory(other_case.Path() / "output");
  EXPECT_TRUE(CheckOutputFolderWritable(DataRoot(other_case.Path()), &err)) << err;
  EXPECT_FALSE(fs::exists(other_case.Path() / "OutPut"));
}

TEST(OutputFolderCheck, AReportFolderThatCannotBeWrittenIsNamed) {
  testing::TempDir blocked;  // a file where the folder should be
  std::ofstream(blocked.Path() / "OutPut") << "not a folder";
  std::string err;
  EXPECT_FALSE(CheckOutputFolderWritable(DataRoot(blocked.Path()), &err));
  EXPECT_NE(err.find((blocked.Path() / "OutPut").string()), std::string::npos) << err;

  testing::TempDir missing;  // a root that is not there at all
  EXPECT_FALSE(CheckOutputFolderWritable(DataRoot(missing.Path() / "gone"), &err));
  EXPECT_NE(err.find("cannot make the report folder"), std::string::npos) << err;

  if (::geteuid() != 0) {  // permissions do not stop the superuser
    testing::TempDir read_only;
    fs::create_directory(read_only.Path() / "OutPut");
    fs::permissions(read_only.Path() / "OutPut", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(CheckOutputFolderWritable(DataRoot(read_only.Path()), &err));
    EXPECT_NE(err.find("cannot write reports in"), std::string::npos) << err;
    fs::permissions(read_only.Path() / "OutPut", fs::perms::owner_all);
  }
}

}  // namespace
}  // namespace radikon

namespace radikon {
namespace {

void PressKeys(MemoryConsole& console, std::string_view keys) {
  for (const char c : keys) console.PressKey(static_cast<unsigned char>(c));
}

// The keyboard alone: arrows move the highlight and the status line follows it, typed names
// find a radionuclide, Enter opens, q ends the program.
TEST_F(MainLoopTest, TheKeyboardAloneFindsOpensAndQuits) {
  std::vector<std::string> seen;
  std::vector<std::pair<int, int>> highlights;
  const auto look = [&] {
    seen.push_back(console_.RowText(42));
    highlights.push_back(user_.highlight);
  };
  user_.Add({kPointerOutside, 0, false, [&] { console_.PressKey(kKeyDown); }});  // H
  user_.Add({kPointerOutside, 0, false, [&] {
               look();
               console_.PressKey(kKeyRight);  // He, over the gap
             }});
  user_.Add({kPointerOutside, 0, false, [&] {
               look();
               PressKeys(console_, "cs13");
             }});
  user_.Add({kPointerOutside, 0, false, {}});  // the loop takes one key at a time
  user_.Add({kPointerOutside, 0, false, [&] {
               look();
               console_.AnswerListBox(2);             // the decay data
               console_.AnswerListBox(std::nullopt);  // Cancel
               PressKeys(console_, "7\r");
             }});
  user_.Add({kPointerOutside, 0, false, [&] {
               look();
               console_.PressKey('q');
             }});
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], std::string(73, ' ') + "Hydrogen: H");
  EXPECT_EQ(highlights[0], std::make_pair(1, 1));
  EXPECT_EQ(seen[1], std::string(73, ' ') + "Helium: No Data");
  EXPECT_EQ(highlights[1], std::make_pair(1, 18));
  EXPECT_EQ(seen[2], " Find: cs13_   Cesium: Enter lists its radionuclides");
  EXPECT_EQ(highlights[2], std::make_pair(6, 1));
  // "cs137" and Enter went straight to Cs-137's data sets: no radionuclide list.
  const auto& boxes = console_.ListBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].title, "RADIKON Cs-137 Dosimetric Data Sets");
  EXPECT_EQ(user_.opened, (std::vector<std::string>{"OutPut/Cs-137_1.TXT"}));
  EXPECT_TRUE(testing::MatchesGolden(testing::ReadFile(dir_.Path() / "OutPut" / "Cs-137_1.TXT"),
                                     "Cs-137_decay.TXT"));
  // q ended the program at once: the scripted exit through the button was never needed.
  EXPECT_EQ(seen[3].find("Find"), std::string::npos);
}

// "/" starts a search that says nothing until something is typed; a name written mass number
// first, as every command reads it, then opens its data sets.
TEST_F(MainLoopTest, SlashSaysNothingUntilANameIsTyped) {
  std::vector<std::string> seen;
  user_.Add({kPointerOutside, 0, false, [&] { console_.PressKey('/'); }});
  user_.Add({kPointerOutside, 0, false, [&] {
               seen.push_back(console_.RowText(42));
               PressKeys(console_, "99mtc");
             }});
  user_.Add({kPointerOutside, 0, false, {}});
  user_.Add({kPointerOutside, 0, false, [&] {
               seen.push_back(console_.RowText(42));
               console_.AnswerListBox(std::nullopt);  // Cancel the data sets
               PressKeys(console_, "\r");
             }});
  user_.Add({kPointerOutside, 0, false, [&] { console_.PressKey('q'); }});
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], " Find: _");
  EXPECT_EQ(seen[1], " Find: 99mtc_   Enter: the data sets of Tc-99m");
  const auto& boxes = console_.ListBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "RADIKON Tc-99m Dosimetric Data Sets");
}

// The other keys of the main screen, as a table: what each sequence opens, and how it ends.
TEST_F(MainLoopTest, MainScreenKeys) {
  struct Case {
    std::vector<int> keys;
    std::vector<std::string> opened;  // documents and reports shown
    std::size_t list_boxes;
    const char* what;
  };
  const Case cases[] = {
      {{kKeyF10}, {}, 0, "F10 ends the program"},
      {{'Q'}, {}, 0, "so does Q"},
      {{kKeyF1, 'q'}, {"DATA/UserGuide.pdf"}, 0, "F1 shows the user guide"},
      {{'/', 'x', 'x', '\r', 'q'}, {}, 0, "a name that finds nothing opens nothing"},
      {{'c', 's', 27, 'q'}, {}, 0, "Esc leaves the search; then q ends"},
      {{'c', 's', 'x', 8, '\r'}, {}, 1, "Backspace takes a letter back: cs lists cesium"},
      {{'h', 'e', '\r', 'q'}, {}, 0, "an element without data opens nothing"},
      {{kKeyDown, kKeyUp, kKeyUp, '\r'}, {}, 1, "Enter on hydrogen lists it"},
      // H Li Na K Rb Cs Fr, the lanthanides and actinides from their first column, the second
      // button below them; two to the right.
      {{kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyDown,
        kKeyDown, kKeyRight, kKeyRight, '\r'},
       {"DATA/SkinDose.TXT"},
       0,
       "the fourth button by arrows"},
  };
  for (const Case& c : cases) {
    MemoryConsole console;
    ScriptedUser user(console);
    user.Add({kPointerOutside, 0, false, [&] {
                for (const int key : c.keys) console.PressKey(key);
                console.AnswerListBox(std::nullopt);
              }});
    AppContext app{root_, console, user, user};
    EXPECT_EQ(RunRadikon(app), 0) << c.what;
    EXPECT_EQ(user.opened, c.opened) << c.what;
    EXPECT_EQ(console.ListBoxes().size(), c.list_boxes) << c.what;
  }
}

// At 80 x 24 the data-set list covers nearly the whole terminal: when it comes back, nothing of
// the last data set's title, dialog or warning is left on the rows it is shown over, and the
// next data set's title starts at the same place.
TEST_F(MainLoopTest, AtEightyByTwentyFourTheListComesBackOverAnEmptyScreen) {
  console_.SetView(ViewSize{24, 80});
  std::vector<std::vector<std::string>> screens;
  console_.OnListBox([&](const ListBoxRequest&) {
    std::vector<std::string> rows;
    for (int r = 1; r <= 24; ++r) rows.push_back(console_.RowText(r));
    screens.push_back(rows);
  });
  user_.Add({CellX(1), CellY(6), true, [&] {
               console_.AnswerListBox(1);
               // 30-day log-normal, an aerosol too coarse for the table: a warning follows
               console_.AnswerListBox(16, {"30", "2", "", " "});
               console_.AnswerListBox(14, {"1", ""});  // 30-day mono dispersed
               console_.AnswerListBox(std::nullopt);
             }});
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(screens.size(), 4u);
  for (const std::size_t s : {std::size_t{2}, std::size_t{3}}) {
    for (std::size_t r = 0; r < screens[s].size(); ++r) {
      EXPECT_EQ(screens[s][r], "") << "list box " << s << ", row " << r + 1;
    }
  }
}

// A terminal of 80 x 24 gets the compact screen: the prompt, status and key hint inside it.
TEST_F(MainLoopTest, TheCompactScreenKeepsItsLinesInsideEightyByTwentyFour) {
  console_.SetView(ViewSize{24, 80});
  std::vector<std::string> rows;
  user_.Add({kPointerOutside, 0, false, [&] { console_.PressKey(kKeyDown); }});
  user_.Add({kPointerOutside, 0, false, [&] {
               for (int r = 1; r <= 44; ++r) rows.push_back(console_.RowText(r));
             }});
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(rows.size(), 44u);
  const MainScreenLayout layout = LayoutForView(24, 80);
  EXPECT_EQ(rows[static_cast<std::size_t>(layout.prompt_row - 1)],
            " Click on an element to list its radioisotopes.");
  EXPECT_EQ(rows[static_cast<std::size_t>(layout.status_row - 1)], " Hydrogen: H");
  EXPECT_EQ(rows[static_cast<std::size_t>(layout.hint_row - 1)], KeyHint(layout));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    EXPECT_LE(rows[r].size(), 80u) << "row " << r + 1 << ": " << rows[r];
    if (r >= 24) {
      EXPECT_EQ(rows[r], "") << "row " << r + 1;
    }
  }
}

}  // namespace
}  // namespace radikon

namespace radikon {
namespace {

// The terminal shrinks while the radionuclide list is up: back on the main screen everything is
// laid out for the small terminal, with nothing of the large layout left below it.
TEST_F(MainLoopTest, AResizeWhileAListIsUpLaysTheMainScreenOutAgain) {
  std::vector<std::string> rows;
  user_.Add({CellX(1), CellY(6), true, [&] {  // Cs
               console_.AnswerListBox(std::nullopt);
               console_.SetView(ViewSize{24, 80});
             }});
  user_.Add({kPointerOutside, 0, false, [&] {
               for (int r = 1; r <= 44; ++r) rows.push_back(console_.RowText(r));
             }});
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(rows.size(), 44u);
  const MainScreenLayout layout = LayoutForView(24, 80);
  EXPECT_EQ(rows[static_cast<std::size_t>(layout.prompt_row - 1)],
            " Click on an element to list its radioisotopes.");
  EXPECT_EQ(rows[static_cast<std::size_t>(layout.hint_row - 1)], KeyHint(layout));
  for (std::size_t r = 24; r < rows.size(); ++r) EXPECT_EQ(rows[r], "") << "row " << r + 1;
}

}  // namespace
}  // namespace radikon
