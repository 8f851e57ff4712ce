// The program's flows through the in-memory console, scripted as a user works: the pointer
// moves, clicks arrive while the main loop pauses, list boxes are answered.
#include "app/main_loop.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "fixture/fixture_root.h"
#include "platform/periodic_grid.h"
#include "reports/golden_compare.h"
#include "reports/illustrative_data.h"
#include "app/main_screen_layout.h"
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
  void Highlight(int grid_row, int grid_column) override {
    highlight = {grid_row, grid_column};
  }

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
